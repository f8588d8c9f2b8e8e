// What the tests of training, combining, break-through and the upgrade of books share.
#pragma once

#include "cards/roster.h"
#include "state/back_card.h"
#include "state/back_item.h"
#include "ui/boxes/selection_box.h"

namespace roster {

constexpr int kGoldenDummy = 1009105;

inline std::vector<int> Copies(int count, int template_id) {
    return std::vector<int>(count, template_id);
}

// A role with these belongings besides a new role's, and with ample silver and inner energy.
inline test::RoleEdit Owning(server::Gains gains) {
    gains += {.silver = 500'000, .items = {{item_id::kInnerEnergy, 50'000}}};
    return [gains](server::Player& role) { role.Grant(gains); };
}

class GrowthTest : public RosterTest {
protected:
    static int Card(int template_id) { return FirstOf(GetBackCard().GetMapData(), template_id); }
    static int Energy() { return GetBackItem().GetItemNun(item_id::kInnerEnergy); }

    // The screen's own layout lies over the tabs, which use some of its tags.
    engine::Node* Content() const { return FindText("现有真气")->parent(); }
    std::string Label(int tag) const { return Content()->child<engine::TextNode>(tag)->text(); }
    int Number(int tag) const { return std::stoi(Label(tag)); }
    bool IsVisible(int tag) const { return Content()->childByTag(tag)->isVisible(); }
    engine::MenuItem* Item(int tag) const { return Content()->childByTag(100)->child<engine::MenuItem>(tag); }
    // The template shown in each material slot; 0 for an empty one.
    std::vector<int> Slots(int count = 6) const {
        std::vector<int> shown;
        for (int slot = 0; slot < count; ++slot) {
            const std::vector<engine::Node*> icons = Content()->childByTag(601 + slot)->children();
            shown.push_back(icons.empty() ? 0 : icons[0]->userData());
        }
        return shown;
    }

    const std::vector<int>& Offered() const { return TopBox<VQBox::SelectionBox>()->GetRows(); }
    void ChooseAutomatically(int slot_item) {
        Tap(Item(slot_item));
        Tap("自动选择");
    }
    void AwaitEffects() {
        WaitUntil([this] { return TopBox() != nullptr; });
        WaitUntil([this] { return TopBox() == nullptr; });
    }

    void SetPurse(int silver, int energy) {
        WithRole([=](server::Player& role) {
            ASSERT_TRUE(role.Pay({.silver = role.Info().silver,
                                  .items = {{item_id::kInnerEnergy, role.ItemCount(item_id::kInnerEnergy)}}}));
            role.Grant({.silver = silver, .items = {{item_id::kInnerEnergy, energy}}});
        });
    }
    // With the item ready to be pressed. It ends in the shop.
    template <class Request>
    void ExpectShortagesLeadToOffers(int item) {
        SetPurse(1, 50'000);
        Tap(Item(item));
        EXPECT_TRUE(Shows("银两不足"));
        TapOk();
        EXPECT_TRUE(Shows(Text::kBuyOfferTitle));
        TapCancel();
        EXPECT_EQ(TopBox(), nullptr);

        SetPurse(500'000, 1);
        EXPECT_EQ(Number(400), 1);
        Tap(Item(item));
        EXPECT_TRUE(Shows(Text::kEnergyShort));
        TapOk();
        EXPECT_EQ(Screen(), ES_SHOP_GOODS);
        EXPECT_THAT(Sent<Request>(), testing::IsEmpty());
    }
};

}  // namespace roster

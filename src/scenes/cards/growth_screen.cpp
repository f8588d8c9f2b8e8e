/*
 * Keeps one label in step with the player's inner energy and gathers the checks and effects that
 * go with spending it. AddContent has to run first, because the labels and the menu are looked up
 * in the layout it stores. The label is filled then, and again whenever an item update names the
 * inner energy.
 */
#include "scenes/cards/growth_screen.h"

#include "state/back_item.h"
#include "ui/boxes/effect_boxes.h"

namespace VQScene {
namespace {

namespace tag {
constexpr int kMenu = 100;
constexpr int kFeedExp = 405;
constexpr int kFeedSilver = 406;
constexpr int kFeedEnergy = 407;
}  // namespace tag

// Over the bars of the training, which rise to 101.
constexpr int kProclamationZOrder = 200;

}  // namespace

void GrowthScreen::AddContent(std::string_view layout, int energy_tag) {
    content_ = AddLayout(layout);
    // UpdateZQ reads both the content and this tag, so both are set before it is called.
    energy_tag_ = energy_tag;
    UpdateZQ();
}

engine::Node* GrowthScreen::ContentMenu() const {
    return Child(content_, tag::kMenu);
}

void GrowthScreen::UpdateZQ() {
    SetLabelNumber(content_, energy_tag_, GetBackItem().GetItemNun(item_id::kInnerEnergy));
}

void GrowthScreen::ShowFeed(const VQData::Feed& feed) {
    SetLabelNumber(content_, tag::kFeedExp, feed.exp);
    SetLabelNumber(content_, tag::kFeedSilver, feed.silver);
    SetLabelNumber(content_, tag::kFeedEnergy, feed.inner_energy);
}

bool GrowthScreen::CanAfford(int silver, int inner_energy) {
    // Energy is checked first, and && stops there if it is short, so the player is not told of two
    // shortages at once.
    return !LessZQ(inner_energy) && !LessMoneyBuyGoods(silver, 0, "");
}

void GrowthScreen::Proclaim(std::string_view sheet, engine::Node* parent) {
    auto* effect = VQBox::CVQBoxFrameAnim::Create(fmt::format("data/scene/images/skills/{}.plist", sheet));
    if (VQBox::Open(effect, parent, nullptr, kProclamationZOrder)) effect->setPosition(GetScreenCenter());
}

void GrowthScreen::OnBoxData(VQBox::CVQBox& box, VQBox::BoxCode code, const VQBox::BoxData& data) {
    // Other boxes closed with OK carry other numbers, so both the code and the number must match
    // before the shop opens.
    if (code == VQBox::BoxCode::kOk && data.Int() == shortage::kEnergy) {
        EnterShopGoods(enter::ShopGoods::kSupplies);
    } else {
        CSceneMainBase::OnBoxData(box, code, data);
    }
}

int GrowthScreen::OnRecvItemUpdateR(const VQMSG::MSG_ITEM_UPDATE_R& msg) {
    // The base goes first because UpdateZQ takes its number from the bag and not from the message.
    const int result = CSceneMainBase::OnRecvItemUpdateR(msg);
    if (msg.item.id == item_id::kInnerEnergy) UpdateZQ();
    return result;
}

}  // namespace VQScene

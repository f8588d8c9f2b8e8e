/*
 * Keeps the ids chosen as materials and draws the slots from them. Attach binds the slots to a
 * layout and its menu; then Press works out what a selection box may offer, and Place takes the
 * ids that come back, steered by the slot that Press noted. Changes to the ids go through Put,
 * which stores and redraws together, so that data and picture stay in step. Whether a material is
 * still held is looked up in the backpack each time, not remembered.
 */
#include "scenes/cards/develop/material_slots.h"

#include "state/back_book.h"
#include "state/back_card.h"

namespace VQScene {
namespace {

namespace tag {
constexpr int kFirstLevel = 201;
constexpr int kFirstHolder = 601;
constexpr int kFirstFrames = 611;
// In the frames.
constexpr int kFirstQuality = 300;
constexpr int kLastQuality = 305;
}  // namespace tag

}  // namespace

void MaterialSlots::Attach(engine::Node* root, engine::Node* menu, int first_item,
                           const std::function<void(int)>& on_press) {
    root_ = root;
    pressed_ = kNoSlot;
    for (int slot = 0; slot < std::ssize(ids_); ++slot) {
        InitMenuItemEx(menu, first_item + slot, [on_press, slot] { on_press(slot); });
    }
    // Has to follow the setting of root_, since emptying the slots draws into it.
    Clear();
}

MaterialSlots::Choice MaterialSlots::Press(int slot) {
    pressed_ = slot;
    const VQMSG::_DBINFO& player = GetUserInfo();
    Choice choice;
    if (kind_ == Kind::kCards) {
        choice.excluded.insert(player.team.begin(), player.team.end());
    } else {
        choice.excluded.insert(player.hero_books.begin(), player.hero_books.end());
    }

    const int exchanged = slot == kNoSlot ? 0 : ids_[slot];
    // With slots 7, 9 and 0, pressing the first gives a limit of 1, with 7 preselected and 9
    // excluded. Pressing the third gives a limit of 3, with 7 and 9 preselected.
    choice.max_number = exchanged > 0 ? 1 : static_cast<int>(ids_.size());
    for (const int id : ids_) {
        if (id <= 0) continue;
        if (exchanged > 0 && id != exchanged) {
            choice.excluded.insert(id);
        } else {
            choice.preselected.push_back(id);
        }
    }
    return choice;
}

void MaterialSlots::Place(std::span<const int> ids) {
    std::vector<int> fresh(ids.begin(), ids.end());
    std::erase_if(fresh, [this](int id) { return std::ranges::count(ids_, id) > 0; });

    auto next = fresh.begin();
    // With slots 7, 9 and 0 and the first one pressed, placing 5 and 6 puts 5 over the 7 and 6
    // into the third. Ids left over once the slots are full are dropped.
    if (pressed_ != kNoSlot) Put(pressed_, next == fresh.end() ? 0 : *next++);
    for (int slot = 0; slot < std::ssize(ids_) && next != fresh.end(); ++slot) {
        if (ids_[slot] == 0) Put(slot, *next++);
    }
}

void MaterialSlots::Clear() {
    for (int slot = 0; slot < std::ssize(ids_); ++slot) Put(slot, 0);
}

void MaterialSlots::Put(int slot, int id) {
    ids_[slot] = id;
    const int star = kind_ == Kind::kCards ? CreateSelCards(slot, id) : CreateSelBook(slot, id);
    SetColor(Child(root_, tag::kFirstFrames + slot), tag::kFirstQuality, tag::kLastQuality, star);
}

int MaterialSlots::CreateSelCards(int slot, int id) {
    // Emptied first, so that no earlier picture stays when the lookup below finds nothing.
    SetSprite(root_, tag::kFirstHolder + slot, nullptr);
    const VQBack::OwnedCard* card = GetBackCard().GetData(id);
    if (!card) return 0;
    // The icon carries the id of the table row, whereas ids_ holds the one by which the backpack
    // is searched.
    if (auto* icon = SetCardIcon_L(root_, tag::kFirstHolder + slot, card->row.picture)) icon->setUserData(card->row.id);
    return card->row.star;
}

int MaterialSlots::CreateSelBook(int slot, int id) {
    SetSprite(root_, tag::kFirstHolder + slot, nullptr);
    const VQBack::OwnedBook* book = GetBackBook().GetData(id);
    VisableNode(root_, tag::kFirstLevel + slot, book != nullptr);
    if (!book) return 0;
    if (auto* icon = SetBookImage_S(root_, tag::kFirstHolder + slot, book->row->picture))
        icon->setUserData(book->row->id);
    SetLabelString(root_, tag::kFirstLevel + slot, fmt::format("Lv{}", book->level));
    return book->row->quality;
}

bool MaterialSlots::IsAnyChosen() const {
    // Looks at the ids alone, so a material that has left the backpack still counts here, unlike
    // in HeldCount.
    return std::ranges::any_of(ids_, [](int id) { return id > 0; });
}

bool MaterialSlots::IsHeld(int id) const {
    return kind_ == Kind::kCards ? GetBackCard().GetData(id) != nullptr : GetBackBook().GetData(id) != nullptr;
}

int MaterialSlots::HeldCount() const {
    return static_cast<int>(std::ranges::count_if(ids_, [this](int id) { return IsHeld(id); }));
}

VQData::Feed MaterialSlots::Worth() const {
    VQData::Feed feed;
    // An empty slot, or one whose material is gone, adds nothing to the sum.
    for (const int id : ids_) {
        if (kind_ == Kind::kCards) {
            if (const auto* card = GetBackCard().GetData(id)) feed += FeedOf(GetData(), *card, card->row);
        } else if (const auto* book = GetBackBook().GetData(id)) {
            feed += FeedOf(GetData(), *book, *book->row);
        }
    }
    return feed;
}

}  // namespace VQScene

// Boxes that show what the player has just obtained: one card in full, a list of cards, and a grid of things.
#pragma once

#include <deque>
#include <vector>

#include "state/reward_or_drop.h"
#include "ui/boxes/box.h"
#include "ui/views/table_view.h"

namespace VQBox {

// Reveals one card of the table. A touch reports `kClosed` with the card's id and closes it.
class CVQBoxGetCardAnim : public CVQBox {
public:
    static CVQBoxGetCardAnim* Create(int card_id) { return Make<CVQBoxGetCardAnim>(card_id); }
    explicit CVQBoxGetCardAnim(int card_id) : card_id_(card_id) {}

    EBOX_TYPE GetType() const override { return EBOX_TYPE::kGetCardAnim; }
    // In show mode touches do nothing until the reveal has played.
    void SetShowMode(bool show_mode) { show_mode_ = show_mode; }
    bool HasPlayed() const { return animation_ended_; }

protected:
    bool initLayer() override;
    void OnTouch(const engine::Touch&) override;

private:
    int card_id_;
    bool show_mode_ = false;
    bool animation_ended_ = false;
};

// What the list and the grid share: a layout with a table and an OK button.
class ObtainedListBox : public CVQBox, public VQUi::CVQTableViewDataSource {
protected:
    bool LoadList(std::string_view layout, engine::Handler on_ok);
    void initPriority() override;
    VQUi::CVQTableView& Table() const { return *table_.get(); }

private:
    engine::Ref<VQUi::CVQTableView> table_;
};

// Lists cards of the table. OK reports `kClosed` and closes it.
class CVQBoxGetCard : public ObtainedListBox, public CVQBoxDelegate {
public:
    // With `reveal`, each card is first shown in full and joins the list afterwards.
    static CVQBoxGetCard* Create(std::span<const int> card_ids, bool reveal);

    EBOX_TYPE GetType() const override { return EBOX_TYPE::kGetCard; }
    void AddCard(int card_id);
    // Reveals the next card that waits.
    void ShowCard();

    void OnBoxData(CVQBox& box, BoxCode code, const BoxData& data) override;
    engine::Size cellSizeForTable(VQUi::CVQTableView& table) override;
    engine::TableCell* tableCellAtIndex(VQUi::CVQTableView& table, int row) override;
    size_t numberOfCellsInTableView(VQUi::CVQTableView&) override;

protected:
    bool initLayer() override;

private:
    std::deque<int> unrevealed_;
    std::vector<int> cards_;
};

// A grid of goods, books or cards by their table ids. OK closes it without a report.
class CVQBoxGetItem : public ObtainedListBox {
public:
    // The kind is `kItem`, `kBook` or `kCard`.
    static CVQBoxGetItem* Create(std::span<const int> ids, RewardOrDrop::Type kind) {
        return Make<CVQBoxGetItem>(ids, kind);
    }
    CVQBoxGetItem(std::span<const int> ids, RewardOrDrop::Type kind) : ids_(ids.begin(), ids.end()), kind_(kind) {}

    EBOX_TYPE GetType() const override { return EBOX_TYPE::kGetItem; }
    engine::Size cellSizeForTable(VQUi::CVQTableView&) override { return cell_size_; }
    engine::TableCell* tableCellAtIndex(VQUi::CVQTableView& table, int row) override;
    size_t numberOfCellsInTableView(VQUi::CVQTableView&) override;

protected:
    bool initLayer() override;

private:
    bool FillSlot(engine::Node* slot, size_t entry) const;

    std::vector<int> ids_;
    RewardOrDrop::Type kind_;
    engine::Size cell_size_;
};

}  // namespace VQBox

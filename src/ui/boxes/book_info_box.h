// The details of one skill book, with the buttons use, change and upgrade. It reports `BoxCode::kUpgradeBook` and
// stays, or `BoxCode::kClosed` and closes; both come with its user data, the id of what it shows.
// A worn book, which can be changed but not used, can also be taken off: the box then closes with the user data 0.
#pragma once

#include "ui/boxes/box.h"

namespace VQData {
struct BookRow;
}

namespace VQBox {

class CVQBoxBookInfo : public CVQBox, public CVQBoxDelegate {
public:
    // `book_id` is that of an owned book, or else of a row of the book table.
    static CVQBoxBookInfo* Create(int book_id, bool can_use, bool can_change, bool can_upgrade);
    void SetData(int book_id, bool can_use, bool can_change, bool can_upgrade);
    EBOX_TYPE GetType() const override { return EBOX_TYPE::kBookInfo; }

    // Fills any layout that has this box's tags for a book. From three stars on, `shining` plays an animation on it.
    static void ShowBook(engine::Node* root, const VQData::BookRow& book, int level, bool shining);

protected:
    bool initLayer() override;
    void initPriority() override;
    void OnMenuItemCloseCallback() { ReportAndClose(BoxCode::kClosed, userData()); }

private:
    // A book is put to use from the hero's slots, not from here.
    void OnMenuItemBookUseCallback() {}
    void OnMenuItemBookUpgradeCallback() { Report(BoxCode::kUpgradeBook, userData()); }
    void OnMenuItemBookChangeCallback();
    void OnTakeOff();
    void OnBoxData(CVQBox& box, BoxCode code, const BoxData& data) override;
    void OnClickedCallBack();
};

// The same for the book in a slot of a card, whose id is then the user data, or in a slot of the hero.
class CVQBoxCardBookInfo : public CVQBoxBookInfo {
public:
    // With a slot that no card has, the box closes as soon as it has been opened.
    static CVQBoxCardBookInfo* Create(int card_id, int slot, bool show_change);
    static CVQBoxCardBookInfo* CreateHero(int slot);
    void SetData(int card_id, int slot, bool show_change);
    EBOX_TYPE GetType() const override { return EBOX_TYPE::kCardBookInfo; }

    int GetCardId() const { return card_id_; }
    int GetBookIndex() const { return slot_; }

private:
    bool initLayer() override;
    void HideChangeButton();

    int card_id_ = 0;
    int slot_ = 0;
};

}  // namespace VQBox

// The boxes in which the player picks owned cards: to feed, combine, break through or put into the line-up.
// A max number of 0 or less allows any number.
#pragma once

#include <map>
#include <span>

#include "state/sort_type.h"
#include "ui/boxes/filter_boxes.h"
#include "ui/boxes/selection_box.h"

namespace VQBox {

class CVQBoxCardInfo;

class CVQBoxSelCardBase : public SelectionBox {
public:
    EBOX_TYPE GetType() const override { return EBOX_TYPE::kSelCard; }

protected:
    using SelectionBox::SelectionBox;

    template <class Box>
    static Box* MakeIn(engine::Node* parent, int max_number, bool show_auto) {
        Box* box = Open(Make<Box>(show_auto), parent);
        if (box) box->SetMaxNum(max_number);
        return box;
    }

    bool InitCardList(std::string_view row_layout);
    // Lists the ids, and chooses those of `preselected` that are among them.
    void ShowList(Ids ids, std::span<const int> preselected);
    void BindRow(VQUi::LayoutCell& cell);
    int CappedByMaxNum(int count) const;
    virtual void ShowDetails(CVQBoxCardInfo& info, int id) const = 0;

    int filter_state_ = CVQBoxSelStarWeapon::kEverythingById;

private:
    bool AllowsSeveral() const override { return GetMaxNum() != 1; }
    bool HasRoom() const override { return GetMaxNum() <= 0 || std::ssize(Selection()) < GetMaxNum(); }
    void OnMenuItemSelectCallback() override;
    void OnSeeCardItemCallback(int row);

    void OfferGuides();
    void OnGuideChoose();
    void OnGuideConfirm();
    void OnClickedChooseCard();
    void OnClickedChooseCardAck();
    void OnClickedSkipGuide();
};

// One row for each owned card. Its ids are owned card ids.
class CVQBoxSelCard : public CVQBoxSelCardBase {
public:
    // Adds the box to `parent`, unless that is null.
    static CVQBoxSelCard* Create(engine::Node* parent, std::span<const int> preselected, std::set<int> excluded,
                                 ESORT_TYPE sort, int max_number, bool show_auto);
    explicit CVQBoxSelCard(bool show_auto) : CVQBoxSelCardBase(show_auto) {}

    void InitData(std::span<const int> preselected, std::set<int> excluded, ESORT_TYPE sort);
    // None of these picks more than the max number. A template of 0 or less means that of the first row.
    Ids SelCards(int count, Ids picked = {}) const override;
    Ids SelByStar(int star, int count, Ids picked = {}) const override;
    Ids SelByItemId(int template_id, int count, Ids picked = {}) const override;

private:
    bool initLayer() override { return InitCardList("selectItemLayer"); }
    void FillRow(VQUi::LayoutCell& cell, int id) override;
    void ShowDetails(CVQBoxCardInfo& info, int id) const override;
    void OnBoxData(CVQBox& box, BoxCode, const BoxData&) override;
};

// One row for all the owned copies of a card. Rows and preselection are template ids; what is excluded, reported and
// picked are owned card ids. It takes no notice of its filter.
class CVQBoxSelCardById : public CVQBoxSelCardBase {
public:
    // Adds the box to `parent`, unless that is null.
    static CVQBoxSelCardById* Create(engine::Node* parent, std::span<const int> preselected, std::set<int> excluded,
                                     ESORT_TYPE sort, int max_number, bool show_auto);
    explicit CVQBoxSelCardById(bool show_auto) : CVQBoxSelCardBase(show_auto) {}

    void InitData(std::span<const int> preselected, std::set<int> excluded, ESORT_TYPE sort);
    // None of these picks more than the max number, or looks at what is picked already.
    Ids SelCards(int count, Ids picked = {}) const override;
    Ids SelByStar(int star, int count, Ids picked = {}) const override;
    Ids SelByItemId(int template_id, int count, Ids picked = {}) const override;

private:
    bool initLayer() override { return InitCardList("selectItemLayer1"); }
    void FillRow(VQUi::LayoutCell& cell, int id) override;
    void ShowDetails(CVQBoxCardInfo& info, int id) const override;
    Ids ChosenIds() const override;
    Ids PickCopies(int count, Ids picked, const std::function<bool(int template_id)>& wanted) const;

    std::map<int, Ids> copies_;
};

}  // namespace VQBox

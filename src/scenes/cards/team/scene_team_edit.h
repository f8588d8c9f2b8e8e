// The line-up editor: a strip of icons over one page for each open position. Position 0 is the hero, and position k
// the team slot k - 1. The server keeps the line-up, so nothing changes here before its reply.
#pragma once

#include "scenes/core/scene_main_base.h"
#include "ui/views/page_view.h"

namespace VQBack {
struct OwnedCard;
}

namespace VQScene {

class CSceneTeamEditNew : public CSceneMainBase, public VQUi::CVQPageViewDelegateEx, public VQUi::CVQTableViewDelegate {
public:
    using CSceneMainBase::CSceneMainBase;

    int Enter(const EnterData& data) override;
    void OnBoxData(VQBox::CVQBox& box, VQBox::BoxCode code, const VQBox::BoxData& data) override;
    int OnRecvHeroCardAddR(const VQMSG::MSG_HERO_CARD_ADD_R& msg) override;
    int OnRecvHeroCardDelR(const VQMSG::MSG_HERO_CARD_DEL_R& msg) override;

    void OnPage(VQUi::CVQPageViewEx& pages, EPAGE state) override;
    void tableCellTouched(VQUi::CVQTableView& strip, engine::TableCell& icon) override;

private:
    // The strip's and the pages' cell indexes are these positions, while methods that take a slot
    // count from the first team slot, so position 3 is slot 2.
    static constexpr int kHeroPosition = 0;
    static constexpr int kPositions = 1 + VQMSG::kTeamSlots;

    // The code of both data sources is in team_edit_cells.cpp.
    class CIconViewDataSource : public VQUi::CVQTableViewDataSource, public VQUi::CUiHelper, public CVQPublic {
    public:
        // The reference is const because filling an icon only reads the editor, above all
        // selected_.
        explicit CIconViewDataSource(const CSceneTeamEditNew& editor) : editor_(editor) {}

        // Counts the locked positions too, so that the strip can show at which level each one
        // opens.
        static int GetNumCells() { return kPositions; }
        size_t numberOfCellsInTableView(VQUi::CVQTableView&) override { return GetNumCells(); }
        engine::Size cellSizeForTable(VQUi::CVQTableView&) override { return {115, 120}; }
        engine::TableCell* tableCellAtIndex(VQUi::CVQTableView& strip, int position) override;

    private:
        const CSceneTeamEditNew& editor_;
    };

    class CPageViewDataSource : public VQUi::CVQTableViewDataSource, public VQUi::CUiHelper, public CVQPublic {
    public:
        // Not const, unlike the icons' reference: the presses set up on a page call the editor's
        // OnClick methods.
        explicit CPageViewDataSource(CSceneTeamEditNew& editor) : editor_(editor) {}

        // A locked position has an icon but no page. With four positions open, the pages are 0 to
        // 3, and icon 4 has nothing to scroll to. Since the open positions come first, a page and
        // its icon have the same index.
        size_t numberOfCellsInTableView(VQUi::CVQTableView&) override { return OpenPositions(); }
        engine::Size cellSizeForTable(VQUi::CVQTableView&) override { return {604, 490}; }
        engine::TableCell* tableCellAtIndex(VQUi::CVQTableView& pages, int position) override;

    private:
        // For a newly made cell only, as it adds nodes and press handlers that must not be added
        // twice.
        void InitPage(engine::Node* page, const engine::TableCell& cell);
        static void ShowHeroBooks(engine::Node* page);
        static void ShowCardBooks(engine::Node* page, const VQBack::OwnedCard* card);

        CSceneTeamEditNew& editor_;
    };

    // What a card adds to the line-up, without its fates.
    struct Strength {
        int64_t hp = 0;
        int64_t attack = 0;
    };

    // A count, not a last index: position p is open when p < OpenPositions(), which is how the
    // icons find out whether they are locked.
    static int OpenPositions();
    // Null for the hero and for an empty slot.
    static const VQBack::OwnedCard* CardAt(int position);
    // Takes a team slot, not a position, so the hero has no number here.
    static Strength StrengthOf(int slot);
    static int FirstPosition();

    void InitMenus();
    void SelectMem(int position);
    void ShowPosition(int position);
    void CheckMenuItemState();
    void UpdateMemData();
    // `before` is a copy, so it keeps its numbers when the line-up changes afterwards.
    void UpMem(int slot, Strength before);
    void DownMem(int slot, Strength before);
    void FloatTexts(std::string_view hp, std::string_view attack, float gap);

    void OnClickItemUp();
    void OnClickItemDown();
    void OnClickItemQH();
    void OnClickItemChange();
    void OnClickItemCard();
    // Counts from 0 within one shelf. The hero's and the cards' shelves both report here, so the
    // number means little without selected_.
    void OnClickItemBook(int book_slot);
    void ShowSelBox();
    void PutIntoSlot(int card_id);

    void OfferPartnerGuide();
    void OnClickedPartnerUp();
    void OfferWayHome();
    void SkipPartnerGuide();

    // Both sources keep a reference to this very editor, so neither may be used after it is gone.
    CIconViewDataSource icon_source_{*this};
    CPageViewDataSource page_source_{*this};
    engine::Weak<engine::Node> root_;
    engine::Weak<VQUi::CVQTableViewEx> strip_;
    engine::Weak<VQUi::CVQPageViewEx> pages_;
    // A position, not a slot. Both sources read it while they fill a cell, and pages compare their
    // index with it on each press, so set it before asking for cells to be filled.
    int selected_ = kHeroPosition;
};

}  // namespace VQScene

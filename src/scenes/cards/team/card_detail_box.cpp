/*
 * Fills a box with the story, the books and the fates of one card. initLayer loads the layout and
 * keeps the book labels; after that SetByBackCard or SetByDataCard looks the card up, and both end
 * in ShowTexts. Books and fates are packed without gaps, and the lines left over are hidden. At
 * one step of the guide a chain of overlays leads through the box and closes it.
 */
#include "scenes/cards/team/card_detail_box.h"

#include "core/guide_task.h"
#include "core/text_id.h"
#include "data/book_tables.h"
#include "data/data_manager.h"
#include "data/saturate.h"
#include "engine/scroll_view.h"
#include "state/back_card.h"

namespace VQScene {

using engine::Node;
using VQData::CardRow;

namespace {

namespace tag {
constexpr int kFirstGuide = 338;
constexpr int kLastGuide = 341;
constexpr int kStory = 401;
// Four marks take 402 to 405 and four texts 406 to 409, which is why kFateRows cannot grow without
// new tags.
constexpr int kFirstFateMark = 402;
constexpr int kFirstFateText = 406;
constexpr int kFirstBookName = 410;
constexpr int kFirstBookText = 413;
constexpr int kHeader = 601;
constexpr int kFirstBookView = 6000;

// In the header.
constexpr int kMenu = 100;
constexpr int kClose = 1000;
}  // namespace tag

constexpr int kFateRows = 4;
constexpr float kFateGap = 10;
constexpr float kFateMarkLift = 17;
constexpr int kLongTextPriority = -428;  // From the box's own.

// The values of the guide's step flag before and after the tour of this box.
constexpr int kStepTour = 3;
constexpr int kStepToured = 4;

int Percent(float fraction) {
    // The fraction is cut off, not rounded: 0.125 becomes 12.
    return VQData::Truncate(fraction * 100);
}

// Empty for a fate that the table does not know.
std::string Describe(const CardRow::Fate& fate) {
    const VQData::CDataManager& data = CVQPublic::GetData();
    const VQData::FateRow* row = fate.id > 0 ? data.fates->GetData(fate.id) : nullptr;
    if (!row) return {};

    std::string partners;
    for (const int id : row->partners) {
        const CardRow* partner = data.cards->GetData(id);
        if (!partner) continue;
        // Unknown partners are skipped, so the separator is set only once a name stands before it.
        if (!partners.empty()) partners += CVQPublic::GetLString(Text::kNameSeparator);
        partners += partner->name;
    }
    // Only one bonus is named. Attack wins if it comes to at least one whole percent; a bonus of
    // 0.005 counts as 0, and the text then names the HP.
    const bool raises_attack = Percent(fate.attack_bonus) > 0;
    return CVQPublic::GetLString(Text::kRelation, row->name, partners,
                                 CVQPublic::GetLString(raises_attack ? Text::kRelationAttack : Text::kRelationHp),
                                 Percent(raises_attack ? fate.attack_bonus : fate.hp_bonus));
}

}  // namespace

bool CSceneEdit_CardShow::initLayer() {
    if (!LoadLayoutWithCard("cardEditShowLayer")) return false;
    InitMenuItemEx(Child(Root(), {tag::kHeader, tag::kMenu}), tag::kClose, [this] { OnClickExit(); });
    for (int line = 0; line < VQMSG::kCardSkillSlots; ++line) {
        // Fetched while the labels are still under the root, thus before InitBook hands them to
        // their scroll views.
        book_texts_[line] = InitLabel(Root(), tag::kFirstBookText + line);
    }

    if (GetTaskId() == guide_task::kGoToChess && GetTaskStep6() == kStepTour) ShowGuide(tag::kFirstGuide);
    return true;
}

void CSceneEdit_CardShow::initPriority() {
    CVQBox::initPriority();
    SetMenuTouchPriority(Child(Root(), {tag::kHeader, tag::kMenu}));
    for (int line = 0; line < VQMSG::kCardSkillSlots; ++line) {
        // Set relative to the box, after the base class has done its own part.
        SetPriorityOf(Child(Root(), tag::kFirstBookView + line), GetPriority() + kLongTextPriority);
    }
}

void CSceneEdit_CardShow::SetByBackCard(int card_id) {
    const VQBack::OwnedCard* card = GetBackCard().GetData(card_id);
    // Leaves before anything is changed, so an unknown id cannot mix the texts of two cards.
    if (!card) return;
    GetCardNode()->SetByBackCard(card_id);
    ShowTexts(card->row, card->skill_levels);
}

void CSceneEdit_CardShow::SetByDataCard(int template_id) {
    const CardRow* row = GetData().cards->GetData(template_id);
    if (!row) return;
    GetCardNode()->SetByDataCard(template_id);
    // A row of the table has no trained books, so each of them is described at level 0.
    ShowTexts(*row, {});
}

void CSceneEdit_CardShow::ShowTexts(const CardRow& row, const SkillLevels& levels) {
    SetLabelString(Root(), tag::kStory, row.description);
    InitBook(row, levels);
    ShowRelation(row);
}

void CSceneEdit_CardShow::InitBook(const CardRow& row, const SkillLevels& levels) {
    std::vector<std::pair<const VQData::BookRow*, int>> books;
    for (int slot = 0; slot < VQMSG::kCardSkillSlots; ++slot) {
        if (const auto* book = GetData().books->GetData(row.skills[slot].book_id))
            books.emplace_back(book, levels[slot]);
    }

    for (int line = 0; line < VQMSG::kCardSkillSlots; ++line) {
        engine::Label* text = book_texts_[line];
        engine::ScrollView* view = InitScrollView(Root(), tag::kFirstBookView + line);
        if (!text || !view) continue;
        const bool used = line < std::ssize(books);
        VisableNode(Root(), tag::kFirstBookName + line, used);
        text->setVisible(used);
        if (used) {
            const auto [book, level] = books[line];
            SetLabelString(Root(), tag::kFirstBookName + line, book->name);
            text->setText(GetBookDesc(book->id, level));
        }
        // An unused line never reaches SetScrollContent and takes no touches. For a used one, the
        // result of that call decides whether it can be scrolled.
        view->setTouchEnabled(used && SetScrollContent(view, text));
    }
}

void CSceneEdit_CardShow::ShowRelation(const CardRow& row) {
    int shown = 0;
    for (const CardRow::Fate& fate : row.fates) {
        const std::string text = Describe(fate);
        // A fate without a text takes no line, so the next one moves up.
        if (text.empty()) continue;
        SetLabelString(Root(), tag::kFirstFateText + shown, text);
        if (const Node* above = shown > 0 ? Child(Root(), tag::kFirstFateText + shown - 1) : nullptr) {
            // The texts differ in height, so each line is hung below the one before it, and the
            // first keeps its place from the layout. Under a text at y = 300 that is 40 high, the
            // next stands at 250 and its mark at 267.
            const engine::Point place = above->position() - engine::Point{0, above->contentSize().height + kFateGap};
            const float mark_x = GetNodePosition(Root(), tag::kFirstFateMark).x;
            SetNodePosition(Root(), tag::kFirstFateText + shown, place);
            SetNodePosition(Root(), tag::kFirstFateMark + shown, {mark_x, place.y + kFateMarkLift});
        }
        ++shown;
    }
    for (int line = 0; line < kFateRows; ++line) {
        VisableNode(Root(), tag::kFirstFateMark + line, line < shown);
        VisableNode(Root(), tag::kFirstFateText + line, line < shown);
    }
}

// Each overlay leads to the next, and the last one out of the box.
void CSceneEdit_CardShow::ShowGuide(int overlay) {
    const auto go_on = [this, overlay] {
        VisableNode(Root(), overlay, false);
        if (overlay < tag::kLastGuide) return ShowGuide(overlay + 1);
        // Reached only from the last overlay. The new step keeps initLayer from starting the tour
        // again when the box is next opened.
        SetTaskStep6(kStepToured);
        OnClickExit();
    };
    GetXSGuide(Root(), overlay, go_on, [this, overlay] { SkipGuide(Root(), {overlay}); });
}

}  // namespace VQScene

/*
 * Lets the player leaf through the groups of points and open the next one for inner energy.
 * SelectMeridian is the hub: it stores selected_, redraws the pages and refreshes cost, effect and
 * the open button. A press sends a request; the successful reply selects the following point and
 * starts the effects, whose end callbacks lead to the next page or to the news of a book slot.
 * Points open in order of id, so the player's meridian level alone tells the state of each point.
 */
#include "scenes/cards/hero/scene_meridians.h"

#include "data/data_manager.h"
#include "data/hero_tables.h"
#include "engine/layout.h"
#include "scenes/cards/hero/meridian_boxes.h"
#include "state/back_card.h"
#include "state/back_item.h"
#include "ui/boxes/effect_boxes.h"
#include "ui/boxes/text_boxes.h"

namespace VQScene {

using namespace VQMSG;
using engine::Node;
using VQBox::BoxCode;
using VQData::MeridianEffect;
using VQData::MeridianRow;

namespace {

namespace tag {
constexpr int kMenu = 100;
constexpr int kCostSign = 200;
constexpr int kFirstPageMark = 201;
constexpr int kLastPageMark = 206;
constexpr int kCostCaption = 402;
constexpr int kCost = 403;
constexpr int kEffectVerb = 404;
constexpr int kEffectValue = 405;
constexpr int kEnergy = 406;
constexpr int kPages = 600;
constexpr int kOpenCaption = 1001;
constexpr int kGuide = 2000;
constexpr std::array kColorSwatches{4000, 4002, 4001};  // By the state of a point.

// The menu.
constexpr int kBack = 1000;
constexpr int kOpen = 1001;
constexpr int kTravel = 1002;
constexpr int kAllEffects = 1003;

// A page: each of these starts a run with one tag for each point.
constexpr int kEffectMarks = 300;
// Twelve lines take the tags 400 to 411 for names and 420 to 431 for amounts, so the runs stay
// apart. They are looked up in a page, which is why 403 can also be the cost label of the content.
constexpr int kEffectNames = 400;
constexpr int kEffectAmounts = 420;
constexpr int kPointNames = 600;
constexpr int kPointItems = 1000;
constexpr int kOpenedMarks = 1100;
constexpr int kChannels = 1200;
constexpr int kNextMarks = 1300;
constexpr int kSelectedMarks = 1400;
constexpr int kPointPictures = 60000;  // Within the next.
constexpr int kPictures = 6000;
constexpr int kSparkle = 6001;

// The guide's overlay.
constexpr int kGuideTarget = 2;
constexpr int kFirstShade = 4;
constexpr int kLastShade = 7;
constexpr int kGuidePointer = 9;
constexpr int kGuideHint = 10;
}  // namespace tag

constexpr int kGuidedPoint = 1;
constexpr int kPointsPerPage = 8;
constexpr int kEffectsPerPage = 12;
constexpr int kSparkleZOrder = 100;

const std::string kPointOpenedSheet = "data/scene/images/skills/jm-cx.plist";
const std::string kGroupCompleteSheet = "data/scene/images/skills/jm-wz.plist";
constexpr std::string_view kSparkleSheet = "data/scene/images/skills/jm-xg.plist";

const VQData::CDataMeridians& Meridians() {
    return *CVQPublic::GetData().meridians;
}

int MeridianLevel() {
    return CVQPublic::GetUserInfo().meridian_level;
}

bool HasEffect(const MeridianRow& point) {
    // A range test, so it relies on the order of the enumerators: one added between these two
    // counts as an effect and needs a text in each run that TextFrom reads.
    return point.effect >= MeridianEffect::kAttack && point.effect <= MeridianEffect::kStar;
}

bool LowersCost(const MeridianRow& point) {
    // Decides between minus and plus sign, and between the wording for lowering and for raising,
    // so both places agree on a point.
    return point.effect >= MeridianEffect::kSwordLeadership && point.effect <= MeridianEffect::kQimenLeadership;
}

// The point's text in a run that has one for each effect.
Text TextFrom(Text first, const MeridianRow& point) {
    // Effects count from 1: effect 1 gets `first` itself, effect 3 the second text after it. The
    // texts of a run must stand in the order of the effects. Callers test HasEffect beforehand,
    // since an effect of 0 would land one text before the run.
    return first + (static_cast<int>(point.effect) - 1);
}

std::string EffectName(const MeridianRow& point) {
    return HasEffect(point) ? CVQPublic::GetLString(TextFrom(Text::kMeridianAttack, point)) : "";
}

std::string EffectAmount(const MeridianRow& point) {
    if (!HasEffect(point)) return {};
    const std::string sign = CVQPublic::GetLString(LowersCost(point) ? Text::kMinusSign : Text::kPlusSign);
    return sign + std::to_string(Meridians().GetCsvEffectValue(point.id));
}

}  // namespace

int CSceneMeridians::Enter(const EnterData& data) {
    GrowthScreen::Enter(data);
    AddContent("eneygyLayer", tag::kEnergy);
    Node* menu = ContentMenu();
    InitMenuItemEx(menu, tag::kBack, [] { EnterSceneHero(enter::Hero::kFromHub); });
    InitMenuItemEx(menu, tag::kOpen, [this] { OnClickedOpen(); });
    InitMenuItemEx(menu, tag::kTravel, EnterSceneTravel);
    InitMenuItemEx(menu, tag::kAllEffects, [this] { VQBox::Open(CSceneMeridians_AllEffect::Create(), Content()); });

    // The swatches serve only to carry the colours of the point names: each is read and then taken
    // out of the layout. This has to happen before the pages are built, because ShowPoint uses the
    // colours.
    for (int state = 0; state < kStateCount; ++state) {
        Node* swatch = Child(Content(), tag::kColorSwatches[state]);
        if (!swatch) continue;
        name_colors_[state] = swatch->color();
        swatch->removeFromParent();
    }

    // ShowPoint compares each point with this while pages are drawn, so it is given a value before
    // the table loads. The real selection follows below.
    selected_ = 0;
    pages_ =
        VQUi::PlaceTable<VQUi::CVQPageViewEx>(Content(), tag::kPages, this, VQUi::CVQScrollViewDirection::kHorizontal);
    pages_->setRateAfterMoveEnd(VQUi::CVQScrollView::kPageFling);
    pages_->reloadData();
    // The sum is made in 64 bits, so even the highest int as a level cannot overflow;
    // SelectMeridian brings the result back into range.
    SelectMeridian(int64_t{MeridianLevel()} + 1, /*move=*/true);

    // Comes last because a press on the guide sends selected_, and the overlay belongs over the
    // finished content.
    StartGuide();
    return 1;
}

int CSceneMeridians::Update() {
    // Asks for the page on each update, so the marks follow a swipe as well as a move made by
    // code. Page indexes count from 0, so page index 2 is passed on as 3.
    if (pages_) SetColor(Content(), tag::kFirstPageMark, tag::kLastPageMark, pages_->getCurPageIndex() + 1);
    return GrowthScreen::Update();
}

// --- The pages ---

size_t CSceneMeridians::numberOfCellsInTableView(VQUi::CVQTableView&) {
    // Keeps the number of pages between none and one for each point: 6 groups among 48 points give
    // 6 pages, and a negative count gives 0.
    return std::clamp(Meridians().GetGroupSize(), 0, Meridians().GetSize());
}

engine::TableCell* CSceneMeridians::tableCellAtIndex(VQUi::CVQTableView& pages, int index) {
    // Cells count from 0, groups and their layouts from 1, so index 2 loads eneygyItemLayer3 and
    // shows group 3.
    const int group = index + 1;
    VQUi::LayoutCell* cell = pages.CellWithLayout(fmt::format("eneygyItemLayer{}", group));
    Node* page = cell->Root();
    if (!page) return cell;
    // A cell that was out of use has lost its actions.
    page->removeChildByTag(tag::kSparkle);
    // The page's own animation has to be started afresh for the same reason.
    page->timelines()->play(page->timelines()->autoPlayName());

    std::vector<int> ids;
    Meridians().GetIdsByGroup(group, ids);
    // The lesser of the two counts is the limit: a group of 5 ids fills the places 0 to 4, and no
    // group reaches past the 8 places of a page.
    for (int place = 0; place < std::min<int>(kPointsPerPage, std::ssize(ids)); ++place) {
        if (const MeridianRow* point = Meridians().GetCsvData(ids[place])) ShowPoint(page, place, *point);
    }
    ShowMedianEffect(page, ids);
    return cell;
}

void CSceneMeridians::ShowPoint(Node* page, int place, const MeridianRow& point) {
    // At level 4 the points 1 to 4 are opened, 5 is next and 6 is out of reach. The 1 is taken
    // from the id and not added to the level, which could overflow.
    const PointState state = point.id <= MeridianLevel()       ? kOpened
                             : point.id - 1 == MeridianLevel() ? kNext
                                                               : kOutOfReach;
    // Set on each draw, since a reused cell may have shown another group. The handler keeps a copy
    // of the id and so does not depend on the row reference after this call.
    InitMenuItemEx(Child(page, tag::kMenu), tag::kPointItems + place, [this, id = point.id] { OnClickedXW(id); });
    SetLabelString(page, tag::kPointNames + place, point.name);
    SetNodeTint(Child(page, tag::kPointNames + place), name_colors_[state]);
    VisableNode(page, tag::kOpenedMarks + place, state == kOpened);
    VisableNode(page, tag::kChannels + place, state == kOpened);
    VisableNode(page, tag::kNextMarks + place, state == kNext);
    VisableNode(page, tag::kSelectedMarks + place, point.id == selected_);
    if (point.opens_book_slot) {
        SetImageHelper(Child(page, tag::kPictures), tag::kPointPictures + place,
                       fmt::format("data/scene/images/produce/meridian{}.png", static_cast<int>(state)));
    }
}

void CSceneMeridians::ShowMedianEffect(Node* page, std::span<const int> point_ids) {
    for (int line = 0; line < kEffectsPerPage; ++line) {
        const bool opened = line < std::ssize(point_ids) && point_ids[line] <= MeridianLevel();
        const MeridianRow* point = opened ? Meridians().GetCsvData(point_ids[line]) : nullptr;
        for (const int run : {tag::kEffectMarks, tag::kEffectNames, tag::kEffectAmounts}) {
            VisableNode(page, run + line, point != nullptr);
        }
        if (!point) continue;
        SetLabelString(page, tag::kEffectNames + line, EffectName(*point));
        SetLabelString(page, tag::kEffectAmounts + line, EffectAmount(*point));
    }
}

// --- The selected point ---

void CSceneMeridians::SelectMeridian(int64_t point_id, bool move) {
    // Clamped before it is narrowed to int. If the table has 48 points, opening the last one asks
    // for 49 and leaves 48 selected.
    selected_ = static_cast<int>(std::clamp<int64_t>(point_id, 0, Meridians().GetSize()));
    const MeridianRow* point = Meridians().GetCsvData(selected_);
    if (pages_) {
        // The page is turned before the cells are refreshed, so that those now in view are drawn
        // with the new selection. Groups count from 1 and pages from 0, hence group 3 is page 2.
        if (move && point && point->group > 0) pages_->moveToPage(point->group - 1, false);
        pages_->updateUsedCell();
    }
    // Only the point right after the player's level can be opened, and only with its cost item in
    // the bag; whether there is enough of it is asked on the press. Once all points are open, the
    // last stays selected, its id less 1 is below the level, and the button stays off.
    EnableOpening(point && selected_ - 1 == MeridianLevel() && GetBackItem().GetData(point->cost_item_id));
    ShowMeridianInfo(point);
}

void CSceneMeridians::ShowMeridianInfo(const MeridianRow* point) {
    // Without a point, both the cost and the effect are hidden, so callers may pass null.
    const bool has_cost = point && point->cost_item_id > 0 && point->cost_count > 0;
    for (const int part : {tag::kCostSign, tag::kCostCaption, tag::kCost}) VisableNode(Content(), part, has_cost);
    if (has_cost) SetLabelNumber(Content(), tag::kCost, point->cost_count);

    const bool has_effect = point && HasEffect(*point);
    for (const int part : {tag::kEffectVerb, tag::kEffectValue}) VisableNode(Content(), part, has_effect);
    // The effect labels are hidden by now, so their old texts can stay.
    if (!has_effect) return;
    SetLabelString(Content(), tag::kEffectVerb,
                   GetLString(LowersCost(*point) ? Text::kMeridianLowers : Text::kMeridianRaises));
    SetLabelString(Content(), tag::kEffectValue,
                   GetLString(TextFrom(Text::kMeridianAttackValue, *point), Meridians().GetCsvEffectValue(point->id)));
}

void CSceneMeridians::EnableOpening(bool enabled) {
    EnableMenuItem(ContentMenu(), tag::kOpen, enabled);
    // The caption is not part of the menu item, so it has to be greyed separately to match the
    // button.
    SetNodeGray(Child(Content(), tag::kOpenCaption), !enabled);
}

// --- Opening it ---

void CSceneMeridians::OnClickedOpen() {
    const MeridianRow* point = Meridians().GetCsvData(selected_);
    if (!point || LessZQ(point->cost_count)) return;
    // Switched off before the request leaves, so that a second press cannot send another while the
    // reply is on its way. SelectMeridian decides about the button anew.
    EnableOpening(false);
    SendData(MSG_MERIDIANS_ADD{.point_id = selected_});
}

int CSceneMeridians::OnGameData(Frame frame) {
    if (frame.Id() == MsgId::kMeridiansAddR) return frame.PassTo(this, &CSceneMeridians::OnRecvMeridiansAddR);
    return GrowthScreen::OnGameData(frame);
}

int CSceneMeridians::OnRecvMeridiansAddR(const MSG_MERIDIANS_ADD_R& msg) {
    const MeridianRow* point = msg.result == kSuccess ? Meridians().GetCsvData(msg.point_id) : nullptr;
    if (!point) return 0;

    const MeridianRow* next = Meridians().GetCsvData(msg.point_id + 1);
    // A group is complete when no point follows or the next one belongs to a later group. If group
    // 1 ends with point 8, opening 8 completes it because 9 has group 2, while opening 7 does not.
    const bool completes_group = !next || next->group > point->group;
    // The page stays where it is, so the effects play over the point just opened. After a
    // completed group, OnCompleteAnimCallback turns the page.
    SelectMeridian(msg.point_id + 1, /*move=*/false);
    Celebrate(*point, completes_group);
    // Has to follow SelectMeridian, because drawing a page removes the sparkle on it.
    if (!completes_group) Sparkle(*point);
    GetBackCard().UpdateCardForMeridiansUpgrade(msg.point_id);
    return 1;
}

void CSceneMeridians::Celebrate(const MeridianRow& point, bool completes_group) {
    using VQBox::CVQBoxFrameAnim;
    const std::array both{kPointOpenedSheet, kGroupCompleteSheet};
    const engine::Handler after_point = [this] { OnEffectAnimCallback(); };
    const engine::Handler after_group = [this] { OnCompleteAnimCallback(); };
    // Just one of the two callbacks is wired in. A completed group plays both sheets and then goes
    // on to the next page; a single point plays one sheet and stays.
    CVQBoxFrameAnim* banner = completes_group ? CVQBoxFrameAnim::Create(both, after_group, 0)
                                              : CVQBoxFrameAnim::Create(kPointOpenedSheet, {.on_end = after_point});
    VQBox::Open(banner, Content())->setPosition(GetScreenCenter());
    // This box reports to the screen, which closes it when the text has floated away. The banner
    // gets no receiver and tells of its end through its handler.
    VQBox::Open(VQBox::CVQBoxCardUpgradeTxt::CreateWithUTF8(EffectName(point) + EffectAmount(point)), Content(), this);
}

void CSceneMeridians::Sparkle(const MeridianRow& point) {
    const auto* cell =
        pages_ && point.group > 0 ? dynamic_cast<VQUi::LayoutCell*>(pages_->cellAtIndex(point.group - 1)) : nullptr;
    // The sparkle is only decoration, so it is dropped when the point's page has no cell at the
    // moment.
    if (!cell) return;
    std::vector<int> ids;
    Meridians().GetIdsByGroup(point.group, ids);
    // The place is the position in the group's list of ids, the same order in which the page was
    // filled. With the ids 9 to 16, point 11 is at place 2 and its picture has the tag 60002.
    const int place = static_cast<int>(std::ranges::find(ids, point.id) - ids.begin());
    const Node* spot = Child(cell->Root(), {tag::kPictures, tag::kPointPictures + place});
    const auto [sprite, action] = GetFrameAnimAction(kSparkleSheet);
    if (!spot || !sprite) return;
    sprite->setPosition(spot->position());
    sprite->runAction(engine::act::sequence({action, engine::act::removeSelf()}));
    cell->Root()->addChild(sprite, kSparkleZOrder, tag::kSparkle);
}

void CSceneMeridians::OnEffectAnimCallback() {
    // Gives back the overlay that OnClickedGuide held while the point was opening.
    if (GetTaskId() == guide_task::kOpenMeridian) HoldGuide(false);
    if (CheckSkill()) ShowSkillBox(MeridianLevel());
}

void CSceneMeridians::OnCompleteAnimCallback() {
    // The news of a book slot takes precedence over turning the page, as its OK button leaves for
    // the hero screen.
    if (CheckSkill()) {
        ShowSkillBox(MeridianLevel());
    } else if (pages_) {
        pages_->moveToPage(pages_->getCurPageIndex() + 1, true);
    }
}

bool CSceneMeridians::CheckSkill() {
    // The level is also the id of the point opened last, so its row tells whether that point
    // brought a book slot. The null test covers a level without a row.
    const MeridianRow* latest = Meridians().GetCsvData(MeridianLevel());
    return latest && latest->opens_book_slot;
}

void CSceneMeridians::ShowSkillBox(int point_id) {
    // The message box sets up a guide of its own, so the overlay of this screen must be out of its
    // way first.
    VisableNode(Content(), tag::kGuide, false);
    const MeridianRow* point = Meridians().GetCsvData(point_id);
    if (point) VQBox::Open(CSceneMedirians_MsgBox::Create(point->name), Content(), this);
}

void CSceneMeridians::OnBoxData(VQBox::CVQBox& box, BoxCode code, const VQBox::BoxData& data) {
    if (code == BoxCode::kOk && box.GetType() == VQBox::EBOX_TYPE::kMeridiansMessage) {
        EnterSceneHero(enter::Hero::kFromHub);
    } else if (code == BoxCode::kFloatingTextEnded) {
        box.exit();
    }
    GrowthScreen::OnBoxData(box, code, data);
}

// --- The guide ---

void CSceneMeridians::StartGuide() {
    // Done before the test below, so that a player arriving with the earlier task is treated as
    // being at the opening step.
    ChangeTaskId(guide_task::kGoToMeridians, guide_task::kOpenMeridian);
    // The guide was broken off after the point had opened: only the news of the book slot is still owed.
    if (GetTaskId() == guide_task::kOpenMeridian && MeridianLevel() > 0) return ShowSkillBox(kGuidedPoint);
    SetXSGuide(
        tag::kGuide, guide_task::kOpenMeridian, Content(), [this] { OnClickedGuide(); },
        [this] { EndGuide(Content()); });
}

void CSceneMeridians::OnClickedGuide() {
    if (MeridianLevel() > 1) return;
    HoldGuide(true);
    SendData(MSG_MERIDIANS_ADD{.point_id = selected_});
}

// While the point opens, the overlay lets the effect shine, and a second tap cannot open the next point.
void CSceneMeridians::HoldGuide(bool held) {
    Node* overlay = Child(Content(), tag::kGuide);
    for (int shade = tag::kFirstShade; shade <= tag::kLastShade; ++shade) VisableNode(overlay, shade, !held);
    for (const int part : {tag::kGuidePointer, tag::kGuideHint}) VisableNode(overlay, part, !held);
    // The overlay itself stays and only its target is switched off, so that HoldGuide(false) can
    // bring the same step back.
    EnableButton(overlay, tag::kGuideTarget, !held);
}

}  // namespace VQScene

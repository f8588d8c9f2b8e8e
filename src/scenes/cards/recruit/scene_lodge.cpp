/*
 * Builds one cell for each kind of recruitment and runs its draws, free turns, luck gauge and
 * guide. A press goes through ZhaoMu, which checks the gold, puts up the loading box and sends the
 * request. Nothing is counted on this side: the replies pass through the base class first, and the
 * gauge and the claim button are then set again from the player record. The cards of a draw arrive
 * in runRPEff, which plays the luck effect and then reveals them. Cooldowns are worked out anew on
 * each update.
 */
#include "scenes/cards/recruit/scene_lodge.h"

#include "data/card_tables.h"
#include "data/data_manager.h"
#include "data/level_tables.h"
#include "data/saturate.h"
#include "lib/clock.h"
#include "scenes/core/card_reveal.h"
#include "scenes/core/scene_manager.h"
#include "state/back_zhaomu.h"
#include "state/player.h"
#include "ui/boxes/obtained_boxes.h"

namespace VQScene {

using namespace VQMSG;
using engine::Node;
using VQData::RecruitRow;

namespace {

namespace tag {
constexpr int kMenu = 100;
constexpr int kFirstSegment = 200;
// The gauge's segments count up from 200, so ten levels fit before this tag.
constexpr int kMarker = 210;
constexpr int kHeader = 600;
constexpr int kCells = 601;
constexpr int kLuckEffect = 602;
constexpr int kFirstReward = 610;
constexpr int kDrawGuide = 2000;
constexpr int kNewCardGuide = 2001;
// The header's menu, and the menu.
constexpr int kBack = 1000;
constexpr int kClaim = 1001;
// In a cell.
constexpr int kTenTimes = 100;
constexpr int kOnce = 101;
// The kind's index is added to this and to kFirstName: kinds 1 to 3 use the paintings 200 to 202
// and the names 203 to 205. A fourth kind would run from the paintings into the names.
constexpr int kFirstPainting = 200;
constexpr int kFirstName = 203;
constexpr int kWaiting = 300;
constexpr int kPrice = 400;
constexpr int kCooldown = 401;
constexpr int kFreeDraws = 402;
constexpr int kStars = 403;
constexpr int kBestStar = 404;
constexpr int kPromise = 405;
// In the promise.
constexpr int kFirstStar = 200;
constexpr int kLastStar = 205;
}  // namespace tag

constexpr int kBatch = 10;
constexpr int kHighestRecruitedStar = 5;
constexpr std::time_t kSecondsBetweenGuideDraws = 2;
constexpr float kLuckFrameSeconds = 1.f / 24;

// Null for a number that is no kind.
const RecruitRow* RowOf(int kind) {
    // Kinds count from 1, so 0 is no kind. Every caller has to be ready for null, also for a kind
    // in range.
    return kind >= 1 && kind <= kRecruitKinds ? CVQPublic::GetData().recruitments->GetData(kind) : nullptr;
}

int FreeDrawsUsed(const RecruitRow& row) {
    // The record's arrays count from 0: kind 1 reads entry 0. The row must come from RowOf, which
    // keeps the index in range.
    return CVQPublic::GetUserInfo().recruits.free_used[row.kind - 1];
}

int FreeDrawsLeft(const RecruitRow& row) {
    // The subtraction is done in 64 bits and then brought back to int. More draws used than the
    // table allows gives a negative number, which IsFree takes as no free draw.
    return VQData::Saturate(int64_t{row.free_per_day} - FreeDrawsUsed(row));
}

// The three stars that a kind's hint names.
std::array<int, 3> StarsAround(int star) {
    // The highest star has none above it, so 5 gives 3, 4, 5, the same as 4 does. A 3 gives 2, 3,
    // 4, and a 0 gives 0, 0, 1.
    if (star == kHighestRecruitedStar) return {star - 2, star - 1, star};
    return {star > 0 ? star - 1 : 0, star, star >= 0 ? VQData::Sum(star, 1) : 0};
}

}  // namespace

int CSceneLodge::Enter(const EnterData& data) {
    CSceneMainBase::Enter(data);
    root_ = AddLayout("LodgeLayerNew");
    InitMenuItemEx(Child(root_, {tag::kHeader, tag::kMenu}), tag::kBack, [] { EnterShopMain(false); });
    InitMenuItemEx(Child(root_, tag::kMenu), tag::kClaim, [] { SendData(MSG_GET_RECRUIT_REWARD{}); });
    for (int kind = 1; kind <= kRecruitKinds; ++kind) {
        if (const RecruitRow* row = RowOf(kind)) AddCell(*row);
    }
    // The cells must be there by now, since they are looked up by tag.
    UpdateCd();
    ShowGaugeRewards();
    UpdateEm();
    setGetRewardTouch();
    StartGuide();
    return 1;
}

int CSceneLodge::Update() {
    if (!CSceneMainBase::Update()) return 0;
    // Run on every update, so the countdown moves and turns into the free draws without any
    // message from the server.
    UpdateCd();
    return 1;
}

// --- The three kinds ---

void CSceneLodge::AddCell(const RecruitRow& row) {
    Node* cells = Child(root_, tag::kCells);
    Node* cell = GetLYOINode("LodgeItemLayerNew");
    if (!cells || !cell) return;
    const int kind = row.kind;
    const int index = kind - 1;
    cell->setPosition({static_cast<float>(index) * cell->contentSize().width, 0});
    cell->setUserData(index);
    // The index is also the cell's tag, by which UpdateCd finds it again.
    cells->addChild(cell, 0, index);

    VisableNode(cell, tag::kFirstPainting + index, true);
    VisableNode(cell, tag::kFirstName + index, true);
    // The handlers keep the kind by value, because they run long after this method has returned.
    InitButtonEx(cell, tag::kOnce, [this, kind] { OnClickedBtnOnce(kind); });
    InitButtonEx(cell, tag::kTenTimes, [this, kind] { ZhaoMu(kind, kBatch); });
    SetLabelNumber(cell, tag::kPrice, row.gold_price);
    const auto [low, middle, high] = StarsAround(row.promised_star);
    SetLabelString(cell, tag::kStars, GetLString(Text::kRecruitStars, low, middle, high));
    SetLabelString(cell, tag::kBestStar, GetLString(Text::kRecruitBestStar, row.promised_star));
    VisableNode(cell, tag::kBestStar, false);
    SetStar(Child(cell, tag::kPromise), tag::kFirstStar, tag::kLastStar, row.promised_star);
}

int64_t CSceneLodge::GetCd(const RecruitRow& row) {
    const int64_t last_free_draw = GetUserInfo().recruits.last_free_time[row.kind - 1];
    // Counted by the server's time, not the device's. With a last free draw at 1000 and a cooldown
    // of 600 seconds, 400 are left at 1200, and from 1600 on the result stays 0.
    return std::max<int64_t>(0, last_free_draw + row.cooldown_seconds - GetPlayer().GetServerTime());
}

void CSceneLodge::UpdateCd() {
    for (int kind = 1; kind <= kRecruitKinds; ++kind) {
        const RecruitRow* row = RowOf(kind);
        if (!row) continue;
        Node* cell = Child(root_, {tag::kCells, kind - 1});
        const int wait = VQData::Saturate(GetCd(*row));
        for (const int node : {tag::kWaiting, tag::kCooldown}) VisableNode(cell, node, wait > 0);
        // Either the waiting time or the free draws are shown, never both. The free draws appear
        // as soon as the wait is over, even when none are left for the day.
        VisableNode(cell, tag::kFreeDraws, wait == 0);
        if (wait > 0) {
            // Hours, minutes and seconds: 3725 gives 1, 62 % 60 = 2, and 5.
            SetLabelString(cell, tag::kCooldown,
                           GetLString(Text::kRecruitCooldown, wait / 3600, wait / 60 % 60, wait % 60));
        } else {
            SetLabelString(cell, tag::kFreeDraws,
                           GetLString(Text::kRecruitFreeDraws, FreeDrawsLeft(*row), FreeDrawsUsed(*row)));
        }
        const bool marked = GetUserInfo().recruits.marks[kind - 1] > 0;
        for (const int node : {tag::kStars, tag::kPromise}) VisableNode(cell, node, marked);
    }
}

// --- The luck gauge ---

void CSceneLodge::ShowGaugeRewards() {
    for (int level = 0; level < kRecruitRewards; ++level) {
        const VQData::RecruitGaugeRow* row = GetData().recruit_gauge->GetData(level);
        const VQData::CardRow* card = row ? GetData().cards->GetData(row->reward_card_id) : nullptr;
        // Levels count from 0 here. A level without a row or a known card keeps the picture of the
        // layout.
        if (card) SetCardIcon_L(root_, tag::kFirstReward + level, card->picture);
    }
}

void CSceneLodge::UpdateEm() {
    const _DBINFO& player = GetUserInfo();
    const VQData::RecruitGaugeRow* open = GetData().recruit_gauge->GetData(player.recruit_level);
    // Without a row, with no points to reach, or with the points already reached, the open level
    // counts as full. This also keeps the division below from a zero divisor.
    const bool is_part_filled = open && open->points > 0 && player.recruit_points < open->points;
    const float open_share =
        is_part_filled ? std::max(0.f, static_cast<float>(player.recruit_points) / static_cast<float>(open->points))
                       : 1;

    Node* marker = Child(root_, tag::kMarker);
    for (int level = 0; level < kRecruitRewards; ++level) {
        Node* segment = Child(root_, tag::kFirstSegment + level);
        if (!segment || !marker) continue;
        // Levels below the player's are full, the player's own is filled by its share, and those
        // above are empty. At level 1 with 30 of 120 points, segment 0 has scale 1, segment 1 has
        // 0.25 and the rest 0.
        const float share = level < player.recruit_level ? 1 : level == player.recruit_level ? open_share : 0;
        segment->setScale(share, 1);
        // The marker moves along with each level up to the player's own, so it ends at the tip of
        // the filled part. Past the last level it stays at the end of the last segment.
        if (level > player.recruit_level) continue;
        marker->setPosition({segment->position().x + segment->contentSize().width * share, marker->position().y});
    }
}

void CSceneLodge::setGetRewardTouch() {
    EnableMenuItem(Child(root_, tag::kMenu), tag::kClaim, GetBackZhaoMu().CanGetRecruitReward());
}

int CSceneLodge::OnRecvRecruitRewardInfo(const MSG_RECRUIT_REWARD_INFO& msg) {
    // The base class takes the message first, so the button is set from the state after it.
    const int result = CSceneMainBase::OnRecvRecruitRewardInfo(msg);
    setGetRewardTouch();
    return result;
}

// --- Drawing ---

void CSceneLodge::OnClickedBtnOnce(int kind) {
    // The guide cannot lead to this draw once its free turn is spent.
    if (kind == kRecruitLegendary && GetTaskId() < guide_task::kDone) SetTaskId(guide_task::kDone);
    ZhaoMu(kind, 1);
}

bool CSceneLodge::IsFree(const RecruitRow& row, int count) {
    // A batch is free only as a whole: ten draws need ten free ones left and no cooldown.
    // Otherwise ZhaoMu weighs the full price of the batch.
    return FreeDrawsLeft(row) >= count && GetCd(row) == 0;
}

void CSceneLodge::ZhaoMu(int kind, int count) {
    const RecruitRow* row = RowOf(kind);
    if (!row) return;
    // Multiplied in 64 bits, so a high price times ten cannot overflow before it is brought back
    // to int.
    const int price = VQData::Saturate(int64_t{row->gold_price} * count);
    // The gold is checked only for a paid draw and only once the guide is done. During the guide
    // the request goes out in any case, and the server answers it.
    if (!IsFree(*row, count) && GetTaskId() >= guide_task::kDone && LessGold(price, false)) {
        // The texts of the kinds follow one another: kind 1 takes kRecruitCommon itself, kind 3
        // the one two places on.
        const std::string draws = GetLString(Text::kRecruitCommon + (kind - 1), count);
        MessageBox(GetLString(Text::kRecruitGoldShort, draws, price), Message::kOk | Message::kClose, shortage::kGold);
        return;
    }
    // Two replies take this box away again, OnRecvCardZMR and OnRecvZMInfoR.
    GetScene().ShowLoadingBox();
    SendData(MSG_CARD_ZM{.kind = kind, .count = count});
}

int CSceneLodge::OnGameData(Frame frame) {
    if (frame.Id() == MsgId::kCardZmR) return frame.PassTo(this, &CSceneLodge::OnRecvCardZMR);
    return CSceneMainBase::OnGameData(frame);
}

int CSceneLodge::OnRecvCardZMR(const MSG_CARD_ZM_R& msg) {
    GetScene().ReleaseLoading();
    // The server's refusal is only told; the gold shop is offered by the check before a draw.
    if (msg.result == MSG_CARD_ZM_R::kNotEnoughGold) MessageBox(Text::kGoldShort);
    return 1;
}

int CSceneLodge::OnRecvZMInfoR(const MSG_UPDATE_ZM_R& msg) {
    GetScene().ReleaseLoading();
    // The gauge and the button are read from the player record, so the base class has to handle
    // the message before they are refreshed.
    const int result = CSceneMainBase::OnRecvZMInfoR(msg);
    UpdateEm();
    setGetRewardTouch();
    OfferGuidesAfterDraw();
    return result;
}

void CSceneLodge::runRPEff(const MSG_GET_DATA_R& gain) {
    // A node of its own, since the next draw may be answered while this effect still plays.
    auto* effect = engine::make<Node>();
    // The gain is copied into the callback, as the message that it refers to need not outlive this
    // call.
    const auto end = [this, effect, gain] {
        effect->removeFromParent();
        runRPEffEnd(gain);
    };
    Node* stage = Child(root_, tag::kLuckEffect);
    if (!stage ||
        !InitFrameAnim(effect, "data/scene/images/skills/renpin.plist", {.delay = kLuckFrameSeconds, .on_end = end})) {
        // Without a stage or an animation the cards are revealed at once, so a draw never ends
        // without showing them.
        return runRPEffEnd(gain);
    }
    stage->addChild(effect);
}

void CSceneLodge::runRPEffEnd(const MSG_GET_DATA_R& gain) {
    // Kept so that OnGuideNewCard can ask whether the reveal has played and put it away.
    reveal_ = RevealCards(gain, ManagerLayer(), this);
}

// --- The guide ---

void CSceneLodge::StartGuide() {
    // The guide was broken off between the draw and its answer, and cannot lead to a second free one.
    const RecruitRow* row = RowOf(kRecruitLegendary);
    if (GetTaskId() == guide_task::kRecruit && row && !IsFree(*row, 1)) {
        SetTaskId(guide_task::kGoHome);
        return OfferHomeGuide();
    }
    SetXSGuide(
        tag::kDrawGuide, guide_task::kRecruit, root_, [this] { OnGuideDraw(); }, [this] { EndGuide(root_); });
}

void CSceneLodge::OnGuideDraw() {
    const std::time_t now = VQLib::Now();
    // Quick repeated taps must not send a second draw. After a draw at 100, a tap at 102 is
    // dropped and one at 103 goes through. The absolute value lets draws go on after the clock has
    // been set far back.
    if (std::abs(now - last_guide_draw_) <= kSecondsBetweenGuideDraws) return;
    last_guide_draw_ = now;
    ZhaoMu(kRecruitLegendary, 1);
}

void CSceneLodge::OfferGuidesAfterDraw() {
    VisableNode(root_, tag::kDrawGuide, false);
    ChangeTaskId(guide_task::kRecruit, guide_task::kRecruited);
    SetXSGuide(
        tag::kNewCardGuide, guide_task::kRecruited, root_, [this] { OnGuideNewCard(); }, [this] { EndGuide(root_); });
    OfferHomeGuide();
}

// The overlay takes the tap that is meant for the new card, so it puts the card away as the card's own box would.
void CSceneLodge::OnGuideNewCard() {
    const Node* luck_stage = Child(root_, tag::kLuckEffect);
    // A tap counts only when the luck effect has left its stage and the reveal has played to its
    // end; until then the overlay stays and waits for another.
    if ((luck_stage && !luck_stage->children().empty()) || (reveal_ && !reveal_->HasPlayed())) return;
    // The reveal may be gone already; the guide still moves on.
    if (reveal_) reveal_->exit();
    VisableNode(root_, tag::kNewCardGuide, false);
    ChangeTaskId(guide_task::kRecruited, guide_task::kGoHome);
    OfferHomeGuide();
}

}  // namespace VQScene

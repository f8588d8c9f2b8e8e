// The end of a battle: the rewards that the stream brought, the result, and the way out.
#include "core/guide_task.h"
#include "core/text_id.h"
#include "data/book_tables.h"
#include "data/card_tables.h"
#include "data/data_manager.h"
#include "data/item_tables.h"
#include "data/stage_tables.h"
#include "lib/random.h"
#include "net/arena_messages.h"
#include "scenes/battle/scene_fight.h"
#include "scenes/core/gain_rewards.h"
#include "scenes/dialogue/npc_dialog.h"
#include "state/back_gk_info.h"

namespace VQScene {

using engine::Node;
using VQBox::BoxCode;
using VQWav::SOUND_TYPE;

namespace {

namespace tag {
constexpr int kMenu = 100;
constexpr int kOk = 1000;
constexpr int kGuide = 315;
constexpr int kExperience = 400;
constexpr int kSilver = 401;
constexpr int kFirstAdvice = 1111;
constexpr int kSecondAdvice = 1112;

// After a win in the adventure.
constexpr int kNoRewards = 402;
constexpr int kRewardList = 600;
constexpr int kFirstFlourish = 3000;

// In a reward's cell.
constexpr int kFirstFrame = 300;
// ShowReward passes the tags 300 to 304 to SetColor as one range together with a quality, so the
// frames of a cell must keep these tags without a gap.
constexpr int kLastFrame = 304;
constexpr int kRewardText = 400;
constexpr int kRewardIcon = 600;

// In the arena.
constexpr int kOldRank = 403;
constexpr int kNewRank = 404;
constexpr int kExperienceSign = 411;
constexpr int kSilverSign = 412;
constexpr int kWinGlory = 500;
constexpr int kWinTitle = 501;
constexpr int kLossTitle = 502;
constexpr int kPraise = 1113;
}  // namespace tag

constexpr int kDialogueZOrder = 99;
constexpr int kResultZOrder = 1000;
constexpr int kStepResultClosed = 7;
constexpr float kBookScale = 0.66f;
constexpr std::string_view kGoldPicture = "data/scene/images/produce/yuanbao.png";

// From the back.
constexpr std::string_view kFlourishSheets[] = {
    "data/scene/images/skills/qj-end-end.plist",
    "data/scene/images/skills/qj-end-mid.plist",
    "data/scene/images/skills/qj-end-fir.plist",
};

}  // namespace

// ShowResult writes both numbers into their labels, so a call after that changes the fields but
// not what is on the screen.
void CSceneFight::SetResultNumbers(int silver, int experience) {
    silver_ = silver;
    experience_ = experience;
}

void CSceneFight::OnGetDataR(const VQMSG::MSG_GET_DATA_R& msg) {
    // Gains of other kinds share this message; they are dropped before they can touch the rewards
    // of this battle.
    if (msg.kind != VQMSG::GainKind::kStageFight && msg.kind != VQMSG::GainKind::kTowerFight) return;
    AddEach(rewards_, RewardOrDrop::kCard, msg.cards);
    AddStacks(rewards_, RewardOrDrop::kItem, msg.items);
    AddEach(rewards_, RewardOrDrop::kBook, msg.books);
    AddStacks(rewards_, RewardOrDrop::kPatch, msg.patches);
    AddAmount(rewards_, RewardOrDrop::kGold, msg.gold);
    // A positive amount replaces the earlier one instead of adding to it: 50 and then 30 leaves
    // 30. Zero means that the message brings none, so 50 and then 0 leaves 50.
    if (msg.silver > 0) silver_ = msg.silver;
    if (msg.exp > 0) experience_ = msg.exp;
}

// Stops the battle's own display, picks the layout, lets ShowWin or ShowLoss prepare it, and then
// fills in the numbers and the part that belongs to the mode.
void CSceneFight::ShowResult() {
    // The exchange sets the flag and yields its old value in one step, so the first call goes on
    // and a later one returns here, without a second layout or a second request to the server.
    if (std::exchange(result_shown_, true)) return;
    for (const Side& side : sides_) {
        if (side.fighter) side.fighter->GetView()->SetShowForbidden();
    }
    if (Node* menu = Menu()) menu->setVisible(false);

    // A winner that is neither side counts as a loss, so that there is always a way out of the box.
    const bool won = HasWon();
    // The arena has one layout for both outcomes, and ShowPvpResult tells them apart by showing
    // and hiding nodes. The adventure has a layout for each.
    result_ = GetLYOINode(pvp_ ? "battlePvpResult" : won ? "battlePveResult" : "battlePveResult1");
    Root()->addChild(result_, kResultZOrder);
    // This has to come before the labels are written, since ShowLoss sets silver_ and experience_
    // to zero. It also comes before the check for a missing layout, so an arena win is still sent
    // to the server when there is nothing to show.
    won ? ShowWin() : ShowLoss();
    PlaySound(SOUND_TYPE::kHubMusic);
    // Without a layout there is no OK button to leave by, so the box reports itself closed through
    // an action, and the steps that need the layout are skipped.
    if (!result_) return runAction(engine::act::call([this] { ReportAndClose(BoxCode::kClosed); }));

    SetLabelNumber(result_, tag::kExperience, experience_);
    SetLabelNumber(result_, tag::kSilver, silver_);
    InitMenuItemEx(Child(result_, tag::kMenu), tag::kOk, [this] { OnClickedBtnOK(); });
    SetMenuTouchPriority(Child(result_, tag::kMenu));
    // An adventure loss goes through neither branch: its layout gets the two numbers and the
    // button, but no list of rewards.
    if (pvp_) {
        ShowPvpResult();
    } else if (won) {
        ShowRewards();
    }
}

void CSceneFight::ShowWin() {
    if (pvp_) {
        VisableNode(result_, tag::kFirstAdvice, false);
        VisableNode(result_, tag::kSecondAdvice, false);
        // After a win ShowPvpResult shows this rank as the old one, so the value of an earlier
        // battle must not remain when the new request goes out.
        GetOldFightAddPvpR().rank = 0;
        SendData(VQMSG::MSG_FIGHT_ADD_PVP{});
    }
    // The host holds the stage's new record back until the battle has been shown.
    const VQData::StageRow* stage = tower_ ? nullptr : GetData().stages->GetData(chapter_id_);
    // In the tower the stage is null, which leads straight to the guide, as does a stage without a
    // dialogue or one that was passed before.
    if (stage && stage->win_dialogue_id != 0 && !GetBackGKInfo().IsGuanQiaPassed(chapter_id_)) {
        // The guide waits while this dialogue is open; OnBoxData starts it once the dialogue
        // reports that it has closed.
        VQBox::Open(CScenePve_NpcDialog::Create(chapter_id_, true), result_, this, kDialogueZOrder);
    } else {
        ShowXSResult();
    }
    PlaySound(SOUND_TYPE::kWin);
}

void CSceneFight::ShowLoss() {
    // The stream may have set amounts already; a loss shows zeros in their place.
    SetResultNumbers(0, 0);
    // The parity of one random number shows exactly one of the two pieces of advice: 7 shows the
    // first and hides the second, 8 does the opposite.
    const bool odd = VQLib::Random().Next() % 2 != 0;
    VisableNode(result_, tag::kFirstAdvice, odd);
    VisableNode(result_, tag::kSecondAdvice, !odd);
    if (pvp_) VisableNode(result_, tag::kPraise, false);
    ShowXSResult();
    PlaySound(SOUND_TYPE::kLose);
}

void CSceneFight::ShowRewards() {
    auto* table = VQUi::PlaceTable(result_, tag::kRewardList, this, VQUi::CVQScrollViewDirection::kHorizontal);
    // A few rewards stand in the middle.
    const engine::Size room = table->getViewSize();
    // The table is as wide as its cells, up to the room there is. With cells of 100 in a room of
    // 450, three rewards give a width of 300 at x = 75, while six give 450 at x = 0 and the rest
    // is reached by scrolling.
    const float width = std::min(room.width, kRewardCellSize.width * rewards_.size());
    table->setViewSize({width, room.height});
    table->setPosition({(room.width - width) / 2, 0});
    table->reloadData();
    SetScrollViewTouchPriority(table);
    VisableNode(result_, tag::kNoRewards, rewards_.empty());

    // The holders have consecutive tags from 3000 on, in the order of kFlourishSheets. The tag
    // moves on even when a holder is missing, so the later sheets still reach their own holders.
    for (int holder_tag = tag::kFirstFlourish; std::string_view sheet : kFlourishSheets) {
        Node* holder = Child(result_, holder_tag++);
        if (!holder) continue;
        holder->removeAllChildren();
        InitFrameAnim(holder, sheet, {.repeat = true});
    }
}

// The index goes into rewards_ unchecked, so the table's number of cells must not exceed the
// number of rewards. Cells are used again, which is why ShowReward has to set or clear what an
// earlier reward left.
engine::TableCell* CSceneFight::tableCellAtIndex(VQUi::CVQTableView& table, int index) {
    VQUi::LayoutCell* cell = table.CellWithLayout("battlePveItemLayer");
    ShowReward(cell->Root(), rewards_[index]);
    return cell;
}

// Gold keeps the frame that the cell has. A reward that the tables do not know shows no name, icon or frame, rather
// than those of the reward that the cell showed before.
void CSceneFight::ShowReward(Node* cell, const _PVEITEM& reward) {
    const VQData::CDataManager& data = GetData();
    const auto name = [cell, &reward](const std::string& name) {
        SetLabelString(cell, tag::kRewardText, GetLString(Text::kNameTimesCount, name, reward.count));
    };
    const auto frame = [cell](int quality) { SetColor(cell, tag::kFirstFrame, tag::kLastFrame, quality); };
    switch (reward.type) {
        case _PVEITEM::kGold:
            name(GetLString(Text::kGold));
            SetSprite(cell, tag::kRewardIcon, nullptr);
            SetImageHelper(cell, tag::kRewardIcon, kGoldPicture);
            return;
        case _PVEITEM::kItem:
            if (const VQData::ItemRow* item = data.items->GetData(reward.id)) {
                name(item->name);
                SetItemIcon_S(cell, tag::kRewardIcon, reward.id);
                // Items pass no quality of their own; they take frame 0, as an unknown reward
                // does.
                return frame(0);
            }
            break;
        case _PVEITEM::kPatch:
        // The id of a patch is looked up among the cards, so a patch shows the name, picture and
        // star frame of its card.
        case _PVEITEM::kCard:
            if (const VQData::CardRow* card = data.cards->GetData(reward.id)) {
                name(card->name);
                SetCardIcon_L(cell, tag::kRewardIcon, card->picture);
                return frame(card->star);
            }
            break;
        case _PVEITEM::kBook:
            if (const VQData::BookRow* book = data.books->GetData(reward.id)) {
                name(book->name);
                if (engine::Sprite* cover = SetBookImage_S(cell, tag::kRewardIcon, reward.id))
                    cover->setScale(kBookScale);
                return frame(book->quality);
            }
            break;
        default:
            break;
    }
    // Known rewards have returned by now; an unknown type or an id without a row arrives here.
    SetSprite(cell, tag::kRewardIcon, nullptr);
    SetLabelString(cell, tag::kRewardText, "");
    frame(0);
}

void CSceneFight::ShowPvpResult() {
    if (!pvp_ || !result_) return;
    const bool won = HasWon();
    // After a win the two ranks come from two different messages. After a loss both labels read
    // the same one, so the old and the new rank are equal.
    SetLabelNumber(result_, tag::kOldRank, (won ? GetOldFightAddPvpR() : GetFightAddPvpR()).rank);
    SetLabelNumber(result_, tag::kNewRank, GetFightAddPvpR().rank);
    // ShowResult has just filled the two numbers; in the arena they are hidden again along with
    // their signs.
    for (int amount : {tag::kExperience, tag::kSilver, tag::kExperienceSign, tag::kSilverSign}) {
        VisableNode(result_, amount, false);
    }
    VisableNode(result_, tag::kWinGlory, won);
    VisableNode(result_, tag::kWinTitle, won);
    VisableNode(result_, tag::kLossTitle, !won);
}

void CSceneFight::HideResult() {
    if (!result_) return;
    // result_ becomes null before its children go, so a second call stops at the check above and
    // the box is reported closed once.
    RemoveAllChildren(std::exchange(result_, nullptr), false);
    ReportAndClose(BoxCode::kClosed);
}

// --- The guide ---

// The dialogue after a stage's first win has ended.
void CSceneFight::OnBoxData(CVQBox& box, BoxCode code, const VQBox::BoxData&) {
    // Other boxes, and other codes from the dialogue, do not start the guide.
    if (box.GetType() == VQBox::EBOX_TYPE::kNpcDialog && code == BoxCode::kClosed) ShowXSResult();
}

void CSceneFight::ShowXSResult() {
    // The guide of the battle goes away even when the result has no guide of its own.
    HideGuide();
    if (!IsResultGuided()) return;
    GetXSGuide(
        result_, tag::kGuide, [this] { OnClickedBtnResultOK(); }, [this] { OnClickedSkipGuide2(); });
}

void CSceneFight::OnClickedBtnResultOK() {
    VisableNode(result_, tag::kGuide, false);
    // The check is made again at the click, since the guide's state may have moved on after the
    // button was shown.
    if (!IsResultGuided()) return;
    // The step is stored first, because HideResult reports the box as closed and ends the scene's
    // part in the guide.
    SetTaskStep1(kStepResultClosed);
    HideResult();
}

// The guide goes on in the shop, with none of the battles' steps left.
void CSceneFight::OnClickedSkipGuide2() {
    SetTaskId(guide_task::kGoToShop);
    ClearSteps();
    HideGuide();
    VisableNode(result_, tag::kGuide, false);
}

}  // namespace VQScene

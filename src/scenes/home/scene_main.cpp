/*
 * Builds the hub from one layout: menu items that open the other scenes, the hero's figure by job
 * and star, and blinking marks for news. The marks start hidden and are then set from the player's
 * data. What the client cannot tell by itself is asked of the server, and the replies set the
 * marks later. Last come the guide's overlays, each tied to a task and to the handler that carries
 * the guide on. Everything hangs on root_, so the layout has to be added before any other step.
 */
#include "scenes/home/scene_main.h"

#include "data/data_manager.h"
#include "data/hero_tables.h"
#include "scenes/core/notice_list.h"
#include "state/back_grow_up_reward.h"
#include "state/back_mail.h"
#include "state/back_sign_in.h"
#include "state/meal_time.h"
#include "state/player.h"

namespace VQScene {

using namespace VQMSG;
using engine::Node;
namespace act = engine::act;

namespace {

namespace tag {
constexpr int kMenu = 100;
constexpr int kFirstStar = 200;
constexpr int kLastStar = 205;
constexpr int kFirstAura = 210;
constexpr int kLastAura = 215;
constexpr int kMailMark = 220;
constexpr int kTeamMark = 222;
constexpr int kStarEffect = 300;
constexpr std::array kSpareLabels{400, 401};
constexpr int kWeather = 600;
constexpr int kWoman = 601;
constexpr int kMan = 602;
constexpr int kHeroGuide = 2000;
constexpr int kTrainingGuide = 2001;
constexpr int kChessGuide = 2002;
constexpr int kNoticeMark = 3000;
constexpr int kActivityMark = 9999;

// The menu.
constexpr int kTeam = 1000;
constexpr int kTraining = 1001;
constexpr int kHero = 1002;
constexpr int kActivities = 1003;
constexpr int kCatalogue = 1004;
constexpr int kUnused = 1005;
constexpr int kAdventure = 1006;
constexpr int kNotices = 1007;
constexpr int kMail = 1008;
constexpr int kFigure = 1009;
constexpr int kRewards = 1010;
}  // namespace tag

// The time of one fade. A full blink, in and out, takes 1.6 seconds.
constexpr float kBlinkSeconds = 0.8f;
constexpr float kMailMarkDelay = 0.25f;

void EnterAdventure() {
    SceneRoutes::EnterScenePve(enter::WorldMap::kFurthestPage);
}

void EnterHero() {
    SceneRoutes::EnterSceneHero(enter::Hero::kFromHub);
}

}  // namespace

int CSceneMain::Enter(const EnterData& data) {
    CSceneMainBase::Enter(data);
    root_ = AddLayout("firstLayer");
    InitMenu();
    ShowHero();
    // Hides all the marks, so it has to come before SetActivityMark, whose result it would wipe
    // out.
    InitMarks();
    SetOneTouchEnable(ES_MAIN, false);
    PlaySound(VQWav::SOUND_TYPE::kHubMusic);
    OfferGuides();

    // The exchange returns the old value and sets the flag, so the request goes out on the first
    // entry only, for as long as this scene object lives.
    if (!std::exchange(asked_for_notices_, true)) SendData(MSG_NOTICE_SELECT{.platform = GetLoginPlat()});
    SetActivityMark();
    SetChangeSceneFinish();
    return 1;
}

int CSceneMain::Update() {
    // Meals are checked on each update, as no message handled here announces them. This only
    // switches the mark on; if a reply hides it while a meal waits, the next update shows it
    // again.
    if (VQObj::IsMealWaiting(GetPlayer())) VisableNode(root_, tag::kActivityMark, true);
    return CSceneMainBase::Update();
}

void CSceneMain::InitMenu() {
    Node* menu = Child(root_, tag::kMenu);
    // Makes an item that opens its scene only if the module's gate lets the player pass. The
    // handler copies the module and the function, because it runs long after this call has
    // returned. Activities and rewards are set up below without a gate.
    const auto gated = [&](int item, EMODOULE module, void (*enter)()) {
        InitMenuItemEx(menu, item, [this, module, enter] {
            if (PassGate(module)) enter();
        });
    };
    gated(tag::kTeam, kModuleTeam, EnterSceneTeamEditNew);
    gated(tag::kTraining, kModuleTraining, [] { EnterDevelopXL(0); });
    gated(tag::kHero, kModuleHero, EnterHero);
    // The hero's figure is a second way to the hero scene and shares the gate of the menu item.
    gated(tag::kFigure, kModuleHero, EnterHero);
    gated(tag::kCatalogue, kModuleCatalogue, EnterWuLinPu);
    gated(tag::kAdventure, kModulePve, EnterAdventure);
    gated(tag::kNotices, kModuleNotices, [] { EnterSceneAnnouncement(enter::Notices::kFromHub); });
    gated(tag::kMail, kModuleMail, EnterSceneMail);
    InitMenuItemEx(menu, tag::kActivities, EnterSceneActivity);
    InitMenuItemEx(menu, tag::kRewards, EnterSceneDayReward);
    EnableMenuItem(menu, tag::kUnused, false);
    for (int spare : tag::kSpareLabels) VisableNode(root_, spare, false);
}

void CSceneMain::ShowHero() {
    const _DBINFO& player = GetUserInfo();
    const int star = GetHeroStar();
    InitFrameAnim(Child(root_, tag::kWeather), "data/scene/images/skills/mainBg.plist", {.repeat = true});

    const VQData::HeroRow* hero = GetData().heroes->GetData(player.job, star);
    Node* holder = Child(root_, player.woman ? tag::kWoman : tag::kMan);
    // Without a row for this job and star no figure is added, but the stars and effects below are
    // still drawn.
    if (hero && holder) holder->addChild(GetLYOINode(player.woman ? hero->female_layout : hero->male_layout));

    SetStar(root_, tag::kFirstStar, tag::kLastStar, star);
    SetColor(root_, tag::kFirstAura, tag::kLastAura, star);
    // The star is part of the file name: a hero of star 3 plays achievement3.plist.
    InitFrameAnim(Child(root_, tag::kStarEffect), fmt::format("data/scene/images/skills/achievement{}.plist", star),
                  {.repeat = true});
}

// --- Marks ---

void CSceneMain::InitMarks() {
    if (!root_) return;
    for (int mark_tag : {tag::kTeamMark, tag::kActivityMark, tag::kMailMark, tag::kNoticeMark}) {
        Node* mark = Child(root_, mark_tag);
        if (!mark) continue;
        mark->setVisible(false);
        // The blinking changes only the opacity and goes on while the mark is hidden. Showing or
        // hiding a mark later is thus a matter of visibility alone.
        mark->runAction(act::forever(act::sequence({act::fadeIn(kBlinkSeconds), act::fadeOut(kBlinkSeconds)})));
    }
    // Lit while the team has a free place: with 4 members of 5 it shows, with 5 of 5 it does not.
    VisableNode(root_, tag::kTeamMark, GetTeamMemNum() < GetTeamNumMax());
    // The mail mark is set 0.25 seconds after entering, not within this call.
    root_->runAction(act::sequence({act::wait(kMailMarkDelay), act::call([this] { SetMailMark(); })}));
}

void CSceneMain::SetMailMark() {
    VisableNode(root_, tag::kMailMark, GetBackMail().HaveMailNotRead());
}

// Looks first at what the client already knows: login gifts, the daily sign-in and the card's
// gold. Only if none of these waits are the two requests sent, and their replies then decide about
// the mark.
void CSceneMain::SetActivityMark() {
    VQObj::CObjPlayer& player = GetPlayer();
    // Once the seven days are over, a day still marked claimable no longer counts.
    const bool login_gift_waits =
        !player.GetIs7DaysEnd() && std::ranges::count(GetUserInfo().seven_days, GiftState::kClaimable) > 0;
    const bool waits = login_gift_waits || GetBackSignIn().HaveRewardToGet() || player.IsCanGetMonthOrSeasonCard();
    VisableNode(root_, tag::kActivityMark, waits);
    // The mark is lit already, so the replies could add nothing. The first of them could even hide
    // it, as its handler sets the mark both ways.
    if (waits) return;

    // Only the server knows about the other activities.
    SendData(MSG_C2S_GET_MRSC_INFO{});
    player.GetBackGrowUpReward().SendGetGrowUpInfo();
}

int CSceneMain::OnGameData(Frame frame) {
    switch (frame.Id()) {
        case MsgId::kNoticeAddR:
            return frame.PassTo(this, &CSceneMain::OnRecvNoticeAddR);
        case MsgId::kRepGetMrscInfo:
            return frame.PassTo(this, &CSceneMain::OnRecvMrscInfo);
        case MsgId::kRepGetGrowUpRewardInfo:
            return frame.PassTo(this, &CSceneMain::OnRecvGrowUpInfo);
        default:
            return CSceneMainBase::OnGameData(frame);
    }
}

int CSceneMain::OnRecvNoticeAddR(const MSG_NOTICE_ADD_R& notice) {
    if (!NoticeList::IsSeen(notice.id)) VisableNode(root_, tag::kNoticeMark, true);
    return 1;
}

int CSceneMain::OnRecvMrscInfo(const MSG_S2C_REP_GET_MRSC_INFO& msg) {
    const auto claimable =
        std::ranges::count_if(msg.list, [](const MrscBox& box) { return box.status == BoxStatus::kClaimable; });
    // The count is also stored with the player, where code outside this scene can read it.
    GetPlayer().setMrscRewardNum(static_cast<int>(claimable));
    VisableNode(root_, tag::kActivityMark, claimable > 0);
    return 1;
}

int CSceneMain::OnRecvGrowUpInfo(const MSG_S2C_REP_GET_GROW_UP_REWARD_INFO& msg) {
    // A lit mark needs no second reason, so the reply is then dropped without being taken into the
    // gift data.
    if (!root_ || IsVisableNode(root_, tag::kActivityMark)) return 1;
    VQBack::CBackGrowUpReward& gifts = GetPlayer().GetBackGrowUpReward();
    // The order matters: the reply is taken in and the data refreshed before the claimable gifts
    // are counted, or the count would be that of the old state.
    gifts.OnRecevGetGrowUpAllReward(msg);
    gifts.GetJHBrokenAmountAndPassAmount();
    gifts.RefreshData();
    VisableNode(root_, tag::kActivityMark, gifts.GetCanGetRewardCount() > 0);
    return 1;
}

int CSceneMain::OnRecvSignInInfoR(const MSG_S2C_SIGN_UP_INFO& msg) {
    // The base class handles the message first, because SetActivityMark reads the shared sign-in
    // state and not the message.
    CSceneMainBase::OnRecvSignInInfoR(msg);
    SetActivityMark();
    return 1;
}

int CSceneMain::OnRecvNewMailBackR(const MSG_S2C_NEW_MAIL& msg) {
    CSceneMainBase::OnRecvNewMailBackR(msg);
    SetMailMark();
    return 1;
}

// --- The guide ---

void CSceneMain::OfferGuides() {
    // Ties an overlay to a task: a tap on the target runs the given method, and skipping ends the
    // guide.
    const auto offer = [this](int overlay, int task, void (CSceneMain::*on_target)()) {
        SetXSGuide(overlay, task, root_, std::bind_front(on_target, this), [this] { EndGuide(root_); });
    };
    // Two tasks lead to the hero scene, so they share one overlay and one handler.
    offer(tag::kHeroGuide, guide_task::kGoToHero, &CSceneMain::OnClickedBtnMe);
    offer(tag::kHeroGuide, guide_task::kGoToBookSlot, &CSceneMain::OnClickedBtnMe);
    offer(tag::kChessGuide, guide_task::kGoToChess, &CSceneMain::OnClickedBtnChess);

    // The player is home already.
    VisableNode(FrameRoot(), frame_tag::kHomeGuide, false);
    // Comes before the training offer, so that a guide standing at kGoHome goes on to training
    // within this same visit.
    ChangeTaskId(guide_task::kGoHome, guide_task::kGoToTraining);
    offer(tag::kTrainingGuide, guide_task::kGoToTraining, &CSceneMain::OnClickedBtnXL);
}

// Unlike the training handler, this one does not move the task on; it only takes the overlay away.
void CSceneMain::OnClickedBtnMe() {
    VisableNode(root_, tag::kHeroGuide, false);
    EnterHero();
}

void CSceneMain::OnClickedBtnChess() {
    HideTaskLayer(guide_task::kGoToChess, root_, tag::kChessGuide);
    EnterAdventure();
}

void CSceneMain::OnClickedBtnXL() {
    // The task is moved on first, since HideTaskLayer is then called with the new task and not
    // with the one the overlay was offered for.
    ChangeTaskId(guide_task::kGoToTraining, guide_task::kOpenMainCard);
    HideTaskLayer(guide_task::kOpenMainCard, root_, tag::kTrainingGuide);
    EnterDevelopXL(0);
}

}  // namespace VQScene

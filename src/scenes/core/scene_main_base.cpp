/*
 * Builds the bars around the in-game screens and ties their buttons to level checks, screen
 * changes and purchase offers. Enter adds the layout, fills the bars from the player record and
 * starts the guide, while Leave drops the two pointers into the layout. Messages from the server
 * reach the overridden handlers, which let CSceneBase store the values and bring the labels up to
 * date. A purchase begins as a question in a box; the box's code returns through OnBoxData, and
 * the request is sent from there. Changes of screen from the bottom bar block its touches until
 * the new screen has settled.
 */
#include "scenes/core/scene_main_base.h"

#include "core/game_app.h"
#include "data/data_manager.h"
#include "data/item_ids.h"
#include "data/item_tables.h"
#include "data/level_tables.h"
#include "data/module_table.h"
#include "data/shop_tables.h"
#include "scenes/core/scene_manager.h"
#include "state/back_vip.h"
#include "state/player.h"
#include "ui/boxes/book_info_box.h"
#include "ui/boxes/effect_boxes.h"

namespace VQScene {

using namespace VQMSG;
using engine::Node;
using VQBox::BoxCode;
namespace act = engine::act;

namespace {

namespace tag {
constexpr int kArenaHint = 202;
constexpr int kBottomBar = 600;
constexpr int kTopBar = 601;
constexpr int kArenaGuide = 1020;
// A button over the bottom bar that takes its touches while enabled.
constexpr int kBlocker = 5555;

// The bottom bar.
constexpr int kMenu = 100;
constexpr int kHome = 1001;
constexpr int kChess = 1002;
constexpr int kArena = 1003;
constexpr int kShop = 1004;
constexpr int kBackpack = 1005;
constexpr int kSettings = 1006;

// The top bar.
constexpr int kSpareMark = 200;
constexpr int kExperienceBar = 201;
constexpr int kName = 400;
constexpr int kStamina = 401;
constexpr int kSpareLabel = 402;
constexpr int kGold = 403;
constexpr int kSilver = 404;
constexpr int kExperience = 405;
constexpr int kLevel = 406;
constexpr int kVipLevel = 407;
constexpr int kStaminaButton = 2000;
constexpr int kSilverButton = 2002;
constexpr int kVipButton = 2003;
}  // namespace tag

constexpr int kBlockerPriority = -1128;
constexpr float kBlockedSeconds = 0.5f;
constexpr int kArenaHintZOrder = 400;
constexpr int kArenaLevel = 10;
// From this level on, the experience bar is drawn full and its figures are hidden.
constexpr int kTopLevel = 45;

// The module's row while the player's level is below it.
const VQData::ModuleRow* LockOf(EMODOULE module) {
    const auto* row = CVQPublic::GetData().modules->GetData(module);
    return row && CVQPublic::GetUserInfo().level < row->level ? row : nullptr;
}

// What differs between the offers of stamina and of silver.
struct Offer {
    int goods_id;
    Text question;
    Text refusal;
    BoxCode ok_code;
    // Purchases already made today. The count is shown in the tally and also decides the price.
    int bought;
    int allowed;
    // What one purchase yields, as quoted in the question.
    int amount;
};

// Gathers what OfferPurchase needs for either kind; a kind other than kStamina is treated as
// silver. Missing table rows give 0 for the allowance or the amount instead of a null access.
Offer OfferOf(VipGoodsKind kind) {
    const VQBack::CBackVIP& vip = CVQPublic::GetBackVIP();
    const VQData::CDataManager& data = CVQPublic::GetData();
    const auto* level = data.vip_levels->GetData(vip.GetVIPLv());
    if (kind == VipGoodsKind::kStamina) {
        const auto* box = data.boxes->GetData(item_id::kStaminaPurchase);
        return {.goods_id = item_id::kStaminaPurchase,
                .question = Text::kBuyStaminaOffer,
                .refusal = Text::kStaminaPurchasesUsedUp,
                .ok_code = BoxCode::kBuyStamina,
                .bought = vip.GetToDayBuyPowerTimes(),
                .allowed = level ? level->stamina_purchases : 0,
                .amount = box ? box->stamina.low : 0};
    }
    const auto* box = data.boxes->GetData(item_id::kSilverPurchase);
    return {.goods_id = item_id::kSilverPurchase,
            .question = Text::kBuySilverOffer,
            .refusal = Text::kSilverPurchasesUsedUp,
            .ok_code = BoxCode::kBuySilver,
            .bought = vip.GetToDayBuyMoneyTimes(),
            .allowed = level ? level->silver_purchases : 0,
            .amount = box ? box->silver.low : 0};
}

}  // namespace

// The base is entered first and the layout is added before the bars are set up, since both setups
// look up their nodes under frame_root_.
int CSceneMainBase::Enter(const EnterData& data) {
    CSceneBase::Enter(data);
    frame_root_ = AddLayout("mainLayerNew", kFrameZOrder);
    InitBottomBar();
    InitTopBar();
    g_pGame->SetMainScreenShown();
    // The first screen after a login, which has lost the guide's step flags as a new run has.
    if (!GetPlayer().IsInGame()) ResumeGuide();
    InitGuide();
    return 1;
}

// The pointers are cleared before the base leaves, so code that runs during its Leave finds no
// bars.
int CSceneMainBase::Leave() {
    frame_root_ = nullptr;
    experience_bar_ = nullptr;
    return CSceneBase::Leave();
}

// --- The bottom bar ---

Node* CSceneMainBase::BottomBar() const {
    return Child(frame_root_, tag::kBottomBar);
}

engine::Menu* CSceneMainBase::BottomMenu() const {
    return Child<engine::Menu>(BottomBar(), tag::kMenu);
}

void CSceneMainBase::InitBottomBar() {
    Node* menu = BottomMenu();
    // Home has no level gate; the status check just keeps the main screen from being entered again
    // from itself.
    InitMenuItemEx(menu, tag::kHome, [this] {
        if (GetStatus() != ES_MAIN) EnterSceneMain();
    });
    InitMenuItemEx(menu, tag::kChess, [this] { GoFromBottomBar(ES_CHESS_MAIN, kModuleChess, EnterSceneChessMain); });
    InitMenuItemEx(menu, tag::kArena, [this] { OnClickedBtnArena(); });
    InitMenuItemEx(menu, tag::kShop, [this] { OnClickedBtnShop(); });
    InitMenuItemEx(menu, tag::kBackpack,
                   [this] { GoFromBottomBar(ES_BACKPACK_ROLE, kModuleBackpack, EnterBackpackRole); });
    InitMenuItemEx(menu, tag::kSettings, [this] { GoFromBottomBar(ES_OTHER, kModuleSettings, EnterSceneOther); });

    VisableNode(frame_root_, frame_tag::kArenaLock, false);
    VisableNode(frame_root_, tag::kArenaHint, false);
    if (auto* blocker = Child<engine::Button>(frame_root_, tag::kBlocker)) blocker->setTouchPriority(kBlockerPriority);
    // Enabling the bar means disabling the blocker, so a newly built frame starts with a usable
    // bar.
    SetBottomTouchEnable(true);
}

// The current screen is checked first, so tapping its own button does nothing and gives no level
// message. Touches are blocked before entering, or a second tap could start another change on top
// of this one. A refused gate returns before the block and leaves the bar usable.
void CSceneMainBase::GoFromBottomBar(ESTATUS target, EMODOULE module, void (*enter)()) {
    if (GetStatus() == target || !PassGate(module)) return;
    SetBottomTouchEnable(false);
    enter();
}

void CSceneMainBase::OnClickedBtnShop() {
    // The parameter is a plain function pointer, so this lambda can pass an argument to
    // EnterShopMain but must not capture anything.
    GoFromBottomBar(ES_SHOP_MAIN, kModuleShop, [] { EnterShopMain(true); });
}

// Below level 10 a tap shows the hint for about two seconds: 0.1 to fade in, 1 to stay and 1 to
// fade out. The table's gate is checked separately through bCheckLevel, so a refusal here adds no
// LowLevelHint message.
void CSceneMainBase::OnClickedBtnArena() {
    Node* hint = Child(frame_root_, tag::kArenaHint);
    if (hint && GetUserInfo().level < kArenaLevel) {
        // Stops the sequence of an earlier tap, which would otherwise hide the hint in the middle
        // of the new one.
        hint->stopAllActions();
        hint->setVisible(true);
        hint->setZOrder(kArenaHintZOrder);
        hint->runAction(act::sequence({act::fadeIn(0.1f), act::wait(1), act::fadeOut(1), act::hide()}));
    }
    if (bCheckLevel(kModuleArena)) GoFromBottomBar(ES_ATHLETICS_MAIN, kModuleArena, EnterAthleticsMain);
}

void CSceneMainBase::OnClickedBtnPVP() {
    if (Node* guide = frame_root_ ? frame_root_->childByTag(tag::kArenaGuide) : nullptr) guide->setVisible(false);
    EnterAthleticsMain();
}

bool CSceneMainBase::IsBottomVisible() const {
    return IsVisableNode(frame_root_, tag::kBottomBar);
}

void CSceneMainBase::SetBottomVisible(bool visible) {
    VisableNode(frame_root_, tag::kBottomBar, visible);
    VisableNode(frame_root_, tag::kBlocker, visible);
    // The lock follows the bar only while the arena is locked. Without this condition, showing the
    // bar would bring the lock back for players who have already reached the level.
    if (LockOf(kModuleArena)) VisableNode(frame_root_, frame_tag::kArenaLock, visible);
}

// Works through the blocker and leaves the menu items alone, because a disabled item is drawn as
// the chosen one. The value is inverted: touches are off when the blocker is on.
void CSceneMainBase::SetBottomTouchEnable(bool enabled) {
    EnableButton(frame_root_, tag::kBlocker, !enabled);
}

void CSceneMainBase::SetChangeSceneFinish() {
    if (!frame_root_) return;
    SetBottomTouchEnable(false);
    // The delayed call captures this and runs as an action of the frame's root, so the scene must
    // outlive that action.
    frame_root_->runAction(
        act::sequence({act::wait(kBlockedSeconds), act::call([this] { OnSetChangeSceneFinishEnd(); })}));
}

void CSceneMainBase::SetOneTouchEnable(ESTATUS status, bool enabled) {
    constexpr std::pair<ESTATUS, int> kItems[] = {
        {ES_MAIN, tag::kHome},      {ES_CHESS_MAIN, tag::kChess},       {ES_ATHLETICS_MAIN, tag::kArena},
        {ES_SHOP_MAIN, tag::kShop}, {ES_BACKPACK_ROLE, tag::kBackpack}, {ES_OTHER, tag::kSettings},
    };
    // A status without an entry, such as ES_SHOP_GOODS, matches nothing and leaves the menu as it
    // is.
    for (const auto& [screen, item] : kItems) {
        if (screen == status) EnableMenuItem(BottomMenu(), item, enabled);
    }
}

// --- The top bar ---

Node* CSceneMainBase::TopBar() const {
    return Child(frame_root_, tag::kTopBar);
}

void CSceneMainBase::InitTopBar() {
    Node* bar = TopBar();
    const _DBINFO& player = GetUserInfo();
    SetLabelString(bar, tag::kName, player.name.View());
    SetLabelNumber(bar, tag::kSilver, player.silver);
    SetLabelNumber(bar, tag::kGold, player.gold);
    SetLabelNumber(bar, tag::kVipLevel, GetBackVIP().GetVIPLv());
    VisableNode(bar, tag::kSpareLabel, false);
    VisableNode(bar, tag::kSpareMark, false);

    InitButtonEx(bar, tag::kStaminaButton, [this] { OnClickedBtnAddPower(); });
    InitButtonEx(bar, frame_tag::kGoldButton, [this] { OnClickedBtnAddGold(); });
    InitButtonEx(bar, tag::kSilverButton, [this] { OnClickedBtnAddMoney(); });
    InitButtonEx(bar, tag::kVipButton, [this] {
        if (GetStatus() != ES_PREROGATIVEFUN) EnterPrerogativeFun();
    });

    // The progress bar must exist before UpdateExpLv runs, which skips a null bar and would leave
    // it unfilled.
    experience_bar_ = InitProgressBar(InitSprite(bar, tag::kExperienceBar));
    UpdateExpLv();
    UpdatePower();
}

bool CSceneMainBase::IsTopVisible() const {
    return IsVisableNode(frame_root_, tag::kTopBar);
}

void CSceneMainBase::SetTopVisible(bool visible) {
    VisableNode(frame_root_, tag::kTopBar, visible);
}

// With 30 experience at a level that needs 120, the label reads 30/120 and the bar stands at 25
// percent. At level 45 or above the label is hidden and the bar is set to 100, whatever the table
// says.
void CSceneMainBase::UpdateExpLv() {
    const _DBINFO& player = GetUserInfo();
    const auto* row = GetData().player_levels->GetData(player.level);
    const int needed = row ? row->experience : 0;
    const bool at_top = player.level >= kTopLevel;

    SetLabelString(TopBar(), tag::kLevel, GetLString(Text::kLevel, player.level));
    SetLabelString(TopBar(), tag::kExperience, fmt::format("{}/{}", player.exp, needed));
    VisableNode(TopBar(), tag::kExperience, !at_top);
    // A missing row gives a need of 0; the share is then 0 and nothing is divided by it.
    const float share = needed > 0 ? static_cast<float>(player.exp) / static_cast<float>(needed) : 0;
    if (experience_bar_) experience_bar_->setPercentage(at_top ? 100 : share * 100);
}

void CSceneMainBase::UpdatePower() {
    SetLabelString(TopBar(), tag::kStamina, fmt::format("{}/{}", GetUserInfo().stamina, GetMaxPower()));
}

void CSceneMainBase::LvUpAnim() {
    auto* effect = VQBox::Open(VQBox::CVQBoxFrameAnim::Create("data/scene/images/skills/player.plist"), ManagerLayer());
    if (effect) effect->setPosition(GetScreenCenter());
    PlaySound(VQWav::SOUND_TYPE::kUpgrade);
}

bool CSceneMainBase::IsRechargeList() const {
    // The status is tested first, so the entry data is read as ShopGoods only on the screen that
    // was entered with it.
    return GetStatus() == ES_SHOP_GOODS &&
           GetScene().GetCurrEnterData().Get<enter::ShopGoods>().kind == enter::ShopGoods::kRecharge;
}

void CSceneMainBase::OnClickedBtnAddGold() {
    if (!IsRechargeList()) EnterShopGoods(enter::ShopGoods::kRecharge);
}

// Asks, but buys nothing. The checks run from the daily limit through the goods row to the
// player's gold, and the first that fails ends the offer. With 2 of 5 purchases made, the tally is
// filled with 2 and 5 in both the refusal and the question.
void CSceneMainBase::OfferPurchase(VipGoodsKind kind) {
    const Offer offer = OfferOf(kind);
    const std::string title = GetLString(Text::kBuyOfferTitle);
    const std::string tally = "\n" + GetLString(Text::kPurchasesToday, offer.bought, offer.allowed);
    if (!GetBackVIP().IsCanGetVIPGoods(kind)) {
        ShowMessageBox(GetLString(offer.refusal) + tally, title, Message::kClose, nullptr);
        return;
    }

    const auto* goods = GetData().items->GetData(offer.goods_id);
    if (!goods) return;
    // The price depends on how many were bought today, so it has to be worked out anew for each
    // offer.
    const int price = VQBack::CBackVIP::GetByMoneyFinalPrice(*goods, offer.bought).gold;
    if (LessGoldBuyGoods(price, 1, goods->name)) return;

    const std::string question = GetLString(offer.question, price, offer.amount) + tally;
    if (Message* box = ShowMessageBox(question, title, Message::kOk | Message::kClose, this)) {
        box->setUserData(static_cast<int>(offer.question));
        // This code leads OnBoxData to the matching purchase. It must stay paired with the cases
        // there, or OK would send nothing.
        box->SetOkCode(offer.ok_code);
    }
}

// --- Level gates ---

bool CSceneMainBase::bCheckLevel(EMODOULE module) {
    // These modules are open whatever level their table row names.
    constexpr std::array kAlwaysOpen{kModulePve, kModuleTeam, kModuleChess, kModuleTraining, kModuleHero, kModuleShop};
    return std::ranges::count(kAlwaysOpen, module) > 0 || !LockOf(module);
}

// Looks at the table alone and does not know the modules that are always open. Call it after
// bCheckLevel has refused, as PassGate does; otherwise it could report an open module as locked.
void CSceneMainBase::LowLevelHint(EMODOULE module) {
    if (const auto* lock = LockOf(module)) MessageBox(GetLString(Text::kModuleLocked, lock->name, lock->level));
}

bool CSceneMainBase::PassGate(EMODOULE module) {
    if (bCheckLevel(module)) return true;
    LowLevelHint(module);
    return false;
}

// --- Results and messages ---

void CSceneMainBase::OnBoxData(VQBox::CVQBox& box, BoxCode code, const VQBox::BoxData& data) {
    // Cases end with break rather than return, because the base must receive the code as well,
    // even when it was handled here.
    switch (code) {
        case BoxCode::kUpgradeBook:
            // A box about a card's book supplies the card and the book's index, and passes the
            // training gate first. For other boxes the user data is handed to the backpack's
            // upgrade screen, without a gate.
            if (const auto* skill = dynamic_cast<VQBox::CVQBoxCardBookInfo*>(&box)) {
                if (PassGate(kModuleTraining)) EnterCardBookUpgrade(skill->GetCardId(), skill->GetBookIndex());
            } else {
                EnterBackBookUpgrade(box.userData());
            }
            break;
        case BoxCode::kShowTopBar:
            SetTopVisible(data.Int() != 0);
            break;
        case BoxCode::kShowBottomBar:
            SetBottomVisible(data.Int() != 0);
            break;
        case BoxCode::kSetBottomPriority:
            if (engine::Menu* menu = BottomMenu()) menu->setTouchPriority(data.Int());
            break;
        case BoxCode::kBuyStamina:
            GetBackVIP().SendBuyVIPGoods(VipGoodsKind::kStamina);
            break;
        case BoxCode::kBuySilver:
            GetBackVIP().SendBuyVIPGoods(VipGoodsKind::kSilver);
            break;
        case BoxCode::kOk:
            // Other boxes report ids with their OK, which may happen to be these numbers.
            if (box.GetType() != VQBox::EBOX_TYPE::kMessage || IsLeave() || IsRechargeList()) break;
            if (data.Int() == shortage::kGold) OnClickedBtnAddGold();
            if (data.Int() == shortage::kSilver) OnClickedBtnAddMoney();
            break;
        default:
            break;
    }
    CSceneBase::OnBoxData(box, code, data);
}

int CSceneMainBase::OnGameData(Frame frame) {
    if (frame.Id() == MsgId::kGetDataR) return frame.PassTo(this, &CSceneMainBase::OnRecvGetDataR);
    return CSceneBase::OnGameData(frame);
}

int CSceneMainBase::OnRecvMoneyR(const MSG_MONEY_R& msg) {
    SetLabelNumber(TopBar(), tag::kSilver, msg.total);
    return CSceneBase::OnRecvMoneyR(msg);
}

int CSceneMainBase::OnRecvGoldR(const MSG_GOLD_R& msg) {
    SetLabelNumber(TopBar(), tag::kGold, msg.total);
    return CSceneBase::OnRecvGoldR(msg);
}

int CSceneMainBase::OnRecvExpR(const MSG_EXP_R& msg) {
    // Read before the base overwrites it. Taken afterwards, the old level would equal the new one
    // and the level-up effect would not play.
    const int old_level = GetUserInfo().level;
    CSceneBase::OnRecvExpR(msg);
    UpdateExpLv();
    if (msg.level == old_level) return 1;
    LvUpAnim();
    if (msg.level == kArenaLevel) MessageBox(Text::kReachedLevelTen);
    return 1;
}

int CSceneMainBase::OnRecvPowerR(const MSG_POWER_R& msg) {
    CSceneBase::OnRecvPowerR(msg);
    UpdatePower();
    // The flying icon needs a real gain that is not marked quiet and a visible top bar; the main
    // screen does without it. The label is updated in any case.
    if (GetStatus() != ES_MAIN && !msg.quiet && msg.change > 0 && IsTopVisible()) {
        ItemMoveAnim(ManagerLayer(), EOBJECT_SORTTYPE::kMana);
    }
    return 1;
}

int CSceneMainBase::OnRecvMeridiansUpdateR(const MSG_MERIDIANS_UPDATE_R& msg) {
    CSceneBase::OnRecvMeridiansUpdateR(msg);
    // The message alters the meridian level and not the stamina, so this redraw is for the maximum
    // behind the slash.
    UpdatePower();
    return 1;
}

int CSceneMainBase::OnRecevGetVIPInfo(const MSG_S2C_VIP_INFO& msg) {
    CSceneBase::OnRecevGetVIPInfo(msg);
    // Read back after the base has handled the message, so that the label follows the stored VIP
    // level.
    SetLabelNumber(TopBar(), tag::kVipLevel, GetBackVIP().GetVIPLv());
    return 1;
}

}  // namespace VQScene

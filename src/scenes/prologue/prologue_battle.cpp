/*
 * Plays a scripted battle in which the player only taps two cards. Timelines, chats and action
 * sequences hand over to each other through callbacks: a keyframe opens the first chat,
 * OnChatClosed starts what follows each chat, and every sequence ends with a call to the next
 * step. The enemies wound the hero, the player sends in the helpers, they trade blows, and the
 * villain's big skill strikes them down. The lower half builds the attack and reaction actions
 * from an Exchange, with cards found by their tags.
 */
#include "scenes/prologue/prologue_battle.h"

#include "scenes/battle/attack_motion.h"
#include "scenes/battle/battle_effects.h"

namespace VQScene {

using engine::ActionPtr;
using engine::Node;
using engine::Point;
using VQWav::SOUND_TYPE;
namespace act = engine::act;

namespace {

namespace tag {
constexpr int kScenery = 1;
constexpr int kMaster = 2;  // The three who fight for the player,
constexpr int kSwordsman = 3;
constexpr int kAbbot = 4;
constexpr int kMasterReady = 21;  // the same three in the ready zone,
constexpr int kSwordsmanReady = 31;
constexpr int kAbbotReady = 41;
// The four glow tags must stay consecutive, since AddLightFrame counts through them.
constexpr int kKeeperGlow = 201;  // the glows there,
constexpr int kMasterGlow = 202;
constexpr int kSwordsmanGlow = 203;
constexpr int kAbbotGlow = 204;
constexpr int kMasterEffects = 600;  // and where effects play on them.
constexpr int kSwordsmanEffects = 610;
constexpr int kAbbotEffects = 620;
constexpr int kLeftEnvoy = 6;
constexpr int kVillain = 7;
constexpr int kRightEnvoy = 8;
constexpr int kHero = 9;
constexpr int kHpBar = 300;
// In the menu.
constexpr int kSendMaster = 1000;
constexpr int kSendOthers = 1001;
}  // namespace tag

constexpr float kSlowness = 2;
// Negative because it is a loss of health. It is only the number shown; the hero's bar is set
// separately, in percent.
constexpr int kBlow = -555;
constexpr int kInkStormBlow = -999;
constexpr float kPauseBeforeAssault = 0.4f;
constexpr float kBlackoutSeconds = 0.4f;

constexpr int kRestingZOrder = 1;
constexpr int kLungingZOrder = 5;
constexpr int kEffectZOrder = 10;
constexpr Point kHandOffset{25, -50};
constexpr Point kHandSway{-5, 10};

bool IsOwn(int node) {
    // Tags 2 to 4 and 9 are on the player's side, and 6 to 8 are the enemies. The side sets the
    // direction of the motion, so a new fighter's tag has to fit this split.
    return node < tag::kLeftEnvoy || node == tag::kHero;
}

AttackMotion MotionOf(int node, int job, int target) {
    return {.job = job, .own_side = IsOwn(node), .at_hero = target == tag::kHero, .slowness = kSlowness};
}

// Only a critical hit and a restraint have sounds of their own; every other word, block and dodge
// among them, gets the parry sound.
ActionPtr EattackEffeSound(EATTACKEFFE word) {
    const SOUND_TYPE sound = word == EATTACKEFFE::kCritical    ? SOUND_TYPE::kSwordHit
                             : word == EATTACKEFFE::kRestraint ? SOUND_TYPE::kHiddenWeaponHit
                                                               : SOUND_TYPE::kParry;
    return act::call([sound] { CVQPublic::PlaySound(sound); });
}

}  // namespace

// --- The script ---

void CSceneLogin_Guide_2nd::OnLoaded() {
    PlaySound(SOUND_TYPE::kBattleMusic);
}

void CSceneLogin_Guide_2nd::OnKeyframe(std::string_view name) {
    // Three keyframes only add a glow; ShowDialog adds one as well and then opens the first chat.
    if (name == "stranger" || name == "east" || name == "west") AddLightFrame();
    if (name == "ShowDialog") ShowDialog();
}

void CSceneLogin_Guide_2nd::AddLightFrame() {
    // The glow depends on how many came before and not on the keyframe's name: the first call
    // lights 201, the fourth 204.
    AddGlow({tag::kKeeperGlow + glow_count_++});
}

void CSceneLogin_Guide_2nd::ShowDialog() {
    AddLightFrame();
    OnCreateGuideChat(chat::kTheft);
}

void CSceneLogin_Guide_2nd::OnChatClosed(int chat_id) {
    switch (chat_id) {
        case chat::kTheft:
            return PlayTimeline("enemyUp", [this] { onEnemyUpAnimationFinishCallback(); });
        case chat::kHelpArrives:
            // The handler is bound only after the chat has closed, so the card cannot be sent
            // before the story asks for it.
            BindItem(tag::kSendMaster, [this] { OnMenuItemEastUpCallBack(); });
            return PointAt(Child(Root(), tag::kMasterGlow));
        default:
            // The chat before the ink storm ends up here, as would any other id.
            return ShowBigSkills();
    }
}

void CSceneLogin_Guide_2nd::onEnemyUpAnimationFinishCallback() {
    // Builds one blow on the hero. The bar changes after the exchange has played out, not when the
    // blow starts.
    const auto wound = [this](int attacker, int job, float hp_left) {
        return act::sequence(
            {ActionExchange({attacker, job, tag::kHero, kBlow}), act::call([this, hp_left] { OnHpChange(hp_left); })});
    };
    // The three blows come one after another and take the bar to 75, 50 and 25 percent, so the
    // hero is still standing when help arrives.
    runAction(act::sequence({
        act::wait(kPauseBeforeAssault),
        wound(tag::kLeftEnvoy, job::kStaff, 75),
        wound(tag::kVillain, job::kSabre, 50),
        wound(tag::kRightEnvoy, job::kQimen, 25),
        act::call([this] { OnCreateGuideChat(chat::kHelpArrives); }),
    }));
}

void CSceneLogin_Guide_2nd::OnMenuItemEastUpCallBack() {
    // Disabled at once, so a second tap cannot start the timeline again.
    EnableMenuItem(Menu(), tag::kSendMaster, false);
    Empty({tag::kMasterGlow});
    Grey({tag::kMasterReady});
    PlayTimeline("eastUp", [this] { onEastUpAnimationFinishCallback(); });
}

void CSceneLogin_Guide_2nd::onEastUpAnimationFinishCallback() {
    // BindItem hands back the item it bound, which lets the hand point at the button itself.
    PointAt(BindItem(tag::kSendOthers, [this] { OnMenuItemOtherUpCallBack(); }));
}

void CSceneLogin_Guide_2nd::OnMenuItemOtherUpCallBack() {
    EnableMenuItem(Menu(), tag::kSendOthers, false);
    Empty({tag::kSwordsmanGlow, tag::kAbbotGlow});
    Grey({tag::kSwordsmanReady, tag::kAbbotReady});
    PlayTimeline("otherUp", [this] { onOtherUpAnimationFinishCallback(); });
}

void CSceneLogin_Guide_2nd::onOtherUpAnimationFinishCallback() {
    RemoveHandGuide();
    Hide({tag::kMasterReady, tag::kSwordsmanReady, tag::kAbbotReady});
    // One exchange after another, each showing a different word: a dodge with no loss, a block
    // with -555 and a critical hit with 2 * -555 = -1110.
    runAction(act::sequence({
        ActionExchange({tag::kMaster, job::kStaff, tag::kLeftEnvoy, 0, EATTACKEFFE::kDodge}),
        ActionExchange({tag::kSwordsman, job::kStaff, tag::kVillain, kBlow, EATTACKEFFE::kBlock}),
        ActionExchange({tag::kAbbot, job::kStaff, tag::kRightEnvoy, 2 * kBlow, EATTACKEFFE::kCritical}),
        act::call([this] { OnCreateGuideChat(chat::kInkStorm); }),
    }));
}

void CSceneLogin_Guide_2nd::ShowBigSkills() {
    PlaySound(SOUND_TYPE::kCastSkill);
    ShowInkStormCutIn(tag::kVillain, [this] { ShowSkillEffect(); });
}

void CSceneLogin_Guide_2nd::ShowSkillEffect() {
    const Tags holders = {tag::kMasterEffects, tag::kSwordsmanEffects, tag::kAbbotEffects};
    for ([[maybe_unused]] const int holder : holders) PlaySound(SOUND_TYPE::kSkillAttack);  // Each effect rings out.
    PlayEffectOn(holders, kInkStormEffect, [this] { OnShowBigSkillDamage(); });
}

void CSceneLogin_Guide_2nd::OnShowBigSkillDamage() {
    SetScale(tag::kVillain, 1);
    engine::Actions numbers;
    for (const int card : {tag::kMaster, tag::kSwordsman, tag::kAbbot})
        numbers.push_back(ActionMoveFont(card, kInkStormBlow));
    // The three numbers rise together, and the spawn lasts as long as its longest part, so the
    // next step waits for all of them.
    runAction(act::sequence({act::spawn(std::move(numbers)), act::call([this] { OnFinishSkills(); })}));
}

void CSceneLogin_Guide_2nd::OnFinishSkills() {
    FadeOut({tag::kMaster, tag::kSwordsman, tag::kAbbot}, kEffectFrameSeconds);
    Empty({tag::kKeeperGlow});
    FadeOut({tag::kScenery}, kBlackoutSeconds);
    // The death effect plays on the effect nodes and not on the cards, which are fading out at the
    // same time. The end of this effect leads to the next scene; the fades have no callback.
    PlayEffectOn({tag::kMasterEffects, tag::kSwordsmanEffects, tag::kAbbotEffects}, battle_effect::kDeath,
                 [this] { NextScene(); });
}

void CSceneLogin_Guide_2nd::NextScene() {
    Finish();
    PlaySound(SOUND_TYPE::kHubMusic);
}

// --- Its means ---

void CSceneLogin_Guide_2nd::PointAt(const Node* target) {
    // A missing node means no hand is shown, and the script goes on without it.
    if (target) ShowHandGuide(target->position() + kHandOffset, kHandSway, kTapCardTip);
}

void CSceneLogin_Guide_2nd::OnHpChange(float percent) {
    auto* bar = Root()->child<engine::ProgressTimer>(tag::kHpBar);
    // If there is no progress timer under the tag yet, one is made from the layout's sprite of the
    // same tag.
    if (!bar) bar = InitProgressBar(InitSprite(Root(), tag::kHpBar));
    if (bar) bar->setPercentage(percent);
}

ActionPtr CSceneLogin_Guide_2nd::ActionExchange(const Exchange& exchange) {
    Node* attacker = Child(Root(), exchange.attacker);
    Node* target = Child(Root(), exchange.target);
    // A null action stands for an exchange that cannot be played because a card is missing. The
    // callers put it into their sequences as it is.
    if (!attacker || !target) return nullptr;
    // Both halves start together; the reaction brings its own delay, so that it falls in with the
    // blow.
    return act::spawn({GetActionAttack(exchange, *attacker, *target), GetActionAttacked(exchange, *target)});
}

ActionPtr CSceneLogin_Guide_2nd::GetActionAttack(const Exchange& exchange, Node& attacker, Node& target) {
    const AttackMotion motion = MotionOf(exchange.attacker, exchange.job, exchange.target);
    // The attacker stops beside the target instead of on top of it. An own card attacking an enemy
    // at (300, 600) goes to (250, 530); an enemy attacking the hero at (320, 200) goes to (350,
    // 230).
    const Point stop_short = (motion.at_hero ? Point{30, 30} : Point{50, 70}) * (motion.own_side ? -1 : 1);
    const ActionPtr blow = act::spawn({
        motion.ActionNormalAttack(attacker.position(), target.position() + stop_short),
        motion.ActionHitEffect(Root(), attacker.position(), target.position(), target.contentSize(), kEffectZOrder),
    });
    // Raises the attacker above the other cards for the lunge and sets it back to the fixed
    // resting order, not to the order it had before.
    const auto lift_to = [&attacker](int z_order) {
        return act::call([&attacker, z_order] { attacker.setZOrder(z_order); });
    };
    return act::on(&attacker, act::sequence({lift_to(kLungingZOrder), blow, lift_to(kRestingZOrder)}));
}

ActionPtr CSceneLogin_Guide_2nd::GetActionAttacked(const Exchange& exchange, Node& target) {
    // The motion is made from the target's side, but with the attacker's job.
    const AttackMotion motion = MotionOf(exchange.target, exchange.job, exchange.target);
    const bool has_word = exchange.word != EATTACKEFFE::kNone;
    // A dodge costs no health, yet its word must still be shown.
    const bool shows_number = exchange.hp_change != 0 || exchange.word == EATTACKEFFE::kDodge;
    const VQUi::FrameAnim darts =
        exchange.job == job::kQimen ? ActionFrameAnim(AttackMotion::kQimenHitSheet) : VQUi::FrameAnim{};
    const ActionPtr reaction = act::spawn({
        has_word ? EattackEffeSound(exchange.word) : motion.ActionAttackHeroSound(),
        act::sequence({act::wait(motion.RecoilLag()), motion.ActionNormalAttacked()}),
        PlayEffect(darts, Root(), target.position(), kEffectZOrder),
        shows_number ? ActionMoveFont(exchange.target, exchange.hp_change, exchange.word) : nullptr,
    });
    // The delay holds back the whole reaction: sound, recoil, darts and number alike.
    return act::on(&target, act::sequence({act::wait(motion.ActionNorAttedEffDelay()), reaction}));
}

ActionPtr CSceneLogin_Guide_2nd::ActionMoveFont(int tag, int number, EATTACKEFFE word) {
    Node* content = CSceneFight_FontShow::CreateWord(word);
    // A dodge shows just the word, while the others show the number with it. To centre these, half
    // the last glyph's position is taken off: if that glyph stands at x = 120, the content moves
    // to -60.
    if (word != EATTACKEFFE::kDodge) {
        content = CSceneFight_FontShow::CreateWithCharAndNum(word, number);
        // Centred, so that the longest stays on the screen over the outer cards.
        if (const auto glyphs = content->children(); !glyphs.empty())
            content->setPosition({-glyphs.back()->position().x / 2, 0});
    }
    return ActionRunNumber(Root(), content, GetNodePosition(Root(), tag), kEffectZOrder);
}

}  // namespace VQScene

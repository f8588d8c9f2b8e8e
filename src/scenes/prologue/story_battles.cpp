/*
 * Runs three short battle scenes that their layouts drive: named keyframes start a hand or a chat,
 * and a tap, a closed chat or an ended effect carries the scene on to Finish. The first two need a
 * single tap or chat. The last is a chain in which each callback starts the next stage, so a stage
 * that did not call back would stop the scene.
 */
#include "scenes/prologue/story_battles.h"

#include "scenes/battle/battle_effects.h"

namespace VQScene {
namespace {

namespace tag {
constexpr int kScenery = 1;
constexpr int kVillain = 5;
constexpr int kKeeperGlow = 201;
constexpr int kSwordsmanGlow = 203;
constexpr int kAbbotGlow = 204;
constexpr int kHandPlace = 301;
constexpr int kHint = 302;
constexpr int kSendCard = 1000;  // In the menu.
// The three masters: in the fight, in the ready zone, and where effects play on them.
constexpr std::initializer_list<int> kMasters = {2, 3, 4};
constexpr std::initializer_list<int> kMastersReady = {21, 31, 41};
constexpr std::initializer_list<int> kMasterEffects = {20, 30, 40};
constexpr int kFirstMasterReady = 21;
}  // namespace tag

constexpr engine::Point kHandOffset{20, -50};
constexpr engine::Point kHandSway{-5, 5};
constexpr float kBlackoutSeconds = 0.4f;

}  // namespace

void CSceneLogin_Guide_3rd::OnLoaded() {
    Grey({tag::kFirstMasterReady});
    AddGlow({tag::kKeeperGlow, tag::kSwordsmanGlow, tag::kAbbotGlow});
}

void CSceneLogin_Guide_3rd::OnKeyframe(std::string_view name) {
    if (name != "ShowHand") return;
    // The card is bound only now, so this handler cannot end the scene before the keyframe that
    // brings the hand.
    BindItem(tag::kSendCard, [this] { OnMenuItemCallBack(); });
    VisableNode(Root(), tag::kHint, true);
    ShowHandGuide(GetNodePosition(Root(), tag::kHandPlace) + kHandOffset, kHandSway, kTapCardTip);
}

void CSceneLogin_Guide_4th::OnLoaded() {
    Grey(tag::kMastersReady);
}

void CSceneLogin_Guide_4th::OnKeyframe(std::string_view name) {
    if (name == "ShowDialog") OnCreateGuideChat(chat::kInkbladeExplained);
}

void CSceneLogin_Guide_5th::OnLoaded() {
    AddGlow({tag::kKeeperGlow});
    Grey(tag::kMastersReady);
}

void CSceneLogin_Guide_5th::OnKeyframe(std::string_view name) {
    if (name == "ShowDialog") OnCreateGuideChat(chat::kMasterShields);
}

void CSceneLogin_Guide_5th::OnChatClosed(int chat_id) {
    // Chat 1000007 leads to 1000008, that one to the storm, and the storm to 1000009, which falls
    // to the default and ends the scene.
    switch (chat_id) {
        case chat::kMasterShields:
            return OnCreateGuideChat(chat::kVillainMocks);
        case chat::kVillainMocks:
            return ShowSkills();
        default:
            return Finish();
    }
}

void CSceneLogin_Guide_5th::ShowSkills() {
    ShowInkStormCutIn(tag::kVillain, [this] { ShowEffect(); });
}

void CSceneLogin_Guide_5th::ShowEffect() {
    PlayEffectOn(tag::kMasterEffects, kInkStormEffect, [this] { OnFinishSkills(); });
}

void CSceneLogin_Guide_5th::OnFinishSkills() {
    // Undoes the swelling to 1.2 that ShowInkStormCutIn leaves behind.
    SetScale(tag::kVillain, 1);
    // Only this effect is waited for; the fades below start beside it. If there is nothing to
    // play, PlayEffectOn waits 0.5 seconds instead, still longer than the blackout's 0.4.
    PlayEffectOn(tag::kMasterEffects, battle_effect::kDeath, [this] { ShowNpcDialog(); });
    FadeOut(tag::kMasters, kEffectFrameSeconds);
    Hide(tag::kMastersReady);
    Empty({tag::kKeeperGlow});
    FadeOut({tag::kScenery}, kBlackoutSeconds);
}

void CSceneLogin_Guide_5th::ShowNpcDialog() {
    OnCreateGuideChat(chat::kInkStorm);
}

}  // namespace VQScene

/*
 * Gives the story steps their shared base: it loads the layout, turns timeline events and closed
 * chats into virtual calls, and lets a step end once. The helpers find children of the layout by
 * tag, so a step can be written as a chain of callbacks over tag numbers. Those that take on_end
 * also call it when what they should play cannot start, which keeps the chain from stalling.
 */
#include "scenes/prologue/story_box.h"

#include "engine/layout.h"
#include "scenes/battle/battle_effects.h"
#include "scenes/dialogue/guide_chat.h"
#include "ui/boxes/effect_boxes.h"

namespace VQScene {

using engine::Node;
using engine::Point;
namespace act = engine::act;

namespace {

namespace tag {
constexpr int kMenu = 100;
constexpr int kHand = 100001;
constexpr int kHandTip = 100002;
}  // namespace tag

constexpr std::string_view kGlowSheet = "data/scene/images/skills/handcard.plist";
constexpr std::string_view kHandSheet = "data/scene/lyoResources/guideNew.plist";
constexpr std::string_view kHandFrame = "guideSprite100004.png";

constexpr int kInkStormBook = 10050402;
constexpr int kVillainPicture = 1004403;
constexpr float kCasterScale = 1.2f;
constexpr float kUsualEffectSeconds = 0.5f;

constexpr int kEffectZOrder = 10;
constexpr int kHandZOrder = 192;
constexpr Point kTipOffset{0, -86};
constexpr Point kCentreHandOffset{0, -340};

}  // namespace

bool StoryBox::initLayer() {
    if (!LoadLayout(layout_)) return false;
    // Both handlers are set before OnLoaded, so a step may call PlayTimeline there and set its own
    // end handler after this one.
    Root()->timelines()->onKeyframe([this](std::string_view name) { OnKeyframe(name); });
    Root()->timelines()->onCompleted([this] { onAnimFinishCallback(); });
    OnLoaded();
    return true;
}

void StoryBox::OnBoxData(CVQBox& box, VQBox::BoxCode, const VQBox::BoxData& data) {
    // Reports from other kinds of box are dropped. A step that needs them overrides this method,
    // as CSceneLogin_Guide_1st does for its typed line.
    if (box.GetType() == VQBox::EBOX_TYPE::kNpcDialog) OnChatClosed(data.Int());
}

void StoryBox::Finish() {
    // The old value of the flag decides, so only the first call closes the box, even when a touch
    // and a timeline's end both ask for it.
    if (!std::exchange(finished_, true)) CloseAndReport(VQBox::BoxCode::kClosed);
}

void StoryBox::PlayTimeline(std::string_view name, const engine::Handler& on_end) {
    Root()->timelines()->onCompleted(on_end);
    if (!Root()->timelines()->play(name)) on_end();
}

void StoryBox::OnCreateGuideChat(int chat_id) {
    CSceneGuideChat::Create(this, nullptr, chat_id, Root());
}

Node* StoryBox::Menu() const {
    return Child(Root(), tag::kMenu);
}

engine::MenuItem* StoryBox::BindItem(int tag, engine::Handler handler) {
    SetMenuTouchPriority(Menu());
    return InitMenuItemEx(Menu(), tag, std::move(handler));
}

void StoryBox::AddGlow(Tags holders) {
    for (const int tag : holders)
        InitFrameAnim(Child(Root(), tag), kGlowSheet, {.delay = kEffectFrameSeconds, .repeat = true});
}

void StoryBox::Empty(Tags holders) {
    for (const int tag : holders) RemoveAllChildren(Child(Root(), tag), false);
}

void StoryBox::Grey(Tags nodes) {
    for (const int tag : nodes) SetNodeGray(Child(Root(), tag));
}

void StoryBox::Hide(Tags nodes) {
    for (const int tag : nodes) VisableNode(Root(), tag, false);
}

void StoryBox::FadeOut(Tags nodes, float seconds) {
    for (const int tag : nodes) runAction(act::on(Child(Root(), tag), act::fadeOut(seconds)));
}

void StoryBox::SetScale(int node, float scale) {
    if (Node* child = Child(Root(), node)) child->setScale(scale);
}

void StoryBox::PlayEffectOn(Tags holders, int effect, engine::Handler on_end) {
    engine::Actions effects;
    for (const int tag : holders)
        effects.push_back(PlayEffect(ActionSkill(effect), Child(Root(), tag), {}, kEffectZOrder));
    // The effects run side by side, so on_end comes once, after the longest, and not once per
    // holder. With no effect to run, the half-second wait takes their place.
    const engine::ActionPtr all = act::spawn(std::move(effects));
    runAction(act::sequence({all ? all : act::wait(kUsualEffectSeconds), act::call(std::move(on_end))}));
}

void StoryBox::ShowInkStormCutIn(int caster, const engine::Handler& on_end) {
    // The caster is still at 1.2 after the cut-in; the caller sets it back to 1, as
    // CSceneLogin_Guide_5th does in OnFinishSkills.
    SetScale(caster, kCasterScale);
    auto* cut_in = CVQBoxGetSkillAnim::Create(kInkStormBook, kVillainPicture, on_end);
    if (!VQBox::Open(cut_in, Root(), nullptr, kEffectZOrder)) on_end();
}

void StoryBox::ShowHandGuide(Point point, Point sway, std::string_view tip) {
    const auto add = [this](std::string_view frame, int tag, Point position, engine::Actions loop) {
        engine::Sprite* sprite = GetSpriteByPlist(kHandSheet, frame);
        if (!sprite) return;
        sprite->setPosition(position);
        Root()->addChild(sprite, kHandZOrder, tag);
        // The hand's loop returns to its start and does not drift: a sway of {-5, 5} takes one
        // second, and {5, -5} the next.
        sprite->runAction(act::forever(act::sequence(std::move(loop))));
    };
    RemoveHandGuide();
    add(kHandFrame, tag::kHand, point, {act::moveBy(1, sway), act::moveBy(1, sway * -1)});
    add(tip, tag::kHandTip, point + kTipOffset, {act::fadeIn(1), act::fadeOut(1)});
}

void StoryBox::ShowCentreHandGuide() {
    // The tip hangs 86 below the hand, so it stands 340 + 86 = 426 under the centre.
    ShowHandGuide(GetScreenCenter() + kCentreHandOffset, {0, 10}, kTapScreenTip);
}

void StoryBox::RemoveHandGuide() {
    Root()->removeChildByTag(tag::kHand);
    Root()->removeChildByTag(tag::kHandTip);
}

}  // namespace VQScene

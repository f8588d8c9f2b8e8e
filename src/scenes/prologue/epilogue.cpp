/*
 * Plays the closing scene as a chain in which each part starts the next. A touch on the narration
 * closes it and starts the companion's arrival animation; its end puts up a still frame and opens
 * the card box. When a box reports that it has closed, the step finishes.
 */
#include "scenes/prologue/epilogue.h"

#include "ui/boxes/obtained_boxes.h"
#include "ui/boxes/text_boxes.h"

namespace VQScene {

using namespace VQBox;

namespace {

namespace tag {
constexpr int kComing = 13001;
constexpr int kArrived = 13002;
}  // namespace tag

constexpr std::string_view kNarration =
    "墨雨下了一整夜。天亮时，\n流云谷里再没有人记得你。\n\n"
    "连你自己，也想不起\n那个用了十八年的名字。\n\n"
    "只有一位路过的红衣姑娘，\n把你背出了山谷。";

constexpr std::string_view kComingSheet = "data/scene/images/skills/companionCome.plist";
constexpr std::string_view kArrivedFrame = "companionCome-9.png";
constexpr engine::Point kCompanionOffset{0, -200};
constexpr int kCompanionCard = 1004201;

}  // namespace

void CSceneLogin_Guide_5_1nd::OnLoaded() {
    Open(CVQBoxRunTxt::CreateWithUTF8(kNarration), this, this);
}

void CSceneLogin_Guide_5_1nd::OnBoxData(CVQBox& box, BoxCode code, const BoxData&) {
    if (code == BoxCode::kTextTouched) {
        box.exit();
        ShowCompanionComing();
    } else if (code == BoxCode::kClosed) {
        Finish();
    }
}

void CSceneLogin_Guide_5_1nd::ShowCompanionComing() {
    engine::Sprite* coming = InitFrameAnim(this, kComingSheet, {.on_end = [this] { RevealCompanion(); }});
    // If the animation cannot be made, its end callback would never run, so the story goes
    // straight on.
    if (!coming) return RevealCompanion();
    Stand(coming, tag::kComing);
}

void CSceneLogin_Guide_5_1nd::RevealCompanion() {
    engine::Sprite* arrived = GetSpriteByPlist(kComingSheet, kArrivedFrame);
    addChild(arrived);
    if (arrived) Stand(arrived, tag::kArrived);
    // The moving sprite is found by its tag, as no pointer to it is kept. There is none when the
    // animation could not be made.
    removeChildByTag(tag::kComing);

    CVQBoxGetCardAnim* reveal = Open(CVQBoxGetCardAnim::Create(kCompanionCard), this, this);
    // With no box there will be no closing report to end the step, so it ends here.
    if (!reveal) return Finish();
    reveal->SetShowMode(true);
}

void CSceneLogin_Guide_5_1nd::Stand(engine::Sprite* companion, int tag) {
    // Both sprites get the same point, 200 below the screen's centre, so the companion does not
    // jump when the still frame replaces the animation.
    companion->setPosition(GetScreenCenter() + kCompanionOffset);
    companion->setTag(tag);
}

}  // namespace VQScene

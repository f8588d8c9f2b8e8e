/*
 * Tells the story in pages that a touch can end. The typewriter and the numbered pages let an
 * early touch hurry them and a later one end them, while a chat page ignores touches until its
 * chat is due. The ink stroke puts a frame-by-frame animation before that chat, and the raid page
 * leaves its typing to another box and follows that box's reports.
 */
#include "scenes/prologue/story_pages.h"

#include "engine/assets.h"
#include "engine/director.h"
#include "engine/layout.h"
#include "lib/gbk.h"
#include "scenes/dialogue/guide_chat.h"
#include "state/info_login.h"
#include "ui/boxes/text_boxes.h"

namespace VQScene {

using VQBox::BoxCode;

namespace {

namespace tag {
constexpr int kWoman = 10;
constexpr int kHandHolder = 100;
constexpr int kText = 300;
constexpr int kStroke = 9000;
}  // namespace tag

constexpr std::string_view kTyping = "typing";
constexpr size_t kLongestText = 2047;
constexpr float kSecondsPerByte = 0.1f;

// The stroke of ink, in frames. The figures are the nodes 1 to 8, which go or come one a frame.
constexpr std::string_view kSweeping = "sweeping";
constexpr int kStrokePictures = 40;
constexpr int kPicturesInMemory = 20;
constexpr int kFirstFigureFrame = 37;
constexpr int kFiguresThatGo = 5;
constexpr int kChatFrame = 45;
constexpr float kTallScreenRise = 60;

constexpr int kFirstPageDoneAtKeyframe = 9;
constexpr int kFirstPageWithHero = 11;
constexpr int kLastPageWithHero = 17;

bool IsTallScreen() {
    // Whole-number products compare the exact shape, in either orientation: 1280 by 2272 passes,
    // while 750 by 1334 gives 853760 against 852000 and does not.
    const int width = CVQPublic::GetWidth();
    const int height = CVQPublic::GetHeight();
    return std::max(width, height) * 640 == std::min(width, height) * 1136;
}

}  // namespace

// --- The typewriter ---

CSceneLogin_Guide::CSceneLogin_Guide(std::string_view layout, std::string_view gbk_text)
    : StoryBox(std::string(layout)), gbk_text_(gbk_text.empty() ? " " : gbk_text.substr(0, kLongestText)) {}

void CSceneLogin_Guide::runTxt() {
    if (stage_ != Stage::kWaiting) return;
    stage_ = Stage::kTyping;
    showSayTxt();
    schedule(
        kTyping, [this](float) { onRunTxtEnd(); }, kSecondsPerByte);
}

void CSceneLogin_Guide::onRunTxtEnd() {
    // The count is in bytes. Of a four-byte text the first byte shows at once, two ticks show two
    // and three, and the third tick, at about 0.3 seconds, completes it.
    if (++shown_bytes_ >= gbk_text_.size()) return showAllTxt();
    showSayTxt();
}

void CSceneLogin_Guide::showSayTxt() {
    SetLabelString(Root(), tag::kText, ASCII2UTF8(gbk_text_.substr(0, shown_bytes_)).text);
}

void CSceneLogin_Guide::showAllTxt() {
    // The timer stops first, so after a touch that skips ahead no tick can run this again and add
    // a second hand.
    unschedule(kTyping);
    stage_ = Stage::kComplete;
    shown_bytes_ = gbk_text_.size();
    showSayTxt();
    addGuideHand();
}

void CSceneLogin_Guide::addGuideHand() {
    if (engine::Node* holder = Child(Root(), tag::kHandHolder)) holder->addChild(GetLYOINode("guidehand"));
}

void CSceneLogin_Guide::OnTouch(const engine::Touch&) {
    if (stage_ == Stage::kComplete) return Finish();
    if (stage_ == Stage::kTyping) showAllTxt();
}

// --- The raid ---

void CSceneLogin_Guide_1st::OnKeyframe(std::string_view name) {
    if (name == "ShowTxt") Open(VQBox::CVQBoxRunTxt::CreateWithUTF8("神秘人：给老子冲，干掉那个死变态！"), this, this);
}

void CSceneLogin_Guide_1st::OnBoxData(CVQBox&, BoxCode code, const VQBox::BoxData&) {
    if (code == BoxCode::kTextShown) ShowCentreHandGuide();
    if (code == BoxCode::kTextTouched) Finish();
}

// --- Pages that end on a chat ---

void ChatPage::onAnimFinishCallback() {
    done_ = true;
    CSceneGuideChat::Create(GetDelegate(), this, chat_id_, Root());
}

void ChatPage::OnTouch(const engine::Touch&) {
    if (done_) Finish();
}

void CSceneLogin_Guide_4_4th::onAnimFinishCallback() {
    schedule(kSweeping, [this](float) { Play(); });
}

void CSceneLogin_Guide_4_4th::Play() {
    removeChildByTag(tag::kStroke);
    // The test sees the count before it goes up, so textures are dropped ahead of pictures 1 and
    // 21, and again at frame 41, after the last picture.
    if (frame_++ % kPicturesInMemory == 0) engine::director().assets().removeAllTextures();
    if (frame_ == kChatFrame) {
        unschedule(kSweeping);
        return ChatPage::onAnimFinishCallback();
    }
    // Frame 37 gives figure 1 and frame 44 figure 8; the first five are hidden, the last three
    // shown. The chat frame, 45, has to stay behind them, as it ends the sweep.
    if (const int figure = frame_ - kFirstFigureFrame + 1; figure > 0)
        VisableNode(Root(), figure, figure > kFiguresThatGo);
    if (frame_ > kStrokePictures) return;

    auto* picture = engine::Sprite::fromFile(VQLib::Format("data/scene/lyoResources/background/ult-%d.png", frame_));
    if (!picture) return;
    picture->setIgnoresAnchor(true);
    picture->setPosition({0, IsTallScreen() ? kTallScreenRise : 0});
    addChild(picture, 0, tag::kStroke);
}

// --- Numbered pages ---

void NumberedPage::OnLoaded() {
    const bool shows_hero = number_ >= kFirstPageWithHero && number_ <= kLastPageWithHero;
    if (shows_hero && GetLoginInfo().GetWoman()) VisableNode(Root(), tag::kWoman, true);
}

void NumberedPage::OnKeyframe(std::string_view name) {
    if (name == "onframeevent") onFrameCallback();
}

void NumberedPage::onFrameCallback() {
    // From page 9 on, this keyframe is enough for the next touch to turn the page; pages 6 to 8
    // need the timeline's end or a first touch.
    if (number_ >= kFirstPageDoneAtKeyframe) done_ = true;
}

void NumberedPage::OnTouch(const engine::Touch&) {
    if (std::exchange(done_, true)) return Finish();
    Root()->timelines()->hurry();
}

}  // namespace VQScene

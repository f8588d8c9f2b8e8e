/*
 * Shows two kinds of text over the screen: a story typed out character by character, and a line
 * that rises and fades. The story box alternates BeginStep, which lengthens the visible text, and
 * EndStep, which a repeating action calls until the last step is over; a touch can bring that last
 * step forward. Both boxes tell their delegate when the text is done and when it is touched
 * afterwards.
 */
#include "ui/boxes/text_boxes.h"

#include "engine/director.h"
#include "engine/files.h"
#include "lib/gbk.h"
#include "lib/log.h"
#include "lib/utf8.h"

namespace VQBox {

using engine::Align;
using engine::Label;
using engine::VerticalAlign;
namespace act = engine::act;

namespace {

constexpr std::string_view kFont = "黑体";
constexpr engine::Color kPaper{244, 234, 210};
constexpr engine::Color kGold{255, 220, 130};
constexpr engine::Color kInk{26, 22, 20};

constexpr float kStoryFontSize = 30;
constexpr float kStoryMargins = 200;
constexpr float kStoryHeight = 360;
constexpr float kSecondsPerCharacter = 0.1f;
// Limits what the label shows while typing. shown_length_ counts on past it, so a longer text
// still takes its full time and appears whole in EndStep.
constexpr size_t kMostBytesWhileTyping = 2047;

constexpr float kFloatingFontSize = 48;
constexpr float kRise = 200;
constexpr float kRiseSeconds = 1;

std::FILE* OpenStoryLog() {
    // Mode w empties the file, so each new story box starts the log afresh.
    return std::fopen((engine::director().files().writableFolder() + "/runtxtlog.txt").c_str(), "w");
}

// In the middle of the box, and outlined so that it reads on any picture.
Label* AddLabel(engine::Node& box, float font_size, engine::Color color) {
    auto* label = engine::make<Label>("", kFont, font_size);
    label->setColor(color);
    label->setOutline(kInk);
    label->setPosition(box.contentSize().center());
    box.addChild(label);
    return label;
}

}  // namespace

CVQBoxRunTxt* CVQBoxRunTxt::Create(std::string_view gbk_text, bool skippable) {
    const Conversion converted = ASCII2UTF8(gbk_text);
    return converted ? CreateWithUTF8(converted.text, skippable) : nullptr;
}

CVQBoxRunTxt* CVQBoxRunTxt::CreateWithUTF8(std::string_view text, bool skippable) {
    return Make<CVQBoxRunTxt>(text, skippable);
}

CVQBoxRunTxt::CVQBoxRunTxt(std::string_view text, bool skippable)
    : text_(text), skippable_(skippable), log_(OpenStoryLog(), std::fclose) {
    WriteLog(text_);
    WriteLog("---\n");
}

bool CVQBoxRunTxt::initLayer() {
    label_ = AddLabel(*this, kStoryFontSize, kPaper);
    label_->setDimensions({contentSize().width - kStoryMargins, kStoryHeight});
    label_->setAlignment(Align::kLeft, VerticalAlign::kTop);
    BeginStep();
    // BeginStep has already shown the first character, and each wait now ends one step. With two
    // characters, the second appears at 0.1 seconds, the resting step begins at 0.2, and the text
    // is reported as shown at 0.3.
    label_->runAction(act::forever(act::sequence({act::wait(kSecondsPerCharacter), act::call([this] { EndStep(); })})));
    return true;
}

// Each step adds a character, but for the last, which rests on the whole text.
void CVQBoxRunTxt::BeginStep() {
    std::string_view rest = std::string_view(text_).substr(shown_length_);
    // An empty text is on its last step from the start, so it is reported after a single wait.
    last_step_ = rest.empty();
    if (!last_step_) VQLib::TakeCharacter(rest);
    shown_length_ = text_.size() - rest.size();

    label_->setText(VQLib::CutAtCharacter(text_, std::min(shown_length_, kMostBytesWhileTyping)));
    WriteLog("\n");
    WriteLog(label_->text());
}

void CVQBoxRunTxt::EndStep() {
    if (!last_step_) return BeginStep();
    finished_ = true;
    // Otherwise the repeating action would go on calling EndStep and report kTextShown every 0.1
    // seconds.
    label_->stopAllActions();
    label_->setText(text_);
    Report(BoxCode::kTextShown);
}

void CVQBoxRunTxt::OnTouch(const engine::Touch&) {
    if (finished_) {
        Report(BoxCode::kTextTouched);
    } else if (skippable_) {
        // Nothing is shown here yet: the running step ends within 0.1 seconds, and EndStep then
        // puts up the whole text.
        last_step_ = true;
    }
}

engine::ActionPtr CVQBoxRunTxt::ActionExit(float seconds) {
    // Touch goes off first, so that no touch is reported during the fade, and the box leaves when
    // the fade is over.
    return act::on(this, act::sequence({act::call([this] { setTouchEnabled(false); }),
                                        act::on(label_, act::fadeOut(seconds)), act::call([this] { exit(); })}));
}

void CVQBoxRunTxt::WriteLog(std::string_view text) {
    if (log_ && std::fwrite(text.data(), 1, text.size(), log_.get()) < text.size()) VQLib::Log("fwirte fail");
}

CVQBoxCardUpgradeTxt* CVQBoxCardUpgradeTxt::Create(std::optional<std::string_view> gbk_text) {
    return gbk_text ? CreateWithUTF8(ASCII2UTF8(*gbk_text).text) : CreateWithUTF8(std::nullopt);
}

CVQBoxCardUpgradeTxt* CVQBoxCardUpgradeTxt::CreateWithUTF8(std::optional<std::string_view> text) {
    return Make<CVQBoxCardUpgradeTxt>(text);
}

bool CVQBoxCardUpgradeTxt::initLayer() {
    // Without a text there is no label and no end to report; the box then waits for a touch, which
    // it reports without closing.
    if (!text_) return true;
    Label* label = AddLabel(*this, kFloatingFontSize, kGold);
    label->setDimensions(contentSize());
    label->setAlignment(Align::kCenter, VerticalAlign::kCenter);
    label->setText(*text_);

    const auto end = [this] {
        ended_ = true;
        Report(BoxCode::kFloatingTextEnded);
    };
    const engine::ActionPtr rise = act::spawn({act::moveBy(kRiseSeconds, {0, kRise}), act::fadeOut(kRiseSeconds)});
    label->runAction(act::sequence({rise, act::call(end)}));
    return true;
}

void CVQBoxCardUpgradeTxt::OnTouch(const engine::Touch&) {
    if (!text_) {
        Report(BoxCode::kEmptyTextTouched);
    } else if (std::exchange(ended_, false)) {
        // The delegate can get kFloatingTextEnded twice: when the rise ends, and again at the
        // first touch after it, which also closes the box. Touches during the rise do nothing.
        ReportAndClose(BoxCode::kFloatingTextEnded);
    }
}

}  // namespace VQBox

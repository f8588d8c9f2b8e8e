/*
 * Builds battle numbers and words from the sprites of one sheet and sends them flying. The
 * factories return a node whose glyphs stand side by side, or a single word sprite, and
 * ActionRunNumber hangs such content into a flight layout under the given parent. The flight stays
 * hidden until the returned action runs, and that action also removes it at the end, so a caller
 * has to run what it gets.
 */
#include "scenes/battle/font_show.h"

#include <array>

#include <fmt/format.h>

#include "engine/layout.h"
#include "scenes/battle/attack_motion.h"
#include "ui/ui_helper.h"

namespace VQScene {

using engine::Sprite;
using VQUi::CUiHelper;
namespace act = engine::act;

namespace {

namespace tag {
constexpr int kContent = 100;
}  // namespace tag

constexpr std::string_view kSheet = "data/scene/images/font/battlenum.plist";
// Each glyph advances the pen by its width less this much: after one 40 wide, the next starts 28
// further on.
constexpr float kGlyphOverlap = 12;
// Where the number starts after a word, whatever the width of the word's own sprite.
constexpr float kWordWidth = 50;
constexpr float kFlightSeconds = 0.7;
constexpr float kFadeSeconds = 0.1;

// The steps of a flight: the layout's own spring, the fade of its glyphs, and its end.
engine::ActionPtr RunNumberAction(engine::Node* flight) {
    // The call only starts the timeline and does not wait for it; the kFlightSeconds wait in
    // ActionRunNumber gives it time to play. The action runs on the flight itself, so the raw
    // pointer is valid when it is used.
    return act::call([flight] { flight->timelines()->play("RunNumber"); });
}

engine::ActionPtr RunNumberFadeOut() {
    return act::fadeOut(kFadeSeconds);
}

engine::ActionPtr RunNumberActionEnd() {
    return act::removeSelf();
}

// Empty when there is no such word.
std::string_view WordFrame(EATTACKEFFE kind, int job) {
    constexpr std::array kRestraints{"bg-jian.png", "bg-gun.png", "bg-zhang.png", "bg-dao.png", "bg-qimen.png"};
    switch (kind) {
        case EATTACKEFFE::kBlock:
            return "bg-back.png";
        case EATTACKEFFE::kDodge:
            return "bg-run.png";
        case EATTACKEFFE::kCritical:
            return "bg-beat.png";
        case EATTACKEFFE::kRestraint:
            // The table follows the order of the job numbers from kSword to kQimen, so kSword
            // reads entry 0. A job outside that range has no word.
            return job >= job::kSword && job <= job::kQimen ? kRestraints[job - job::kSword] : "";
        default:
            return "";
    }
}

}  // namespace

CSceneFight_FontShow* CSceneFight_FontShow::CreateWithNormal(int number) {
    auto* show = engine::make<CSceneFight_FontShow>();
    show->InitWithNormal(number);
    return show;
}

CSceneFight_FontShow* CSceneFight_FontShow::CreateWithCharAndNum(EATTACKEFFE kind, int number) {
    auto* show = engine::make<CSceneFight_FontShow>();
    show->InitWithCharAndNum(kind, number);
    return show;
}

Sprite* CSceneFight_FontShow::CreateWord(EATTACKEFFE kind, int job) {
    const std::string_view frame = WordFrame(kind, job);
    return frame.empty() ? nullptr : CUiHelper::GetSpriteByPlist(kSheet, frame);
}

// The glyphs still hold their own sheet here, so the next number does not have to read it again.
void CSceneFight_FontShow::onExit() {
    Node::onExit();
    CUiHelper::RemoveUnuseFrameAnim();
}

void CSceneFight_FontShow::InitWithNormal(int number, float x) {
    const bool gain = number > 0;
    for (char character : fmt::format("{}{}", gain ? "+" : "", number)) {
        Sprite* glyph = CUiHelper::GetSpriteByPlist(kSheet, fmt::format("{}{}.png", gain ? "bg-" : "br-", character));
        AddGlyph(glyph, x);
        if (glyph) x += glyph->contentSize().width - kGlyphOverlap;
    }
}

void CSceneFight_FontShow::InitWithCharAndNum(EATTACKEFFE kind, int number) {
    // Other kinds show the number alone, starting at 0.
    const bool has_word = kind == EATTACKEFFE::kBlock || kind == EATTACKEFFE::kCritical;
    if (has_word) AddGlyph(CreateWord(kind), 0);
    InitWithNormal(number, has_word ? kWordWidth : 0);
}

void CSceneFight_FontShow::AddGlyph(Sprite* glyph, float x) {
    if (!glyph) return;
    glyph->setPosition({x, 0});
    addChild(glyph);
}

engine::ActionPtr ActionRunNumber(engine::Node* parent, engine::Node* content, engine::Point position, int z_order,
                                  float faded_seconds) {
    engine::Node* flight = parent && content ? CUiHelper::GetLYOINode("battleRunNum") : nullptr;
    engine::Node* holder = CUiHelper::Child(flight, tag::kContent);
    // Nothing has been attached up to here, so giving up leaves the parent and the content as they
    // were.
    if (!holder) return nullptr;
    holder->addChild(content);
    flight->setPosition(position);
    flight->setVisible(false);
    parent->addChild(flight, z_order);
    // With the default this takes 0.7 + 0.1 + 0.1 = 0.9 seconds. When faded_seconds is zero, the
    // flight ends right after the fade.
    return act::on(flight,
                   act::sequence({act::show(), RunNumberAction(flight), act::wait(kFlightSeconds), RunNumberFadeOut(),
                                  faded_seconds > 0 ? act::wait(faded_seconds) : nullptr, RunNumberActionEnd()}));
}

}  // namespace VQScene

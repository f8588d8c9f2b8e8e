/*
 * Plays an opening dialogue from its table row, and on closing passes a touch to the owner box and
 * reports the dialogue's id.
 */
#include "scenes/dialogue/guide_chat.h"

#include "data/data_manager.h"
#include "data/dialogue_tables.h"

namespace VQScene {
namespace {

constexpr int kZOrder = 100;
constexpr int kPlayedLines = 7;

}  // namespace

CSceneGuideChat* CSceneGuideChat::Create(VQBox::CVQBoxDelegate* delegate, CVQBox* owner, int dialogue_id,
                                         engine::Node* parent) {
    return parent ? VQBox::Open(Make<CSceneGuideChat>(owner, dialogue_id), parent, delegate, kZOrder) : nullptr;
}

CSceneGuideChat::CSceneGuideChat(CVQBox* owner, int dialogue_id)
    : owner_(owner), dialogue_id_(dialogue_id), dialogue_(GetData().opening_dialogues->GetData(dialogue_id)) {}

// Unlike in the other dialogues, a bubble crosses the screen to reach its speaker's side.
std::optional<DialogueBox::Speech> CSceneGuideChat::SpeechAt(int line) const {
    // The tests run in this order so that neither a missing row nor a line past the seventh is
    // read. A speaker below 1 ends the dialogue early.
    if (!dialogue_ || line >= kPlayedLines || dialogue_->lines[line].speaker < 1) return std::nullopt;
    const auto& [speaker, side, text] = dialogue_->lines[line];
    return Speech{CardSpeaker(speaker), text, side == 0 ? kLeft : kRight, side == 0 ? kRight : kLeft};
}

void CSceneGuideChat::exit() {
    if (owner_) owner_->touchBegan({});
    Report(VQBox::BoxCode::kChatClosed, dialogue_id_);
    // Comes last, after the owner and the id have been used.
    DialogueBox::exit();
}

}  // namespace VQScene

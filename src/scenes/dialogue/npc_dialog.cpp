/*
 * Two boxes that turn rows of dialogue data into speeches. Each constructor looks its row up once
 * and keeps the pointer; `SpeechAt` then answers for one line at a time, and an empty answer means
 * that there is nothing more to say. On exit a box reports first and then hands over to the base
 * class.
 */
#include "scenes/dialogue/npc_dialog.h"

#include "data/data_manager.h"
#include "data/dialogue_tables.h"
#include "data/saturate.h"
#include "data/stage_tables.h"

namespace VQScene {

using VQBox::BoxCode;
using VQData::DialogueLine;

namespace {

constexpr engine::Color kDimmed{200, 200, 200};

// An id of -7 gives 7, and a stage gives one of the two ids in its row, or 0 if it has no row. The
// negation is done in 64 bits because the lowest int has no positive counterpart in 32.
int DialogueIdOf(int id, bool after_win) {
    if (id < 0) return VQData::Saturate(-int64_t{id});
    const VQData::StageRow* stage = CVQPublic::GetData().stages->GetData(id);
    if (!stage) return 0;
    return after_win ? stage->win_dialogue_id : stage->dialogue_id;
}

}  // namespace

CScenePve_NpcDialog::CScenePve_NpcDialog(int id, bool after_win)
    : stage_id_(std::max(id, 0)), dialogue_(GetData().dialogues->GetData(DialogueIdOf(id, after_win))) {}

std::optional<DialogueBox::Speech> CScenePve_NpcDialog::SpeechAt(int line) const {
    // The end is checked first, as indexing `lines` does no check of its own.
    if (VQData::CDataFightSpeak::IsSpeakEof(dialogue_, line)) return std::nullopt;
    const auto& [speaker, text] = dialogue_->lines[line];
    const bool ours = speaker == DialogueLine::kPlayer || speaker == DialogueLine::kSectMaster;
    return Speech{StorySpeaker(speaker), text, ours ? kLeft : kRight};
}

void CScenePve_NpcDialog::exit() {
    Report(BoxCode::kClosed, stage_id_);
    DialogueBox::exit();
}

CChessGossipNpcDialog::CChessGossipNpcDialog(int dialogue_id)
    : dialogue_(dialogue_id != 0 ? GetData().chess_dialogues->GetData(dialogue_id) : nullptr) {}

std::optional<DialogueBox::Speech> CChessGossipNpcDialog::SpeechAt(int line) const {
    if (!dialogue_ || line >= std::ssize(dialogue_->lines) || dialogue_->lines[line].IsBlank()) return std::nullopt;
    const auto& [speaker, text] = dialogue_->lines[line];
    return Speech{StorySpeaker(speaker), text, speaker == DialogueLine::kPlayer ? kLeft : kRight};
}

void CChessGossipNpcDialog::Dim(engine::Node* bubble, bool dimmed) const {
    Tint(bubble, dimmed ? kDimmed : engine::kWhite);
}

void CChessGossipNpcDialog::initPriority() {
    DialogueBox::initPriority();
    // Set after the base class has run, so that this value is the one that stays.
    setTouchPriority(GetMenuTouchPriority() - 1);
}

void CChessGossipNpcDialog::exit() {
    Report(BoxCode::kClosed);
    DialogueBox::exit();
}

}  // namespace VQScene

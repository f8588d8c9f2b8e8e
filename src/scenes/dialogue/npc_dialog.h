// The dialogues of the adventure and of the chess levels. Both boxes report `kClosed` after their last line; one with
// nothing to say stays unseen, and reports on the frame after its opener has added it.
#pragma once

#include "scenes/dialogue/dialogue_box.h"

namespace VQData {
struct ChessDialogueRow;
struct DialogueRow;
}  // namespace VQData

namespace VQScene {

class CScenePve_NpcDialog : public DialogueBox {
public:
    // A negative id plays the dialogue -id. Any other is a stage, whose dialogue before the fight or after the win is
    // played. The report carries that stage, or else 0.
    static CScenePve_NpcDialog* Create(int id, bool after_win = false) {
        return Make<CScenePve_NpcDialog>(id, after_win);
    }
    CScenePve_NpcDialog(int id, bool after_win);

    void exit() override;

protected:
    std::optional<Speech> SpeechAt(int line) const override;

private:
    int stage_id_;
    const VQData::DialogueRow* dialogue_;
};

class CChessGossipNpcDialog : public DialogueBox {
public:
    static CChessGossipNpcDialog* Create(int dialogue_id) { return Make<CChessGossipNpcDialog>(dialogue_id); }
    explicit CChessGossipNpcDialog(int dialogue_id);

    void exit() override;

protected:
    std::optional<Speech> SpeechAt(int line) const override;
    void Dim(engine::Node* bubble, bool dimmed) const override;
    void initPriority() override;

private:
    const VQData::ChessDialogueRow* dialogue_;
};

}  // namespace VQScene

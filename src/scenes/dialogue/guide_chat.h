// A dialogue of the prologue. It reports `kChatClosed` with its id.
#pragma once

#include "scenes/dialogue/dialogue_box.h"

namespace VQData {
struct OpeningDialogueRow;
}

namespace VQScene {

class CSceneGuideChat : public DialogueBox {
public:
    // Opens the chat on `parent`; nothing without one. `owner`, if there is one, is touched when the chat ends, so
    // that it moves on.
    static CSceneGuideChat* Create(VQBox::CVQBoxDelegate* delegate, CVQBox* owner, int dialogue_id,
                                   engine::Node* parent);
    CSceneGuideChat(CVQBox* owner, int dialogue_id);

    void exit() override;

protected:
    std::optional<Speech> SpeechAt(int line) const override;

private:
    engine::Weak<CVQBox> owner_;
    int dialogue_id_;
    const VQData::OpeningDialogueRow* dialogue_;
};

}  // namespace VQScene

// The taps that take a new player through the prologue.
#pragma once

#include "scenes/dialogue/guide_chat.h"
#include "scenes/prologue/name_box.h"
#include "support/game_test.h"
#include "ui/boxes/obtained_boxes.h"
#include "ui/boxes/text_boxes.h"

namespace test {

class PrologueFixture : public GameTest {
protected:
    static constexpr engine::Point kAnywhere{320, 600};

    template <class Box>
    void Await() {
        WaitUntil([this] { return TopBox<Box>() != nullptr; });
    }
    void ReadChat() {
        Await<VQScene::CSceneGuideChat>();
        // A tap may close the chat and destroy it. The weak pointer then turns null, and a chat
        // that is merely taken off the screen has no parent; either ends the loop. The limit of
        // eight keeps a stuck chat from looping forever.
        const engine::Weak<engine::Node> chat = TopBox();
        for (int line = 0; line < 8 && chat && chat->parent(); ++line) TapAt(kAnywhere);
    }
    void PlayBattle() {
        ReadChat();
        ReadChat();
        Tap({100, 1000});
        // The second button cannot be tapped until the first has been, and it needs a moment after
        // that.
        Wait(0.5f);
        Tap({100, 1001});
        ReadChat();
    }
    void ReadEpilogue() {
        Await<VQBox::CVQBoxRunTxt>();
        TapAt(kAnywhere);
        TapAt(kAnywhere);
        Await<VQBox::CVQBoxGetCardAnim>();
        Wait(1.5f);
        TapAt(kAnywhere);
        Await<VQScene::CSceneLogin_Guide_SelName>();
    }
};

}  // namespace test

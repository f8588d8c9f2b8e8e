// What all dialogues share: speech bubbles that slide in one after another, while the older ones move up and dim.
// A touch brings the next line, and after the last one calls `exit`.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "ui/boxes/box.h"

namespace VQScene {

class DialogueBox : public VQBox::CVQBox {
public:
    VQBox::EBOX_TYPE GetType() const override { return VQBox::EBOX_TYPE::kNpcDialog; }

protected:
    enum Side { kLeft, kRight };
    struct Speaker {
        std::string name;
        int picture = 0;
    };
    struct Speech {
        Speaker speaker;
        std::string text;
        Side side = kLeft;  // Where the speaker stands.
        Side enters_from = side;
    };

    // Nothing once the dialogue has ended.
    virtual std::optional<Speech> SpeechAt(int line) const = 0;
    virtual void Dim(engine::Node* bubble, bool dimmed) const;
    // Leaves the labels their own colours.
    static void Tint(engine::Node* bubble, engine::Color color);

    // An opponent's card, or else the card of this id; a stranger when there is neither.
    static Speaker CardSpeaker(int id);
    // The same, but for the two numbers that stand for the player and the master of the player's sect.
    static Speaker StorySpeaker(int id);

    bool initLayer() override;
    void OnTouch(const engine::Touch&) override;

private:
    struct Bubble {
        engine::Ref<engine::Node> node;
        Side side;
    };

    bool ShowNextSpeak();
    engine::Node* TakeBubble(Side side);
    static void SetNodeData(engine::Node* bubble, const Speech& speech);
    void AddNode(engine::Node* bubble, const Speech& speech);
    void OnMovesEnded();

    int next_line_ = 0;
    float step_ = 0;
    bool moving_ = false;
    std::vector<Bubble> shown_;
    std::array<std::vector<engine::Ref<engine::Node>>, 2> spare_;  // By side.
};

}  // namespace VQScene

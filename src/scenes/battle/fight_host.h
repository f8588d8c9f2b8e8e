// What a screen needs to have battles played over it: the queue of the stream, the closing door, the fight box, and
// the replies that must wait for the battle. The screen keeps one as a member and calls it from its own operations:
//
//     Enter        fight_.Enter(root_, {.on_covered = [this] { HideBars(); }, .on_reply = ...});
//     a button     fight_.ShowCloseDoor();  fight_.SetStage({.id = stage_id});  SendData(...);
//     OnGameData   if (fight_.Take(frame)) return 1;
//     Update       if (!CSceneMainBase::Update()) return 0;  fight_.Update();
//     OnBoxData    if (fight_.HasClosed(box, code)) LeaveFight();  // Then the base, which sends the box's requests.
//     Leave        fight_.Leave();
#pragma once

#include <functional>
#include <vector>

#include "engine/node.h"
#include "scenes/battle/fight_msg.h"
#include "ui/boxes/box_delegate.h"

namespace VQScene {

class CSceneFight;

class FightHost {
public:
    enum class Kind {
        kAdventure,  // Chapters and towers: played by hand, and the gain records belong to the stream.
        kArena,      // Automatic, and ends on the ranks.
        kFriend,     // Automatic.
    };
    // Each may be left empty.
    struct Hooks {
        std::function<void()> on_begin;              // The fight box has opened, still unseen.
        std::function<void()> on_covered;            // It covers the screen now, and the door is gone.
        std::function<void(VQMSG::Frame)> on_reply;  // The turn of a held reply has come.
    };
    // What the next battle is fought for. The amounts show on the result unless a gain record brings others.
    struct Stage {
        int id = 0;  // A stage, or a tower's floor.
        int silver = 0;
        int experience = 0;
        int guardian_card_id = 0;  // The opponent on a floor, whose number says nothing about that.
        bool tower = false;        // The id is a floor, which is no stage.
    };

    FightHost(VQBox::CVQBoxDelegate& screen, Kind kind) : screen_(screen), kind_(kind) {}

    // The door and the box are added to `root`.
    void Enter(engine::Node* root, Hooks hooks = {});
    // Forgets the box and the stream. Held replies stay until they are taken.
    void Leave();

    void SetStage(const Stage& stage) { stage_ = stage; }
    // Closes the door, unless it is closed. It goes by itself when the battle shows.
    void ShowCloseDoor();
    // For a battle that does not come after all.
    void RemoveDoor();

    // Queues the frame if it belongs to the stream, and says whether it did.
    bool Take(VQMSG::Frame frame);
    // Keeps a reply from `on_reply` for as long as a battle message waits.
    void Hold(VQMSG::Frame reply) { replies_.AddMsg(reply); }
    // All held replies at once, oldest first.
    std::vector<VQMSG::OwnedFrame> TakeReplies();
    // One step: opens the box, lets it play, drops a stray message, or hands over one held reply.
    void Update();

    // Whether this report says that the player has closed the result. The box is forgotten then.
    bool HasClosed(const VQBox::CVQBox& box, VQBox::BoxCode code);
    bool IsFighting() const { return box_.get() != nullptr; }
    // Null while no battle is shown.
    CSceneFight* Box() const;
    // The arena record has changed: an open box shows the new rank.
    void ShowPvpResult();

private:
    void EnterFight();
    void HandleReply();
    // The box shows the end of its battle; the host has nothing to do for it.
    void OnRecvFightEndR() {}

    VQBox::CVQBoxDelegate& screen_;
    Kind kind_;
    Hooks hooks_;
    Stage stage_;
    engine::Weak<engine::Node> root_;
    engine::Weak<engine::Node> box_;
    engine::Ref<CSceneFightMsg> stream_ = CSceneFightMsg::Create();
    CSceneFightMsg replies_;
};

}  // namespace VQScene

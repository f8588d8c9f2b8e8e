// Hosts battles over whatever screen the game shows, with the server's simulation at the other end and no socket
// between. The tests and the benchmark share it.
#pragma once

#include <optional>

#include "data/card_tables.h"
#include "data/data_manager.h"
#include "scenes/battle/fight_host.h"
#include "scenes/battle/scene_fight.h"
#include "server/battle/battle.h"
#include "support/game.h"

namespace test {

// A hero and `cards` cards of the real tables, each with two books of any kind.
inline server::Lineup RandomLineup(VQLib::Random48& dice, std::string name, int cards, int hp) {
    const VQData::Tables& tables = CVQPublic::GetData();
    const std::vector<int> card_ids = tables.cards->GetCardsByJobWithoutExp(0);
    const std::vector<int> book_ids = tables.books->GetBooksByTypeWithoutExp(0);
    // Draws one id; the list must not be empty.
    const auto any_of = [&](const std::vector<int>& ids) { return ids[dice.Below(std::ssize(ids))]; };

    server::Lineup lineup{
        .name = std::move(name), .level = dice.Between(10, 45), .hp = hp, .woman = dice.Below(2) == 1};
    // The loop runs to `cards` inclusive, so 6 cards make 7 fighters. Place 0 is the hero, with
    // card id 0 and star 3, who still takes his sect from a drawn row. Each draw moves the dice
    // on, so a new or moved draw changes the lineup that a seed stands for.
    for (int place = 0; place <= cards; ++place) {
        const VQData::CardRow& row = *tables.cards->GetData(any_of(card_ids));
        server::Fighter fighter{.card_id = place == 0 ? 0 : row.id,
                                .level = dice.Between(10, 30),
                                .sect = row.sect,
                                .star = place == 0 ? 3 : row.star,
                                .cost = dice.Between(4, 12),
                                .hp = dice.Between(500, 1200),
                                .attack = dice.Between(150, 350)};
        for (int slot = 0; slot < 2; ++slot) fighter.skills.push_back({tables.books->GetData(any_of(book_ids)), 8});
        lineup.fighters.push_back(std::move(fighter));
    }
    return lineup;
}

// Stands in for the server. Begin starts a battle and forwards its first frames to the host; each
// request of the box then comes back through OnBoxData, moves the battle on, and the new frames
// are forwarded again.
class Sparring : public VQBox::CVQBoxDelegate {
public:
    using Kind = VQScene::FightHost::Kind;

    Sparring(const Game& game, Kind kind, VQScene::FightHost::Hooks hooks = {}) : host(*this, kind), kind_(kind) {
        game.ScreenRoot()->addChild(root_, 1000);
        // The host moves only when the layer's schedule calls it. The callback holds a bare
        // pointer to this object.
        root_->schedule("host", [this](float) { host.Update(); });
        host.Enter(root_, std::move(hooks));
    }
    // Clears the layer while the host and the battle still exist, since members are destroyed
    // after this body.
    ~Sparring() override { RemoveAllChildren(root_, true); }

    // The same seed gives the same lineups and the same dice.
    void Begin(int seed, int cards_a_side, int hp) {
        VQLib::Random48 dice(seed);
        const server::Lineup own = RandomLineup(dice, std::string(kRoleName), cards_a_side, hp);
        const server::Lineup enemy = RandomLineup(dice, "夜行客", cards_a_side, hp);
        using enum server::Battle::Control;
        // Only an adventure waits for the player's picks; arena and friend fights play both sides
        // by themselves.
        battle.emplace(CVQPublic::GetData(), own, enemy, kind_ == Kind::kAdventure ? kManual : kAutomatic, seed);
        Forward();
    }

    void OnBoxData(VQBox::CVQBox& box, VQBox::BoxCode code, const VQBox::BoxData& data) override {
        closed |= host.HasClosed(box, code);
        const std::optional<VQMSG::Frame> request = data.Frame();
        if (!request) return;
        // Requests are noted before the checks below, so a test also sees those sent without a
        // battle or after its end.
        requests.emplace_back(*request);
        if (!battle || battle->Winner()) return;
        // Picks are indices into the ready row. Whatever else the box asks for, such as
        // kFightAuto, lets the simulation run on without them.
        if (const auto picks = request->As<VQMSG::MSG_FIGHT_READY_WAIT>()) {
            battle->Pick(std::vector<int>(picks->ready_indices.begin(), picks->ready_indices.end()));
        } else {
            battle->RunOn();
        }
        Forward();
    }

    VQScene::FightHost host;
    std::optional<server::Battle> battle;
    // Ids of the simulation's own frames; the end message that Forward adds is not among them.
    std::vector<VQMSG::MsgId> streamed;
    std::vector<VQMSG::OwnedFrame> requests;
    bool closed = false;

private:
    void Forward() {
        for (const VQMSG::OwnedFrame& frame : battle->TakeFrames()) {
            streamed.push_back(frame.Id());
            host.Take(frame);
        }
        // The end follows the last frame. OnBoxData returns early once there is a winner, so a
        // battle sends it once.
        if (battle->Winner()) host.Take(VQMSG::MSG_FIGHT_END_R{});
    }

    Kind kind_;
    engine::Ref<engine::Node> root_ = engine::make<engine::Layer>();
};

}  // namespace test

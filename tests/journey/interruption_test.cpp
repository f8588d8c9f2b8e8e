// The guide, broken off at each of its steps in each way that a player can break it off.
#include "core/guide_task.h"
#include "journey/newcomer.h"

namespace {

using namespace guide_task;

constexpr std::string_view kSkip = "跳过引导";

// A stretch of the guide that can be begun at the hub.
struct Leg {
    const char* name;
    int first_task;
    std::optional<int> next_task;
    bool (*is_achieved)(const server::Role&);
};

const Leg kLegs[] = {
    {"Partner", kAddPartner, kFirstStage, [](const server::Role& role) { return role.info.team[0] > 0; }},
    {"Chapter", kFirstStage, kGoToChess,
     [](const server::Role& role) { return role.info.stage_id == 4 && role.info.level == 4; }},
    {"Chess", kGoToChess, kGoToHero, [](const server::Role& role) { return role.info.chess_progress == 1; }},
    {"Book", kGoToHero, kGoToShop,
     [](const server::Role& role) { return role.info.meridian_level == 1 && role.info.hero_books[0] > 0; }},
    {"Recruit", kGoToShop, kGoToTraining, [](const server::Role& role) { return role.feats.recruits == 1; }},
    {"Training", kGoToTraining, std::nullopt,
     [](const server::Role& role) {
         return std::ranges::any_of(role.cards, [](const auto& card) { return card.second.level > 1; });
     }},
};

void PrintTo(const Leg& leg, std::ostream* out) {
    *out << leg.name;
}

class Interruption : public test::Newcomer, public testing::WithParamInterface<Leg> {
protected:
    // Plays the leg again and again from its start, one move further each time, and lets `interrupt` take over: when
    // the guide has shown its next step, and with `also_midway` while the effects of a move still play.
    void AtEveryStep(bool also_midway, const std::function<void()>& interrupt) {
        Login([](server::Player& role) { role.Info().task_id = kAddPartner; });
        FollowGuide(GetParam().first_task);
        const server::Role start = CurrentRole();

        Rewind(start);
        for (const Moment& moment : FindMoments(also_midway)) {
            Rewind(start);
            for (int move = 0; move < moment.moves; ++move) Make(NextMove().value());
            if (!moment.midway) NextMove();
            SCOPED_TRACE(fmt::format("after {} moves, at task {}", moment.moves, GetTaskId()));
            interrupt();
            ExpectMirrorMatchesServer();
        }
    }

    server::Role CurrentRole() {
        server::Role copy;
        WithRole([&copy](server::Player& role) { copy = role.GetRole(); });
        return copy;
    }

    void Reconnect(const test::RoleEdit& prepare = {}) {
        CutConnection();
        while (Screen() != ES_LOGIN_MAIN) Step(0.5f);
        Login(prepare);
    }

    void ExpectLegToBeFinished() {
        FollowGuide(GetParam().next_task);
        EXPECT_EQ(GetTaskId(), GetParam().next_task.value_or(kDone));
        EXPECT_TRUE(GetParam().is_achieved(CurrentRole()));
    }

private:
    struct Moment {
        int moves;
        bool midway;
    };

    void Rewind(const server::Role& start) {
        Reconnect([&start](server::Player& role) { role.GetRole() = start; });
    }

    // A move's effects make a moment of their own only if the guide moves on while they play.
    std::vector<Moment> FindMoments(bool also_midway) {
        std::vector<Moment> moments;
        for (int moves = 0;; ++moves) {
            const std::pair before(GetTaskId(), GetUserInfo().stage_id.Get());
            const std::optional<Move> move = NextMove();
            const bool moved_on = before != std::pair(GetTaskId(), GetUserInfo().stage_id.Get());
            if (also_midway && moved_on) moments.push_back({moves, true});
            if (!move || (move == Move::kFollow && GetTaskId() == GetParam().next_task)) return moments;
            if (move == Move::kFollow || also_midway) moments.push_back({moves, false});
            Make(*move);
        }
    }
};

TEST_P(Interruption, TheGuideResumesAfterARestart) {
    AtEveryStep(true, [this] {
        RestartAndLogin();
        ExpectLegToBeFinished();
    });
}

TEST_P(Interruption, TheGuideResumesAfterACutConnection) {
    AtEveryStep(true, [this] {
        Reconnect();
        ExpectLegToBeFinished();
    });
}

TEST_P(Interruption, ASkipLeavesThePlayerFree) {
    AtEveryStep(false, [this] {
        Tap(kSkip);
        EXPECT_EQ(GuideTarget(), nullptr);
        // On a battle's result it skips only as far as the shop.
        EXPECT_THAT(GetTaskId(), testing::AnyOf(kDone, kGoToShop));
        FollowGuide(kGoToShop);
        if (!GuideTarget()) GoHome();
    });
}

INSTANTIATE_TEST_SUITE_P(Guide, Interruption, testing::ValuesIn(kLegs), testing::PrintToStringParamName());

}  // namespace

// A new player's first hour on the shipped content: from the login screen to the end of the guide.
#include "core/guide_task.h"
#include "journey/newcomer.h"
#include "scenes/dialogue/guide_chat.h"
#include "scenes/prologue/name_box.h"
#include "ui/boxes/obtained_boxes.h"
#include "ui/boxes/text_boxes.h"

namespace {

using namespace VQScene;

constexpr engine::Point kAnywhere{320, 600};

namespace tag {
constexpr int kMenu = 100;
constexpr int kFirstCard = 1000;
constexpr int kSecondCard = 1001;
}  // namespace tag

class FirstHour : public test::Newcomer {
protected:
    // Pictures are numbered in the order they are taken, from first-hour-01, so adding or dropping
    // a Look renames all the later ones.
    void Look() { Picture(fmt::format("first-hour-{:02}", ++pictures_)); }

    template <class Box>
    void Await() {
        WaitUntil([this] { return TopBox<Box>() != nullptr; });
        Look();
    }
    template <class Box>
    void TapThrough() {
        Await<Box>();
        // The weak handle is taken once, before the first tap, so the loop ends when this one box
        // is gone or has lost its parent. A box that follows it, even of the same type, needs a
        // TapThrough of its own.
        for (const engine::Weak<engine::Node> box = TopBox(); box && box->parent();) TapAt(kAnywhere);
    }

    void PlayPrologue() {
        TapThrough<CSceneGuideChat>();
        TapThrough<CSceneGuideChat>();
        for (const int card : {tag::kFirstCard, tag::kSecondCard}) {
            Look();
            Tap({tag::kMenu, card});
        }
        TapThrough<CSceneGuideChat>();
        TapThrough<VQBox::CVQBoxRunTxt>();
        TapThrough<VQBox::CVQBoxGetCardAnim>();
        Await<CSceneLogin_Guide_SelName>();
        Tap("踏入江湖");
        WaitUntil([this] { return Screen() == ES_MAIN; });
    }

private:
    int pictures_ = 0;
};

PICTURE_TEST(FirstHour, FirstHour) {
    GoToLoginScreen();
    Tap("进入江湖");
    PlayPrologue();

    std::vector<int> road;
    // No task is given to stop at, so the guide is followed until nothing more is asked for.
    FollowGuide({}, [&] {
        Look();
        // A task is noted only when it differs from the last one noted: moves at tasks 5, 5, 6
        // give the road 5, 6. This runs before each move, so kDone gets into the road through a
        // move still asked for at that task.
        if (road.empty() || road.back() != GetTaskId()) road.push_back(GetTaskId());
    });
    Look();

    using namespace guide_task;
    EXPECT_THAT(
        road, testing::ElementsAreArray(
                  {kAddPartner,      kFirstStage,   kSecondStage,    kChapterReward,   kGoToChess,     kChessEnter,
                   kChessTutorial,   kChessPlay,    kChessFinished,  kGoToHero,        kGoToMeridians, kOpenMeridian,
                   kBookSlotOpened,  kGoToBookSlot, kChooseBook,     kConfirmBook,     kGoToShop,      kGoToRecruit,
                   kRecruit,         kRecruited,    kGoHome,         kGoToTraining,    kOpenMainCard,  kChooseMainCard,
                   kConfirmMainCard, kOpenMaterial, kChooseMaterial, kConfirmMaterial, kTrain,         kDone}));
    GoHome();
    ExpectMirrorMatchesServer();
}

}  // namespace

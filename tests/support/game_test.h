// The fixture of every test that plays the game; game.h lists what it can do.
//
//     using HubTest = test::GameTest;
//
//     TEST_F(HubTest, OpensTheMail) {
//         Login();
//         Tap("信件");
//         EXPECT_EQ(Screen(), ES_MAIL);
//     }
//
//     PICTURE_TEST(HubTest, Hub) {   // runs in both design sizes
//         Login();
//         Picture("hub");            // hub-1136.png and hub-960.png under ./check --screens
//     }
//
// A test fails when the game asks for a layout, tag, picture, frame, sound or text that is not there.
#pragma once

#include <gmock/gmock.h>

#include "support/game.h"

namespace test {

class GameTest : public testing::Test, public Game {
protected:
    GameTest();
    ~GameTest() override;

    // Allows, and demands, a report of something missing that holds this text.
    void ExpectMissing(std::string part) { expected_missing_.push_back(std::move(part)); }
    // The end of a journey.
    void ExpectMirrorMatchesServer() { EXPECT_THAT(MirrorDifferences(), testing::IsEmpty()); }
    // Lets `seconds` pass and draws. The picture is written when INKBLADE_SCREENS names a folder.
    void Picture(std::string_view name, float seconds = kReadingSeconds);

private:
    std::vector<std::string> expected_missing_;
};

}  // namespace test

#define PICTURE_TEST(Fixture, Name)        \
    class Name##Picture : public Fixture { \
    protected:                             \
        void Play();                       \
    };                                     \
    TEST_F(Name##Picture, Tall) {          \
        Play();                            \
    }                                      \
    TEST_F(Name##Picture, Short) {         \
        Play();                            \
    }                                      \
    void Name##Picture::Play()

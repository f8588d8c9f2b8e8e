/*
 * Checks which files CSound starts for which ids, and how switches and pauses affect them. Nothing
 * is really listened to: the audio engine reports each started file to a listener, which notes the
 * names in order. Audible tells which music is to be heard at the moment.
 */
#include "core/sound.h"

#include <gmock/gmock.h>

#include "engine/audio.h"
#include "engine/director.h"
#include "engine/files.h"
#include "engine/settings.h"
#include "lib/files.h"
#include "lib/random.h"
#include "temp_folder.h"

namespace VQWav {
namespace {

using enum SOUND_TYPE;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

class Sound : public testing::Test {
protected:
    Sound() {
        director_.audio().setListener([this](std::string_view file) {
            EXPECT_TRUE(director_.files().exists(file)) << file;
            started_.emplace_back(file.substr(file.rfind('/') + 1));
        });
    }

    std::string Audible() { return std::string(director_.audio().audibleMusic()); }

    // Must be declared before the director, which takes its path on construction.
    const test::TempFolder home_;
    engine::Director director_{{.package_folder = VQLib::ContentFolder() / "package", .writable_folder = home_.Path()}};
    std::vector<std::string> started_;
};

TEST_F(Sound, EveryIdHasItsFileAndNoOtherNumberSounds) {
    CSound sound;
    // Runs past both ends of the valid ids. The set drops repeated names, as some ids share a
    // file.
    for (int id = -2; id < 40; ++id) sound.Play(static_cast<SOUND_TYPE>(id));
    EXPECT_EQ(std::set(started_.begin(), started_.end()).size(), 35u);
}

TEST_F(Sound, MusicThatIsPlayingIsNotRestarted) {
    CSound sound;
    // Both hub ids stand for the same file, so the second changes nothing. Effects such as kWin do
    // start again each time.
    for (const auto id : {kHubMusic, kSecondHubMusic, kBattleMusic, kBattleMusic, kWin, kWin}) sound.Play(id);
    EXPECT_THAT(started_, ElementsAre("background.mp3", "battle.mp3", "win.mp3", "win.mp3"));
}

TEST_F(Sound, WhatIsSwitchedOffStaysSilentAndTheChosenMusicStartsLater) {
    director_.settings().setBool(kMusicOnKey, false);
    director_.settings().setBool(kEffectsOnKey, false);
    CSound sound;
    sound.EnableBackground();
    sound.DisableBackground();
    // The music is silent but remembered as the choice, so switching it on later starts it. The
    // effects asked for in the meantime are lost.
    sound.Play(kChessMusic);
    sound.Play(kWin);
    sound.Pause();
    sound.Resume();
    sound.Play(kWin);
    EXPECT_THAT(started_, IsEmpty());

    sound.EnableBackground();
    EXPECT_THAT(started_, ElementsAre("qijubackground.mp3"));
}

TEST_F(Sound, ResumesWhereItWasEvenAfterTwoPauses) {
    CSound sound;
    sound.Play(kHubMusic);
    sound.Pause();
    // Pauses don't add up: one Resume ends both. The effect played in between isn't made up for.
    sound.Pause();
    sound.Play(kLose);
    EXPECT_EQ(Audible(), "");

    sound.Resume();
    sound.Play(kWin);
    EXPECT_THAT(Audible(), EndsWith("background.mp3"));
    EXPECT_THAT(started_, ElementsAre("background.mp3", "win.mp3"));
}

TEST_F(Sound, SeedsTheGamesGenerator) {
    VQLib::PinSeed(7);
    const CSound sound;
    // The pin is lifted before the comparison, so the seed 7 must have been taken when the object
    // was built.
    VQLib::PinSeed(std::nullopt);
    EXPECT_EQ(VQLib::Random().Next(), VQLib::Random48(7).Next());
}

}  // namespace
}  // namespace VQWav

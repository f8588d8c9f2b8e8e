/*
 * Starts the whole game offline on a temporary home folder and checks what it sets up: screen
 * design, platform number, tables, player state and sprites that wait for their pictures. A test
 * writes files into the home folder as if they had been downloaded, then starts the game again or
 * calls the loader in question. Start can be called repeatedly, and each call reads the files as
 * they are then.
 */
#include <gmock/gmock.h>

#include "core/text_id.h"
#include "core/vq_public.h"
#include "data/data_manager.h"
#include "engine/settings.h"
#include "offline_game.h"
#include "scenes/core/scene_base.h"
#include "scenes/core/scene_manager.h"
#include "state/info_login.h"
#include "state/player.h"

namespace {

namespace fs = std::filesystem;
using VQLib::ReadFile;

class Application : public testing::Test {
protected:
    void Download(const fs::path& file, std::string_view content) {
        ASSERT_TRUE(VQLib::WriteFileAtomically(game_.Home() / file, content));
    }

    test::OfflineGame game_;
};

TEST_F(Application, StartsOnTheFirstScreenWithItsFoldersReady) {
    EXPECT_TRUE(g_pGame->HasStarted());
    EXPECT_EQ(CVQPublic::GetScene().GetCurrScene()->GetStatus(), VQScene::CSceneBase::ES_LOGIN_UPDATE);
    EXPECT_EQ(CVQPublic::GetLoginPlat(), 8);
    // Joining an empty name leaves a slash at the end of the path, which the stored setting has as
    // well.
    EXPECT_EQ(engine::director().settings().getString("writePath"), game_.Home() / "");
    EXPECT_EQ(fs::status(game_.Home() / "data/scene/images/skillcard").permissions(), fs::perms::owner_all);
}

TEST_F(Application, TakesTheDesignNearerToTheShapeOfTheScreen) {
    // The designs are 1.5 and 1.775 times as high as wide, so the border lies at 1.6375: 1310 /
    // 800 hits it exactly and takes the taller one, 1309 falls just short. The long side is
    // divided by the short one, so 1920 x 1080 counts as 1.78 although it lies flat.
    const std::pair<engine::Size, int> cases[] = {
        {{1920, 1080}, 1136}, {{800, 1310}, 1136}, {{800, 1309}, 960}, {{1024, 768}, 960}};
    for (const auto& [frame, design_height] : cases) {
        game_.Start(frame);
        EXPECT_EQ(CVQPublic::GetDesignHeight(), design_height) << frame.height;
        EXPECT_EQ(CVQPublic::GetLYOI(), design_height == 1136 ? "lyo_i5" : "lyo");
        EXPECT_EQ(CVQPublic::GetHeight(), frame.height);
    }
}

TEST_F(Application, ReadsThePlatformNumberFromTheTwelfthCharacterOn) {
    // The first eleven characters, the length of "login_plat=", are skipped whatever they are.
    // Spaces and a sign may precede the number, and it ends at the first other character. Longer
    // numbers are cut to nine digits, which fit an int; a number on the next line isn't reached,
    // and a file that is too short gives 0.
    const std::pair<std::string_view, int> cases[] = {{"abcdefghijk8", 8},
                                                      {"login_plat= -12x\r\n", -12},
                                                      {"login_plat=12345678901", 123456789},
                                                      {"login_plat=\n7", 0},
                                                      {"short", 0},
                                                      {"", 0}};
    for (const auto& [file, platform] : cases) {
        Download("data/config/login_plat.ini", file);
        g_pGame->InitSDKPlat();
        EXPECT_EQ(g_pGame->GetSDKPlat(), platform) << file;
    }
}

TEST_F(Application, CopiesATableUnscrambledAndAnyOtherFileAsItIs) {
    const std::string table = game_.Home() / "data/config/a.csv";
    // A scrambled table starts with the mark CSVF, and each byte after it is XORed with the key.
    // The mark alone is an empty table.
    const std::string scrambled = std::string("CSVF") + static_cast<char>('x' ^ INKBLADE_TABLE_KEY);
    const std::pair<std::string, std::string> cases[] = {{"plain", "plain"}, {"CSVF", ""}, {scrambled, "x"}};
    for (const auto& [file, copied] : cases) {
        Download(table, file);
        EXPECT_EQ(ReadFile(CVQGameApp::CopyResCSVFile(table).value()), copied);
        EXPECT_EQ(ReadFile(CVQGameApp::CopyResFile("data/config/a.csv").value()), file);
    }
    EXPECT_EQ(CVQGameApp::CopyResFile("absent"), std::nullopt);

    fs::remove(game_.Home() / "config.tmp");
    // Writing to /dev/full fails as on a full disk. The link takes the place of the temporary
    // copy, which the calls above left behind and which has to be removed first, or the link
    // couldn't be created.
    fs::create_symlink("/dev/full", game_.Home() / "config.tmp");
    EXPECT_EQ(CVQGameApp::CopyResCSVFile(table), std::nullopt);
}

TEST_F(Application, PrefersADownloadedTableAndFallsBackFromADamagedOne) {
    const std::string packaged = CVQPublic::GetLString(Text::kSilver);
    // The row comes after four blank lines, the place of the table's head. The game must start
    // again before the new word is seen.
    Download("data/config/language.csv", "\r\n\r\n\r\n\r\n1,62,coins,silver\r\n");
    game_.Start();
    EXPECT_EQ(CVQPublic::GetLString(Text::kSilver), "coins");

    // A table that can't be read is passed over for the packaged one, so a broken download doesn't
    // keep the game from starting.
    Download("data/config/language.csv", "cut off");
    game_.Start();
    EXPECT_TRUE(g_pGame->HasStarted());
    EXPECT_EQ(CVQPublic::GetLString(Text::kSilver), packaged);
}

TEST_F(Application, WithoutItsTablesNamesTheFirstAndEntersNoScreen) {
    // The package folder doesn't exist, so loading stops at the first table, and that is the one
    // reported.
    game_.Start({640, 960}, game_.Home() / "no package");
    game_.Frame();
    EXPECT_FALSE(g_pGame->HasStarted());
    EXPECT_EQ(CVQPublic::GetData().FailedFile(), "level_user.csv");
    EXPECT_EQ(CVQPublic::GetScene().GetCurrScene(), nullptr);
}

TEST_F(Application, LogOutEmptiesThePlayerAndKeepsTheAccount) {
    CVQPublic::GetPlayerInfo().gold = 5;
    CVQPublic::SetTaskStep3_Box(1);
    CVQPublic::GetLoginInfo().SetMail("someone", "secret", "");
    // Init on a running game serves as the log out: player and task state are reset, the login
    // data isn't.
    g_pGame->Init();
    EXPECT_EQ(CVQPublic::GetPlayerInfo().gold, 0);
    EXPECT_EQ(CVQPublic::GetTaskStep3_Box(), 0);
    EXPECT_EQ(CVQPublic::GetLoginInfo().GetMail(), "someone");
}

// Adds a picture path that doesn't exist at first and a way to make the file turn up there, as a
// finished download would.
class Placeholder : public Application {
protected:
    static constexpr char kAwaited[] = "data/scene/images/cards/1.png";

    static engine::Sprite* MakeSprite() {
        auto* sprite = engine::make<engine::Sprite>();
        sprite->setContentSize({30, 20});
        return sprite;
    }
    void LetThePictureArrive() {
        fs::copy_file(VQLib::ContentFolder() / "package/data/scene/lyoResources/login/mist.png",
                      game_.Home() / kAwaited);
    }
};

TEST_F(Placeholder, ShowsThePictureAtItsOwnSizeOnceItHasArrived) {
    const engine::Ref sprite = MakeSprite();
    g_pGame->AddSprite(sprite, kAwaited);
    game_.Frame();
    EXPECT_EQ(sprite->frame(), nullptr);

    LetThePictureArrive();
    game_.Frame();
    ASSERT_NE(sprite->frame(), nullptr);
    // The picture takes on the size set for the sprite, not the other way round. With its only
    // wait over, the sprite also loses its delegate.
    EXPECT_EQ(sprite->contentSize().width, 30);
    EXPECT_EQ(sprite->delegate(), nullptr);
    EXPECT_EQ(g_pGame->WaitingSpriteCount(), 0u);
}

TEST_F(Placeholder, LeavesNoEntryBehindWhenItIsDestroyed) {
    engine::Ref sprite = MakeSprite();
    g_pGame->AddSprite(sprite, kAwaited);
    // Four entries for one sprite: the one of view 1 is cleared, the arrived picture settles
    // another, and the two that never arrive remain until the sprite goes.
    g_pGame->AddSprite(sprite, "never.png");
    g_pGame->AddSprite(sprite, "never either.png");
    g_pGame->AddSprite(sprite, "another view.png", 1);
    g_pGame->ClearSpriteByViewPoint(1);
    LetThePictureArrive();
    game_.Frame();
    EXPECT_EQ(g_pGame->WaitingSpriteCount(), 2u);

    // Drops the last reference. The sprite's destruction must remove its entries, or the next
    // frame would reach for a dead sprite.
    sprite = nullptr;
    game_.Frame();
    EXPECT_EQ(g_pGame->WaitingSpriteCount(), 0u);
}

}  // namespace

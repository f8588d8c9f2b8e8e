/*
 * Writes small asset files into the test's own folder, loads them through the engine and compares
 * what the nodes then do with what the files say. A load that fails returns null or false and adds
 * a line to missing_ through the listener that Stage installs, so tests clear missing_ before they
 * expect new reports. Timelines, animations and particles advance only when Frames() steps the
 * director. The last tests measure how labels wrap and shrink, with no asset files of their own.
 */
#include "engine/assets.h"
#include "engine/audio.h"
#include "engine/button.h"
#include "engine/layout.h"
#include "engine/particles.h"
#include "stage.h"

namespace engine {
namespace {

using testing::ElementsAre;

class Loading : public Stage {
protected:
    // Builds a sheet of two frames, each one pixel in size, over fire.ppm. The picture has only
    // columns 0 and 1, so Sheet(1) is valid and Sheet(2) puts its second frame past the right
    // edge.
    static std::string Sheet(int second_x) {
        constexpr auto kFrameEntry =
            "<key>fire-{}.png</key><dict><key>x</key><integer>{}</integer><key>y</key><integer>0</integer>"
            "<key>width</key><integer>1</integer><key>height</key><integer>1</integer></dict>";
        return "<plist><dict><key>texture</key><string>fire.ppm</string><key>frames</key><dict>" +
               fmt::format(kFrameEntry, 1, 0) + fmt::format(kFrameEntry, 2, second_x) + "</dict></dict></plist>";
    }

    // Six bytes make two pixels of three channels each, a picture 2 wide and 1 high.
    Loading() { WritePicture("fire.ppm", "rgbrgb"); }
};

TEST_F(Loading, ALayoutGivesItsNodesAndPlaysItsTimelines) {
    Write("box.lyoi", R"(<layout autoplay="open"><layer>
        <menu tag="100"><item id="ok" tag="1000" x="10" y="20" w="50" h="30" text="好"/></menu></layer>
        <timeline name="open" length="1" next="rest">
          <track target="ok" property="position"><key t="0" value="0 0"/><key t="1" value="60 120"/></track>
          <callback t="0.5" name="half"/></timeline>
        <timeline name="rest" length="100"><callback t="99" name="late"/></timeline></layout>)");
    Node* root = loadLayout("box.lyoi", "");
    ASSERT_NE(root, nullptr);
    director_.runningScene()->addChild(root);
    std::string log;
    root->timelines()->onKeyframe([&](std::string_view name) { log += name; });
    root->timelines()->onCompleted([&] { log += '.'; });

    auto* item = root->childByTag(100)->child<MenuItem>(1000);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->title()->text(), "好");
    Frames(15);
    // 15 frames are 0.25 s, a quarter of the way from 0 to 120. The track's values replace the y
    // of 20 that the item got from the layout.
    EXPECT_NEAR(item->position().y, 30, 0.01);
    // 61 frames in all pass the end at 1 s with one to spare. By then "half" has fired and the
    // full stop marks the completion of "open", after which "rest" begins.
    Frames(46);
    EXPECT_EQ(log, "half.");
    // One frame after hurry() the 100 s timeline has still fired its callback at 99 s before
    // completing, so hurrying skips no keyframe.
    root->timelines()->hurry();
    Frames(1);
    EXPECT_EQ(log, "half.late.");
    EXPECT_THAT(missing_, ElementsAre());
}

TEST_F(Loading, WhatIsMissingOrMalformedGivesNullAndOneReportThatNamesIt) {
    const std::string png = director_.files().read("data/scene/images/produce/yinliang.png").value();
    std::string too_deep = "<layout>";
    // 8 is the length of "<layout>", so each opening tag goes right behind the root's while its
    // closing tag is appended at the end. The result is 5000 nested nodes, well formed once the
    // case below adds "</layout>"; only the depth is wrong.
    for (int i = 0; i < 5000; ++i) too_deep.insert(8, "<node>") += "</node>";
    const std::function<bool(const char*)> layout = [](const char* file) { return loadLayout(file, ""); };
    const std::function<bool(const char*)> sheet = [](const char* file) { return director().assets().loadSheet(file); };
    // Each loader is paired with content that is bad in one way. Loaders that return a pointer fit
    // the bool signature because null converts to false.
    const std::pair<std::function<bool(const char*)>, std::string> cases[] = {
        {layout, "<layout><node>"},
        {layout, "<layout><teapot/></layout>"},
        {layout, too_deep + "</layout>"},
        {layout, R"(<layout><node/><timeline><track target="nobody" property="scale"/></timeline></layout>)"},
        {sheet, "<plist/>"},
        {sheet, Sheet(2)},
        {Sprite::fromFile, "\x89PNG\r\n\x1a\n cut off"},
        {Sprite::fromFile, png.substr(0, png.size() - 1)},
        {Sprite::fromFile, std::string(png).replace(png.size() / 2, 4, "flaw")},
        {ParticleSystem::fromFile, "nonsense"},
        {[](const char* file) { return BitmapLabel::create("1", file); }, "nonsense"},
    };
    for (const auto& [load, content] : cases) {
        // The trace names the failing case by its first 80 characters, since the nested layout is
        // far too long to print.
        SCOPED_TRACE(content.substr(0, 80));
        missing_.clear();
        Write("bad", content);
        EXPECT_FALSE(load("bad"));
        EXPECT_FALSE(load("absent"));
        // Exactly two reports may exist: one for the malformed file and one for the file that was
        // never written. Each ends in the file's name.
        EXPECT_THAT(missing_, ElementsAre(testing::EndsWith(" bad"), testing::EndsWith(" absent")));
    }

    missing_.clear();
    director_.audio().playEffect("absent.mp3");
    EXPECT_THAT(missing_, ElementsAre("sound absent.mp3"));
    // This path leaves the folder and comes back to the "bad" file written above, which does
    // exist. So false here means that the way through ".." is refused.
    EXPECT_FALSE(director_.files().exists("../" + folder_.Path().filename().string() + "/bad"));
}

TEST_F(Loading, ASoundThatDoesNotDecodeIsReportedAndAMachineWithoutSoundPlaysOn) {
    constexpr const char* kShipped = "data/scene/sound/win.mp3";
    Write("bad.mp3", "nonsense");
    // SDL loses a few bytes of every sound device it opens, as the GL driver does of its context.
    test::g_leak_check_off = true;
    {
        Audio audio(true);
        audio.playEffect(kShipped);
        audio.playMusic(kShipped);
        EXPECT_EQ(audio.audibleMusic(), kShipped);
        audio.playEffect("bad.mp3");
        audio.playMusic("bad.mp3");
        // A track that cannot be decoded leaves no music audible; the one playing before does not
        // carry on.
        EXPECT_EQ(audio.audibleMusic(), "");
    }
    EXPECT_THAT(missing_, ElementsAre("sound bad.mp3", "sound bad.mp3"));

    missing_.clear();
    // Kept so that the driver can be put back for the tests that run later in the same process.
    const std::string driver = getenv("SDL_AUDIODRIVER");
    // This has to happen before the next Audio is built, since SDL reads the variable when its
    // audio starts up.
    setenv("SDL_AUDIODRIVER", "none", 1);
    {
        Audio silent(true);
        silent.playMusic(kShipped);
        silent.playEffect("bad.mp3");
        // Without a device the chosen track still counts as audible, and the undecodable effect is
        // not reported.
        EXPECT_EQ(silent.audibleMusic(), kShipped);
    }
    setenv("SDL_AUDIODRIVER", driver.c_str(), 1);
    EXPECT_THAT(missing_, testing::IsEmpty());
}

TEST_F(Loading, APurgeLeavesWhatIsShownIntact) {
    Write("fire.plist", Sheet(1));
    Assets& assets = director_.assets();
    auto* sprite = Add<Sprite>();
    sprite->runAction(act::animate(assets.animation("fire.plist"), 1));
    assets.removeAllAnimations();
    assets.removeUnusedFrames();
    // The frame outlives the removal of unused ones because the running animation still holds it,
    // even though the animation itself has left the cache.
    EXPECT_NE(assets.frame("fire-2.png"), nullptr);

    assets.removeAllFrames();
    assets.removeAllTextures();
    // 1.5 s carry the sprite on to the second frame, the one at x 1. It was reached after both
    // caches were emptied, so the action must keep its frames and their texture alive by itself.
    Frames(90);
    EXPECT_EQ(assets.frame("fire-2.png"), nullptr);
    EXPECT_EQ(sprite->frame()->rect.left(), 1);
    EXPECT_EQ(sprite->frame()->texture->size(), Size(2, 1));
}

TEST_F(Loading, ParticlesAreEmittedForTheirDurationAndDie) {
    Write("sparks.plist",
          R"(<plist><dict><key>texture</key><string>fire.ppm</string><key>count</key><integer>30</integer>
        <key>duration</key><real>0.1</real><key>life</key><real>1</real></dict></plist>)");
    ParticleSystem* sparks = ParticleSystem::fromFile("sparks.plist");
    director_.runningScene()->addChild(sparks);
    // After 0.5 s the emission of 0.1 s is over and no particle has reached its life of 1 s, so
    // all 30 are there. At 1.5 s even the last, born near 0.1 s, is gone.
    Frames(30);
    EXPECT_NEAR(sparks->particleCount(), 30, 1);
    Frames(60);
    EXPECT_EQ(sparks->particleCount(), 0u);
}

using Texts = Stage;

TEST_F(Texts, WrapBetweenChineseCharactersButNotBeforePunctuationOrInsideWords) {
    // At size 20 a width of 80 holds four Chinese characters. "一二三四，五六七" would fill two lines
    // exactly, but the comma may not begin a line and takes 四 down with it, which makes three. An
    // empty line between two breaks counts, while empty text has no lines.
    const std::pair<const char*, int> cases[] = {
        {"一二三四", 1}, {"一二三四五", 2}, {"一二三四，五六七", 3}, {"一二三 sword 五六七", 3},
        {"一\n\n二", 3}, {"", 0},
    };
    for (const auto& [text, lines] : cases) {
        auto* label = make<Label>(text, "any", 20);
        // A height of 0 sets no limit, so the text wraps without shrinking.
        label->setDimensions({80, 0});
        EXPECT_EQ(label->lineCount(), lines) << text;
    }
    EXPECT_EQ(make<Label>("墨锋", "", 30)->contentSize().width, 60);
    // Each byte that is not valid UTF-8 is shown as one replacement character, so two bad bytes
    // measure the same as two of those.
    EXPECT_EQ(make<Label>("\xff\xe5", "", 30)->contentSize(), make<Label>("\uFFFD\uFFFD", "", 30)->contentSize());
}

TEST_F(Texts, TooMuchTextShrinksIntoItsDimensions) {
    auto* label = make<Label>("一二三四五", "", 20);
    // Five characters at size 20 need a width of 100, and two lines would not fit into 24. The
    // text shrinks to one line, and the label reports the size of the box instead of that of the
    // text.
    label->setDimensions({80, 24});
    EXPECT_EQ(label->lineCount(), 1);
    EXPECT_EQ(label->contentSize(), Size(80, 24));
}

}  // namespace
}  // namespace engine

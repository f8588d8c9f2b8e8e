/*
 * Renders small scenes into a real window and checks the colours that come out. Draw() renders one
 * frame and copies the window's pixels into pixels_; At() and Ink() read only that copy, so Draw()
 * has to run first, and again after the scene changes.
 */
#include "engine/draw_list.h"
#include "engine/label.h"
#include "engine/scroll_view.h"
#include "engine/sprite.h"
#include "stage.h"

namespace engine {
namespace {

class Drawing : public Stage {
protected:
    static constexpr int kSide = 200;

    // The true asks Stage for a window; without it window_ stays null and Draw() has nothing to
    // read.
    Drawing() : Stage({kSide, kSide}, true) {}

    static ColorLayer* Patch(Color color, uint8_t opacity, Rect rect) {
        auto* patch = make<ColorLayer>(color, opacity);
        patch->setPosition(rect.origin);
        patch->setContentSize(rect.size);
        return patch;
    }

    void Draw() {
        director_.render();
        pixels_ = window_->readPixels();
    }

    std::array<int, 3> At(int x, int y) const {
        // Rows are stored top first while y counts upwards, so At(0, 0) reads index 199 * 200 =
        // 39800.
        const int pixel = static_cast<int>(pixels_[(kSide - 1 - y) * kSide + x]);
        return {pixel & 0xFF, pixel >> 8 & 0xFF, pixel >> 16 & 0xFF};
    }

    // Around the pixels whose given channel is lit.
    Rect Ink(int channel) const {
        // The bounds start inside out, so a channel that is nowhere lit gives a negative size,
        // -200 by -200.
        int left = kSide, right = 0, bottom = kSide, top = 0;
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                if (At(x, y)[channel] < 128) continue;
                left = std::min(left, x), right = std::max(right, x + 1);
                // Right and top lie one past the last lit pixel; y only grows, so top needs no
                // max.
                bottom = std::min(bottom, y), top = y + 1;
            }
        }
        return {left, bottom, right - left, top - bottom};
    }

    std::vector<uint32_t> pixels_;
};

auto Near(int r, int g, int b) {
    const auto near = [](int value) { return testing::AllOf(testing::Ge(value - 2), testing::Le(value + 2)); };
    return testing::ElementsAre(near(r), near(g), near(b));
}

TEST_F(Drawing, BlendsClipsAndGreys) {
    Add()->addChild(Patch({0, 0, 255}, 255, {0, 0, kSide, kSide}));
    // Over the blue backdrop, 128 of 255 leaves 128 red and 255 - 128 = 127 blue.
    Add()->addChild(Patch({255, 0, 0}, 128, {0, 0, 20, 20}));

    auto* view = Add<ScrollView>(Size{20, 20});
    view->setPosition({40, 0});
    view->container()->addChild(Patch({0, 255, 0}, 255, {0, 0, 40, 20}));

    auto* stencilled = Add<ClippingNode>(Patch(kWhite, 255, {100, 0, 20, 20}));
    stencilled->addChild(Patch({255, 255, 0}, 255, {80, 0, 60, 20}));

    // The explicit length keeps the two zero bytes, at which a plain C string would end.
    WritePicture("red.ppm", std::string("\xff\0\0", 3));
    for (const int x : {10, 50}) {
        Sprite* sprite = Sprite::fromFile("red.ppm");
        sprite->setContentSize({20, 20});
        sprite->setPosition({x, 100});
        sprite->setGrey(x == 10);
        sprite->setAdditive(x == 50);
        Add()->addChild(sprite);
    }

    Draw();
    EXPECT_THAT(At(10, 10), Near(128, 0, 127));
    EXPECT_THAT(At(50, 10), Near(0, 255, 0));
    EXPECT_THAT(At(70, 10), Near(0, 0, 255));
    EXPECT_THAT(At(110, 10), Near(255, 255, 0));
    EXPECT_THAT(At(130, 10), Near(0, 0, 255));
    // 76 is 0.299 * 255, the usual weight of red in a grey.
    EXPECT_THAT(At(10, 100), Near(76, 76, 76));
    EXPECT_THAT(At(50, 100), Near(255, 0, 255));
}

TEST_F(Drawing, ABarShowsItsShare) {
    WritePicture("red.ppm", std::string("\xff\0\0", 3));
    Sprite* sprite = Sprite::fromFile("red.ppm");
    sprite->setContentSize({100, 10});
    auto* bar = Add<ProgressTimer>(*sprite);
    bar->setPosition({100, 100});
    bar->setPercentage(30);
    Draw();
    // The full bar would span x 50 to 150 around its centre; 30 percent keeps the left 30 pixels.
    EXPECT_EQ(Ink(0), Rect(50, 95, 30, 10));
}

TEST_F(Drawing, TextIsCentredInsideItsOutlineAndDrawnInOneBatch) {
    auto* label = Add<Label>("国国", "", 60);
    label->setPosition({100, 100});
    label->setColor({0, 255, 0});
    label->setOutline(Color{255, 0, 0});
    Draw();

    // The fill has no red and the outline no green, so each channel measures one of them.
    const Rect fill = Ink(1);
    const Rect outline = Ink(0);
    EXPECT_NEAR(fill.size.width, 106, 10);
    EXPECT_LT((fill.center() - Point{100, 100}).length(), 3);
    EXPECT_LT((fill.center() - outline.center()).length(), 1.1);
    // With both centres together, 8 more pixels of height mean about 4 of outline above and 4
    // below.
    EXPECT_NEAR(outline.size.height - fill.size.height, 8, 2);
    EXPECT_EQ(director_.buildDrawList().batches().size(), 1u);
}

}  // namespace
}  // namespace engine

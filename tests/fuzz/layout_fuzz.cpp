// One file, read as a layout, a sheet, a particle file and a bitmap font, and then played and drawn.
#include "engine/assets.h"
#include "engine/director.h"
#include "engine/files.h"
#include "engine/label.h"
#include "engine/layout.h"
#include "engine/particles.h"
#include "engine/sprite.h"
#include "engine/touch.h"
#include "fuzz_target.h"
#include "lib/files.h"

namespace {

using namespace engine;

class Readers {
public:
    Readers() {
        director_.files().addSearchPath(folder_.Path());
        // Where the pictures of the sheets among the first inputs are.
        director_.files().addSearchPath(director_.files().packageFolder() + "data/scene/images/font");
    }

    void operator()(std::string_view input) {
        folder_.Put("input", input);
        Node* scene = make<Scene>();
        director_.runScene(scene);
        scene->addChild(loadLayout("input", "data/scene/"));
        scene->addChild(ParticleSystem::fromFile("input"));
        scene->addChild(BitmapLabel::create("0123", "input"));
        if (director_.assets().loadSheet("input")) scene->addChild(Sprite::fromFrame("cardB-0.png"));

        for (int frame = 0; frame < 3; ++frame) director_.step(0.2f);
        director_.touches().began({0, scene->contentSize().center()});
        director_.touches().ended({0, scene->contentSize().center()});
        director_.buildDrawList();
        director_.assets().removeAllFrames();
    }

private:
    test::InputFolder folder_;
    Director director_{{.package_folder = VQLib::ContentFolder() / "package", .writable_folder = folder_.Path()}};
};

}  // namespace

FUZZ_TARGET(Readers)

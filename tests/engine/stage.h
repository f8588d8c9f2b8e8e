// A director with an empty running scene, over the shipped package and a folder for a test's own files.
#pragma once

#include <gmock/gmock.h>

#include "engine/director.h"
#include "engine/files.h"
#include "engine/node.h"
#include "engine/touch.h"
#include "engine/window.h"
#include "leak_check.h"
#include "lib/files.h"
#include "temp_folder.h"

namespace engine {

// Time passes only through Frames(), so a test's outcome does not hang on the speed of the
// machine.
class Stage : public testing::Test {
protected:
    static constexpr float kFrame = 1.f / 60;

    explicit Stage(Size frame_size = {640, 960}, bool use_gl = false)
        : window_(use_gl ? std::make_unique<Window>("", frame_size) : nullptr),
          director_({.package_folder = VQLib::ContentFolder() / "package",
                     .writable_folder = folder_.Path(),
                     .frame_size = frame_size,
                     .use_gl = use_gl}) {
        if (use_gl) test::g_leak_check_off = true;
        // Lets tests load what they wrote by its bare name.
        director_.files().addSearchPath(folder_.Path());
        director_.runScene(make<Scene>());
        setMissingListener([this](const std::string& what) { missing_.push_back(what); });
    }
    // The listener holds this object, so it has to go before missing_ does.
    ~Stage() override { setMissingListener({}); }

    template <class T = Node, class... Args>
    T* Add(Args&&... args) {
        // The scene keeps the node; the pointer is only borrowed and ends with the node's removal.
        T* node = make<T>(std::forward<Args>(args)...);
        director_.runningScene()->addChild(node);
        return node;
    }

    void Frames(int count) {
        while (count-- > 0) director_.step(kFrame);
    }

    void Tap(Point at) {
        director_.touches().began({0, at});
        director_.touches().ended({0, at});
    }

    // A failed assertion leaves only this helper, and the calling test runs on.
    void Write(const std::string& name, std::string_view content) {
        ASSERT_TRUE(VQLib::WriteFileAtomically(folder_ / name, content));
    }

    // A picture of one row of opaque pixels, given as "rgbrgb...".
    void WritePicture(const std::string& name, const std::string& pixels) {
        // Three bytes make a pixel, so "rgbrgb" gets the header "P6 2 1 255".
        Write(name, "P6 " + std::to_string(pixels.size() / 3) + " 1 255\n" + pixels);
    }

    // The order of these members matters: the director takes the folder's path when it is built,
    // and it is destroyed before the window and the folder.
    test::TempFolder folder_;
    std::unique_ptr<Window> window_;
    Director director_;
    std::vector<std::string> missing_;
};

}  // namespace engine

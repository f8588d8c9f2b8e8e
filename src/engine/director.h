// The director owns the engine's services, runs one scene and makes frames. A host creates one, feeds it time and
// input, and destroys it; everyone else reaches it through `engine::director()`. Main thread only, but for `post`.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/geometry.h"
#include "engine/object.h"

namespace engine {

class Assets;
class Audio;
class DrawList;
class EditBox;
class Files;
class Font;
class HttpClient;
class Node;
class Scheduler;
class Settings;
class TouchDispatcher;

// The program that the engine runs.
class Application {
public:
    virtual ~Application() = default;
    virtual bool launch() = 0;
    virtual void enterBackground() = 0;
    virtual void enterForeground() = 0;
};

class Director {
public:
    struct Options {
        std::string package_folder;
        std::string writable_folder;  // Made when missing.
        Size frame_size{640, 1136};   // In pixels.
        bool use_gl = false;          // Needs a current context. Everything but `render` also works without.
        bool use_sound = false;
        float dpi = 160;
    };

    explicit Director(const Options& options);
    // Destroys the scene first, then the application, then the services.
    ~Director();
    static bool exists();

    // Takes the application over and launches it.
    bool run(std::unique_ptr<Application> application);
    Application* application() const;
    void runScene(Node* scene);
    Node* runningScene() const;
    // Asks the host to close.
    void end() { ended_ = true; }
    bool hasEnded() const { return ended_; }

    // One frame without drawing: posted work, HTTP answers, then, unless stopped, the scheduler.
    void step(float seconds);
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }
    float frameInterval() const { return frame_interval_; }
    void setFrameInterval(float seconds) { frame_interval_ = seconds; }

    // What the scene would draw, and drawing that.
    const DrawList& buildDrawList();
    void render();
    bool usesGl() const { return use_gl_; }

    // The design size is shown whole and centred in the frame, with bars where the shapes differ.
    Size frameSize() const { return frame_size_; }
    void setFrameSize(Size pixels);
    // The frame size until it is set.
    Size designSize() const;
    void setDesignSize(Size size) { design_size_ = size; }
    // Pixels per design point, and where in the frame the design lies.
    float viewScale() const;
    Rect viewport() const;
    float dpi() const { return dpi_; }

    // The edit box that the keyboard writes into, if any.
    EditBox* textFocus() const { return text_focus_.get(); }

    Assets& assets();
    Audio& audio();
    Files& files();
    Font& font();
    HttpClient& http();
    Scheduler& scheduler();
    Settings& settings();
    TouchDispatcher& touches();

private:
    friend class EditBox;
    struct Services;

    std::unique_ptr<Services> services_;
    Weak<EditBox> text_focus_;
    Size frame_size_;
    Size design_size_;
    float dpi_;
    float frame_interval_ = 1.f / 60;
    bool use_gl_;
    bool animating_ = true;
    bool ended_ = false;
};

Director& director();

// From any thread: runs `work` on the main thread at the start of the next frame, even while the animation is stopped.
void post(std::function<void()> work);

// Is told of everything that `reportMissing` reports, as "kind name". An empty function ends that.
void setMissingListener(std::function<void(const std::string&)> listener);

}  // namespace engine

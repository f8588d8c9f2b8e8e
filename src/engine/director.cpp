/*
 * Holds the services together and drives each frame: `step` runs posted work, HTTP answers and the
 * scheduler, then `render` walks the scene into the draw list and passes that to the renderer.
 * Font and renderer are made on first use. Posted work waits in a queue outside the director,
 * under its own mutex, which is what lets other threads add to it.
 */
#include "engine/director.h"

#include <mutex>

#include "engine/assets.h"
#include "engine/audio.h"
#include "engine/draw_list.h"
#include "engine/edit_box.h"
#include "engine/files.h"
#include "engine/font.h"
#include "engine/http.h"
#include "engine/renderer.h"
#include "engine/scheduler.h"
#include "engine/settings.h"

namespace engine {
namespace {

Director* g_director = nullptr;
std::mutex g_posted_mutex;
std::vector<std::function<void()>> g_posted;

// Empties the queue under the lock and lets the caller run the work outside it. Work that posts
// more work therefore does not deadlock, and what it adds waits for the next step.
std::vector<std::function<void()>> takePosted() {
    const std::lock_guard lock(g_posted_mutex);
    return std::exchange(g_posted, {});
}

}  // namespace

// The order of the members matters: `settings` is built from a path that `files` provides, so
// `files` must come first.
struct Director::Services {
    explicit Services(const Options& options)
        : files(options.package_folder, options.writable_folder),
          settings(files.writableFolder() + "settings.xml"),
          audio(options.use_sound) {}

    Files files;
    Settings settings;
    Audio audio;
    Assets assets;
    TouchDispatcher touches;
    Scheduler scheduler;
    DrawList draw_list;
    std::optional<HttpClient> http{std::in_place};
    std::optional<Font> font;
    std::optional<Renderer> renderer;
    Ref<Node> scene;
    std::unique_ptr<Application> application;
};

Director::Director(const Options& options)
    : services_(std::make_unique<Services>(options)), dpi_(options.dpi), use_gl_(options.use_gl) {
    g_director = this;
    setFrameSize(options.frame_size);
}

// `clear` runs twice because the application's own destructor may post or schedule something
// again. `g_director` is reset last, so that whatever is destroyed before it can still call
// `director()`.
Director::~Director() {
    // Nodes go while the application that they may call on is still there, and all of that before the services.
    const auto clear = [this] {
        takePosted();
        services_->http.emplace();
        services_->scheduler = {};
        releaseFrameObjects();
    };
    runScene(nullptr);
    clear();
    services_->application.reset();
    clear();
    services_->renderer.reset();
    services_->font.reset();
    services_->assets = {};
    releaseFrameObjects();
    g_director = nullptr;
}

bool Director::exists() {
    return g_director != nullptr;
}

bool Director::run(std::unique_ptr<Application> application) {
    services_->application = std::move(application);
    return services_->application->launch();
}

Application* Director::application() const {
    return services_->application.get();
}

// The old scene exits and is cleaned up while it is still the running one; the new one enters only
// once it is in place. Null leaves no scene.
void Director::runScene(Node* scene) {
    if (Node* old = services_->scene) {
        old->onExit();
        old->cleanUp();
    }
    services_->scene = scene;
    if (scene) scene->onEnter();
}

Node* Director::runningScene() const {
    return services_->scene;
}

void Director::step(float seconds) {
    for (const auto& work : takePosted()) work();
    http().deliver();
    if (animating_) scheduler().tick(seconds);
    releaseFrameObjects();
}

const DrawList& Director::buildDrawList() {
    if (services_->font) services_->font->beginFrame(viewScale());
    services_->draw_list.reset(designSize());
    if (Node* scene = runningScene()) scene->visit(services_->draw_list, {});
    return services_->draw_list;
}

void Director::render() {
    if (!use_gl_) return;
    if (!services_->renderer) services_->renderer.emplace();
    services_->renderer->render(buildDrawList(), designSize(), viewport());
}

// At least one pixel each way, since `viewScale` divides by this size while no design size is set.
void Director::setFrameSize(Size pixels) {
    frame_size_ = {std::max(pixels.width, 1.f), std::max(pixels.height, 1.f)};
}

Size Director::designSize() const {
    return design_size_ == Size{} ? frame_size_ : design_size_;
}

// The smaller ratio wins, so that all of the design fits. A design of 320 x 480 in a frame of 640
// x 1136 gives min(2, 2.37) = 2; it covers 640 x 960, and `viewport` puts its corner at (0, 88).
float Director::viewScale() const {
    return std::min(frame_size_.width / designSize().width, frame_size_.height / designSize().height);
}

Rect Director::viewport() const {
    const Size shown = designSize() * viewScale();
    const Point corner = frame_size_.center() - shown.center();
    return {{std::floor(corner.x + 0.5f), std::floor(corner.y + 0.5f)}, shown};
}

Assets& Director::assets() {
    return services_->assets;
}

Audio& Director::audio() {
    return services_->audio;
}

Files& Director::files() {
    return services_->files;
}

Font& Director::font() {
    // A font first asked for in the middle of a frame has missed the `beginFrame` in
    // `buildDrawList`, so it gets one here.
    if (!services_->font) services_->font.emplace().beginFrame(viewScale());
    return *services_->font;
}

HttpClient& Director::http() {
    return *services_->http;
}

Scheduler& Director::scheduler() {
    return services_->scheduler;
}

Settings& Director::settings() {
    return services_->settings;
}

TouchDispatcher& Director::touches() {
    return services_->touches;
}

Director& director() {
    return *g_director;
}

void post(std::function<void()> work) {
    const std::lock_guard lock(g_posted_mutex);
    g_posted.push_back(std::move(work));
}

}  // namespace engine

#include "engine/object.h"

#include <vector>

#include "engine/director.h"

namespace engine {
namespace {

std::vector<Ref<Object>> g_kept;
bool g_releasing = false;

}  // namespace

std::weak_ptr<void> Tracked::lifeline() const {
    if (!lifeline_) lifeline_ = std::make_shared<char>();
    return lifeline_;
}

void Object::drop() {
    if (--holders_ > 0) return;
    if (!g_releasing && Director::exists()) {
        keepForFrame(this);
        return;
    }
    // Weak pointers must read null from here on, not only once the last destructor has run.
    lifeline_.reset();
    delete this;
}

void keepForFrame(Object* object) {
    g_kept.emplace_back(object);
}

void releaseFrameObjects() {
    g_releasing = true;
    while (!g_kept.empty()) {
        // Taken out first, since its destructor may add to the list.
        const Ref<Object> last = std::move(g_kept.back());
        g_kept.pop_back();
    }
    g_releasing = false;
}

}  // namespace engine

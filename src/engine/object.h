// Lifetimes. Handlers close their own box and leave their own screen all the time, so nothing that was just made or
// just taken out of the tree dies before the frame ends. Within a frame a plain pointer is therefore safe; beyond it,
// hold a `Ref` (which keeps the object) or a `Weak` (which turns null when the object is gone).
#pragma once

#include <memory>
#include <utility>

namespace engine {

// The base of whatever a `Weak` may point to. Interfaces such as delegates derive from it virtually.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() = default;

private:
    template <class T>
    friend class Weak;
    friend class Object;
    std::weak_ptr<void> lifeline() const;

    mutable std::shared_ptr<void> lifeline_;
};

template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* target) : target_(target) {
        if (target) lifeline_ = static_cast<const Tracked*>(target)->lifeline();
    }

    T* get() const { return lifeline_.expired() ? nullptr : target_; }
    operator T*() const { return get(); }
    T* operator->() const { return get(); }

private:
    T* target_ = nullptr;
    std::weak_ptr<void> lifeline_;
};

// An object that lives as long as a `Ref` holds it.
class Object : public virtual Tracked {
public:
    int holderCount() const { return holders_; }

private:
    template <class T>
    friend class Ref;
    void hold() { ++holders_; }
    void drop();

    int holders_ = 0;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target) {
        if (target_) static_cast<Object*>(target_)->hold();
    }
    Ref(const Ref& other) : Ref(other.target_) {}
    Ref(Ref&& other) noexcept : target_(std::exchange(other.target_, nullptr)) {}
    Ref& operator=(Ref other) noexcept {
        std::swap(target_, other.target_);
        return *this;
    }
    ~Ref() {
        if (target_) static_cast<Object*>(target_)->drop();
    }

    T* get() const { return target_; }
    operator T*() const { return target_; }
    T* operator->() const { return target_; }

private:
    T* target_ = nullptr;
};

// Holds an object until the frame ends.
void keepForFrame(Object* object);
// The director calls this when a frame ends.
void releaseFrameObjects();

// A new object that lives until the frame ends, and after that for as long as a parent or a `Ref` holds it.
template <class T, class... Args>
T* make(Args&&... args) {
    T* object = new T(std::forward<Args>(args)...);
    keepForFrame(object);
    return object;
}

}  // namespace engine

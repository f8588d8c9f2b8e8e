// Animations attached to something by id, which are driven together and dropped once they have closed.
#pragma once

#include <functional>
#include <map>
#include <memory>

#include "engine/sprite.h"

namespace VQUi {

class CAttachAnimBase {
public:
    // The owner is null once it is gone.
    using CloseCallback = std::function<void(engine::Tracked* owner, int id, int param)>;

    virtual ~CAttachAnimBase() = default;
    virtual void Update() {}
    virtual engine::Sprite* GetSprite() { return nullptr; }

    void InitBase(int id, engine::Tracked* owner, CloseCallback on_close, int param);
    int GetId() const { return id_; }
    void SetId(int id) { id_ = id; }
    bool IsClosed() const { return closed_; }
    void SetClosed(bool closed) { closed_ = closed; }
    void SetParam(int param) { param_ = param; }
    void SetOwner(engine::Tracked* owner) { owner_ = owner; }
    void SetAttachClose(CloseCallback on_close) { on_close_ = std::move(on_close); }
    void OnClose();

private:
    int id_ = 0;
    bool closed_ = false;
    int param_ = 0;
    engine::Weak<engine::Tracked> owner_;
    CloseCallback on_close_;
};

class CAttachAnim {
public:
    virtual ~CAttachAnim() = default;

    // It takes the place of an animation with the same id.
    void Add(const std::shared_ptr<CAttachAnimBase>& animation);
    CAttachAnimBase* GetData(int id) const;
    // In ascending order of id. An animation may add others, or clear the map, while it is updated.
    void Update();
    void Clear() { animations_.clear(); }

private:
    std::map<int, std::shared_ptr<CAttachAnimBase>> animations_;
};

}  // namespace VQUi

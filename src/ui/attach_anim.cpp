/*
 * Keeps animations by id and updates them; one that closes marks itself and calls back, and
 * `Update` then drops it.
 */
#include "ui/attach_anim.h"

namespace VQUi {

void CAttachAnimBase::InitBase(int id, engine::Tracked* owner, CloseCallback on_close, int param) {
    SetId(id);
    SetOwner(owner);
    SetAttachClose(std::move(on_close));
    SetParam(param);
}

void CAttachAnimBase::OnClose() {
    closed_ = true;
    if (on_close_) on_close_(owner_, id_, param_);
}

void CAttachAnim::Add(const std::shared_ptr<CAttachAnimBase>& animation) {
    if (animation) animations_[animation->GetId()] = animation;
}

CAttachAnimBase* CAttachAnim::GetData(int id) const {
    const auto found = animations_.find(id);
    return found == animations_.end() ? nullptr : found->second.get();
}

void CAttachAnim::Update() {
    // The copy shares ownership, so an animation outlives its own removal during its update.
    for (const auto& [id, animation] : std::map(animations_)) {
        if (GetData(id) == animation.get()) animation->Update();
        // Compared again, so that a replacement added under the same id is not erased.
        if (GetData(id) == animation.get() && animation->IsClosed()) animations_.erase(id);
    }
}

}  // namespace VQUi

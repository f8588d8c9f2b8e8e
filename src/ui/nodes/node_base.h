// The base of the reusable nodes that wrap one layout. Its capitalised operations act on the layout's root, and do
// nothing when the layout was missing.
#pragma once

#include "core/vq_public.h"
#include "ui/ui_helper.h"

namespace VQScene {

class CNodeBase : public engine::Node, public CVQPublic, public VQUi::CUiHelper {
public:
    engine::Node* GetNode() const { return root_; }
    engine::Node* GetChildByTag(int tag) const { return root_ ? root_->childByTag(tag) : nullptr; }
    void SetVisible(bool visible, int tag) { VisableNode(root_, tag, visible); }
    engine::Point GetPosition() const { return root_ ? root_->position() : engine::Point{}; }
    void SetPosition(engine::Point position);
    void SetScale(float scale);
    void SetTint(engine::Color color) { SetNodeTint(root_, color); }

    // Each acts on every part of the layout that carries a colour, whichever node runs it. Null without such parts.
    engine::ActionPtr ActionTintTo(float seconds, engine::Color color) const;
    engine::ActionPtr ActionFadeOut(float seconds) const;
    engine::ActionPtr ActionFadeIn(float seconds) const;
    // The same for the parts of any node, one action each.
    static engine::Actions ActionNodeTint(engine::Node* node, float seconds, engine::Color color);
    static engine::Actions FadeOut(engine::Node* node, float seconds);
    static engine::Actions FadeIn(engine::Node* node, float seconds);

protected:
    // Where a card shows one of its numbers.
    struct NumberPlace {
        int tag;
        engine::Point position;
        bool centred = true;
    };

    // Makes the layout the root and a child, and takes its size.
    void LoadLayout(std::string_view name);
    // A negative number shows as 0.
    void ShowNumber(const NumberPlace& place, const VQUi::DigitFont& font, int number);

private:
    engine::Weak<engine::Node> root_;
};

}  // namespace VQScene

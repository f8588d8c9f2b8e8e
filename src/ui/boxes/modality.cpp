/*
 * Climbs from the node to the root and at each level searches the later siblings, with their
 * visible subtrees, for a box that takes touches. This relies on children being listed in drawing
 * order.
 */
#include "ui/boxes/modality.h"

#include <algorithm>

#include "ui/boxes/box.h"

namespace VQBox {

using engine::Node;

namespace {

bool HoldsModalBox(const Node* node, std::optional<EBOX_TYPE> type) {
    if (!node->isVisible()) return false;
    const auto* box = dynamic_cast<const CVQBox*>(node);
    if (box && box->isTouchEnabled() && (!type || box->GetType() == type)) return true;
    return std::ranges::any_of(node->children(), [type](const Node* child) { return HoldsModalBox(child, type); });
}

}  // namespace

bool LiesUnderBox(const Node& node, std::optional<EBOX_TYPE> type) {
    const auto holds_box = [type](const Node* sibling) { return HoldsModalBox(sibling, type); };
    for (const Node* inner = &node; inner->parent(); inner = inner->parent()) {
        const std::vector<Node*> siblings = inner->parent()->children();
        // The + 1 skips the node's own branch, so a box does not count as covering its own
        // controls.
        if (std::any_of(std::ranges::find(siblings, inner) + 1, siblings.end(), holds_box)) return true;
    }
    return false;
}

}  // namespace VQBox

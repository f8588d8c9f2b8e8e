// Which nodes the open boxes keep from being touched. Priorities alone rank controls by their depth, which would let a
// deep box, or a guide, take touches through a box that is drawn over it.
#pragma once

#include <optional>

#include "ui/boxes/box_delegate.h"

namespace engine {
class Node;
}

namespace VQBox {

// Whether a box that takes touches is drawn over the node: one of this type, or of any.
bool LiesUnderBox(const engine::Node& node, std::optional<EBOX_TYPE> type = {});

}  // namespace VQBox

// Taking a node tree apart, so that nothing in it runs or is called any more.
#pragma once

namespace engine {
class Node;
}

// Ends the node's actions and steps and removes its children, theirs likewise. A table view keeps its cells, which are
// emptied, and stays in its parent. A null node is ignored.
void RemoveAllChildren(engine::Node* node, bool remove_self);

// Empties a table or page cell before it is filled again.
inline void CleanCell(engine::Node* cell) {
    RemoveAllChildren(cell, false);
}

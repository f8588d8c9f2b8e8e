/*
 * Stops a node's timers and actions, then works down its tree the same way before letting the
 * children go.
 */
#include "ui/clean_up.h"

#include "engine/button.h"
#include "ui/views/table_view.h"

void RemoveAllChildren(engine::Node* node, bool remove_self) {
    if (!node) return;
    node->unscheduleAll();
    node->stopAllActions();

    if (const auto* table = dynamic_cast<VQUi::CVQTableView*>(node)) {
        for (engine::TableCell* cell : table->cellsInUse()) CleanCell(cell);
        return;
    }
    for (engine::Node* child : node->children()) {
        // A menu is not walked into; it goes whole with the removal below.
        if (!dynamic_cast<engine::Menu*>(child)) RemoveAllChildren(child, false);
    }
    node->removeAllChildren();
    if (remove_self) node->removeFromParent();
}

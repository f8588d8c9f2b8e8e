/*
 * Stores the player's patches with their card rows, and drops a stack once an update brings it to
 * 0.
 */
#include "state/back_patch.h"

#include "data/data_manager.h"

namespace VQBack {

int CBackPatch::OnRecvPatchAddR(const VQMSG::MSG_PATCH_ADD_R& msg) {
    for (const VQMSG::_PATCH& patch : msg.list) AddPatch(patch);
    return 1;
}

int CBackPatch::OnRecvPatchUpdateR(const VQMSG::MSG_PATCH_UPDATE_R& msg) {
    AddPatch(msg.patch);
    // Unlike an item, an empty stack leaves no record behind.
    if (msg.patch.count == 0) DelPatch(msg.patch.id);
    return 1;
}

void CBackPatch::AddPatch(const VQMSG::_PATCH& patch) {
    StoreLinked(patch, Tables().cards->GetData(patch.id));
}

}  // namespace VQBack

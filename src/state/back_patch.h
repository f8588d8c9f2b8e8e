// The player's patches, the shards that combine into a card, by the card's template id.
#pragma once

#include "data/card_tables.h"
#include "net/inventory_messages.h"
#include "state/back_base.h"

namespace VQBack {

struct OwnedPatch : VQMSG::_PATCH {
    const VQData::CardRow* row;  // never null
};

class CBackPatch : public RecordModel<OwnedPatch> {
public:
    int OnRecvPatchAddR(const VQMSG::MSG_PATCH_ADD_R& msg);
    int OnRecvPatchDelR(const VQMSG::MSG_PATCH_DEL_R& msg) { return DelPatch(msg.id); }
    int OnRecvPatchUpdateR(const VQMSG::MSG_PATCH_UPDATE_R& msg);

    // Adds the stack or replaces the one with its id.
    void AddPatch(const VQMSG::_PATCH& patch);
    bool DelPatch(int template_id) { return Remove(template_id); }
};

}  // namespace VQBack

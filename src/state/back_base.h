// The bases of the models that mirror the player's state on the server. Models are passive: the screens' dispatch
// feeds them messages, on the main thread.
#pragma once

#include <map>

#include "core/vq_public.h"
#include "net/frame.h"

namespace VQBack {

class CBackBase : public CVQPublic {
protected:
    // The data tables, under a name that a model's own `GetData` does not hide.
    static const VQData::CDataManager& Tables() { return CVQPublic::GetData(); }
    // Sends on the game connection, if there is one.
    static void SendData(const VQMSG::Frame& frame);
};

// A model that keeps records under their `id`, in ascending order.
template <class Record>
class RecordModel : public CBackBase {
public:
    using _DATA = Record;
    using Map = std::map<int, Record>;

    // Null when not held. The next message may remove the record, so remember the id, not the pointer.
    const Record* GetData(int id) const {
        const auto found = records_.find(id);
        return found == records_.end() ? nullptr : &found->second;
    }
    const Map& GetMapData() const { return records_; }

protected:
    // Adds the record, or replaces the one with its id.
    void Store(Record record) {
        const int id = record.id;
        records_.insert_or_assign(id, std::move(record));
    }
    // Stores what the server sent together with its catalogue row. Without a row it is not held, even if it was.
    void StoreLinked(const auto& sent, const auto* row) {
        if (sent.id > 0 && row) {
            Store({sent, row});
        } else {
            Remove(sent.id);
        }
    }
    // False when the id is not held.
    bool Remove(int id) { return records_.erase(id) > 0; }

    Map records_;
};

}  // namespace VQBack

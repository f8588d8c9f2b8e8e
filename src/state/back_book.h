// The skill books that the player owns, by book id. A book whose template has no row in the book table is never kept.
#pragma once

#include "data/book_tables.h"
#include "net/inventory_messages.h"
#include "state/back_base.h"

namespace VQBack {

struct OwnedBook : VQMSG::_BOOK {
    const VQData::BookRow* row;  // never null
};

class CBackBook : public RecordModel<OwnedBook> {
public:
    int OnRecvBookAddR(const VQMSG::MSG_BOOK_ADD_R& msg);
    int OnRecvBookDelR(const VQMSG::MSG_BOOK_DEL_R& msg) { return Remove(msg.id); }
    int OnRecvBookUpdateR(const VQMSG::MSG_BOOK_UPDATE_R& msg);

    // Adds the book or replaces the one with its id.
    void AddBook(const VQMSG::_BOOK& book);
};

}  // namespace VQBack

// The server's news about what the player owns: cards, books, items, card patches and the two collections.
#pragma once

#include "net/frame.h"
#include "net/records.h"

namespace VQMSG {

struct MSG_CARD_ADD_R {
    Header<MsgId::kCardAddR, 23> header;
    LongList<_CARD> list;
};

struct MSG_CARD_DEL_R {
    Header<MsgId::kCardDelR, 23> header;
    I32 id;
};

struct MSG_CARD_UPDATE_R {
    Header<MsgId::kCardUpdateR, 63> header;
    _CARD card;
};

struct MSG_BOOK_ADD_R {
    Header<MsgId::kBookAddR, 23> header;
    LongList<_BOOK> list;
};

struct MSG_BOOK_DEL_R {
    Header<MsgId::kBookDelR, 23> header;
    I32 id;
};

struct MSG_BOOK_UPDATE_R {
    Header<MsgId::kBookUpdateR, 35> header;
    _BOOK book;
};

struct MSG_ITEM_ADD_R {
    Header<MsgId::kItemAddR, 23> header;
    LongList<_ITEM> list;
};

struct MSG_ITEM_DEL_R {
    Header<MsgId::kItemDelR, 23> header;
    I32 id;
};

struct MSG_ITEM_UPDATE_R {
    Header<MsgId::kItemUpdateR, 27> header;
    _ITEM item;
};

struct MSG_PATCH_ADD_R {
    Header<MsgId::kPatchAddR, 23> header;
    LongList<_PATCH> list;
};

struct MSG_PATCH_DEL_R {
    Header<MsgId::kPatchDelR, 23> header;
    I32 id;
};

struct MSG_PATCH_UPDATE_R {
    Header<MsgId::kPatchUpdateR, 27> header;
    _PATCH patch;
};

// The templates of the cards, and of the books, that the player has ever owned.
struct MSG_CARDINFO_ADD_R {
    Header<MsgId::kCardInfoAddR, 23> header;
    LongList<I32> list;
};

struct MSG_BOOKINFO_ADD_R {
    Header<MsgId::kBookInfoAddR, 23> header;
    LongList<I32> list;
};

static_assert(kLengthsAddUp<MSG_CARD_ADD_R, MSG_CARD_DEL_R, MSG_CARD_UPDATE_R, MSG_BOOK_ADD_R, MSG_BOOK_DEL_R,
                            MSG_BOOK_UPDATE_R, MSG_ITEM_ADD_R, MSG_ITEM_DEL_R, MSG_ITEM_UPDATE_R, MSG_PATCH_ADD_R,
                            MSG_PATCH_DEL_R, MSG_PATCH_UPDATE_R, MSG_CARDINFO_ADD_R, MSG_BOOKINFO_ADD_R>);

}  // namespace VQMSG

/*
 * Sends added and updated books down one path, which pairs each with its template's row and lets
 * StoreLinked hold or remove it.
 */
#include "state/back_book.h"

#include "data/data_manager.h"

namespace VQBack {

int CBackBook::OnRecvBookAddR(const VQMSG::MSG_BOOK_ADD_R& msg) {
    for (const VQMSG::_BOOK& book : msg.list) AddBook(book);
    return 1;
}

int CBackBook::OnRecvBookUpdateR(const VQMSG::MSG_BOOK_UPDATE_R& msg) {
    AddBook(msg.book);
    return 1;
}

void CBackBook::AddBook(const VQMSG::_BOOK& book) {
    StoreLinked(book, Tables().books->GetData(book.template_id));
}

}  // namespace VQBack

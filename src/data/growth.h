// How cards, books and the hero grow by being fed. The screens' previews and the server's rules both reckon with this,
// so that what was shown is what happens.
#pragma once

#include <functional>

namespace VQMSG {
struct _BOOK;
struct _CARD;
}  // namespace VQMSG

namespace VQData {

class CDataManager;
struct BookRow;
struct CardRow;

// What feeding some materials gives and costs.
struct Feed {
    int exp = 0;
    int silver = 0;
    int inner_energy = 0;

    Feed& operator+=(const Feed& more);
};

Feed FeedOf(const CDataManager& data, const VQMSG::_CARD& card, const CardRow& row);
Feed FeedOf(const CDataManager& data, const VQMSG::_BOOK& book, const BookRow& row);

// A level, and the experience gathered towards the next.
struct Progress {
    int level = 0;
    int exp = 0;

    bool operator==(const Progress&) const = default;
};

// Where `exp` more leads, when `need` gives the experience that leaves a level. What is left over at the cap is kept.
Progress Climb(Progress from, int exp, int cap, const std::function<int(int level)>& need);
Progress ClimbCard(const CDataManager& data, const VQMSG::_CARD& card, const CardRow& row, int exp);
// An owned book and a card's skill grow alike.
Progress ClimbBook(const CDataManager& data, Progress from, const BookRow& row, int exp);

// The cap of the card's row, raised by its break-throughs.
int LevelCapOf(const VQMSG::_CARD& card, const CardRow& row);

}  // namespace VQData

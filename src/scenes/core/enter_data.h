// What a screen is told when it is entered. Most screens are told nothing; the others ask for their own type:
//
//     const int chapter_id = data.Get<enter::Chapter>().id;
#pragma once

#include <variant>

#include "net/chess_messages.h"

namespace VQScene {
namespace enter {

struct ShopMain {
    bool at_once = false;  // Without sliding in.
};
struct ShopGoods {
    static constexpr int kRecharge = 1;
    static constexpr int kSupplies = 5;  // Inner energy, chess pieces and the like.
    int kind = 0;
};
struct Hero {
    static constexpr int kFromHub = 0;
    static constexpr int kFromTeam = 45;
    int return_to = kFromHub;
};
// An owned card, or 0 for none.
struct Card {
    int id = 0;
};
// An owned book.
struct Book {
    int id = 0;
};
struct CardBook {
    int card_id = 0;
    int slot = 0;
};
struct WorldMap {
    static constexpr int kFurthestPage = -1;
    int page = kFurthestPage;
};
struct Chapter {
    int id = 0;
};
struct SpecialMap {
    int key = 0;
};
struct Tower {
    int map_key = 0;
    int tower_id = 0;
};
struct Notices {
    static constexpr int kFromHub = 1;
    static constexpr int kFromSettings = 2;
    static constexpr int kKeptOnly = 3;  // Asks the server for nothing.
    int mode = kFromHub;
};

}  // namespace enter

class EnterData {
public:
    EnterData() = default;
    template <class T>
    EnterData(const T& value) : value_(value) {}

    // The defaults of `T` when the screen was entered with something else.
    template <class T>
    T Get() const {
        const T* value = std::get_if<T>(&value_);
        return value ? *value : T{};
    }

private:
    std::variant<std::monostate, enter::ShopMain, enter::ShopGoods, enter::Hero, enter::Card, enter::Book,
                 enter::CardBook, enter::WorldMap, enter::Chapter, enter::SpecialMap, enter::Tower, enter::Notices,
                 VQMSG::_QJ>
        value_;
};

}  // namespace VQScene

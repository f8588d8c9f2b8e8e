// What the tests of the line-up, the hero, the backpack and the catalogue share: a few well-known cards and books.
#pragma once

#include "state/back_book.h"
#include "support/game_test.h"

namespace roster {

// A new role owns the first two. They share a fate, which raises the attack of each.
constexpr int kCompanion = 1004201;
constexpr int kJunior = 1003103;
// Shares a fate with the junior, which raises the hit points of each.
constexpr int kTeaGirl = 1003104;
constexpr int kSweeper = 1001101;  // One star.
constexpr int kDummy = 1009101;

constexpr int kPlainBook = 10010101;
constexpr int kFineBook = 10020401;
constexpr int kRareBook = 10050501;
constexpr int kStudyNotes = 10090001;

// The id of the first owned copy, or 0.
inline int FirstOf(const auto& owned, int template_id) {
    for (const auto& [id, record] : owned) {
        if (record.template_id == template_id) return id;
    }
    return 0;
}

inline void Field(server::Player& role, std::initializer_list<int> template_ids) {
    for (int slot = 0; const int id : template_ids) role.Info().team[slot++] = FirstOf(role.GetRole().cards, id);
}

class RosterTest : public test::GameTest {
protected:
    static int Book(int template_id) { return FirstOf(GetBackBook().GetMapData(), template_id); }

    // In the open list, taps the first row of each name and then OK.
    void Choose(std::initializer_list<std::string_view> names) {
        Wait(kReadingSeconds);
        for (const std::string_view name : names) {
            const engine::Node* row = FindText(name, TopBox());
            ASSERT_TRUE(row) << name;
            TapAt(row->worldBox().center());
        }
        Tap("确定", TopBox());
    }
};

}  // namespace roster

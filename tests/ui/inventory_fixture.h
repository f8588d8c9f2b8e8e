// A logged-in game whose player owns only what the test gives, and a delegate that notes what boxes report.
#pragma once

#include "state/back_book.h"
#include "state/back_card.h"
#include "support/game_test.h"

namespace test {

class InventoryFixture : public GameTest, public VQBox::CVQBoxDelegate {
protected:
    using Ids = std::vector<int>;
    // A code with its number, or with its list of ids.
    using Report = std::pair<VQBox::BoxCode, Ids>;

    // Templates, by their stars.
    static constexpr int kCard1 = 1001101;  // with one book
    static constexpr int kCard3 = 1004201;  // with three books, of which the second opens at level 10
    static constexpr int kCard5 = 1001402;
    static constexpr int kStaffCard3 = 1002201;
    static constexpr int kDummy2 = 1009102;  // cannot fight
    static constexpr int kBook1 = 10010101;
    static constexpr int kBook2 = 10010201;
    static constexpr int kBook5 = 10010501;
    static constexpr int kFodderBook3 = 10090003;  // cannot be upgraded

    void SetUp() override {
        Login();
        GetBackCard() = {};
        GetBackBook() = {};
    }

    // The ids count from 1.
    static void OwnCards(const Ids& templates, int level = 1) {
        for (int id = 0; const int kind : templates) GetBackCard().AddCard({++id, kind, level});
    }
    static void OwnBooks(const Ids& templates, int level = 1) {
        for (int id = 0; const int kind : templates) GetBackBook().AddBook({++id, kind, level});
    }

    template <class Box>
    Box* Show(Box* box) {
        return VQBox::Open(box, ScreenRoot(), this);
    }

    void OnBoxData(VQBox::CVQBox&, VQBox::BoxCode code, const VQBox::BoxData& data) override {
        reports.emplace_back(code, data.Int() ? Ids{data.Int()} : Ids(data.Ids().begin(), data.Ids().end()));
    }

    std::vector<Report> reports;
};

}  // namespace test

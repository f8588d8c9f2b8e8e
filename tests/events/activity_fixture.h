// Plays the activity hub.
#pragma once

#include "lib/clock.h"
#include "scenes/events/activity_page.h"
#include "support/game_test.h"

namespace test {

class ActivityTest : public GameTest {
protected:
    static constexpr std::time_t kDay = 24 * 3600;

    // Logs in and goes to the page of the entry with this name.
    void Open(std::string_view entry, const RoleEdit& prepare = {}) {
        Login(prepare);
        Tap("活动");
        Choose(entry);
    }
    void Choose(std::string_view entry) { Tap(entry, Strip()); }

    engine::Node* Strip() const { return ScreenRoot()->childByTag(2); }
    // The layout of the page that is shown.
    engine::Node* Page() const {
        for (auto* page : NodesOf<VQScene::ActivityPage>()) {
            if (page->isShown()) return page->childByTag(100);
        }
        throw std::runtime_error("no page is shown");
    }
    bool IsMarked(std::string_view entry) const {
        const engine::Node* name = FindText(entry, Strip());
        if (!name) throw std::runtime_error("no such entry");
        return name->parent()->childByTag(302)->isVisible();
    }
    // For the rows in view: '1' claimable, '2' claimed, '0' waiting.
    std::string DayStates() const {
        std::string states;
        for (const engine::Node* row : DayRows())
            states += row->childByTag(210)->isVisible() ? '1' : row->childByTag(211)->isVisible() ? '2' : '0';
        return states;
    }
    std::vector<engine::Node*> DayRows() const {
        std::vector<engine::Node*> rows = FindAll({100, 1002}, Page());
        for (engine::Node*& row : rows) row = row->parent()->parent();
        return rows;
    }
    void AwaitRewards() {
        ASSERT_TRUE(TopBox());
        for (int frame = 0; frame < 200 && TopBox(); ++frame) Step(0.1f);
        ASSERT_FALSE(TopBox());
    }
    // Sets the server's clock as the client knows it; the device's stays.
    static void BelieveServerTime(std::time_t time) {
        GetUserInfo().ex.client_time = static_cast<std::uint32_t>(VQLib::Now());
        GetUserInfo().ex.server_time = static_cast<std::uint32_t>(time);
    }
};

}  // namespace test

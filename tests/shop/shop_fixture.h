// Plays the shop.
#pragma once

#include "scenes/core/scene_manager.h"
#include "support/game_test.h"
#include "ui/boxes/reward_box.h"

namespace test {

class ShopFixture : public GameTest {
protected:
    static constexpr std::time_t kDay = 24 * 3600;

    static RoleEdit WithGold(int gold, int vip_level = 0) {
        return [=](server::Player& role) {
            role.Info().gold = gold;
            role.GetRole().vip_level = vip_level;
        };
    }

    // Brings the row into view, as far as one drag reaches, and taps it.
    void TapRow(std::string_view name) {
        Wait(1);
        const engine::Node* label = FindText(name, ScreenRoot());
        if (!label || label->worldBox().bottom() < 140) Drag({320, 200}, {0, 400});
        Tap(name, ScreenRoot());
    }
    // From any screen with the bottom bar but the shop's own.
    void OpenTab(std::string_view name) {
        Tap("商城");
        TapRow(name);
        WaitUntil([this] { return Screen() != ES_SHOP_MAIN; });
    }
    // Whatever flies into the bars takes the touches until it has landed.
    void GoHome() {
        WaitUntil([this] { return !TopBox(); });
        Tap("首页");
    }
    engine::Node* Row(std::string_view name) const {
        engine::Node* label = FindText(name, ScreenRoot());
        if (!label) throw std::runtime_error("no row " + std::string(name));
        return label->parent();
    }
    // The goods list of recharges; the front page names it too, among its tabs.
    bool OnRechargeList() const {
        using VQScene::enter::ShopGoods;
        return Screen() == ES_SHOP_GOODS && GetScene().GetCurrEnterData().Get<ShopGoods>().kind == ShopGoods::kRecharge;
    }
    bool IsGrey(std::string_view name) const { return Row(name)->shader() != nullptr; }
    // The channel answers in the next frame.
    void AwaitPayment() {
        Wait(0.1f);
        Settle();
    }
    // Until the rewards on show have gone, and whatever follows them has come.
    void AwaitRewards() {
        const auto showing = [this] { return !NodesOf<VQScene::CVQShowRewardBox>().empty(); };
        ASSERT_TRUE(showing());
        for (int frame = 0; frame < 400 && showing(); ++frame) Step(0.1f);
        ASSERT_FALSE(showing());
    }
};

}  // namespace test

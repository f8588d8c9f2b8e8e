// The frame of the in-game screens: the top bar with the player's purse, the bottom bar with the six main ways, the
// level gates, the offers of stamina and silver, the showing of gains, and the frame's part of the guide.
//
// The frame lies between a screen's backdrop and the rest of its layout, whichever of the two is added first.
#pragma once

#include "core/guide_task.h"
#include "scenes/core/scene_base.h"
#include "state/reward_or_drop.h"
#include "ui/guide_helper.h"

namespace VQScene {

// The tags of the frame that screens have business with.
namespace frame_tag {
constexpr int kArenaLock = 1007;      // in the root
constexpr int kGoldButton = 2001;     // in the top bar
constexpr int kAdventureGuide = 300;  // the overlays, in the root
constexpr int kSecondAdventureGuide = 320;
constexpr int kPartnerDoneGuide = 325;
constexpr int kPartnerGuide = 326;
constexpr int kShopGuide = 2000;
constexpr int kHomeGuide = 2001;
}  // namespace frame_tag

class CSceneMainBase : public CSceneBase, public VQUi::GuideHelper {
public:
    using CSceneBase::CSceneBase;

    int Enter(const EnterData& data) override;
    int Leave() override;
    int OnGameData(VQMSG::Frame frame) override;
    void OnBoxData(VQBox::CVQBox& box, VQBox::BoxCode code, const VQBox::BoxData& data) override;

    int OnRecvMoneyR(const VQMSG::MSG_MONEY_R& msg) override;
    int OnRecvGoldR(const VQMSG::MSG_GOLD_R& msg) override;
    int OnRecvExpR(const VQMSG::MSG_EXP_R& msg) override;
    int OnRecvPowerR(const VQMSG::MSG_POWER_R& msg) override;
    int OnRecvMeridiansUpdateR(const VQMSG::MSG_MERIDIANS_UPDATE_R& msg) override;
    int OnRecevGetVIPInfo(const VQMSG::MSG_S2C_VIP_INFO& msg) override;
    // Shows what the player has gained, but for the kinds of gain that belong to travel, fights and the arena.
    virtual int OnRecvGetDataR(const VQMSG::MSG_GET_DATA_R& gain);

    // --- The bars. All are null between `Leave` and `Enter`. ---

    engine::Node* FrameRoot() const { return frame_root_; }
    engine::Node* TopBar() const;
    engine::Node* BottomBar() const;
    engine::Menu* BottomMenu() const;
    bool IsTopVisible() const;
    bool IsBottomVisible() const;
    void SetTopVisible(bool visible);
    void SetBottomVisible(bool visible);
    void SetBottomTouchEnable(bool enabled);
    // Blocks the bottom bar for half a second, so that a double tap does not leave the screen just entered.
    void SetChangeSceneFinish();
    // The bottom button that leads to this screen. Disabled, it is drawn as the chosen one.
    void SetOneTouchEnable(ESTATUS status, bool enabled);
    void UpdateExpLv();
    void UpdatePower();
    void LvUpAnim();

    // --- Level gates ---

    static bool bCheckLevel(VQMSG::EMODOULE module);
    void LowLevelHint(VQMSG::EMODOULE module);
    // Whether the module is open. When it is not, the player is told.
    bool PassGate(VQMSG::EMODOULE module);

    // --- What the bars' buttons do ---

    void OnClickedBtnAddPower() { OfferPurchase(VQMSG::VipGoodsKind::kStamina); }
    void OnClickedBtnAddMoney() { OfferPurchase(VQMSG::VipGoodsKind::kSilver); }
    // Opens the recharge list, unless that is what is shown.
    void OnClickedBtnAddGold();
    void OnClickedBtnShop();
    void OnClickedBtnPVP();

    // --- The guide. The code is in scenes/guide/. ---

    // Each shows its overlay of the frame when the guide has come that far.
    void OfferShopGuide();
    void OfferHomeGuide();
    void ShowXSGuide();
    void OnClickedSkipGuide();
    void OnClickedBtnShouYe();
    void OnClickedBtnToJH();
    void OnClickedBtnToPartner();

protected:
    // The recruitment screen's way of revealing lucky cards.
    virtual void runRPEff(const VQMSG::MSG_GET_DATA_R&) {}

private:
    void InitTopBar();
    void InitBottomBar();
    void InitGuide();
    static void ResumeGuide();
    void RaiseWhileGuiding();
    void OnSetChangeSceneFinishEnd() { SetBottomTouchEnable(true); }
    void GoFromBottomBar(ESTATUS target, VQMSG::EMODOULE module, void (*enter)());
    void OnClickedBtnArena();
    void OfferPurchase(VQMSG::VipGoodsKind kind);
    bool IsRechargeList() const;

    bool IsOneOf(std::initializer_list<ESTATUS> screens) const;
    void ShowGainedCards(const VQMSG::MSG_GET_DATA_R& gain, RewardList& rewards);
    void ShowGainedAmounts(const VQMSG::MSG_GET_DATA_R& gain, RewardList& rewards);
    void ShowGainedItems(const VQMSG::GainStacks& items, RewardList& rewards);
    void ShowGainedBooks(const VQMSG::MSG_GET_DATA_R& gain, RewardList& rewards);
    void ShowRewards(const VQMSG::MSG_GET_DATA_R& gain, RewardList rewards);

    engine::Weak<engine::Node> frame_root_;
    engine::Weak<engine::ProgressTimer> experience_bar_;
};

}  // namespace VQScene

// Combining: three copies of a card melt into one card of the server's drawing. A strong combination also takes pills,
// and has better chances of more stars.
#pragma once

#include "data/card_tables.h"
#include "scenes/cards/develop/material_slots.h"
#include "scenes/cards/develop/scene_develop_base.h"

namespace VQScene {

class CSceneDevelopHC : public CSceneDevelopBase {
public:
    using CSceneDevelopBase::CSceneDevelopBase;

    int Enter(const EnterData& data) override;
    int OnGameData(VQMSG::Frame frame) override;
    void OnBoxData(VQBox::CVQBox& box, VQBox::BoxCode code, const VQBox::BoxData& data) override;
    int OnRecvItemUpdateR(const VQMSG::MSG_ITEM_UPDATE_R& msg) override;

private:
    static constexpr int kCopies = 3;
    using Kind = VQData::CombineRow::Kind;

    // Of the first material that is still held; null without one.
    const VQData::CardRow* MaterialRow() const;
    const VQData::CombineRow* Recipe(Kind kind) const;

    void OnClickedBtnSelCard(int slot);
    void SelectCards(std::span<const int> ids);
    void ReSet();
    void UpdateSelect();
    void UpdateItemNum();
    void ShowTips();

    void OnClickedBtnHC() { OfferCombination(Kind::kNormal); }
    void OnClickedBtnQLHC() { OfferCombination(Kind::kStrong); }
    void OfferCombination(Kind kind);
    // Names all that is short, and its OK leads to the offer of the first. False when nothing is.
    bool PopHCNotEnoughTips(int pills);
    void PopHCTips(const VQData::CombineRow& recipe);
    void SendCombination(VQMSG::CombineKind kind);
    int OnRecvMsgCardCombinR(const VQMSG::MSG_CARD_COMBIN_R& msg);

    MaterialSlots materials_{MaterialSlots::Kind::kCards, kCopies};
    // Those of the normal recipe, which the screen shows for both kinds.
    int silver_cost_ = 0;
    int energy_cost_ = 0;
};

}  // namespace VQScene

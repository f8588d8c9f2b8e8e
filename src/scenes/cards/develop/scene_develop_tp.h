// Break-through: a card takes in a copy of itself, which raises its level cap and its growth.
#pragma once

#include <set>

#include "scenes/cards/develop/scene_develop_base.h"

namespace VQData {
struct BreakThroughRow;
}

namespace VQScene {

class CSceneDevelopTP : public CSceneDevelopBase {
public:
    using CSceneDevelopBase::CSceneDevelopBase;

    int Enter(const EnterData& data) override;
    int OnGameData(VQMSG::Frame frame) override;
    void OnBoxData(VQBox::CVQBox& box, VQBox::BoxCode code, const VQBox::BoxData& data) override;

private:
    enum class Place { kCopy, kMainCard };

    // The price of the main card's next break-through; null when there is none.
    const VQData::BreakThroughRow* NextBreak() const;

    void OnClickedBtnMainCard();
    void OnClickedBtnSelCard();
    void OpenList(Place place, std::set<int> excluded);
    void SelectCard(int id, Place place);
    void CreateCard(int holder_tag, int id);
    void UpdateSelect();

    void OnClickedBtnTP();
    int OnMsgCardBreakR(const VQMSG::MSG_CARD_BREAK_R& msg);

    int main_card_ = 0;
    int copy_ = 0;
    Place choosing_ = Place::kMainCard;
};

}  // namespace VQScene

// The player's own hero: the card with its values, the four book slots, and the ways to training and the meridians.
#pragma once

#include "scenes/core/scene_main_base.h"
#include "ui/nodes/skill_item_node.h"

namespace VQScene {

class CSceneHero : public CSceneMainBase {
public:
    using CSceneMainBase::CSceneMainBase;

    int Enter(const EnterData& data) override;
    void OnBoxData(VQBox::CVQBox& box, VQBox::BoxCode code, const VQBox::BoxData& data) override;
    int OnRecvHeroBookAddR(const VQMSG::MSG_HERO_BOOK_ADD_R& msg) override;
    int OnRecvHeroBookDelR(const VQMSG::MSG_HERO_BOOK_DEL_R& msg) override;

private:
    void ShowHero();
    void InitBookSlots();
    void EquitBook(int slot, int book_id);

    void OnClickedBack() const;
    void OnClickedXiuLian();
    void OnClickedSkillItem(int slot, bool show_auto = false);
    void Wear(int book_id) const;
    void TakeOff() const;

    void StartGuide();
    void OfferGuides();
    void OfferGuideEnd();
    void SkipHeroGuide();

    engine::Weak<engine::Node> root_;
    std::array<engine::Weak<CSkillItemNode>, VQMSG::kHeroBookSlots> slots_;
    std::optional<int> selected_slot_;
    int return_to_ = enter::Hero::kFromHub;
};

}  // namespace VQScene

// What the screens that spend inner energy on making something stronger have in common.
#pragma once

#include "data/growth.h"
#include "scenes/core/scene_main_base.h"

namespace VQScene {

class GrowthScreen : public CSceneMainBase {
public:
    using CSceneMainBase::CSceneMainBase;

    void OnBoxData(VQBox::CVQBox& box, VQBox::BoxCode code, const VQBox::BoxData& data) override;
    int OnRecvItemUpdateR(const VQMSG::MSG_ITEM_UPDATE_R& msg) override;

protected:
    static constexpr int kUsualEnergyTag = 400;

    // Adds the screen's own layout, one of whose labels follows the player's inner energy.
    void AddContent(std::string_view layout, int energy_tag = kUsualEnergyTag);
    engine::Node* Content() const { return content_; }
    engine::Node* ContentMenu() const;

    // For the screens that feed: labels 405 to 407.
    void ShowFeed(const VQData::Feed& feed);
    // When the player cannot, a box tells them so and offers what they lack.
    bool CanAfford(int silver, int inner_energy);
    // Plays a sheet of data/scene/images/skills in the middle of the screen.
    static void Proclaim(std::string_view sheet, engine::Node* parent);

private:
    void UpdateZQ();

    engine::Weak<engine::Node> content_;
    int energy_tag_ = kUsualEnergyTag;
};

}  // namespace VQScene

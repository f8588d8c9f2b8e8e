// Training: a card eats up to six others. The screen previews the level, attack and skills that it will reach; once the
// server agrees, the bar runs up to that level and the gains float over the card.
#pragma once

#include "scenes/cards/develop/experience_bar.h"
#include "scenes/cards/develop/material_slots.h"
#include "scenes/cards/develop/scene_develop_base.h"

namespace VQBack {
struct OwnedCard;
}

namespace VQScene {

class CSceneDevelopXL : public CSceneDevelopBase {
public:
    using CSceneDevelopBase::CSceneDevelopBase;

    int Enter(const EnterData& data) override;
    int Update() override;
    int OnGameData(VQMSG::Frame frame) override;
    void OnBoxData(VQBox::CVQBox& box, VQBox::BoxCode code, const VQBox::BoxData& data) override;

protected:
    struct Strength {
        int attack = 0;
        int hp = 0;
    };

    // --- What the hero's training does differently ---

    // The id of the one who is trained on entering; 0 for nobody.
    virtual int FirstMainCard(const EnterData& data) const { return data.Get<enter::Card>().id; }
    virtual void OnClickedBtnXL();
    // Fills the big card and returns what it shows.
    virtual Strength UpdateMainCard(CMainCardNode& node);
    virtual VQData::Progress CurrentProgress() const;
    virtual int GetExpNextLevel(int level) const;
    virtual int LevelCap() const;
    virtual int AttackAt(int level) const;

    bool IsLevelMax(int level) const { return HasMainCard() && level >= LevelCap(); }
    // Sends the materials, unless the player cannot pay for them.
    template <class Request>
    void RequestFeed(Request request) {
        if (!CanAfford(feed_.silver, feed_.inner_energy)) return;
        materials_.WriteTo(request.materials);
        SendData(request);
    }
    void OnSuccess() { RunPb(); }

private:
    enum class Choosing { kMaterials, kMainCard };

    // Null in the hero's training.
    const VQBack::OwnedCard* MainCard() const;
    bool IsHero() const { return main_card_ == GetUserInfo().id; }
    bool HasMainCard() const { return IsHero() || MainCard(); }
    void CreateMainCard(int id);

    void OnClickedBtnMainCard();
    void OnClickedBtnSelCard(int slot);
    void SelectCards(std::span<const int> ids);
    int GetSeleCardNum() const { return materials_.HeldCount(); }
    void ReSet();
    void ReSetViceCard();

    // The preview.
    void UpdateSelect();
    VQData::Progress LevelTo(int exp) const;
    float PercentOf(VQData::Progress progress) const;
    void UpdateLv(VQData::Progress progress);
    void UpdateAttack(int level);
    void UpdateSkill(int level);

    // The run of the bar.
    int OnMsgCardFactorR(const VQMSG::MSG_CARD_FACTOR_R& msg);
    void RunPb();
    void UpdatePb();
    void OnPbRunEnd();
    void FloatGains(Strength before);
    void CloseGainTexts();

    void OfferGuide(int overlay, int task, const engine::Handler& on_target);
    void OfferMaterialGuide();
    void OnGuideTrain();

    int main_card_ = 0;  // The hero counts as the card whose id is the player's.
    Strength shown_;
    MaterialSlots materials_{MaterialSlots::Kind::kCards, std::tuple_size_v<VQMSG::Materials>};
    Choosing choosing_ = Choosing::kMaterials;

    VQData::Feed feed_;
    VQData::Progress start_;
    VQData::Progress target_;
    std::array<std::string, VQMSG::kCardSkillSlots> unlocked_;  // The names of the skills that the feed unlocks.

    ExperienceBar bar_;
    std::optional<int> running_level_;  // The level that the bar fills, while it runs.
};

}  // namespace VQScene

// Everything about one card: its picture and story, its books, and the fates that it shares with other cards.
// It reports `BoxCode::kClosed`, then closes.
#pragma once

#include "net/records.h"
#include "ui/boxes/box.h"
#include "ui/nodes/main_card_node.h"

namespace VQScene {

class CSceneEdit_CardShow : public VQBox::CVQBox, public VQBox::CVQBoxDelegate {
public:
    static CSceneEdit_CardShow* Create() { return Make<CSceneEdit_CardShow>(); }

    // An owned card, or a row of the card table. An unknown id leaves the box empty.
    void SetByBackCard(int card_id);
    void SetByDataCard(int template_id);

    CMainCardNode* GetCardNode() const { return card_; }
    void SetImage(int picture) { card_->SetImage(picture); }
    void SetName(std::string_view name) { card_->SetName(name); }
    void SetCardStar(int star) { card_->SetCardStar(star); }
    void SetAttack(int attack) { card_->SetAttack(attack); }
    void SetHp(int hp) { card_->SetHp(hp); }
    void SetLv(int level) { card_->SetLv(level); }
    void SetExp(int exp) { card_->SetExp(exp); }
    void SetLeader(int leadership) { card_->SetLeader(leadership); }
    void SetWeapon(int sect) { card_->SetWeapon(sect); }

private:
    using SkillLevels = std::array<VQMSG::I32, VQMSG::kCardSkillSlots>;

    bool initLayer() override;
    void initPriority() override;
    void OnClickExit() { ReportAndClose(VQBox::BoxCode::kClosed); }

    void ShowTexts(const VQData::CardRow& row, const SkillLevels& levels);
    void InitBook(const VQData::CardRow& row, const SkillLevels& levels);
    void ShowRelation(const VQData::CardRow& row);
    void ShowGuide(int overlay);

    engine::Ref<CMainCardNode> card_;
    // By book. They leave the layout's root for their views.
    std::array<engine::Weak<engine::Label>, VQMSG::kCardSkillSlots> book_texts_;
};

}  // namespace VQScene

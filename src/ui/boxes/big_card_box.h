// What the boxes that show one big card have in common: the card, and the setters that fill it piece by piece.
#pragma once

#include "ui/boxes/box.h"
#include "ui/nodes/main_card_node.h"

namespace VQBox {

class BigCardBox : public CVQBox {
public:
    VQScene::CMainCardNode* GetCardNode() const { return card_; }
    void SetImage(int picture) { card_->SetImage(picture); }
    void SetName(std::string_view name) { card_->SetName(name); }
    void SetName(int template_id) { card_->SetName(template_id); }
    void SetCardStar(int star) { card_->SetCardStar(star); }
    void SetAttack(int attack) { card_->SetAttack(attack); }
    void SetHp(int hp) { card_->SetHp(hp); }
    void SetLv(int level) { card_->SetLv(level); }
    void SetExp(int exp) { card_->SetExp(exp); }
    void SetLeader(int leadership) { card_->SetLeader(leadership); }
    void SetWeapon(int sect) { card_->SetWeapon(sect); }

protected:
    // The box takes the layout's size, and the card goes into the layout's node 600.
    bool LoadLayoutWithCard(std::string_view layout);

private:
    engine::Ref<VQScene::CMainCardNode> card_;
};

}  // namespace VQBox

// The big card, 560 by 700.
#pragma once

#include "ui/nodes/card_node.h"

namespace VQScene {

class CMainCardNode : public CardNode {
public:
    static CMainCardNode* create() { return engine::make<CMainCardNode>(); }
    CMainCardNode();

    void SetImage(int picture) override { SetCardImage_L(GetNode(), kPictureTag, picture); }
    // A name is written out, or is the painted name of a card of the table. Each takes the other's place.
    void SetName(std::string_view name) override;
    void SetName(int card_id);
    void SetAttack(int attack) override;
    void SetHp(int hp) override;
    void SetLv(int level) override;
    void SetLeader(int leadership) override;

protected:
    void ShowNameOf(const VQData::CardRow& row) override;
};

}  // namespace VQScene

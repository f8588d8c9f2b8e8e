// The small card, 138 by 176, that fights in battles and stands in lists. Its layout turns and scales about its centre.
#pragma once

#include <map>

#include "ui/nodes/card_node.h"

namespace VQScene {

// The fighter that a card draws. It chooses the digits' colours, as frame names such as `kPlainDigits`.
class BattleCardMember : public virtual engine::Tracked {
public:
    static constexpr std::string_view kPlainDigits = "cardsB-%d.png";

    virtual std::string_view GetHPNumIMGName() const = 0;
    virtual std::string_view GetAPNumIMGName(int attack) const = 0;
};

class CBattleCardNode : public CardNode {
public:
    static CBattleCardNode* create() { return engine::make<CBattleCardNode>(); }
    CBattleCardNode();

    BattleCardMember* GetMember() const { return member_; }
    void SetMember(BattleCardMember* member) { member_ = member; }

    void SetImage(int picture) override { SetCardImage_S(GetNode(), kPictureTag, picture); }
    void SetAttack(int attack) override;
    void SetHp(int hp) override;
    void SetLv(int level) override;
    void SetLeader(int leadership) override;

    // Shows the buff's animation, after `delay` seconds, in place of an earlier one of the same buff.
    void AddBuff(int buff_id, float delay = 0);
    void RemoveBuff(int buff_id);
    // A round has passed: buffs that have run out go.
    void UpdateBuff();

    // Whatever is added is centred on the card.
    using CardNode::addChild;
    void addChild(engine::Node* child, int z_order, int tag) override;

private:
    struct Buff {
        engine::Weak<engine::Node> picture;
        int rounds_left;
    };

    void LineUpBadges();

    engine::Weak<BattleCardMember> member_;
    std::map<int, Buff> buffs_;
};

}  // namespace VQScene

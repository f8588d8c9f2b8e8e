// What the big card and the battle card share: their layouts' tags, and being filled from a card or the hero.
// A card node's origin is its bottom-left corner.
#pragma once

#include "ui/nodes/node_base.h"

namespace VQData {
struct CardRow;
}

namespace VQScene {

class CardNode : public CNodeBase {
public:
    virtual void SetImage(int picture) = 0;
    virtual void SetName(std::string_view name);
    void SetCardStar(int stars);
    void SetWeapon(int sect);
    virtual void SetAttack(int attack) = 0;
    virtual void SetHp(int hp) = 0;
    virtual void SetLv(int level) = 0;
    virtual void SetLeader(int leadership) = 0;
    // No card shows its experience.
    void SetExp(int) {}

    // A card that the player owns, and one of the table. The id becomes the node's user data.
    // For an unknown id they change nothing and return false.
    bool SetByBackCard(int owned_id);
    bool SetByDataCard(int card_id);
    void SetByHeroCard();

protected:
    static constexpr int kPictureTag = 600;
    static constexpr int kHpTag = 700;
    static constexpr int kAttackTag = 701;
    static constexpr int kLeadershipTag = 702;
    static constexpr int kLevelTag = 703;

    virtual void ShowNameOf(const VQData::CardRow& row);
    void ShowNameLabels(bool visible);

private:
    void ShowRow(const VQData::CardRow& row);
};

}  // namespace VQScene

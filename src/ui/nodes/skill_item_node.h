// One of the hero's book slots: a button with the book's picture and quality frame, and a name under it.
// It is 140 by 150, and its origin is its bottom-left corner.
#pragma once

#include "ui/nodes/node_base.h"

namespace VQScene {

class CSkillItemNode : public CNodeBase {
public:
    static CSkillItemNode* Create(engine::Handler on_pressed);
    virtual void Init(engine::Handler on_pressed);

    // The book's name, and the name of the meridian that opens the slot.
    void SetSkillName(std::string_view name);
    void SetMeridianName(std::string_view name);
    void SetSkillNameVisible(bool visible);
    void SetMeridianNameVisible(bool visible);

    // The add mark covers the picture. `SetImage` shows it for a book and hides it otherwise, so set it afterwards.
    void SetImage(int book_id);
    void VisibleAddWG(bool visible);
    void SetSkillStar(int stars);

    void SetClickEnable(bool enabled);
    void SetMenuItemUserData(int data);
    int GetMenuItemUserData() const;

private:
    engine::Node* Menu() const;
};

}  // namespace VQScene

/*
 * Shows the picture, texts and books of one owned card, whose id comes with the entry data.
 * Everything is built once in Enter. Pressing the details or a book opens a box over the scene,
 * which looks the card up again by its id.
 */
#include "scenes/cards/team/scene_card_show.h"

#include "scenes/cards/badge.h"
#include "scenes/cards/team/card_detail_box.h"
#include "state/back_card.h"
#include "ui/boxes/book_info_box.h"

namespace VQScene {

using engine::Node;

namespace {

namespace tag {
constexpr int kMenu = 100;
constexpr int kName = 400;
constexpr int kStory = 401;
constexpr int kCard = 600;
constexpr int kFirstBookHolder = 601;

// The menu.
constexpr int kBack = 1000;
constexpr int kDetails = 1001;
constexpr int kFirstBook = 1002;
}  // namespace tag

}  // namespace

int CSceneCardShow::Enter(const EnterData& data) {
    CSceneMainBase::Enter(data);
    Node* root = AddLayout("lifeCardLayer");
    Node* menu = Child(root, tag::kMenu);
    // Set up before the card is looked up, so even an unknown id leaves a way back.
    InitMenuItemEx(menu, tag::kBack, PopScene);

    const int card_id = data.Get<enter::Card>().id;
    const VQBack::OwnedCard* card = GetBackCard().GetData(card_id);
    if (!card) return 1;

    SetLabelString(root, tag::kName, card->row.name);
    SetLabelString(root, tag::kStory, card->row.description);
    CMainCardNode* picture = CMainCardNode::create();
    picture->SetByBackCard(card_id);
    if (Node* holder = Child(root, tag::kCard)) holder->addChild(picture);
    // The id is captured, not the pointer to the card, which may no longer be valid when the item
    // is pressed.
    InitMenuItemEx(menu, tag::kDetails, [this, card_id] {
        if (auto* details = VQBox::Open(CSceneEdit_CardShow::Create(), ManagerLayer())) details->SetByBackCard(card_id);
    });

    for (int slot = 0; slot < VQMSG::kCardSkillSlots; ++slot) {
        Node* holder = Child(root, tag::kFirstBookHolder + slot);
        Node* book = GetLYOINode("cardEditMoveItemLayer");
        // A slot for which ShowSkill returns false gets neither a picture nor a handler. The
        // others keep their slot's own place and menu item, so gaps are not closed.
        if (!holder || !badge::ShowSkill(book, *card, slot)) continue;
        holder->addChild(book);
        InitMenuItemEx(menu, tag::kFirstBook + slot, [this, card_id, slot] {
            VQBox::Open(VQBox::CVQBoxCardBookInfo::Create(card_id, slot, /*show_change=*/false), ManagerLayer(), this);
        });
    }
    return 1;
}

}  // namespace VQScene

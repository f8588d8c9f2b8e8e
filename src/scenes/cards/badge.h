// A badge is the small framed picture of a card or a book with its stars, as the line-up and the backpack show it.
// Its layout has the picture's holder 600, the stars from 200 and the quality frames from 300.
#pragma once

namespace engine {
class Node;
}
namespace VQBack {
struct OwnedCard;
}
namespace VQData {
struct BookRow;
}

namespace VQScene::badge {

// No picture below 1, and neither stars nor frame for the star 0.
void ShowHead(engine::Node* badge, int picture, int star);
// The picture comes out as large as a head.
void ShowBook(engine::Node* badge, const VQData::BookRow& book);
// The book of one of a card's skill slots. Until the card unlocks it, it is grey and label 400 names the level.
// False, with nothing done, when the slot has no book.
bool ShowSkill(engine::Node* badge, const VQBack::OwnedCard& card, int slot);

}  // namespace VQScene::badge

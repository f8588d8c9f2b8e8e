/*
 * Loads a box's layout and creates its card node; the setters use that node unchecked, so loading
 * has to succeed first.
 */
#include "ui/boxes/big_card_box.h"

namespace VQBox {
namespace {

namespace tag {
constexpr int kCard = 600;
}  // namespace tag

}  // namespace

bool BigCardBox::LoadLayoutWithCard(std::string_view layout) {
    if (!LoadLayout(layout)) return false;
    setContentSize(Root()->contentSize());
    card_ = VQScene::CMainCardNode::create();
    if (engine::Node* holder = Child(Root(), tag::kCard)) holder->addChild(card_);
    return true;
}

}  // namespace VQBox

#include "scenes/cards/badge.h"

#include "core/text_id.h"
#include "data/book_tables.h"
#include "data/data_manager.h"
#include "state/back_card.h"
#include "ui/ui_helper.h"

namespace VQScene::badge {

using engine::Node;
using VQUi::CUiHelper;

namespace {

namespace tag {
constexpr int kFirstStar = 200;
constexpr int kLastStar = 205;
constexpr int kFirstFrame = 300;
constexpr int kLastFrame = 305;
constexpr int kLockText = 400;
constexpr int kPicture = 600;
}  // namespace tag

constexpr float kBookScale = 0.66f;

void ShowStar(Node* badge, int star) {
    CUiHelper::SetStar(badge, tag::kFirstStar, tag::kLastStar, star);
    CUiHelper::SetColor(badge, tag::kFirstFrame, tag::kLastFrame, star);
}

}  // namespace

void ShowHead(Node* badge, int picture, int star) {
    if (picture > 0) {
        CUiHelper::SetCardIcon_L(badge, tag::kPicture, picture);
    } else {
        CUiHelper::SetSprite(badge, tag::kPicture, nullptr);
    }
    ShowStar(badge, star);
}

void ShowBook(Node* badge, const VQData::BookRow& book) {
    if (Node* picture = CUiHelper::SetBookImage_S(badge, tag::kPicture, book.id)) picture->setScale(kBookScale);
    ShowStar(badge, book.quality);
}

bool ShowSkill(Node* badge, const VQBack::OwnedCard& card, int slot) {
    const VQData::CardRow::Skill& skill = card.row.skills[slot];
    const VQData::BookRow* book = CVQPublic::GetData().books->GetData(skill.book_id);
    if (!book) return false;

    const bool locked = card.level < skill.unlock_level;
    ShowBook(badge, *book);
    CUiHelper::SetNodeGray(CUiHelper::Child(badge, tag::kPicture), locked);
    CUiHelper::VisableNode(badge, tag::kLockText, locked);
    CUiHelper::SetLabelString(badge, tag::kLockText, CVQPublic::GetLString(Text::kOpensAtLevel, skill.unlock_level));
    return true;
}

}  // namespace VQScene::badge

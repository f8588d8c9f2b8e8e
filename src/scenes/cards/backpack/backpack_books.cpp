#include "scenes/cards/backpack/backpack_books.h"

#include "state/back_book.h"
#include "state/sort_filter.h"
#include "ui/boxes/book_info_box.h"

namespace VQScene {

using namespace VQMSG;
using VQBack::BookFilter;

namespace {

namespace tag {
constexpr int kButton = 100;
constexpr int kWornMark = 202;
constexpr int kFirstStar = 210;
constexpr int kLastStar = 214;
constexpr int kFirstFrame = 300;
constexpr int kLastFrame = 304;
constexpr int kName = 400;
constexpr int kLevel = 401;
constexpr int kSummary = 402;
constexpr int kPicture = 600;
}  // namespace tag

}  // namespace

int CSceneBackpackWg::Enter(const EnterData& data) {
    CSceneBackpackBase::Enter(data);
    InitFilterButton([this] { VQBox::Open(VQBox::CVQBoxSelStar::Create(star_bits_), Root(), this); });
    SetList(BookFilter::GetCardByFilter(GetBackBook(), {}, kSortDefault));
    return 1;
}

bool CSceneBackpackWg::FillRow(engine::Node* row, int book_id) {
    const VQBack::OwnedBook* book = GetBackBook().GetData(book_id);
    if (!book) return false;
    InitButtonEx(row, tag::kButton, [this, book_id] { ShowInfo(book_id); });
    SetLabelString(row, tag::kName, book->row->name);
    SetLabelNumber(row, tag::kLevel, book->level);
    SetLabelString(row, tag::kSummary, book->row->summary);
    SetStar(row, tag::kFirstStar, tag::kLastStar, book->row->quality);
    SetColor(row, tag::kFirstFrame, tag::kLastFrame, book->row->quality);
    SetBookImage_S(row, tag::kPicture, book->template_id);
    VisableNode(row, tag::kWornMark, std::ranges::count(GetUserInfo().hero_books, book_id) > 0);
    return true;
}

void CSceneBackpackWg::ShowInfo(int book_id) {
    auto* box = VQBox::CVQBoxBookInfo::Create(book_id, /*can_use=*/false, /*can_change=*/false, /*can_upgrade=*/true);
    VQBox::Open(box, ManagerLayer(), this);
}

void CSceneBackpackWg::OnBoxData(VQBox::CVQBox& box, VQBox::BoxCode code, const VQBox::BoxData& data) {
    if (const auto* filter = dynamic_cast<VQBox::CVQBoxSelStar*>(&box)) {
        star_bits_ = filter->GetSelectRes();
        SetList(BookFilter::GetCardByStar(GetBackBook(), filter->GetSelectResV(), {}, kSortDefault));
    }
    // Behind the gate, the frame opens the upgrade screen.
    if (code == VQBox::BoxCode::kUpgradeBook && !PassGate(kModuleTraining)) return;
    CSceneMainBase::OnBoxData(box, code, data);
}

void CSceneBackpackWg::SortIn(int book_id) {
    if (GetBackBook().GetData(book_id)) InsertRow(book_id, VQBack::CBackBookSort(GetBackBook(), kSortDefault));
}

int CSceneBackpackWg::OnRecvBookAddR(const MSG_BOOK_ADD_R& msg) {
    CSceneMainBase::OnRecvBookAddR(msg);
    for (const _BOOK& book : msg.list) SortIn(book.id);
    return 1;
}

int CSceneBackpackWg::OnRecvBookDelR(const MSG_BOOK_DEL_R& msg) {
    RemoveRow(msg.id);
    return CSceneMainBase::OnRecvBookDelR(msg);
}

int CSceneBackpackWg::OnRecvBookUpdateR(const MSG_BOOK_UPDATE_R& msg) {
    CSceneMainBase::OnRecvBookUpdateR(msg);
    RemoveRow(msg.book.id, /*animated=*/false);
    SortIn(msg.book.id);
    return 1;
}

}  // namespace VQScene

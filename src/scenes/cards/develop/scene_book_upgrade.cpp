/*
 * Runs the screen that feeds books to another book. The base class does the choosing, the preview
 * and the checks; it asks the subclass through GetSubject what is being upgraded and has it send
 * the request through SendUpgrade. Pressing a slot opens a selection box, whose answer goes into
 * the slots and refreshes the preview. The server's reply arrives in the subclass's OnGameData and
 * ends in OnResult, which empties the slots on success. The subject is looked up again at each
 * use, so every user has to cope with its being gone.
 */
#include "scenes/cards/develop/scene_book_upgrade.h"

#include "data/data_manager.h"
#include "state/back_book.h"
#include "state/back_card.h"
#include "ui/boxes/sel_book_box.h"

namespace VQScene {

using namespace VQMSG;
using VQBox::BoxCode;
using VQBox::CVQBoxSelBook;

namespace {

namespace tag {
constexpr int kMenu = 100;
constexpr int kCapMark = 200;
constexpr int kFirstQuality = 300;
constexpr int kLastQuality = 305;
constexpr int kLevel = 401;
constexpr int kNextLevel = 402;
constexpr int kIntensity = 403;
constexpr int kNextIntensity = 404;
constexpr int kName = 408;
constexpr int kDescription = 409;
constexpr int kLimit = 410;
constexpr int kPicture = 600;
constexpr int kHeader = 620;
// The menu, and the header's.
constexpr int kUpgrade = 1000;
constexpr int kFirstSlot = 1001;
constexpr int kBack = 1007;
}  // namespace tag

}  // namespace

int CSceneBookUpGrade::Enter(const EnterData& data) {
    GrowthScreen::Enter(data);
    AddContent("skillupgradeLayer2");
    InitMenuItemEx(ContentMenu(), tag::kUpgrade, [this] { OnClickedBtnUpGrade(); });
    InitMenuItemEx(Child(Content(), {tag::kHeader, tag::kMenu}), tag::kBack, PopScene);
    materials_.Attach(Content(), ContentMenu(), tag::kFirstSlot, [this](int slot) { OnClickedBtnSelCard(slot); });
    // Draws what does not depend on the materials; levels and intensities are left to
    // UpdateSelect.
    ShowSubject();
    UpdateSelect();
    return 1;
}

void CSceneBookUpGrade::ShowSubject() {
    const std::optional<Subject> book = GetSubject();
    if (!book) return;
    SetBookImage_S(Content(), tag::kPicture, book->row.picture);
    SetColor(Content(), tag::kFirstQuality, tag::kLastQuality, book->row.quality);
    SetLabelString(Content(), tag::kName, book->row.name);
    SetLabelNumber(Content(), tag::kLimit, book->row.max_level);
}

// --- Choosing ---

void CSceneBookUpGrade::ShowSelBooksBox(int slot, int excluded_book) {
    auto [preselected, excluded, max_number] = materials_.Press(slot);
    // Keeps a book from being fed to itself. For a card's skill this is the default 0, the id of
    // an empty slot.
    excluded.insert(excluded_book);
    auto* list = CVQBoxSelBook::Create(preselected, std::move(excluded), max_number, /*only_upgradable=*/false,
                                       /*show_auto=*/true);
    VQBox::Open(list, ManagerLayer(), this);
}

void CSceneBookUpGrade::OnBoxData(VQBox::CVQBox& box, BoxCode code, const VQBox::BoxData& data) {
    if (code == BoxCode::kSelected) {
        SelectBooks(data.Ids());
    } else if (const auto* list = dynamic_cast<CVQBoxSelBook*>(&box); list && code == BoxCode::kAutoSelect) {
        // The automatic choice is sized by the free slots and then takes the same way as one made
        // by hand.
        SelectBooks(list->SelCards(materials_.FreeCount()));
    }
    GrowthScreen::OnBoxData(box, code, data);
}

void CSceneBookUpGrade::SelectBooks(std::span<const int> ids) {
    materials_.Place(ids);
    UpdateSelect();
}

// --- The preview ---

void CSceneBookUpGrade::UpdateSelect() {
    const VQData::Feed feed = materials_.Worth();
    const int level = CurrLevel();
    // Without experience to add, the target is the current level and the preview shows no gain.
    const int target = feed.exp < 1 ? level : LevelTo(feed.exp);
    ShowFeed(feed);
    UpdateLv(level, target);
    UpdateIntensity(level, target);
    // This tests the book's own limit; the owner's level is tested on the click.
    EnableMenuItem(ContentMenu(), tag::kUpgrade, materials_.IsAnyChosen() && !IsLevelMax(level));
}

int CSceneBookUpGrade::CurrLevel() const {
    const std::optional<Subject> book = GetSubject();
    return book ? book->progress.level : 0;
}

int CSceneBookUpGrade::LevelTo(int exp) const {
    const std::optional<Subject> book = GetSubject();
    // The climb starts from the subject's copy of the progress, so previewing leaves the owned
    // book as it is.
    return book ? ClimbBook(GetData(), book->progress, book->row, exp).level : 0;
}

bool CSceneBookUpGrade::IsLevelMax(int level) const {
    const std::optional<Subject> book = GetSubject();
    return book && level >= book->row.max_level;
}

void CSceneBookUpGrade::UpdateLv(int level, int target) {
    SetLabelNumber(Content(), tag::kLevel, level);
    SetLabelNumber(Content(), tag::kNextLevel, target);
    VisableNode(Content(), tag::kCapMark, IsLevelMax(level));
}

void CSceneBookUpGrade::UpdateIntensity(int level, int target) {
    const std::optional<Subject> book = GetSubject();
    const int64_t tenths = book ? book->row.intensity : 0;
    // The row's intensity counts tenths per level. With 25, level 3 gives 75 / 10 = 7, while
    // dividing first would give 2 * 3 = 6. The 64-bit factor also widens the product.
    SetLabelNumber(Content(), tag::kIntensity, level * tenths / 10);
    SetLabelNumber(Content(), tag::kNextIntensity, target * tenths / 10);
    SetLabelString(Content(), tag::kDescription, book ? GetBookDesc(book->row.id, target) : "");
}

// --- Upgrading ---

void CSceneBookUpGrade::OnClickedBtnUpGrade() {
    const std::optional<Subject> book = GetSubject();
    const VQData::Feed feed = materials_.Worth();
    // Counts the books still held, not the filled slots, since some may have gone after the button
    // was enabled. The cost is tested last, once there is something to pay for.
    if (!book || GetSeleBookNum() == 0 || !CanAfford(feed.silver, feed.inner_energy)) return;
    // A book at 12 whose owner is at 12 gets the message, and nothing is sent. The owner is the
    // hero for a book of the backpack, and the card for a skill.
    if (book->progress.level >= book->owner_level) {
        MessageBox(Text::kBookAtOwnerLevel, Message::kClose, static_cast<int>(Text::kBookAtOwnerLevel));
        return;
    }
    Materials materials;
    // There are as many slots as elements in the message, so each element is written, with 0 for
    // an empty slot. The slots stay filled until the reply.
    materials_.WriteTo(materials);
    SendUpgrade(materials);
}

int CSceneBookUpGrade::OnResult(int result) {
    // After a failure the materials stay in their slots.
    if (result != kSuccess) return 1;
    BookLvUpAnim();
    OnSuccess();
    return 1;
}

void CSceneBookUpGrade::OnSuccess() {
    materials_.Clear();
    UpdateSelect();
}

// --- A book of the backpack ---

int CSceneBackBookUpGrade::Enter(const EnterData& data) {
    // Set before the base's Enter, which already calls GetSubject to draw the book.
    book_id_ = data.Get<enter::Book>().id;
    return CSceneBookUpGrade::Enter(data);
}

std::optional<CSceneBookUpGrade::Subject> CSceneBackBookUpGrade::GetSubject() const {
    const VQBack::OwnedBook* book = GetBackBook().GetData(book_id_);
    if (!book) return std::nullopt;
    return Subject{*book->row, {book->level, book->exp}, GetUserInfo().hero_level};
}

void CSceneBackBookUpGrade::OnClickedBtnSelCard(int slot) {
    if (GetSubject()) {
        ShowSelBooksBox(slot, book_id_);
    } else {
        MessageBox(Text::kChooseMainFirst);
    }
}

void CSceneBackBookUpGrade::SendUpgrade(const Materials& materials) {
    SendData(MSG_BOOK_FACTOR{.book_id = book_id_, .materials = materials});
}

int CSceneBackBookUpGrade::OnGameData(Frame frame) {
    // Takes the reply to its own request; other frames go on to the base.
    if (frame.Id() == MsgId::kBookFactorR) return frame.PassTo(this, &CSceneBackBookUpGrade::OnMsgBookFactorR);
    return CSceneBookUpGrade::OnGameData(frame);
}

// --- A skill of a card ---

int CSceneCardBookUpGrade::Enter(const EnterData& data) {
    // Needed by GetSubject during the base's Enter, so it is read first.
    skill_ = data.Get<enter::CardBook>();
    return CSceneBookUpGrade::Enter(data);
}

std::optional<CSceneBookUpGrade::Subject> CSceneCardBookUpGrade::GetSubject() const {
    const auto [card_id, slot] = skill_;
    const VQBack::OwnedCard* card = GetBackCard().GetData(card_id);
    // The slot indexes the card's arrays below, so both of its ends are tested before that.
    if (!card || slot < 0 || slot >= kCardSkillSlots) return std::nullopt;
    const VQData::BookRow* row = GetData().books->GetData(card->row.skills[slot].book_id);
    if (!row) return std::nullopt;
    // The row comes from the book table, while level and experience are the card's own, kept under
    // the same slot. The backpack's books play no part.
    return Subject{*row, {card->skill_levels[slot], card->skill_exps[slot]}, card->level};
}

void CSceneCardBookUpGrade::SendUpgrade(const Materials& materials) {
    // The skill is named by card and slot, not by the id of its book.
    SendData(MSG_CARD_BOOK_FACTOR{.card_id = skill_.card_id, .slot = skill_.slot, .materials = materials});
}

int CSceneCardBookUpGrade::OnGameData(Frame frame) {
    if (frame.Id() == MsgId::kCardBookFactorR) return frame.PassTo(this, &CSceneCardBookUpGrade::OnMsgCardBookFactorR);
    return CSceneBookUpGrade::OnGameData(frame);
}

}  // namespace VQScene

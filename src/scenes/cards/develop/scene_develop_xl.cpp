/*
 * Trains one card with others and plays the result. Boxes answer into OnBoxData, which fills
 * main_card_ or materials_ as choosing_ says; UpdateSelect then works out feed_, start_ and
 * target_ and draws the preview. When the server accepts the feed, RunPb sets the bar back to
 * start_ and the calls of Update move it on to target_, after which the card is drawn again and
 * the gains float. While running_level_ holds a value, the buttons neither open a list nor send
 * another feed.
 */
#include "scenes/cards/develop/scene_develop_xl.h"

#include "data/book_tables.h"
#include "data/data_manager.h"
#include "data/formula.h"
#include "data/level_tables.h"
#include "data/saturate.h"
#include "state/back_card.h"
#include "ui/boxes/sel_card_box.h"
#include "ui/boxes/text_boxes.h"
#include "ui/nodes/main_card_node.h"

namespace VQScene {

using namespace VQMSG;
using VQBack::OwnedCard;
using VQBox::BoxCode;
using VQBox::CVQBoxCardUpgradeTxt;
using VQBox::CVQBoxSelCard;
using VQData::Progress;
namespace act = engine::act;

namespace {

namespace tag {
constexpr int kAttackText = 1;
constexpr int kHpText = 2;
constexpr int kFirstSkillText = 3;
// Shared by the texts of all skill slots after the first.
constexpr int kLaterSkillText = 5;
constexpr int kCapMark = 200;
constexpr int kBackBar = 201;
constexpr int kFrontBar = 202;
constexpr int kIntroduction = 210;  // Covers the figures.
constexpr int kDoneGuide = 344;
constexpr int kLevel = 401;
constexpr int kAttack = 402;
constexpr int kNextAttack = 403;
constexpr int kUnlocked = 404;
constexpr int kExperience = 408;
constexpr int kCard = 600;
constexpr int kMainCardGuide = 2000;
constexpr int kMaterialGuide = 2001;
constexpr int kTrainGuide = 2002;
// The menu.
constexpr int kTrain = 1000;
constexpr int kMainCard = 1001;
constexpr int kFirstSlot = 1002;
}  // namespace tag

// At this step a whole level takes 20 updates.
constexpr float kPercentPerUpdate = 5;
constexpr float kSecondsBetweenGains = 0.3f;
constexpr int kGainTextZOrder = 1;
constexpr engine::Point kAboveProclamation{0, 90};

}  // namespace

int CSceneDevelopXL::Enter(const EnterData& data) {
    CSceneDevelopBase::Enter(data);
    AddContent("upgradeLayer1");
    EnableXL(false);
    // A run left over from an earlier visit must not go on in the new content.
    running_level_.reset();

    InitMenuItemEx(ContentMenu(), tag::kTrain, [this] { OnClickedBtnXL(); });
    InitMenuItemEx(ContentMenu(), tag::kMainCard, [this] { OnClickedBtnMainCard(); });
    materials_.Attach(Content(), ContentMenu(), tag::kFirstSlot, [this](int slot) { OnClickedBtnSelCard(slot); });
    // The bar and the slots are attached before the first UpdateSelect, which works on both.
    bar_.Attach(InitProgressBar(InitSprite(Content(), tag::kFrontBar)),
                InitProgressBar(InitSprite(Content(), tag::kBackBar)));
    CreateMainCard(FirstMainCard(data));
    UpdateSelect();

    ChangeTaskId(guide_task::kConfirmMainCard, guide_task::kOpenMaterial);
    OfferGuide(tag::kMainCardGuide, guide_task::kOpenMainCard, [this] {
        ChangeTaskId(guide_task::kOpenMainCard, guide_task::kChooseMainCard);
        OnClickedBtnMainCard();
    });
    OfferMaterialGuide();
    return 1;
}

int CSceneDevelopXL::Update() {
    // When the base returns 0, the bar stands still for this update.
    if (!CSceneDevelopBase::Update()) return 0;
    UpdatePb();
    return 1;
}

// --- The main card ---

const OwnedCard* CSceneDevelopXL::MainCard() const {
    // For the hero main_card_ holds the player's id, so it must not be looked up among the cards.
    return IsHero() ? nullptr : GetBackCard().GetData(main_card_);
}

void CSceneDevelopXL::CreateMainCard(int id) {
    main_card_ = id;
    VisableNode(Content(), tag::kIntroduction, !HasMainCard());
    if (HasMainCard()) {
        // shown_ keeps the strength on display, against which the gains are measured after the
        // run.
        shown_ = UpdateMainCard(ShowCard(tag::kCard));
    } else {
        HideCard(tag::kCard);
    }
}

CSceneDevelopXL::Strength CSceneDevelopXL::UpdateMainCard(CMainCardNode& node) {
    const OwnedCard* card = MainCard();
    if (!card) return {};
    // The attack is that of the preview, which knows nothing of the team's fates.
    const Strength strength{.attack = AttackAt(card->level), .hp = GetCardHP(*card)};
    node.SetByBackCard(card->id);
    node.SetAttack(strength.attack);
    return strength;
}

Progress CSceneDevelopXL::CurrentProgress() const {
    const OwnedCard* card = MainCard();
    return card ? Progress{card->level, card->exp} : Progress{};
}

int CSceneDevelopXL::GetExpNextLevel(int level) const {
    const OwnedCard* card = MainCard();
    return card ? GetData().card_levels->GetCExp(card->row.star, level) : 0;
}

int CSceneDevelopXL::LevelCap() const {
    return GetCardLevelMax(MainCard());
}

int CSceneDevelopXL::AttackAt(int level) const {
    if (!MainCard()) return 0;
    // The level is changed on a copy, so the card in the bag keeps its own.
    _CARD grown = *MainCard();
    grown.level = level;
    return GetData().formula->GetCardAttack(grown);
}

// --- Choosing ---

void CSceneDevelopXL::OnClickedBtnMainCard() {
    // A choice made during the run would end in UpdateSelect, which replaces the target_ that the
    // bar is running to.
    if (IsHero() || running_level_) return;
    const auto& cards = GetBackCard().GetMapData();
    std::set<int> at_cap;
    for (const auto& [id, card] : cards) {
        if (card.level >= GetCardLevelMax(&card)) at_cap.insert(id);
    }
    // Equal sizes mean that no card can still grow, an empty bag included.
    if (at_cap.size() == cards.size()) {
        MessageBox(Text::kNoCardToTrain);
        return;
    }
    choosing_ = Choosing::kMainCard;
    VQBox::Open(CVQBoxSelCard::Create(nullptr, std::array{main_card_}, std::move(at_cap), kSortTeamFirst, 1, false),
                ManagerLayer(), this);
}

void CSceneDevelopXL::OnClickedBtnSelCard(int slot) {
    if (running_level_) return;
    if (!HasMainCard()) {
        MessageBox(Text::kChooseMainFirst);
        return;
    }
    choosing_ = Choosing::kMaterials;
    auto [preselected, excluded, max_number] = materials_.Press(slot);
    // The main card must not be offered as its own feed.
    excluded.insert(main_card_);
    VQBox::Open(CVQBoxSelCard::Create(nullptr, preselected, std::move(excluded), kSortStarAscending, max_number, true),
                ManagerLayer(), this);
}

void CSceneDevelopXL::SelectCards(std::span<const int> ids) {
    // Confirming the same main card keeps the materials; another one clears them, since it may
    // itself have been among them.
    if (choosing_ == Choosing::kMaterials) {
        materials_.Place(ids);
    } else if (const int id = ids.empty() ? 0 : ids.front(); id != main_card_) {
        materials_.Clear();
        CreateMainCard(id);
    }
    UpdateSelect();
}

void CSceneDevelopXL::ReSet() {
    // The hero stays, as the main card cannot be chosen in that training.
    if (!IsHero()) CreateMainCard(0);
    ReSetViceCard();
}

void CSceneDevelopXL::ReSetViceCard() {
    materials_.Clear();
    UpdateSelect();
}

void CSceneDevelopXL::OnBoxData(VQBox::CVQBox& box, BoxCode code, const VQBox::BoxData& data) {
    OfferMaterialGuide();
    ChangeTaskId(guide_task::kConfirmMaterial, guide_task::kTrain);
    OfferGuide(tag::kTrainGuide, guide_task::kTrain, [this] { OnGuideTrain(); });

    if (code == BoxCode::kSelected) {
        SelectCards(data.Ids());
    } else if (const auto* list = dynamic_cast<CVQBoxSelCard*>(&box); list && code == BoxCode::kAutoSelect) {
        SelectCards(list->SelCards(choosing_ == Choosing::kMainCard ? 1 : materials_.FreeCount()));
    } else if (code == BoxCode::kFloatingTextEnded) {
        // The end of one floating text closes all those on the content.
        CloseGainTexts();
    } else if (code == BoxCode::kEmptyTextTouched) {
        box.exit();
    }
    CSceneDevelopBase::OnBoxData(box, code, data);
}

// --- The preview ---

void CSceneDevelopXL::UpdateSelect() {
    // The drawing below reads these three members, and the run of the bar later uses start_ and
    // target_ as its two ends.
    feed_ = materials_.Worth();
    start_ = CurrentProgress();
    target_ = LevelTo(feed_.exp);
    ShowFeed(feed_);
    UpdateLv(target_);
    bar_.SetPb(PercentOf(target_));
    UpdateSkill(target_.level);
    UpdateAttack(target_.level);
    // The cap is tested on the present level, not the previewed one, so a feed that reaches the
    // cap can still be sent.
    EnableMenuItem(ContentMenu(), tag::kTrain, materials_.IsAnyChosen() && !IsLevelMax(start_.level));
}

Progress CSceneDevelopXL::LevelTo(int exp) const {
    if (!HasMainCard()) return {};
    // The needs are asked through the virtual GetExpNextLevel, so a subclass with its own needs
    // can share this climb.
    return Climb(CurrentProgress(), exp, LevelCap(), [this](int level) { return GetExpNextLevel(level); });
}

float CSceneDevelopXL::PercentOf(Progress progress) const {
    // A level at the cap shows a full bar whatever its experience. Elsewhere 30 of 120 gives 25,
    // and a need of 0 gives 0 instead of a division.
    if (IsLevelMax(progress.level)) return 100;
    const int need = GetExpNextLevel(progress.level);
    return need > 0 ? std::clamp(100 * static_cast<float>(progress.exp) / static_cast<float>(need), 0.f, 100.f) : 0;
}

void CSceneDevelopXL::UpdateLv(Progress progress) {
    const bool at_cap = IsLevelMax(progress.level);
    // At the cap the need is that of the level below, shown as met: with a cap of 20, level 20 has
    // the need of level 19 on both sides of the slash.
    const int need = GetExpNextLevel(at_cap ? VQData::Sum(progress.level, -1) : progress.level);
    SetLabelNumber(Content(), tag::kLevel, progress.level);
    VisableNode(Content(), tag::kCapMark, at_cap);
    SetLabelString(Content(), tag::kExperience, fmt::format("{}/{}", at_cap ? need : progress.exp, need));
}

void CSceneDevelopXL::UpdateAttack(int level) {
    SetLabelNumber(Content(), tag::kAttack, AttackAt(start_.level));
    SetLabelNumber(Content(), tag::kNextAttack, AttackAt(level));
}

void CSceneDevelopXL::UpdateSkill(int level) {
    unlocked_ = {};
    SetLabelString(Content(), tag::kUnlocked, GetLString(Text::kNoSkillUnlocked));
    const OwnedCard* card = MainCard();
    for (size_t slot = 0; card && slot < unlocked_.size(); ++slot) {
        const auto [unlock_level, book_id] = card->row.skills[slot];
        if (book_id <= 0) continue;
        // Relies on the slots being ordered by unlock level, as the first one out of reach ends
        // the search. A card at level 8 on its way to 20, with skills at 5, 10 and 30, already has
        // the first, gains the second and stops at the third.
        if (unlock_level > level) break;
        const VQData::BookRow* book = GetData().books->GetData(book_id);
        if (!book || card->level >= unlock_level) continue;
        unlocked_[slot] = book->name;
        // Each new skill overwrites the label, so the last one stays in view, while unlocked_
        // keeps them all for the floating texts.
        SetLabelString(Content(), tag::kUnlocked, book->name);
    }
}

// --- Feeding ---

void CSceneDevelopXL::OnClickedBtnXL() {
    // Another feed is held back until the bar has finished.
    if (!running_level_) RequestFeed(MSG_CARD_FACTOR{.card_id = main_card_});
}

int CSceneDevelopXL::OnGameData(Frame frame) {
    if (frame.Id() == MsgId::kCardFactorR) return frame.PassTo(this, &CSceneDevelopXL::OnMsgCardFactorR);
    return CSceneDevelopBase::OnGameData(frame);
}

int CSceneDevelopXL::OnMsgCardFactorR(const MSG_CARD_FACTOR_R& msg) {
    if (msg.result == kSuccess) OnSuccess();
    return 1;
}

void CSceneDevelopXL::RunPb() {
    running_level_ = start_.level;
    // The preview left the level and the bar at target_, so both go back to the start before the
    // run.
    UpdateLv(start_);
    bar_.SetPb(PercentOf(start_));
}

// Moves the bar one step per call. From level 3 at 90 percent to level 5 at 40 percent, two
// updates finish level 3, twenty fill level 4 and eight more end the run.
void CSceneDevelopXL::UpdatePb() {
    if (!running_level_) return;
    const int level = *running_level_;
    const int need = GetExpNextLevel(level);
    const float percentage = bar_.GetPb() + kPercentPerUpdate;

    if (level < target_.level) {
        if (percentage < 100) {
            UpdateLv({level, VQData::Truncate(static_cast<float>(need) * percentage / 100)});
            bar_.SetPb(percentage);
        } else {
            // The step may pass 100, so the level is shown as exactly met; what is over is dropped
            // and the next level begins at 0.
            UpdateLv({level, need});
            running_level_ = level + 1;
            bar_.Swap();
            bar_.SetPb(0);
        }
        return;
    }

    // The last level fills to the share of the rest, even at the cap; a level that needs nothing has no share.
    const float rest = static_cast<float>(target_.exp);
    const float end = need > 0 ? std::clamp(100 * rest / static_cast<float>(need), 0.f, 100.f)
                               : (need == 0 && rest > 0 ? 100.f : 0.f);
    const bool ends = percentage >= end;
    const float shown = ends ? end : percentage;
    // The figure grows in step with the bar and ends on the rest. With a need of 200 and a rest of
    // 50 the end is 25, so at 10 percent it reads 20. An end of 0 is kept out of the division.
    UpdateLv({level, end > 0 ? VQData::Truncate(shown * rest / end) : 0});
    bar_.SetPb(shown);
    // The end's reset draws the card afresh, so the last frame is drawn before it.
    if (ends) {
        running_level_.reset();
        OnPbRunEnd();
    }
}

void CSceneDevelopXL::OnPbRunEnd() {
    // Saved first, because CreateMainCard overwrites shown_.
    const Strength before = shown_;
    CreateMainCard(main_card_);
    // Has to come before the resets, whose UpdateSelect empties unlocked_.
    FloatGains(before);
    Proclaim("xl-wz", Content());
    // A card at its cap can eat no more, so it is taken off along with the materials; one below
    // the cap stays for the next feed.
    if (IsLevelMax(target_.level)) {
        ReSet();
    } else {
        ReSetViceCard();
    }
}

void CSceneDevelopXL::FloatGains(Strength before) {
    engine::Actions steps;
    const auto add = [&](int text_tag, const std::string& text) {
        // The text is captured by value, since the steps can run after this method has returned.
        steps.push_back(act::call([this, text_tag, text] {
            auto* box = VQBox::Open(CVQBoxCardUpgradeTxt::CreateWithUTF8(text), Content(), this, kGainTextZOrder);
            if (!box) return;
            box->setTag(text_tag);
            box->setPosition(kAboveProclamation);
        }));
        // Spaces the texts, so that three gains appear about 0, 0.3 and 0.6 seconds after the
        // start.
        steps.push_back(act::wait(kSecondsBetweenGains));
    };
    // Subtracted in 64 bits, so the difference of two ints cannot overflow. A value that did not
    // rise gets no text.
    if (shown_.attack > before.attack)
        add(tag::kAttackText, fmt::format("攻击+{}", int64_t{shown_.attack} - before.attack));
    if (shown_.hp > before.hp) add(tag::kHpText, fmt::format("血量+{}", int64_t{shown_.hp} - before.hp));
    for (size_t slot = 0; slot < unlocked_.size(); ++slot) {
        if (unlocked_[slot].empty()) continue;
        add(slot == 0 ? tag::kFirstSkillText : tag::kLaterSkillText, fmt::format("解锁+{}", unlocked_[slot]));
    }
    if (Content()) Content()->runAction(act::sequence(std::move(steps)));
}

void CSceneDevelopXL::CloseGainTexts() {
    if (!Content()) return;
    for (engine::Node* child : Content()->children()) {
        if (auto* text = dynamic_cast<CVQBoxCardUpgradeTxt*>(child)) text->exit();
    }
}

// --- The guide ---

// The overlay goes away once it is followed or skipped.
void CSceneDevelopXL::OfferGuide(int overlay, int task, const engine::Handler& on_target) {
    // Copies the handler, because the overlay may be followed long after the caller has returned.
    const auto follow = [this, overlay, on_target] {
        VisableNode(Content(), overlay, false);
        // The last overlay comes with an empty handler, so following it just hides it.
        if (on_target) on_target();
    };
    SetXSGuide(overlay, task, Content(), follow, [this] {
        VisableNode(Content(), tag::kDoneGuide, false);
        EndGuide(Content());
    });
}

void CSceneDevelopXL::OfferMaterialGuide() {
    OfferGuide(tag::kMaterialGuide, guide_task::kOpenMaterial, [this] {
        ChangeTaskId(guide_task::kOpenMaterial, guide_task::kChooseMaterial);
        // The guide opens the list without pointing at a particular slot.
        OnClickedBtnSelCard(MaterialSlots::kNoSlot);
    });
}

void CSceneDevelopXL::OnGuideTrain() {
    OnClickedBtnXL();
    ChangeTaskId(guide_task::kTrain, guide_task::kDone);
    OfferGuide(tag::kDoneGuide, guide_task::kDone, {});
}

}  // namespace VQScene

/*
 * Plays one effect per box and makes sure that its end is announced. A timeline or frame animation
 * calls `Finish`, which runs the caller's handler and then closes the box. Where an effect cannot
 * start, `FinishOnceAdded` takes the same path through an action, so the caller still gets its end
 * call. The concrete boxes differ in the layout they load and the pictures they put into it.
 */
#include "ui/boxes/effect_boxes.h"

#include <fmt/format.h>

#include "data/book_tables.h"
#include "data/data_manager.h"
#include "data/item_tables.h"
#include "engine/layout.h"
#include "ui/nodes/battle_card_node.h"

using engine::Sprite;

namespace {

namespace tag {
// What flies, by kind.
constexpr int kSilver = 600;
constexpr int kGold = 601;
constexpr int kItem = 602;
constexpr int kCard = 603;
constexpr int kMana = 605;
// In a cut-in.
constexpr int kCaster = 100;
constexpr int kSkillName = 101;
}  // namespace tag

constexpr int kSpareCaster = 1001101;
constexpr int kSpareSkillName = 10050607;
constexpr float kTallScreenLift = 100;

std::string ProducePicture(std::string_view name) {
    return fmt::format("data/scene/images/produce/{}.png", name);
}

Sprite* SkillName(int book_id) {
    return Sprite::fromFile(fmt::format("data/scene/images/skillname/{}.png", book_id));
}

}  // namespace

namespace VQBox {

bool EffectBox::LoadEffect(std::string_view layout) {
    if (!LoadLayout(layout)) return false;
    Root()->timelines()->onCompleted([this] { Finish(); });
    return true;
}

void EffectBox::Finish() {
    // The handler is moved out before it runs, so a second `Finish` finds an empty one and cannot
    // call it twice.
    if (const engine::Handler on_end = std::exchange(on_end_, {})) on_end();
    exit();
}

// The delay gives the creator time to set the callback and add the box. Finishing inside
// `initLayer` would run before either.
void EffectBox::FinishOnceAdded() {
    runAction(engine::act::call([this] { Finish(); }));
}

CVQBoxFrameAnim* CVQBoxFrameAnim::Create(std::string_view sheet, VQUi::FramePlay play) {
    auto* box = Make<CVQBoxFrameAnim>();
    // Swaps the two handlers: the caller's end call becomes the box's callback, and the animation
    // is given `Finish` in its place. This has to happen before `InitFrameAnim` reads `play`.
    // `Make` needs no null check, since this class keeps the base `initLayer`, which returns true.
    box->SetCallback(std::exchange(play.on_end, [box] { box->Finish(); }));
    if (!InitFrameAnim(box, sheet, play)) box->FinishOnceAdded();
    return box;
}

CVQBoxFrameAnim* CVQBoxFrameAnim::Create(std::span<const std::string> sheets, engine::Handler on_end, float gap) {
    auto* box = Make<CVQBoxFrameAnim>();
    box->SetCallback(std::move(on_end));
    if (!InitFrameAnim(box, sheets, {}, gap, [box] { box->Finish(); })) box->FinishOnceAdded();
    return box;
}

bool CVQBoxMoveAnim::initLayer() {
    if (!LoadEffect("MoveToLayer")) return false;
    ShowPicture();
    // The timelines are named after the number of the kind, so a kind with the value 2 plays "2".
    // If there is no such timeline, the box finishes without an effect.
    if (!Root()->timelines()->play(std::to_string(static_cast<int>(kind_)))) FinishOnceAdded();
    return true;
}

void CVQBoxMoveAnim::ShowPicture() {
    switch (kind_) {
        case EOBJECT_SORTTYPE::kSilver:
            SetImageHelper(Root(), tag::kSilver, ProducePicture("shopRun-coins"));
            break;
        case EOBJECT_SORTTYPE::kGold:
            SetImageHelper(Root(), tag::kGold, ProducePicture("shopRun-diamond"));
            break;
        case EOBJECT_SORTTYPE::kMana:
            SetImageHelper(Root(), tag::kMana, ProducePicture("shopRun-mana"));
            break;
        case EOBJECT_SORTTYPE::kItem: {
            const auto* item = GetData().items->GetData(id_);
            // An item missing from the table falls back to its id as the file name: 42 gives
            // "data/scene/images/produce/42.png".
            SetImageHelper(Root(), tag::kItem, ProducePicture(item ? item->picture : std::to_string(id_)));
            break;
        }
        case EOBJECT_SORTTYPE::kCard: {
            auto* card = VQScene::CBattleCardNode::create();
            engine::Node* holder = Child(Root(), tag::kCard);
            // The card is attached only when the layout has a holder and the table knows the id;
            // otherwise the timeline flies without it.
            if (holder && card->SetByDataCard(id_)) holder->addChild(card);
            break;
        }
        // Experience has no picture of its own here, but its timeline is still tried.
        case EOBJECT_SORTTYPE::kExperience:
            break;
    }
}

CVQBoxBattleStar* CVQBoxBattleStar::Create(engine::Handler on_end) {
    auto* box = Make<CVQBoxBattleStar>();
    if (box) box->SetCallback(std::move(on_end));
    return box;
}

void CVQBoxBattleStar::Finish() {
    EffectBox::Finish();
    // Writing a member after the base call is fine although the base has closed the box, because
    // the box lasts until the frame ends.
    ended_ = true;
}

int CVQBoxBattleStar::OnGameData(VQMSG::Frame frame) {
    if (frame.Id() == VQMSG::MsgId::kFightInitEndR) OnPlayNextAnim();
    // Every frame counts as consumed, including those that trigger nothing.
    return 1;
}

void CVQBoxBattleStar::OnPlayNextAnim() {
    if (ended_) next_layout_ = GetLYOINode("mainBattleStar2");
}

}  // namespace VQBox

namespace VQScene {

CVQBoxGetSkillAnim* CVQBoxGetSkillAnim::Create(int book_id, int card_picture, engine::Handler on_end) {
    auto* box = Make<CVQBoxGetSkillAnim>(book_id, card_picture);
    if (box) box->SetCallback(std::move(on_end));
    return box;
}

bool CVQBoxGetSkillAnim::initLayer() {
    const auto* book = GetData().books->GetData(book_id_);
    // Failing here makes `Make` return null, so `Create` hands back no box and the end call never
    // runs. The layout goes by the book's kind: kind 2 loads "battleEffectBig2".
    if (!book || !LoadEffect(fmt::format("battleEffectBig{}", book->kind))) return false;
    // With a layout set other than "lyo", the whole cut-in moves up by 100.
    if (GetLYOI() != "lyo") Root()->setPosition(Root()->position() + engine::Point{0, kTallScreenLift});

    Sprite* caster = GetDownloadableSprite("skillcard", card_picture_);
    // The spare pictures stand in when the wanted one cannot be had, so the cut-in does not depend
    // on every card and book having its own.
    SetSprite(Root(), tag::kCaster, caster ? caster : GetDownloadableSprite("skillcard", kSpareCaster));
    Sprite* name = SkillName(book_id_);
    SetSprite(Root(), tag::kSkillName, name ? name : SkillName(kSpareSkillName));
    return true;
}

}  // namespace VQScene

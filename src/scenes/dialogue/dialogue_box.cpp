/*
 * Plays a dialogue one line at a time. ShowNextSpeak asks SpeechAt for the next line, fills a new
 * or spare bubble and hands it to AddNode, which slides it in and pushes the older ones up. Until
 * OnMovesEnded has run, moving_ makes touches do nothing; that method also takes bubbles past the
 * top off the screen and keeps them for reuse by side.
 */
#include "scenes/dialogue/dialogue_box.h"

#include "data/card_tables.h"
#include "data/data_manager.h"
#include "data/dialogue_tables.h"
#include "data/hero_tables.h"
#include "data/stage_tables.h"
#include "net/records.h"

namespace VQScene {

using engine::Node;
namespace act = engine::act;

namespace {

namespace tag {
constexpr int kBubbleArea = 600;
constexpr int kFirstPlace = 601;
constexpr int kSecondPlace = 602;
// In a bubble.
constexpr int kName = 400;
constexpr int kText = 401;
constexpr int kPicture = 600;
}  // namespace tag

constexpr int kStrangerPicture = 11000000;
constexpr float kMoveSeconds = 0.2f;
constexpr engine::Color kShade{170, 170, 170};

}  // namespace

DialogueBox::Speaker DialogueBox::CardSpeaker(int id) {
    const VQData::OpponentRow* opponent = GetData().opponents->GetData(id);
    // An id found among the opponents is swapped for that row's card id; any other is taken as a
    // card id itself.
    const VQData::CardRow* card = GetData().cards->GetData(opponent ? opponent->card_id : id);
    return card ? Speaker{card->name, card->picture} : Speaker{"神秘人", kStrangerPicture};
}

DialogueBox::Speaker DialogueBox::StorySpeaker(int id) {
    const VQMSG::_DBINFO& player = GetPlayerInfo();
    if (id == VQData::DialogueLine::kPlayer) {
        const VQData::HeroRow* hero = GetData().heroes->GetData(player.job, GetHeroStar());
        return {std::string(player.name.View()), hero ? hero->Picture(player.woman != 0) : kStrangerPicture};
    }
    const VQData::SectRow* sect = GetData().sects->GetData(player.job);
    // Without a row for the sect, the master's number goes on unchanged and is looked up like any
    // other id.
    return CardSpeaker(id == VQData::DialogueLine::kSectMaster && sect ? sect->master_card_id : id);
}

void DialogueBox::Dim(Node* bubble, bool dimmed) const {
    SetNodeGray(bubble, dimmed);
    Tint(bubble, dimmed ? kShade : engine::kWhite);
}

void DialogueBox::Tint(Node* bubble, engine::Color color) {
    for (Node* part : ColorCarriers(bubble)) {
        if (!dynamic_cast<engine::TextNode*>(part)) part->setColor(color);
    }
}

bool DialogueBox::initLayer() {
    LoadLayout("dialogLayerNew");
    // The least distance older bubbles move up. With places at 0 and 150 it is 150, and AddNode
    // raises it to 180 for a bubble 180 high; it never shrinks again.
    step_ = GetNodePosition(Root(), tag::kSecondPlace).y - GetNodePosition(Root(), tag::kFirstPlace).y;
    if (!ShowNextSpeak()) ExitOnceAdded();
    return true;
}

void DialogueBox::OnTouch(const engine::Touch&) {
    if (!moving_ && !ShowNextSpeak()) exit();
}

bool DialogueBox::ShowNextSpeak() {
    const std::optional<Speech> speech = SpeechAt(next_line_);
    Node* bubble = speech && Child(Root(), tag::kBubbleArea) ? TakeBubble(speech->side) : nullptr;
    // Also the way out when the layout lacks the bubble area or a bubble, so the caller closes the
    // box then as it does after the last line.
    if (!bubble) return false;
    ++next_line_;
    SetNodeData(bubble, *speech);
    AddNode(bubble, *speech);
    return true;
}

Node* DialogueBox::TakeBubble(Side side) {
    auto& spare = spare_[side];
    if (spare.empty()) return GetLYOINode(side == kLeft ? "dialogLayerNew1" : "dialogLayerNew2");
    Node* bubble = spare.back();
    // Needed before the pop, which may drop the last reference to the node.
    engine::keepForFrame(bubble);
    spare.pop_back();
    return bubble;
}

void DialogueBox::SetNodeData(Node* bubble, const Speech& speech) {
    SetNpcImage(bubble, tag::kPicture, speech.speaker.picture);
    SetLabelString(bubble, tag::kName, speech.speaker.name);
    SetLabelString(bubble, tag::kText, speech.text);
}

void DialogueBox::AddNode(Node* bubble, const Speech& speech) {
    const engine::Size size = bubble->contentSize();
    step_ = std::max(step_, size.height);
    engine::Actions moves;
    for (const Bubble& older : shown_) {
        Dim(older.node, true);
        moves.push_back(act::on(older.node, act::moveBy(kMoveSeconds, {0, step_})));
    }

    Dim(bubble, false);
    // Starts just outside the box: a bubble 400 wide in a box 640 wide begins at -400 or at 640,
    // and slides to 0 either way.
    bubble->setPosition({speech.enters_from == kLeft ? -size.width : contentSize().width, 0});
    Child(Root(), tag::kBubbleArea)->addChild(bubble);
    shown_.push_back({bubble, speech.side});
    moves.push_back(act::on(bubble, act::moveTo(kMoveSeconds, {0, 0})));

    moving_ = true;
    runAction(act::sequence({act::spawn(std::move(moves)), act::call([this] { OnMovesEnded(); })}));
}

void DialogueBox::OnMovesEnded() {
    moving_ = false;
    // The oldest bubble comes first and stands highest, so the loop can stop at the first one
    // still in view.
    while (!shown_.empty() && GetNodeWorldPos(shown_.front().node).y >= contentSize().height) {
        const Bubble& oldest = shown_.front();
        oldest.node->removeFromParent();
        // Stored before the erase, which ends both the reference oldest and the hold on the node.
        spare_[oldest.side].push_back(oldest.node);
        shown_.erase(shown_.begin());
    }
}

}  // namespace VQScene

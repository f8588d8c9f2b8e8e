// The pictures, digit rows and frame animations of `CUiHelper`.
#include <filesystem>

#include <fmt/format.h>

#include "core/game_app.h"
#include "engine/assets.h"
#include "engine/director.h"
#include "engine/files.h"
#include "ui/boxes/effect_boxes.h"
#include "ui/ui_helper.h"
#include "update/local_version_ini.h"

namespace VQUi {

using engine::Node;
using engine::Sprite;
namespace act = engine::act;

namespace {

constexpr int kStandInCard = 11000000;
constexpr int kStandInBook = 10000000;
constexpr int kStandInItem = 30001;
constexpr std::string_view kRewardSheet = "data/scene/images/reward.plist";

// Id 12 in "npc" gives "data/scene/images/npc/12.png". For cards this path is also the name under
// which a download is requested, so both uses must build it here.
std::string PictureFile(std::string_view folder, int id) {
    return fmt::format("data/scene/images/{}/{}.png", folder, id);
}

Sprite* PictureOrStandIn(std::string_view folder, int id, int stand_in) {
    Sprite* sprite = Sprite::fromFile(PictureFile(folder, id));
    return sprite ? sprite : Sprite::fromFile(PictureFile(folder, stand_in));
}

// Empty when the sheet or its first frame is missing.
engine::Animation FramesOf(std::string_view sheet, int count) {
    engine::Assets& assets = engine::director().assets();
    engine::Animation animation = assets.animation(sheet);
    // A count below 1 keeps every frame the sheet delivered.
    if (count < 1 || animation.frames.empty()) return animation;

    animation.frames.clear();
    // The frames are named after the sheet without folder and extension: "effects/fire.plist"
    // leads to "fire-1.png".
    const std::string name = std::filesystem::path(sheet).stem();
    for (int number = 1; number <= count; ++number) {
        // A number without a frame is left out and the rest close up: with a count of 3 and no
        // "fire-2.png", frame 1 is followed directly by frame 3.
        if (auto* frame = assets.frame(fmt::format("{}-{}.png", name, number))) animation.frames.push_back(frame);
    }
    return animation;
}

}  // namespace

Sprite* CUiHelper::SetSprite(Node* parent, int tag, Sprite* sprite) {
    Node* placeholder = Child(parent, tag);
    if (!placeholder) return nullptr;
    // Only the children go. The placeholder keeps its tag, so a later call finds it again and
    // replaces the picture instead of stacking a second one on it.
    placeholder->removeAllChildren();
    placeholder->addChild(sprite);
    return sprite;
}

Sprite* CUiHelper::GetDownloadableSprite(std::string_view folder, int id) {
    const std::string file = PictureFile(folder, id);
    if (engine::director().files().exists(file)) return PictureOrStandIn(folder, id, kStandInCard);

    VQObj::CLocalVersionIni::GetLocalVersionIni().SendHttpDowlonFile(file);
    Sprite* stand_in = Sprite::fromFile(PictureFile(folder, kStandInCard));
    if (stand_in) g_pGame->AddSprite(stand_in, file);
    return stand_in;
}

Sprite* CUiHelper::SetCardImage_L(Node* parent, int tag, int id) {
    return SetSprite(parent, tag, GetDownloadableSprite("cards", id));
}

Sprite* CUiHelper::SetCardImage_S(Node* parent, int tag, int id) {
    return SetSprite(parent, tag, GetDownloadableSprite("cardsmall", id));
}

Sprite* CUiHelper::SetCardIcon_L(Node* parent, int tag, int id) {
    return SetSprite(parent, tag, GetDownloadableSprite("hero", id));
}

Sprite* CUiHelper::SetBookImage_S(Node* parent, int tag, int id) {
    return SetSprite(parent, tag, PictureOrStandIn("skill", id, kStandInBook));
}

Sprite* CUiHelper::SetItemIcon_S(Node* parent, int tag, int id) {
    return SetSprite(parent, tag, PictureOrStandIn("produce", id, kStandInItem));
}

Sprite* CUiHelper::SetNpcImage(Node* parent, int tag, int id) {
    return SetImageHelper(parent, tag, PictureFile("npc", id));
}

Sprite* CUiHelper::SetImageHelper(Node* parent, int tag, std::string_view file) {
    return SetSprite(parent, tag, Sprite::fromFile(file));
}

Sprite* CUiHelper::GetSpriteByPlist(std::string_view sheet, std::string_view frame) {
    // The sheet has to be loaded first, because the frame is then looked up by its name alone.
    return engine::director().assets().loadSheet(sheet) ? Sprite::fromFrame(frame) : nullptr;
}

Sprite* CUiHelper::GetRewardIconByName(std::string_view name) {
    return GetSpriteByPlist(kRewardSheet, fmt::format("{}.png", name));
}

Sprite* CUiHelper::ChangeImage(Sprite* sprite, Sprite* other) {
    // With a null `sprite` there is no place to take over, and `other` is returned unplaced.
    if (sprite && other) {
        other->setPosition(sprite->position());
        TakePlace(*sprite, *other);
    } else if (sprite) {
        sprite->setVisible(false);
    }
    return other;
}

Sprite* CUiHelper::ChangeImageEx(Sprite* sprite, const Sprite* other) {
    if (!sprite) return nullptr;
    // The node itself stays, so pointers to it remain good, and a later call with a picture makes
    // it visible again.
    sprite->setVisible(other != nullptr);
    if (other) sprite->setFrame(other->frame());
    return sprite;
}

float CUiHelper::AddDigits(Node* holder, const DigitFont& font, std::string_view text, float x) {
    if (!holder || !engine::director().assets().loadSheet(font.sheet)) return x;
    const size_t mark = font.frames.find("%d");
    for (char character : text) {
        std::string frame(font.frames);
        // Two characters give way to one: "cardB-%d.png" becomes "cardB-7.png" for '7' and
        // "cardB-+.png" for '+'.
        if (mark != std::string::npos) frame.replace(mark, 2, 1, character);
        Sprite* digit = Sprite::fromFrame(frame);
        // A character without a frame takes up no room; the next one moves into its place.
        if (!digit) continue;
        digit->setAnchor({});
        digit->setPosition({x, 0});
        holder->addChild(digit);
        // The spacing is added after the last digit too, so the result can be passed as `x` to
        // continue the row. Two digits 20 wide with a spacing of 2 stand at 0 and 22, and 44 is
        // returned.
        x += digit->contentSize().width + font.spacing;
    }
    return x;
}

FrameAnim CUiHelper::GetFrameAnimAction(std::string_view sheet, const FramePlay& play) {
    engine::Animation animation = FramesOf(sheet, play.count);
    if (animation.frames.empty()) return {};
    // The first frame must be read before the next line moves `animation` away.
    auto* sprite = engine::make<Sprite>(animation.frames.front().get());
    // The handler is a step of the pass itself, so repeating the pass repeats the call.
    engine::ActionPtr pass = act::sequence({act::animate(std::move(animation), play.delay), act::call(play.on_end)});
    return {sprite, play.repeat ? act::forever(std::move(pass)) : std::move(pass)};
}

Sprite* CUiHelper::InitFrameAnim(Node* parent, std::string_view sheet, const FramePlay& play) {
    const auto [sprite, action] = GetFrameAnimAction(sheet, play);
    // Without a parent the sprite is returned unattached and its action is not started.
    if (parent && sprite) {
        parent->addChild(sprite);
        sprite->runAction(action);
    }
    return sprite;
}

Sprite* CUiHelper::InitFrameAnim(Node* parent, std::span<const std::string> sheets, std::span<const float> delays,
                                 float gap, engine::Handler on_end, Sprite* previous) {
    if (previous) previous->removeFromParent();
    Sprite* sprite = nullptr;
    engine::Actions steps;
    for (size_t i = 0; i < sheets.size(); ++i) {
        // Sheets beyond the end of `delays` play at the default delay.
        const FrameAnim anim = GetFrameAnimAction(sheets[i], i < delays.size() ? FramePlay{delays[i]} : FramePlay{});
        if (!anim.sprite) continue;
        // The first sheet that loads supplies the sprite on which all the animations run; the
        // sprites of later sheets are not used.
        if (!sprite) sprite = anim.sprite;
        // The wait stands only between two animations: two sheets give play, wait, play, and then
        // the call of `on_end`.
        if (gap > 0 && !steps.empty()) steps.push_back(act::wait(gap));
        steps.push_back(anim.action);
    }
    if (!sprite) return nullptr;
    steps.push_back(act::call(std::move(on_end)));
    sprite->runAction(act::sequence(std::move(steps)));
    if (parent) parent->addChild(sprite);
    return sprite;
}

void CUiHelper::RemoveUnuseFrameAnim() {
    engine::director().assets().removeUnusedFrames();
}

void CUiHelper::ItemMoveAnim(Node* parent, EOBJECT_SORTTYPE kind, int id) {
    VQBox::Open(VQBox::CVQBoxMoveAnim::Create(kind, id), parent);
}

}  // namespace VQUi

// The stateless mixin with which screens, boxes and nodes load layouts and find, fill and drive their nodes by tag.
//
// Every operation tolerates a null parent. A tag, layout, picture or frame that is not there is skipped and reported
// through `engine::reportMissing`; to probe for a child that may be absent, use `Node::childByTag`.
//
// Layouts agree on their tags: 100 a panel's menu, 1000... its items or buttons, 200... stars, 300... quality frames,
// 400... labels, 600... placeholders, 2000... guide overlays.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/button.h"
#include "engine/label.h"
#include "engine/sprite.h"
#include "lib/format.h"
#include "ui/clean_up.h"

namespace engine {
class EditBox;
class ScrollView;
}  // namespace engine

// What flies to its place on the screen when it is gained.
enum class EOBJECT_SORTTYPE { kSilver = 0, kGold = 1, kItem = 2, kCard = 3, kExperience = 4, kMana = 5 };

namespace VQUi {

// How the frames "fire-1.png", "fire-2.png"... of a sheet "fire.plist" are played.
struct FramePlay {
    float delay = 0.1f;  // Seconds a frame.
    bool repeat = false;
    int count = 0;           // Below 1: all frames.
    engine::Handler on_end;  // After every pass.
};

struct FrameAnim {
    engine::Sprite* sprite = nullptr;  // Shows the first frame and has no parent yet.
    engine::ActionPtr action;
};

// Numbers written with the frames of a sheet.
struct DigitFont {
    std::string_view sheet;
    std::string_view frames;  // "cardB-%d.png": each character, a sign too, takes the place of "%d".
    float spacing = 0;
};

// The shaders that greyed nodes had before.
using SavedShaders = std::vector<std::pair<engine::Weak<engine::Node>, const engine::Shader*>>;

class CUiHelper {
public:
    // Layouts are named without folder and extension: "messageLayer".
    struct Layout {
        engine::Node* root = nullptr;
        engine::Timelines* timelines = nullptr;
    };
    static engine::Node* GetLYOINode(std::string_view name);
    static Layout GetLYOINodeEx(std::string_view name);
    static engine::Size GetLYOISize(std::string_view name);

    // The child with a tag, or the descendant along a path of tags. One of another type counts as missing.
    template <class T = engine::Node>
    static T* Child(const engine::Node* parent, int tag) {
        T* child = parent ? parent->child<T>(tag) : nullptr;
        if (parent && !child) ReportMissingChild(*parent, tag);
        return child;
    }
    template <class T = engine::Node>
    static T* Child(const engine::Node* parent, std::initializer_list<int> path) {
        for (int tag : std::span(path).first(path.size() - 1)) parent = Child(parent, tag);
        return Child<T>(parent, *std::rbegin(path));
    }
    static engine::Label* InitLabel(engine::Node* parent, int tag) { return Child<engine::Label>(parent, tag); }
    static engine::Sprite* InitSprite(engine::Node* parent, int tag) { return Child<engine::Sprite>(parent, tag); }
    static engine::Layer* InitCLayer(engine::Node* parent, int tag) { return Child<engine::Layer>(parent, tag); }
    static engine::ColorLayer* InitCLayerColor(engine::Node* parent, int tag) {
        return Child<engine::ColorLayer>(parent, tag);
    }
    static engine::ScrollView* InitScrollView(engine::Node* parent, int tag);
    // Turns the placeholder into the background of an edit box, which takes its place and tag.
    static engine::EditBox* InitEditBox(engine::Node* parent, int tag);

    // Any child.
    static void VisableNode(engine::Node* parent, int tag, bool visible);
    static bool IsVisableNode(engine::Node* parent, int tag);
    static engine::Point GetNodePosition(engine::Node* parent, int tag);
    static void SetNodePosition(engine::Node* parent, int tag, engine::Point position);
    static void SetUserData(engine::Node* parent, int tag, int data);
    static int GetUserData(engine::Node* parent, int tag);

    // Buttons and menu items. A new handler replaces the old one.
    static engine::Button* InitButton(engine::Node* parent, int tag, engine::Handler handler);
    static void InitButtonEx(engine::Node* parent, int tag, engine::Handler handler);
    static engine::MenuItem* InitMenuItemEx(engine::Node* menu, int tag, engine::Handler handler);
    static void EnableButton(engine::Node* parent, int tag, bool enabled);
    static void EnableMenuItem(engine::Node* menu, int tag, bool enabled);
    static void VisableButton(engine::Node* parent, int tag, bool visible) { VisableNode(parent, tag, visible); }
    static void SetButtonString(std::string_view text, engine::Pressable* button);
    static void SetButtonStringEx(engine::Node* parent, int tag, std::string_view text);

    // Labels of either kind.
    static void SetLabelString(engine::Node* parent, int tag, std::string_view text);
    static void SetLabelNumber(engine::Node* parent, int tag, int64_t number);
    static void SetLabelBMFontString(engine::Node* parent, int tag, std::string_view text) {
        SetLabelString(parent, tag, text);
    }
    template <class... Args>
    static void SetLabelStringEx(engine::Node* parent, int tag, std::string_view format, const Args&... args) {
        SetLabelString(parent, tag, VQLib::Format(format, args...));
    }
    // Makes `content` the content of the view and shows its top. True when it is too large to show at once.
    static bool SetScrollContent(engine::ScrollView* view, engine::Node* content);

    // Of the tags `first` to `last`, shows the first n; and shows the n-th alone.
    static void SetStar(engine::Node* parent, int first, int last, int n);
    static void SetColor(engine::Node* parent, int first, int last, int n);

    // Each empties the placeholder and centres a picture on its origin. A card's picture that is not on the device is
    // downloaded, and a stand-in shows until it lands.
    static engine::Sprite* SetCardImage_L(engine::Node* parent, int tag, int id);
    static engine::Sprite* SetCardImage_S(engine::Node* parent, int tag, int id);
    static engine::Sprite* SetCardIcon_L(engine::Node* parent, int tag, int id);
    static engine::Sprite* SetCardIcon_S(engine::Node* parent, int tag, int id) {
        return SetCardIcon_L(parent, tag, id);
    }
    static engine::Sprite* SetBookImage_S(engine::Node* parent, int tag, int id);
    static engine::Sprite* SetItemIcon_S(engine::Node* parent, int tag, int id);
    static engine::Sprite* SetNpcImage(engine::Node* parent, int tag, int id);
    static engine::Sprite* SetImageHelper(engine::Node* parent, int tag, std::string_view file);
    static engine::Sprite* SetSprite(engine::Node* parent, int tag, engine::Sprite* sprite);
    // Picture `id` of a folder of data/scene/images, or that folder's stand-in while it is downloaded.
    static engine::Sprite* GetDownloadableSprite(std::string_view folder, int id);

    static engine::Sprite* GetSpriteByPlist(std::string_view sheet, std::string_view frame);
    static engine::Sprite* GetRewardIconByName(std::string_view name);
    static engine::Sprite* GetRewardIcon_Skill(int id) { return GetRewardIconByName(VQLib::Format("skill%d", id)); }
    static engine::Sprite* GetRewardIcon_Book(int id) { return GetRewardIconByName(VQLib::Format("book%d", id)); }
    static engine::Sprite* GetRewardIcon_Patch(int id) { return GetRewardIconByName(VQLib::Format("debris%d", id)); }
    static engine::Sprite* GetRewardIcon_Card(int id) { return GetRewardIconByName(VQLib::Format("card%d", id)); }
    static engine::Sprite* GetRewardIcon_Money() { return GetRewardIconByName("coins"); }
    static engine::Sprite* GetRewardIcon_Gold() { return GetRewardIconByName("diamond"); }
    static engine::Sprite* GetRewardIcon_Exp() { return GetRewardIconByName("exp"); }

    // Puts `other` in the place of `sprite`; and shows the picture of `other` in `sprite`. A null `other` hides it.
    static engine::Sprite* ChangeImage(engine::Sprite* sprite, engine::Sprite* other);
    static engine::Sprite* ChangeImageEx(engine::Sprite* sprite, const engine::Sprite* other);

    // Adds a sprite for each character to the holder, corner to corner from (x, 0) on. Returns the x that is next.
    static float AddDigits(engine::Node* holder, const DigitFont& font, std::string_view text, float x = 0);

    // Replaces the sprite by a timer with its picture, place and tag. The plain bar grows from left to right.
    static engine::ProgressTimer* InitProgressBar(engine::Sprite* sprite);
    static engine::ProgressTimer* InitProgressBarEx(engine::Sprite* sprite, engine::ProgressTimer::Type type,
                                                    engine::Point midpoint, engine::Point rate);

    // Frame animations. Without its sheet there is no sprite, and `on_end` is never called.
    static FrameAnim GetFrameAnimAction(std::string_view sheet, const FramePlay& play = {});
    static engine::Sprite* InitFrameAnim(engine::Node* parent, std::string_view sheet, const FramePlay& play = {});
    // Several sheets in turn, `gap` seconds apart, on a sprite that replaces `previous`.
    static engine::Sprite* InitFrameAnim(engine::Node* parent, std::span<const std::string> sheets,
                                         std::span<const float> delays, float gap, engine::Handler on_end,
                                         engine::Sprite* previous = nullptr);
    static void RemoveUnuseFrameAnim();

    // Both copy a text up to its first invalid character. The first puts `separator` after every character, which
    // with a line break writes downwards; the second can mark the place where it stopped.
    struct CopiedText {
        std::string text;
        bool valid = true;
    };
    static CopiedText InsertChar(std::string_view text, char separator);
    static CopiedText CheckStringCode(std::string_view text, bool mark);

    // These add up the positions of a node and its ancestors, whatever their scales and anchors.
    static engine::Point GetNodeWorldPos(const engine::Node* node);
    static engine::Point GetNodeWorldCenterPos(const engine::Node* node);
    static bool IsNodeInScreen(const engine::Node* node);
    static engine::Point GetScreenCenter();

    // The node if it carries a colour, or else the topmost of its descendants that do.
    static std::vector<engine::Node*> ColorCarriers(engine::Node* node);
    static void SetNodeTint(engine::Node* node, engine::Color color);
    // With all descendants. The first form goes back to plain drawing, the second to what each node had before.
    static void SetNodeGray(engine::Node* node, bool grey = true);
    static void SetNodeGray(engine::Node* node, SavedShaders& saved, bool grey);

    // Lets something gained fly across `parent`.
    static void ItemMoveAnim(engine::Node* parent, EOBJECT_SORTTYPE kind, int id = 0);

private:
    static void ReportMissingChild(const engine::Node& parent, int tag);
    static void TakePlace(engine::Node& old_node, engine::Node& new_node);
};

}  // namespace VQUi

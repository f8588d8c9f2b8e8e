// One step of the prologue: a box that plays a layout, and closes and reports `kClosed` once when its step is over.
// It also holds the stagecraft that several steps share.
#pragma once

#include <initializer_list>
#include <string>

#include "ui/boxes/box.h"

namespace VQScene {

class StoryBox : public VQBox::CVQBox, public VQBox::CVQBoxDelegate {
public:
    // Null when the layout is missing.
    template <class Box>
    static Box* Create() {
        return Make<Box>();
    }

protected:
    using Tags = std::initializer_list<int>;

    explicit StoryBox(std::string layout) : layout_(std::move(layout)) {}

    // The layout is in place.
    virtual void OnLoaded() {}
    virtual void OnKeyframe(std::string_view /*name*/) {}
    // The timeline that the layout starts with has ended.
    virtual void onAnimFinishCallback() {}
    // A chat that reports to this box has ended.
    virtual void OnChatClosed(int /*chat_id*/) {}
    void OnBoxData(CVQBox& box, VQBox::BoxCode code, const VQBox::BoxData& data) override;

    void Finish();
    void PlayTimeline(std::string_view name, const engine::Handler& on_end);
    void OnCreateGuideChat(int chat_id);
    // Binds an item of the layout's menu, and lets the menu take touches.
    engine::MenuItem* BindItem(int tag, engine::Handler handler);
    engine::Node* Menu() const;

    // Each of these works on children of the layout.
    void AddGlow(Tags holders);
    void Empty(Tags holders);
    void Grey(Tags nodes);
    void Hide(Tags nodes);
    void FadeOut(Tags nodes, float seconds);
    // `on_end` comes even when the effect's sheet is missing.
    void PlayEffectOn(Tags holders, int effect, engine::Handler on_end);
    // The villain's cut-in, during which his card swells.
    void ShowInkStormCutIn(int caster, const engine::Handler& on_end);
    void SetScale(int node, float scale);

    // A hand that sways at `point`, with a blinking tip under it. There is one at a time.
    void ShowHandGuide(engine::Point point, engine::Point sway, std::string_view tip);
    void ShowCentreHandGuide();
    void RemoveHandGuide();

    static constexpr int kInkStormEffect = 10120401;
    static constexpr std::string_view kTapCardTip = "ClickCardToContinue.png";
    static constexpr std::string_view kTapScreenTip = "guideSprite100005.png";

private:
    bool initLayer() final;

    std::string layout_;
    bool finished_ = false;
};

// The chats of the opening-dialogue table.
namespace chat {
constexpr int kFirstAlarm = 1000001;  // And the two after it.
constexpr int kVillainAppears = 1000004;
constexpr int kInkbladeExplained = 1000006;
constexpr int kMasterShields = 1000007;
constexpr int kVillainMocks = 1000008;
constexpr int kInkStorm = 1000009;
constexpr int kTheft = 1000010;
constexpr int kHelpArrives = 1000011;
}  // namespace chat

}  // namespace VQScene

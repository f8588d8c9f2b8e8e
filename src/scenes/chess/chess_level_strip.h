// The horizontal strip of chess levels. A few item views serve all the levels in turn as the strip is dragged.
#pragma once

#include "engine/scroll_view.h"
#include "ui/ui_helper.h"

namespace VQScene {

class ChessLevelStrip : VQUi::CUiHelper {
public:
    static bool IsUnlocked(int level_id);

    // Fills the view, and scrolls to the level that the player has come to. `on_pick` gets the id of a tapped level.
    void Init(engine::ScrollView* view, const std::function<void(int)>& on_pick);
    // Every frame.
    void Update(int selected_level_id);
    void SetTouchEnabled(bool enabled);

private:
    struct _SECTIONDATA {
        int level_id;
        float x;
    };
    struct _ITEMUIDATA {
        engine::Weak<engine::Node> node;
        engine::Weak<engine::Button> button;
    };

    void Bind(const _ITEMUIDATA& item, const _SECTIONDATA& section);

    engine::Weak<engine::ScrollView> view_;
    std::vector<_SECTIONDATA> sections_;
    std::vector<_ITEMUIDATA> items_;
    float item_width_ = 0;
    engine::Point offset_before_press_;
};

}  // namespace VQScene

// The frame around training, combining and break-through: a tab for each, and the way back.
#pragma once

#include "scenes/cards/growth_screen.h"

namespace VQScene {

class CMainCardNode;

class CSceneDevelopBase : public GrowthScreen {
public:
    using GrowthScreen::GrowthScreen;

    int Enter(const EnterData& data) override;

protected:
    virtual void OnClickedBtnBack() { EnterSceneMain(); }

    // All tabs start enabled. The disabled one is drawn as the chosen one.
    void EnableXL(bool enabled) { EnableTab(kTraining, enabled); }
    void EnableHC(bool enabled) { EnableTab(kCombining, enabled); }
    void EnableTP(bool enabled) { EnableTab(kBreakThrough, enabled); }
    void VisibleXL(bool visible) { ShowTab(kTraining, visible); }
    void VisibleHC(bool visible) { ShowTab(kCombining, visible); }
    void VisibleTP(bool visible) { ShowTab(kBreakThrough, visible); }

    // The big card in a holder of the content, which is made on first use. Hidden, it bares the empty place.
    CMainCardNode& ShowCard(int holder_tag);
    void HideCard(int holder_tag);

private:
    enum Tab { kTraining, kCombining, kBreakThrough };

    void EnableTab(Tab tab, bool enabled);
    void ShowTab(Tab tab, bool visible);

    engine::Weak<engine::Node> tabs_;
};

}  // namespace VQScene

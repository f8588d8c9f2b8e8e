/*
 * Fills the layouts of two simple screens on top of the frame that CSceneMainBase::Enter puts up.
 * The special slot's screen turns the key it is entered with into texts, a start button and the
 * way back to the map. The boss screen sets up its buttons and list and takes in the boss info
 * reply.
 */
#include "scenes/pve/spare_screens.h"

#include "data/data_manager.h"
#include "data/stage_tables.h"
#include "data/world_map.h"
#include "scenes/pve/scene_pve.h"

namespace VQScene {
namespace {

namespace tag {
constexpr int kFirstText = 101;
constexpr int kSecondText = 102;
constexpr int kName = 104;
constexpr int kFirstTextArea = 201;
constexpr int kSecondTextArea = 202;
constexpr int kSpecialMenu = 500;
constexpr int kStart = 501;
constexpr int kDetails = 502;
constexpr int kBack = 503;

constexpr int kBossMenu = 100;
constexpr int kBossFight = 1001;
constexpr int kBossRanks = 1002;
constexpr int kBossList = 600;
}  // namespace tag

// Gives the label the size of the area node before its text, so the text is laid out within that
// area. If either node is absent, nothing is written.
void WriteWithin(engine::Node* root, int label_tag, int area_tag, std::string_view text) {
    engine::Label* label = VQUi::CUiHelper::InitLabel(root, label_tag);
    const engine::Node* area = VQUi::CUiHelper::Child(root, area_tag);
    if (!label || !area) return;
    label->setDimensions(area->contentSize());
    label->setText(text);
}

}  // namespace

int CScenePveSpecial::Enter(const EnterData& data) {
    CSceneMainBase::Enter(data);
    engine::Node* root = AddLayout("pveItemLayerChess");
    const int key = std::max(1, data.Get<enter::SpecialMap>().key);
    if (const VQData::ChapterRow* slot = GetData().chapters->GetSpecialData(key)) {
        WriteWithin(root, tag::kFirstText, tag::kFirstTextArea, slot->pass_reward_text);
        WriteWithin(root, tag::kSecondText, tag::kSecondTextArea, slot->story);
        SetLabelString(root, tag::kName, slot->name);
    }

    engine::Node* menu = Child(root, tag::kSpecialMenu);
    InitMenuItemEx(menu, tag::kStart, [key] {
        if (const VQData::ActionModuleRow* module = ModuleOfSlot(key)) EnterModule(*module);
    });
    InitMenuItemEx(menu, tag::kDetails, {});
    // Keys count from 1 and pages from 0, hence the subtraction: key 1 and key kSlotsPerPage both
    // lead back to page 0, and the next key to page 1.
    InitMenuItemEx(menu, tag::kBack, [key] { EnterScenePve((key - 1) / VQData::kSlotsPerPage); });
    return 1;
}

int CSceneBoss::Enter(const EnterData& data) {
    CSceneMainBase::Enter(data);
    engine::Node* root = AddLayout("bossshowLayer");
    for (const int button : {tag::kBossFight, tag::kBossRanks}) InitMenuItemEx(Child(root, tag::kBossMenu), button, {});
    InitScrollView(root, tag::kBossList);
    return 1;
}

int CSceneBoss::OnGameData(VQMSG::Frame frame) {
    // Returning 1 here keeps the boss info from reaching the base class.
    return frame.Id() == VQMSG::MsgId::kBossInfoR ? 1 : CSceneMainBase::OnGameData(frame);
}

}  // namespace VQScene

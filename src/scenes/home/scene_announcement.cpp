/*
 * Shows a notice list in one of two layouts, chosen by the mode given on entering. Notices that
 * arrive later go straight from the frame into the list, and other frames go to the base class.
 */
#include "scenes/home/scene_announcement.h"

namespace VQScene {

using namespace VQMSG;

namespace {

namespace tag {
constexpr int kMenu = 100;
constexpr int kList = 201;
constexpr int kClose = 100101;
}  // namespace tag

}  // namespace

int CSceneAnnouncement::Enter(const EnterData& data) {
    CSceneMainBase::Enter(data);
    mode_ = data.Get<enter::Notices>().mode;
    const bool kept_only = mode_ == enter::Notices::kKeptOnly;
    engine::Node* root = AddLayout(kept_only ? "gameBeginAnnouncement" : "announcement");
    // In kept-only mode nothing is requested, so this visit adds no notices of its own.
    if (!kept_only) SendData(MSG_NOTICE_SELECT{.platform = GetLoginPlat(), .for_display = 1});

    InitMenuItemEx(Child(root, tag::kMenu), tag::kClose, [this] { OnKeyBack(); });
    notices_.ShowIn(InitScrollView(root, tag::kList), kept_only ? NoticeList::kCompact : NoticeList::kInGame);
    return 1;
}

int CSceneAnnouncement::OnKeyBack() {
    // The close button comes through here too. Only a visit from the settings returns there; any
    // other mode leads to the hub.
    if (mode_ == enter::Notices::kFromSettings) {
        EnterSceneOther();
    } else {
        EnterSceneMain();
    }
    return 1;
}

int CSceneAnnouncement::OnGameData(Frame frame) {
    if (frame.Id() != MsgId::kNoticeAddR) return CSceneMainBase::OnGameData(frame);
    frame.PassTo(&notices_, &NoticeList::Add);
    return 1;
}

}  // namespace VQScene

// The server list: the two servers chosen last, and all that the login server named.
#pragma once

#include <limits>

#include "net/account_messages.h"
#include "scenes/core/scene_base.h"
#include "ui/views/scroll_view.h"

namespace VQScene {

class CSceneLoginServerSel : public CSceneBase {
public:
    using CSceneBase::CSceneBase;

    int Enter(const EnterData& data) override;
    int Update() override;

private:
    // One of the two views, and how far the touch in progress has scrolled it.
    struct List {
        void WatchDrag();
        bool AcceptsTap() const;

        engine::Weak<VQUi::CVQScrollView> view;
        float lowest_offset = std::numeric_limits<float>::infinity();
        float highest_offset = -std::numeric_limits<float>::infinity();
    };

    // The rows stand from the bottom up. A null server leaves its place empty.
    void Fill(List& list, engine::Node* root, int view_tag, std::span<const VQMSG::ServerInfo* const> servers);
    void Select(const List& list, int server_id);

    List recent_;
    List all_;
};

}  // namespace VQScene

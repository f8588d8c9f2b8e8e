// The player's friends, and those who have applied to become one. Both lists scroll a few pooled rows over their model.
#pragma once

#include <vector>

#include "engine/scroll_view.h"
#include "scenes/battle/fight_host.h"
#include "scenes/core/scene_main_base.h"

namespace VQBack {
class PlayerList;
}

namespace VQScene {

class PlayerListScreen : public CSceneMainBase {
public:
    using CSceneMainBase::CSceneMainBase;

    int Update() override;
    int OnKeyBack() override;

protected:
    // What sets a list apart. Each row has a button that declines its player and one that takes them on.
    struct Setup {
        std::string_view layout;
        std::string_view row_layout;
        void (*first_tab)() = nullptr;
        void (*second_tab)() = nullptr;
        void (*decline)(int id) = nullptr;
        void (*take_on)(int id) = nullptr;
    };

    void EnterList(const EnterData& data, const Setup& setup);
    virtual const VQBack::PlayerList& Players() const = 0;
    // Gives each player of the model a place, and scrolls back to the top.
    void RebuildPositions();
    engine::Node* Root() const { return root_; }

private:
    struct _FRIENDDATA {
        int id = 0;
        float y = 0;  // Of the row's top, in the scrolling content.
    };
    struct _ITEMUIDATA {
        engine::Weak<engine::Node> node;
        int id = 0;  // Of the player that it shows.
    };

    void MakePool(const Setup& setup);
    void FillRows();
    void FillRow(_ITEMUIDATA& row, const _FRIENDDATA& place) const;
    int WholeRowsInView() const;

    engine::Weak<engine::Node> root_;
    engine::Weak<engine::ScrollView> view_;
    float row_height_ = 1;
    std::vector<_FRIENDDATA> places_;
    std::vector<_ITEMUIDATA> pool_;
};

class CSceneSocial : public PlayerListScreen {
public:
    using PlayerListScreen::PlayerListScreen;

    int Enter(const EnterData& data) override;
    int Leave() override;
    int Update() override;
    int OnGameData(VQMSG::Frame frame) override;
    void OnBoxData(VQBox::CVQBox& box, VQBox::BoxCode code, const VQBox::BoxData& data) override;

    int OnRecvFriendInfoR(const VQMSG::MSG_FRIEND_INFO_R& msg) override;
    int OnRecvFriendAddR(const VQMSG::MSG_ADD_FRIEND_R& msg) override;
    int OnRecvFriendDelR(const VQMSG::MSG_DEL_FRIEND_R& msg) override;
    int OnRecvFriendUpdateR(const VQMSG::MSG_UPDATE_FRIEND_R& msg) override;

private:
    const VQBack::PlayerList& Players() const override;

    FightHost fight_{*this, FightHost::Kind::kFriend};
};

class CSceneSocialApply : public PlayerListScreen {
public:
    using PlayerListScreen::PlayerListScreen;

    int Enter(const EnterData& data) override;
    int OnGameData(VQMSG::Frame frame) override;

private:
    const VQBack::PlayerList& Players() const override;
};

}  // namespace VQScene

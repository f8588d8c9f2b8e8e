// The notices that a screen has received, and their list. The screens before and after login each keep one.
#pragma once

#include <map>
#include <vector>

#include "engine/scroll_view.h"
#include "net/account_messages.h"

namespace VQScene {

class NoticeList : public engine::ScrollViewDelegate {
public:
    struct Look {
        float padding;  // What a row is taller than its title and text.
        bool on_plates;
    };
    static constexpr Look kBeforeLogin{40, false};
    static constexpr Look kInGame{80, true};
    static constexpr Look kCompact{10, false};

    // A row for every notice, or only as many as the view can show plus two, filled anew as it scrolls.
    enum class Rows { kAll, kRecycled };

    // Whether this device has received the notice before.
    static bool IsSeen(uint32_t id);
    static void MarkSeen(uint32_t id);

    // Lists the notices in `view` from now on, the lowest id at the top.
    void ShowIn(engine::ScrollView* view, Look look, Rows rows = Rows::kAll);
    // Marks the notice as seen and keeps it. One that is already listed changes when the list is next laid out.
    void Add(const VQMSG::MSG_NOTICE_ADD_R& notice);

private:
    struct Place {
        int notice_id;
        float y;
    };

    void LayOut();
    void scrollViewDidScroll(engine::ScrollView& view) override;

    std::map<int, VQMSG::MSG_NOTICE_ADD_R> notices_;
    engine::Weak<engine::ScrollView> view_;
    Look look_ = kInGame;
    Rows rows_ = Rows::kAll;
    std::vector<Place> places_;  // From the bottom up.
};

}  // namespace VQScene

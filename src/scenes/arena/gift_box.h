// The daily gifts of all ranks, and the time until the next one. Its OK reports `kOk` and leaves it open; cancelling
// closes it and reports `kCancel`. Both come with its user data.
#pragma once

#include <ctime>

#include "engine/scroll_view.h"
#include "ui/boxes/box.h"

class CVQBoxLibao : public VQBox::CVQBox, public engine::ScrollViewDelegate {
public:
    static CVQBoxLibao* Create(bool can_take) { return Make<CVQBoxLibao>(can_take); }
    explicit CVQBoxLibao(bool can_take) : can_take_(can_take) {}

    // Until the next eight in the evening, as hours, minutes and seconds.
    static std::string TimeToNextGift(std::time_t now);

    VQBox::EBOX_TYPE GetType() const override { return VQBox::EBOX_TYPE::kMessage; }
    // Snaps a view to whole pages. The box's own list scrolls freely.
    void scrollViewDidScroll(engine::ScrollView& view) override;

protected:
    bool initLayer() override;
    void initPriority() override;

private:
    void ListGifts();
    void ShowState() const;
    void OnOkCallback();

    bool can_take_;
    engine::Weak<engine::ScrollView> list_;
};

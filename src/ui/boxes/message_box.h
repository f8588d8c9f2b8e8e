// A message with a title, a text that scrolls when it is long, and up to two buttons.
// It closes, then reports `kOk` (or its OK code) or `kCancel`, with its user data.
#pragma once

#include <optional>
#include <string_view>

#include "ui/boxes/box.h"

namespace VQBox {

class CVQBoxMessage : public CVQBox {
public:
    // Flags that choose the buttons by their captions: `kOk | kCancel`. Of several for one button, the first holds.
    enum Buttons : int {
        kNoButtons = 0,
        kOk = 0x01,
        kGo = 0x08,
        kSave = 0x10,
        kCancel = 0x02,
        kClose = 0x04,
        kDiscard = 0x20,
    };
    using OptionalText = std::optional<std::string_view>;

    // Without a title the layout's own heading stays, and a title number of 0 or below empties it; without a text
    // its label is hidden.
    static CVQBoxMessage* Create(int buttons, OptionalText text, OptionalText title = {}, bool no_animation = false);
    static CVQBoxMessage* Create(int buttons, Text text, Text title = {}, bool no_animation = false);
    CVQBoxMessage(int buttons, bool no_animation) : buttons_(buttons), no_animation_(no_animation) {}

    EBOX_TYPE GetType() const override { return EBOX_TYPE::kMessage; }
    void SetText(OptionalText title, OptionalText text);
    void SetText(Text title, Text text);
    void AddContent(engine::Node* content);
    void SetOkCode(BoxCode code) { ok_code_ = code == BoxCode{} ? BoxCode::kOk : code; }

    virtual void OnOkCallback() { CloseAndReport(ok_code_, userData()); }
    virtual void OnCancelCallback() { CloseAndReport(BoxCode::kCancel, userData()); }

protected:
    bool initLayer() override;
    void initPriority() override;

private:
    void ArrangeButtons();
    void OfferGuide();

    int buttons_;
    bool no_animation_;
    BoxCode ok_code_ = BoxCode::kOk;
    engine::Weak<engine::Node> panel_;
    engine::Weak<engine::Label> text_label_;
    engine::Weak<engine::ScrollView> content_view_;
};

}  // namespace VQBox

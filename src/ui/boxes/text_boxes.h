// Two boxes that are nothing but a text: the typewriter that tells a story, and the big line that rises and fades.
#pragma once

#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "ui/boxes/box.h"

namespace VQBox {

// Reports `kTextShown` when the whole text shows, and `kTextTouched` at every touch after that. Its opener closes it.
class CVQBoxRunTxt : public CVQBox {
public:
    // A touch makes a skippable text jump to its end.
    static CVQBoxRunTxt* Create(std::string_view gbk_text, bool skippable = true);
    static CVQBoxRunTxt* CreateWithUTF8(std::string_view text, bool skippable = true);
    CVQBoxRunTxt(std::string_view text, bool skippable);

    EBOX_TYPE GetType() const override { return EBOX_TYPE::kRunTxt; }
    void setLabelPosition(engine::Point position) { label_->setPosition(position); }
    // Lets touches pass, fades the text out and closes the box.
    engine::ActionPtr ActionExit(float seconds);

protected:
    bool initLayer() override;
    void OnTouch(const engine::Touch&) override;

private:
    void BeginStep();
    void EndStep();
    void WriteLog(std::string_view text);

    std::string text_;
    bool skippable_;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> log_;
    engine::Ref<engine::Label> label_;
    size_t shown_length_ = 0;
    bool last_step_ = false;
    bool finished_ = false;
};

// Reports `kFloatingTextEnded` when the text has faded, and again at the next touch, which closes the box.
// Without a text it stays, and reports `kEmptyTextTouched` at every touch.
class CVQBoxCardUpgradeTxt : public CVQBox {
public:
    static CVQBoxCardUpgradeTxt* Create(std::optional<std::string_view> gbk_text);
    static CVQBoxCardUpgradeTxt* CreateWithUTF8(std::optional<std::string_view> text);
    explicit CVQBoxCardUpgradeTxt(std::optional<std::string_view> text) : text_(text) {}

    EBOX_TYPE GetType() const override { return EBOX_TYPE::kCardUpgradeTxt; }

protected:
    bool initLayer() override;
    void OnTouch(const engine::Touch&) override;

private:
    std::optional<std::string> text_;
    bool ended_ = false;
};

}  // namespace VQBox

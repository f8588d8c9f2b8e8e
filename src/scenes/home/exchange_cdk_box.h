// The box in which a gift code is typed. It stays open after sending; the settings screen shows the server's answer.
#pragma once

#include <optional>
#include <string_view>

#include "engine/edit_box.h"
#include "ui/boxes/box.h"

namespace VQBox {

class CVQBoxExchangeCDK : public CVQBox {
public:
    static CVQBoxExchangeCDK* Create() { return Make<CVQBoxExchangeCDK>(); }

    EBOX_TYPE GetType() const override { return EBOX_TYPE::kExchangeCDK; }

protected:
    bool initLayer() override;
    void initPriority() override;

private:
    void Exchange();
    // Without a title the message keeps the layout's heading.
    void Refuse(std::string_view reason, std::optional<std::string_view> title);

    engine::Weak<engine::EditBox> code_box_;
};

}  // namespace VQBox

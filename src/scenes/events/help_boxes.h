// The boxes that tell a page's rules: a layout with one button, which closes it.
#pragma once

#include "ui/boxes/box.h"

namespace VQBox {

class HelpBox : public CVQBox {
public:
    explicit HelpBox(std::string_view layout) : layout_(layout) {}

private:
    bool initLayer() override;
    void initPriority() override;

    std::string layout_;
};

class CVQBoxSignInTips : public HelpBox {
public:
    using HelpBox::HelpBox;
    static CVQBoxSignInTips* Create() { return Make<CVQBoxSignInTips>("activityLandOnTips"); }

    EBOX_TYPE GetType() const override { return EBOX_TYPE::kSignInTips; }
};

// Of the month and season cards.
class CVQBoxFuliTips : public HelpBox {
public:
    using HelpBox::HelpBox;
    static CVQBoxFuliTips* Create() { return Make<CVQBoxFuliTips>("activityFuliTips"); }
};

}  // namespace VQBox

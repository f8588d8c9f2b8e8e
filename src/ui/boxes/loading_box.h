// The busy indicator: it loops its animation and swallows every touch until its owner removes it.
#pragma once

#include "ui/boxes/box.h"

namespace VQBox {

class CVQBoxLoading : public CVQBox {
public:
    static CVQBoxLoading* Create() { return Make<CVQBoxLoading>(); }

    EBOX_TYPE GetType() const override { return EBOX_TYPE::kLoading; }
    // There is only one look.
    void SetShowMode(int) {}

protected:
    bool initLayer() override;
    void initPriority() override;
};

}  // namespace VQBox

// The two boxes of the meridians screen.
#pragma once

#include "ui/boxes/box.h"

namespace VQScene {

// What all the opened points add up to, by kind of effect. It reports nothing.
class CSceneMeridians_AllEffect : public VQBox::CVQBox {
public:
    static CSceneMeridians_AllEffect* Create() { return Make<CSceneMeridians_AllEffect>(); }

private:
    bool initLayer() override;
    void initPriority() override;
};

// Tells that a point has opened a book slot. It closes, then reports `kOk` or `kCancel`.
class CSceneMedirians_MsgBox : public VQBox::CVQBox {
public:
    static CSceneMedirians_MsgBox* Create(std::string_view point_name);

    VQBox::EBOX_TYPE GetType() const override { return VQBox::EBOX_TYPE::kMeridiansMessage; }

private:
    bool initLayer() override;
    void initPriority() override;
};

}  // namespace VQScene

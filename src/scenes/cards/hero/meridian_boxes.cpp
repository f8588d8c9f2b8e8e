/*
 * Fills two boxes from their layouts: one adds up the effects of the opened points, the other
 * announces a new book slot and carries the guide one step on. In both, initLayer gives up with
 * false if the layout does not load, and initPriority looks up the same menu again to set its
 * touch priority after the base has set its own.
 */
#include "scenes/cards/hero/meridian_boxes.h"

#include "core/guide_task.h"
#include "data/data_manager.h"
#include "data/hero_tables.h"
#include "net/records.h"

namespace VQScene {

using VQBox::BoxCode;

namespace {

namespace tag {
constexpr int kMenu = 100;
constexpr int kOk = 1000;
constexpr int kCancel = 1001;
constexpr int kFirstSum = 400;
constexpr int kPanel = 600;
constexpr int kText = 400;
}  // namespace tag

}  // namespace

bool CSceneMeridians_AllEffect::initLayer() {
    if (!LoadLayout("eneygyAllLayer")) return false;
    InitMenuItemEx(Child(Root(), tag::kMenu), tag::kOk, [this] { exit(); });

    const VQData::CDataMeridians& meridians = *GetData().meridians;
    std::map<VQData::MeridianEffect, int64_t> sums;
    for (const VQData::MeridianRow& point : meridians.Rows()) {
        // The player's level is the id of the last opened point. At level 3 the points 1, 2 and 3
        // are added, each to the sum of its own effect, and 4 is left out.
        if (point.id <= GetUserInfo().meridian_level) sums[point.effect] += meridians.GetCsvEffectValue(point.id);
    }
    for (int line = 0; line < VQData::kMeridianEffectCount; ++line) {
        // Effects count from 1 and lines from 0, so effect 1 goes to label 400 and effect 3 to
        // label 402. An effect without an opened point gets 0 from the map's operator[].
        SetLabelNumber(Root(), tag::kFirstSum + line, sums[static_cast<VQData::MeridianEffect>(line + 1)]);
    }
    return true;
}

void CSceneMeridians_AllEffect::initPriority() {
    CVQBox::initPriority();
    SetMenuTouchPriority(Child(Root(), tag::kMenu));
}

CSceneMedirians_MsgBox* CSceneMedirians_MsgBox::Create(std::string_view point_name) {
    auto* box = Make<CSceneMedirians_MsgBox>();
    if (box) SetLabelString(Child(box->Root(), tag::kPanel), tag::kText, point_name);
    return box;
}

bool CSceneMedirians_MsgBox::initLayer() {
    if (!LoadLayout("msgBox")) return false;
    engine::Node* menu = Child(Root(), {tag::kPanel, tag::kMenu});
    InitMenuItemEx(menu, tag::kOk, [this] { CloseAndReport(BoxCode::kOk); });
    InitMenuItemEx(menu, tag::kCancel, [this] { CloseAndReport(BoxCode::kCancel); });

    const auto confirm = [this] {
        // The task moves on before the report goes out, because the meridians screen answers kOk
        // by entering the hero screen, which offers its book slot guide under this task.
        ChangeTaskId(guide_task::kBookSlotOpened, guide_task::kGoToBookSlot);
        CloseAndReport(BoxCode::kOk);
    };
    ChangeTaskId(guide_task::kOpenMeridian, guide_task::kBookSlotOpened);
    SetXSGuide(guide_task::kBookSlotOpened, Root(), confirm, [this] { EndGuide(Root()); });
    return true;
}

void CSceneMedirians_MsgBox::initPriority() {
    CVQBox::initPriority();
    SetMenuTouchPriority(Child(Root(), {tag::kPanel, tag::kMenu}));
}

}  // namespace VQScene

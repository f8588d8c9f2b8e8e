/*
 * Runs two choice boxes of the prologue, one for the sex and one for the first partner. In both, a
 * Select method redraws the whole box for the new choice, and the confirm button writes it to the
 * login information and finishes the step. The partner box also slides the chosen figure in and
 * then lets its name grow, so a new choice first has to stop the old entrance.
 */
#include "scenes/prologue/choice_boxes.h"

#include <array>

#include "state/info_login.h"

namespace VQScene {

using engine::Node;
namespace act = engine::act;

namespace {

namespace tag {
constexpr int kOk = 1000;
// The sex.
constexpr int kManHighlight = 200;
constexpr int kWomanHighlight = 201;
constexpr int kMan = 1001;
constexpr int kWoman = 1002;
// The first partner.
constexpr int kName = 200;
constexpr int kFigure = 210;
constexpr int kButtonPlace = 300;
constexpr int kButton = 1001;
}  // namespace tag

// Indexed by Partner, so the order must follow that enum: kQimen gives 4, kKnife 3 and kSword 5.
constexpr std::array kPartnerJobs{4, 3, 5};
constexpr std::string_view kSelectionSheet = "data/scene/images/skills/selBox.plist";
constexpr int kSelectionFrames = 7;
constexpr float kEntranceSeconds = 0.15f;

}  // namespace

void CSceneLogin_Guide_SelSex::OnLoaded() {
    BindItem(tag::kOk, [this] { OnClickOK(); });
    BindItem(tag::kMan, [this] { OnClickMan(); });
    BindItem(tag::kWoman, [this] { OnClickWomen(); });
    Select(std::nullopt);
}

// Has three states. An empty optional equals neither true nor false, so both items stay enabled,
// both highlights are off and the confirm button is disabled. With false, man is true: its item is
// disabled and its highlight shown, and the woman's item can still be tapped.
void CSceneLogin_Guide_SelSex::Select(std::optional<bool> woman) {
    woman_ = woman == true;
    const bool man = woman == false;
    EnableMenuItem(Menu(), tag::kOk, woman.has_value());
    EnableMenuItem(Menu(), tag::kMan, !man);
    EnableMenuItem(Menu(), tag::kWoman, !woman_);
    VisableNode(Root(), tag::kManHighlight, man);
    VisableNode(Root(), tag::kWomanHighlight, woman_);
}

void CSceneLogin_Guide_SelSex::OnClickOK() {
    GetLoginInfo().SetWoman(woman_);
    Finish();
}

void CSceneLogin_Guide_SelPartner::OnLoaded() {
    BindItem(tag::kOk, [this] { OnClickGet(); });
    BindItem(tag::kButton + kQimen, [this] { OnClickQimen(); });
    BindItem(tag::kButton + kKnife, [this] { OnClickKnife(); });
    BindItem(tag::kButton + kSword, [this] { OnClickSword(); });
    // Read before the first selection, because RunMoveEffcet moves that very figure. All partners
    // slide to this one place.
    figure_place_ = GetNodePosition(Root(), tag::kFigure);
    selection_frame_ = InitFrameAnim(Root(), kSelectionSheet, {.repeat = true, .count = kSelectionFrames});
    SelQimen();
}

void CSceneLogin_Guide_SelPartner::SelNull() {
    job_ = 0;
    // Stopping the sequence also drops its closing call, which would otherwise show the name of a
    // partner no longer chosen.
    stopAction(entrance_);
    EnableMenuItem(Menu(), tag::kOk, false);
    for (int partner = 0; partner < kPartnerCount; ++partner) {
        EnableMenuItem(Menu(), tag::kButton + partner, true);
        Hide({tag::kFigure + partner, tag::kName + partner});
    }
    if (selection_frame_) selection_frame_->setVisible(false);
}

void CSceneLogin_Guide_SelPartner::Select(Partner partner) {
    // Clearing comes first, since it hides every figure and disables the confirm button that the
    // lines below turn on again.
    SelNull();
    job_ = kPartnerJobs[partner];
    EnableMenuItem(Menu(), tag::kOk, true);
    EnableMenuItem(Menu(), tag::kButton + partner, false);
    RunMoveEffcet(partner);
    RunSelectBoxEffcet(partner);
}

void CSceneLogin_Guide_SelPartner::OnClickGet() {
    GetLoginInfo().SetJobId(job_);
    Finish();
}

void CSceneLogin_Guide_SelPartner::RunMoveEffcet(Partner partner) {
    Node* figure = Child(Root(), tag::kFigure + partner);
    if (!figure) return;
    figure->setVisible(true);
    // The figure starts at the right edge of the box, at its final height, and slides left.
    figure->setPosition({Root()->contentSize().width, figure_place_.y});
    // The sequence runs on the box and not on the figure, so SelNull can stop the move and the
    // call after it together.
    entrance_ = act::sequence({act::on(figure, act::moveTo(kEntranceSeconds, figure_place_)),
                               act::call([this, partner] { OnRunMoveEffcetEnd(partner); })});
    runAction(entrance_);
}

void CSceneLogin_Guide_SelPartner::OnRunMoveEffcetEnd(Partner partner) {
    if (Node* name = Child(Root(), tag::kName + partner)) RunScaleEffect(*name);
}

void CSceneLogin_Guide_SelPartner::RunScaleEffect(Node& name) {
    name.setVisible(true);
    name.setScale(0);
    name.runAction(act::scaleTo(kEntranceSeconds, 1));
}

void CSceneLogin_Guide_SelPartner::RunSelectBoxEffcet(Partner partner) {
    // Without its animation the frame is left out; the choice itself still works.
    if (!selection_frame_) return;
    selection_frame_->setVisible(true);
    selection_frame_->setPosition(GetNodePosition(Root(), tag::kButtonPlace + partner));
}

}  // namespace VQScene

// Everything about one card: its picture and story, its books, and the fates that it shares with other cards.
// It reports `BoxCode::kClosed`, then closes.
#pragma once

#include "net/records.h"
#include "ui/boxes/big_card_box.h"

namespace VQScene {

class CSceneEdit_CardShow : public VQBox::BigCardBox, public VQBox::CVQBoxDelegate {
public:
    static CSceneEdit_CardShow* Create() { return Make<CSceneEdit_CardShow>(); }

    // An owned card, or a row of the card table. An unknown id leaves the box empty.
    void SetByBackCard(int card_id);
    void SetByDataCard(int template_id);

private:
    using SkillLevels = std::array<VQMSG::I32, VQMSG::kCardSkillSlots>;

    bool initLayer() override;
    void initPriority() override;
    void OnClickExit() { ReportAndClose(VQBox::BoxCode::kClosed); }

    void ShowTexts(const VQData::CardRow& row, const SkillLevels& levels);
    void InitBook(const VQData::CardRow& row, const SkillLevels& levels);
    void ShowRelation(const VQData::CardRow& row);
    void ShowGuide(int overlay);

    // By book. They leave the layout's root for their views.
    std::array<engine::Weak<engine::Label>, VQMSG::kCardSkillSlots> book_texts_;
};

}  // namespace VQScene

// The upgrade of a book, which eats up to six others. The book is one of the backpack, or a skill of a card.
// Both screens are pushed over the one that opens them.
#pragma once

#include "scenes/cards/develop/material_slots.h"
#include "scenes/cards/growth_screen.h"

namespace VQScene {

class CSceneBookUpGrade : public GrowthScreen {
public:
    using GrowthScreen::GrowthScreen;

    int Enter(const EnterData& data) override;
    void OnBoxData(VQBox::CVQBox& box, VQBox::BoxCode code, const VQBox::BoxData& data) override;

protected:
    // What is upgraded.
    struct Subject {
        const VQData::BookRow& row;
        VQData::Progress progress;
        int owner_level = 0;
    };

    // Nothing when the player does not have it, or not any more.
    virtual std::optional<Subject> GetSubject() const = 0;
    virtual void OnClickedBtnSelCard(int slot) = 0;
    virtual void SendUpgrade(const VQMSG::Materials& materials) = 0;

    void ShowSelBooksBox(int slot, int excluded_book = 0);
    int OnResult(int result);

private:
    void ShowSubject();
    void SelectBooks(std::span<const int> ids);
    int GetSeleBookNum() const { return materials_.HeldCount(); }

    void UpdateSelect();
    int CurrLevel() const;
    int LevelTo(int exp) const;
    bool IsLevelMax(int level) const;
    void UpdateLv(int level, int target);
    void UpdateIntensity(int level, int target);

    void OnClickedBtnUpGrade();
    void OnSuccess();
    void BookLvUpAnim() { Proclaim("wugongLvUp", ManagerLayer()); }

    MaterialSlots materials_{MaterialSlots::Kind::kBooks, std::tuple_size_v<VQMSG::Materials>};
};

class CSceneBackBookUpGrade : public CSceneBookUpGrade {
public:
    using CSceneBookUpGrade::CSceneBookUpGrade;

    int Enter(const EnterData& data) override;
    int OnGameData(VQMSG::Frame frame) override;

private:
    std::optional<Subject> GetSubject() const override;
    void OnClickedBtnSelCard(int slot) override;
    void SendUpgrade(const VQMSG::Materials& materials) override;
    int OnMsgBookFactorR(const VQMSG::MSG_BOOK_FACTOR_R& msg) { return OnResult(msg.result); }

    int book_id_ = 0;
};

class CSceneCardBookUpGrade : public CSceneBookUpGrade {
public:
    using CSceneBookUpGrade::CSceneBookUpGrade;

    int Enter(const EnterData& data) override;
    int OnGameData(VQMSG::Frame frame) override;

private:
    std::optional<Subject> GetSubject() const override;
    void OnClickedBtnSelCard(int slot) override { ShowSelBooksBox(slot); }
    void SendUpgrade(const VQMSG::Materials& materials) override;
    int OnMsgCardBookFactorR(const VQMSG::MSG_CARD_BOOK_FACTOR_R& msg) { return OnResult(msg.result); }

    enter::CardBook skill_;
};

}  // namespace VQScene

// Boxes that play one effect, swallow touches meanwhile, and then run their end call and close.
#pragma once

#include <span>
#include <string>

#include "ui/boxes/box.h"

namespace VQBox {

class EffectBox : public CVQBox {
public:
    void SetCallback(engine::Handler on_end) { on_end_ = std::move(on_end); }

protected:
    // Loads a layout, at the end of whose timeline the box finishes.
    bool LoadEffect(std::string_view layout);
    virtual void Finish();
    // For an effect that cannot be played, so that whoever waits for its end is not left waiting.
    void FinishOnceAdded();

private:
    engine::Handler on_end_;
};

// A frame animation, centred on the box's position.
class CVQBoxFrameAnim : public EffectBox {
public:
    // The end call is that of `play`.
    static CVQBoxFrameAnim* Create(std::string_view sheet, VQUi::FramePlay play = {});
    static CVQBoxFrameAnim* Create(std::span<const std::string> sheets, engine::Handler on_end, float gap);

    EBOX_TYPE GetType() const override { return EBOX_TYPE::kFrameAnim; }
};

// Something gained flies to where it is kept. Screens open it through `ItemMoveAnim`.
class CVQBoxMoveAnim : public EffectBox {
public:
    static CVQBoxMoveAnim* Create(EOBJECT_SORTTYPE kind, int id) { return Make<CVQBoxMoveAnim>(kind, id); }
    CVQBoxMoveAnim(EOBJECT_SORTTYPE kind, int id) : kind_(kind), id_(id) {}

    EBOX_TYPE GetType() const override { return EBOX_TYPE::kMoveAnim; }

protected:
    bool initLayer() override;

private:
    void ShowPicture();

    EOBJECT_SORTTYPE kind_;
    int id_;
};

// The stars that open a battle.
class CVQBoxBattleStar : public EffectBox {
public:
    static CVQBoxBattleStar* Create(engine::Handler on_end);

    EBOX_TYPE GetType() const override { return EBOX_TYPE::kBattleStar; }
    // Consumes every message.
    int OnGameData(VQMSG::Frame frame) override;
    // Once the first animation has ended, loads the second, which is kept but not shown.
    void OnPlayNextAnim();

protected:
    bool initLayer() override { return LoadEffect("mainBattleStar1"); }
    void Finish() override;

private:
    bool ended_ = false;
    engine::Ref<engine::Node> next_layout_;
};

}  // namespace VQBox

namespace VQScene {

// The cut-in of a big skill: the one who casts it, and its name.
class CVQBoxGetSkillAnim : public VQBox::EffectBox {
public:
    // Null for a book that the table does not know.
    static CVQBoxGetSkillAnim* Create(int book_id, int card_picture, engine::Handler on_end);
    CVQBoxGetSkillAnim(int book_id, int card_picture) : book_id_(book_id), card_picture_(card_picture) {}

protected:
    bool initLayer() override;

private:
    int book_id_;
    int card_picture_;
};

}  // namespace VQScene

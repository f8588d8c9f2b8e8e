// Ready-made steps for a longer prologue, which today's queues leave out: pages that tell the story in pictures and
// words. Make one with `StoryBox::Create<...>()`.
#pragma once

#include "scenes/prologue/story_box.h"

namespace VQScene {

// Types a text into any layout that has a label for it, once the timeline has ended.
class CSceneLogin_Guide : public StoryBox {
public:
    static CSceneLogin_Guide* create(std::string_view layout, std::string_view gbk_text) {
        return Make<CSceneLogin_Guide>(layout, gbk_text);
    }
    CSceneLogin_Guide(std::string_view layout, std::string_view gbk_text);

private:
    enum class Stage { kWaiting, kTyping, kComplete };

    void onAnimFinishCallback() override { runTxt(); }
    void OnTouch(const engine::Touch&) override;

    void runTxt();
    void onRunTxtEnd();
    void showSayTxt();
    void showAllTxt();
    void addGuideHand();

    std::string gbk_text_;
    size_t shown_bytes_ = 1;
    Stage stage_ = Stage::kWaiting;
};

// The raid begins, with one typed line.
class CSceneLogin_Guide_1st : public StoryBox {
public:
    CSceneLogin_Guide_1st() : StoryBox("guideLayer1_1") {}

private:
    void OnKeyframe(std::string_view name) override;
    void OnBoxData(CVQBox& box, VQBox::BoxCode code, const VQBox::BoxData& data) override;
};

// A picture that stays until it is touched.
class CSceneLogin_Guide_2_1nd : public StoryBox {
public:
    CSceneLogin_Guide_2_1nd() : StoryBox("guideLayer2_1") {}

private:
    void OnTouch(const engine::Touch&) override { Finish(); }
};

// Plays to its end, whatever is touched.
class Interlude : public StoryBox {
protected:
    using StoryBox::StoryBox;

private:
    void onAnimFinishCallback() override { Finish(); }
};

struct CSceneLogin_Guide_2_2nd : Interlude {
    CSceneLogin_Guide_2_2nd() : Interlude("guideLayer2_2") {}
};
struct CSceneLogin_Guide_4_5th : Interlude {
    CSceneLogin_Guide_4_5th() : Interlude("guideLayer45") {}
};

// Ends on a chat, which reports to this box's delegate and then moves this box on.
class ChatPage : public StoryBox {
protected:
    ChatPage(std::string layout, int chat_id) : StoryBox(std::move(layout)), chat_id_(chat_id) {}

    void onAnimFinishCallback() override;

private:
    void OnTouch(const engine::Touch&) override;

    int chat_id_;
    bool done_ = false;
};

template <int Number>
struct AlarmPage : ChatPage {
    AlarmPage() : ChatPage(VQLib::Format("guideLayer4%d", Number), chat::kFirstAlarm + Number - 1) {}
};
using CSceneLogin_Guide_4_1th = AlarmPage<1>;
using CSceneLogin_Guide_4_2th = AlarmPage<2>;
using CSceneLogin_Guide_4_3th = AlarmPage<3>;

// Before its chat a stroke of ink, one picture a frame, sweeps five figures away and leaves three others.
class CSceneLogin_Guide_4_4th : public ChatPage {
public:
    CSceneLogin_Guide_4_4th() : ChatPage("guideLayer44", chat::kVillainAppears) {}

private:
    void onAnimFinishCallback() override;
    void Play();

    int frame_ = 0;
};

// A page of the story. The first touch hurries its timeline, and one after that, or after its end, turns it.
class NumberedPage : public StoryBox {
protected:
    explicit NumberedPage(int number) : StoryBox(VQLib::Format("guideLayer%d", number)), number_(number) {}

private:
    void OnLoaded() override;
    void OnKeyframe(std::string_view name) override;
    void onFrameCallback();
    void onAnimFinishCallback() override { done_ = true; }
    void OnTouch(const engine::Touch&) override;

    int number_;
    bool done_ = false;
};

template <int Number>
struct Page : NumberedPage {
    Page() : NumberedPage(Number) {}
};
using CSceneLogin_Guide_6th = Page<6>;
using CSceneLogin_Guide_7th = Page<7>;
using CSceneLogin_Guide_8th = Page<8>;
using CSceneLogin_Guide_9th = Page<9>;
using CSceneLogin_Guide_10th = Page<10>;
using CSceneLogin_Guide_11th = Page<11>;
using CSceneLogin_Guide_12th = Page<12>;
using CSceneLogin_Guide_13th = Page<13>;
using CSceneLogin_Guide_14th = Page<14>;
using CSceneLogin_Guide_15th = Page<15>;
using CSceneLogin_Guide_16th = Page<16>;
using CSceneLogin_Guide_17th = Page<17>;
using CSceneLogin_Guide_18th = Page<18>;

}  // namespace VQScene

/*
 * Sends touches through the director and checks who reacts, and in which order. Listeners and
 * controls append letters to the shared log_, so its text is the sequence of events. The edit box
 * tests also follow the text focus, which a tap inside the box gives and a tap elsewhere takes
 * away.
 */
#include "engine/button.h"
#include "engine/edit_box.h"
#include "engine/label.h"
#include "engine/scroll_view.h"
#include "stage.h"

namespace engine {
namespace {

class Touching : public Stage {
protected:
    // Logs its name in lower case when a touch begins and in upper case when it ends. It claims
    // each touch it is offered, so a missing capital means that the end never reached it.
    class Listener : public Layer {
    public:
        Listener(std::string& log, char name, int priority, bool swallows) : log_(log), name_(name) {
            // The calls name Layer because overrides in derived classes do not apply during
            // construction.
            Layer::setTouchEnabled(true);
            Layer::setTouchPriority(priority);
            setSwallowsTouches(swallows);
        }
        bool touchBegan(const Touch&) override {
            log_ += name_;
            return true;
        }
        void touchEnded(const Touch&) override {
            log_ += static_cast<char>(std::toupper(name_));
            // Called last, as the callback may remove this very listener.
            if (on_end) on_end();
        }
        std::function<void()> on_end;

    private:
        std::string& log_;
        char name_;
    };

    template <class Control>
    Control* AddControl(Node* parent, Point at, char name) {
        auto* control = make<Control>();
        control->setContentSize({100, 100});
        control->setPosition(at);
        control->setHandler([this, name] { log_ += name; });
        parent->addChild(control);
        return control;
    }

    std::string log_;
};

TEST_F(Touching, LowerPrioritiesAndLaterLayersComeFirstUntilOneSwallows) {
    Add<Listener>(log_, 'd', 5, true);
    Add<Listener>(log_, 'c', 0, true);
    Add<Listener>(log_, 'b', 0, false);
    Add<Listener>(log_, 'a', -9, false);
    Tap({1, 1});
    // Priority -9 puts a first. At 0, b was added after c and so precedes it, and c swallows the
    // touch before d at 5 can hear it. The ends arrive in the same order as the beginnings.
    EXPECT_EQ(log_, "abcABC");
}

TEST_F(Touching, ALayerRemovedByAnotherHearsNoMore) {
    Add<Listener>(log_, 'b', 0, true);
    // The layer added last hears first and lets the touch through, so b has begun too when a's end
    // empties the scene. The B is therefore missing, and the second tap finds nobody.
    Add<Listener>(log_, 'a', 0, false)->on_end = [] { director().runningScene()->removeAllChildren(); };
    Tap({1, 1});
    Frames(1);
    Tap({1, 1});
    EXPECT_EQ(log_, "abA");
}

TEST_F(Touching, ControlsFireOnlyWhenShownEnabledAndReleasedInside) {
    Menu* menu = Add<Menu>();
    auto* item = AddControl<MenuItem>(menu, {100, 100}, 'i');
    // Lies on the same spot as the item, so the log shows which of the two took the tap: the item
    // while it is enabled and shown, otherwise the button.
    AddControl<Button>(director_.runningScene(), {100, 100}, 'b');

    Tap({100, 100});
    item->setEnabled(false);
    Tap({100, 100});
    item->setEnabled(true);
    menu->setVisible(false);
    Tap({100, 100});
    menu->setVisible(true);
    director_.touches().began({0, {100, 100}});
    // Released 200 to the right of the item, this touch fires neither control.
    director_.touches().ended({0, {300, 100}});
    EXPECT_EQ(log_, "ibb");
}

TEST_F(Touching, AScrollViewDragsWithinItsLimitsAndHidesWhatIsOutOfView) {
    auto* view = Add<ScrollView>(Size{200, 200});
    view->container()->setContentSize({200, 500});
    AddControl<Button>(view->container(), {100, 450}, 'b');
    // The button stands at 450 in the content, above the 200 that the view shows, so it must not
    // react.
    Tap({100, 450});
    EXPECT_EQ(log_, "");

    director_.touches().began({0, {10, 190}});
    // The drag asks for 80 sideways and -1090 down. The content is as wide as the view, so x stays
    // 0, and y stops at 200 - 500 = -300.
    director_.touches().moved({0, {90, -900}});
    director_.touches().ended({0, {90, -900}});
    EXPECT_EQ(view->contentOffset(), Point(0, -300));
    // The button has moved to 450 - 300 = 150, inside the view.
    Tap({100, 150});
    EXPECT_EQ(log_, "b");
}

TEST_F(Touching, AnEditBoxEditsWholeCharactersUpToItsLength) {
    struct Watcher : EditBoxDelegate {
        void editingBegan(EditBox&) override { log += "began "; }
        void editingEnded(EditBox& box) override { log += "ended " + box.text(); }
        void editingReturned(EditBox&) override { log += " returned"; }
        std::string log;
    } watcher;
    auto* box = Add<EditBox>(Size{200, 60}, nullptr);
    box->setPosition({300, 300});
    box->setMaxLength(3);
    box->setDelegate(&watcher);

    Tap({300, 300});
    ASSERT_EQ(director_.textFocus(), box);
    // The line break and the invalid byte are dropped, and the limit of 3 characters cuts off 多.
    // Deleting then takes the whole of 锋, not one of its three bytes, and leaves "a墨".
    box->insert("a\n\xff墨锋多");
    box->deleteBackward();
    Tap({10, 10});
    EXPECT_EQ(watcher.log, "began ended a墨 returned");
    EXPECT_EQ(director_.textFocus(), nullptr);
}

TEST_F(Touching, APasswordShowsAStarForEachCharacterAndTheInputMethodKeepsItsOwnKeys) {
    auto* box = Add<EditBox>(Size{200, 60}, nullptr);
    // Reads the text of the first label among the box's children, which is what the user sees,
    // whereas text() gives the real content.
    const auto shown = [box] {
        for (Node* child : box->children()) {
            if (const auto* label = dynamic_cast<Label*>(child)) return label->text();
        }
        return std::string("no label");
    };
    box->setPassword(true);
    box->beginEditing();
    box->insert("墨a");
    // Text still being composed is masked as well: two characters and two letters make four stars.
    box->compose("fe");
    EXPECT_EQ(shown(), "****");
    // During composition the key belongs to the input method, so the finished text stays as it is.
    box->deleteBackward();
    EXPECT_EQ(box->text(), "墨a");

    // Inserting the finished character replaces the composition, which leaves three characters.
    box->insert("锋");
    EXPECT_EQ(box->text(), "墨a锋");
    EXPECT_EQ(shown(), "***");
    box->setPassword(false);
    EXPECT_EQ(shown(), "墨a锋");
}

}  // namespace
}  // namespace engine

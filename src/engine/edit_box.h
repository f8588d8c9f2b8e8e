// A one-line text field. A tap starts editing; the return key or a touch elsewhere ends it.
#pragma once

#include <string>
#include <string_view>

#include "engine/label.h"
#include "engine/layer.h"

namespace engine {

class EditBox;

class EditBoxDelegate : public virtual Tracked {
public:
    virtual void editingBegan(EditBox&) {}
    virtual void textChanged(EditBox&) {}
    // However editing ends, these two follow in this order.
    virtual void editingEnded(EditBox&) {}
    virtual void editingReturned(EditBox&) {}
};

// Anchored at its centre. Its colour is that of the text.
class EditBox : public Layer {
public:
    // `background`, which may be null, is stretched over the box.
    EditBox(Size size, Node* background);

    const std::string& text() const { return text_; }
    void setText(std::string_view text);
    // In characters.
    void setMaxLength(int length) { max_length_ = length; }
    void setPassword(bool password);
    void setDelegate(EditBoxDelegate* delegate) { delegate_ = delegate; }

    bool isEditing() const;
    void beginEditing();
    void endEditing();
    // What the keyboard does: typed or pasted text, the input method's unfinished text, and backspace.
    void insert(std::string_view text);
    void compose(std::string_view unfinished);
    void deleteBackward();

    bool carriesColor() const override { return true; }
    std::optional<Rect> clipRect() const override { return worldBox(); }
    bool touchBegan(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;

protected:
    void onExit() override;
    void draw(DrawList& list, const DrawState& state) override;

private:
    void refresh();

    std::string text_;
    std::string unfinished_;
    int max_length_ = 1024;
    bool password_ = false;
    Weak<EditBoxDelegate> delegate_;
    Ref<Label> label_;
    Ref<Node> caret_;
};

}  // namespace engine

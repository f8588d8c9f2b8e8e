// Nodes that show a picture: whole, stretched between its borders, or in part.
#pragma once

#include <string_view>

#include "engine/node.h"
#include "engine/texture.h"

namespace engine {

class Sprite;

// Learns that a sprite is being destroyed.
class SpriteDelegate : public virtual Tracked {
public:
    virtual void RemoveSprite(Sprite* sprite) = 0;
};

// Anchored at its centre. The picture is stretched to the content size, which a new frame resets to its own.
class Sprite : public Node {
public:
    // Null, and reported, when the picture or the frame is missing.
    static Sprite* fromFile(std::string_view file);
    static Sprite* fromFrame(std::string_view frame_name);

    explicit Sprite(SpriteFrame* frame = nullptr);
    ~Sprite() override;

    SpriteFrame* frame() const { return frame_; }
    void setFrame(SpriteFrame* frame);
    void setFlipX(bool flipped) { flip_x_ = flipped; }
    void setFlipY(bool flipped) { flip_y_ = flipped; }
    // Adds its light to what lies behind instead of covering it.
    void setAdditive(bool additive) { additive_ = additive; }
    void setGrey(bool grey);
    SpriteDelegate* delegate() const { return delegate_; }
    void setDelegate(SpriteDelegate* delegate) { delegate_ = delegate; }
    bool carriesColor() const override { return true; }

protected:
    void draw(DrawList& list, const DrawState& state) override;

private:
    Ref<SpriteFrame> frame_;
    Weak<SpriteDelegate> delegate_;
    bool flip_x_ = false;
    bool flip_y_ = false;
    bool additive_ = false;
};

// The borders of a picture that keep their size when it is stretched.
struct Insets {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
};

class NineSlice : public Node {
public:
    NineSlice(SpriteFrame* frame, Insets insets);
    bool carriesColor() const override { return true; }

protected:
    void draw(DrawList& list, const DrawState& state) override;

private:
    Ref<SpriteFrame> frame_;
    Insets insets_;
};

// Shows a share of a sprite's picture, at the sprite's size and colour.
class ProgressTimer : public Node {
public:
    enum class Type { kRadial = 0, kBar = 1 };

    explicit ProgressTimer(const Sprite& sprite);

    void setType(Type type) { type_ = type; }
    // The point, in shares of the size, from which a bar grows or around which a radial timer sweeps.
    void setMidpoint(Point midpoint) { midpoint_ = midpoint; }
    // How much of each axis a bar's growth affects: (1, 0) grows sideways only.
    void setBarChangeRate(Point rate) { change_rate_ = rate; }
    float percentage() const { return percentage_; }
    void setPercentage(float percentage);
    bool carriesColor() const override { return true; }

protected:
    void draw(DrawList& list, const DrawState& state) override;

private:
    Ref<SpriteFrame> frame_;
    Type type_ = Type::kBar;
    Point midpoint_{0, 0.5};
    Point change_rate_{1, 0};
    float percentage_ = 0;
};

// Shows its children only where its stencil would be drawn.
class ClippingNode : public Node {
public:
    explicit ClippingNode(Node* stencil) : stencil_(stencil) {}

protected:
    void drawWithChildren(DrawList& list, const DrawState& state) override;

private:
    Ref<Node> stencil_;
};

}  // namespace engine

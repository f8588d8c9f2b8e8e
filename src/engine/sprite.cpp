/*
 * Turns frames into draw list entries, as whole pictures, nine-slices, partial pictures or
 * stencilled children. Nodes keep a reference to their frame and take their content size from it
 * or from a sprite; drawing then stretches the frame to whatever the content size is by that time.
 * Without a frame, the picture nodes draw nothing.
 */
#include "engine/sprite.h"

#include <numbers>

#include "engine/assets.h"
#include "engine/director.h"
#include "engine/draw_list.h"

namespace engine {

Sprite* Sprite::fromFile(std::string_view file) {
    SpriteFrame* frame = director().assets().picture(file);
    return frame ? make<Sprite>(frame) : nullptr;
}

Sprite* Sprite::fromFrame(std::string_view frame_name) {
    SpriteFrame* frame = director().assets().frame(frame_name);
    if (!frame) reportMissing("frame", frame_name);
    return frame ? make<Sprite>(frame) : nullptr;
}

Sprite::Sprite(SpriteFrame* frame) {
    setAnchor({0.5, 0.5});
    setFrame(frame);
}

Sprite::~Sprite() {
    if (delegate_) delegate_->RemoveSprite(this);
}

void Sprite::setFrame(SpriteFrame* frame) {
    // A null frame hides the picture but keeps the last content size.
    frame_ = frame;
    if (frame) Node::setContentSize(frame->size);
}

void Sprite::setGrey(bool grey) {
    setShader(grey ? director().assets().greyShader() : nullptr);
}

void Sprite::draw(DrawList& list, const DrawState& state) {
    if (!frame_) return;
    const Size size = contentSize();
    DrawState own = state;
    own.additive = additive_;
    // Mirrors within the node's own box, by negating the axis and shifting back by the size: at a
    // width of 100, x = 10 lands on 90. The anchor and the content size stay as they are.
    if (flip_x_) own.transform = own.transform * Transform{{-1, 0}, {0, 1}, {size.width, 0}};
    if (flip_y_) own.transform = own.transform * Transform{{1, 0}, {0, -1}, {0, size.height}};
    list.addFrame(own, *frame_, size);
}

NineSlice::NineSlice(SpriteFrame* frame, Insets insets) : frame_(frame), insets_(insets) {
    setAnchor({0.5, 0.5});
    if (frame) Node::setContentSize(frame->size);
}

void NineSlice::draw(DrawList& list, const DrawState& state) {
    if (frame_) list.addNineSlice(state, *frame_, insets_, contentSize());
}

// Frame, size and colour are taken once; the sprite itself is not kept, so giving it another frame
// later does not show here.
ProgressTimer::ProgressTimer(const Sprite& sprite) : frame_(sprite.frame()) {
    setAnchor({0.5, 0.5});
    Node::setContentSize(sprite.contentSize());
    setColor(sprite.color());
}

void ProgressTimer::setPercentage(float percentage) {
    // Written so that a NaN fails the comparison and becomes 0 too.
    percentage_ = percentage > 0 ? std::min(percentage, 100.f) : 0;
}

void ProgressTimer::draw(DrawList& list, const DrawState& state) {
    if (!frame_ || percentage_ <= 0 || frame_->size.width <= 0 || frame_->size.height <= 0) return;

    // Corners are given in shares of the size, and stay within what the frame kept of its picture.
    const Rect kept{frame_->offset, frame_->rect.size};
    // Adds one quad. Each corner is scaled to the frame's full size and clamped to the kept part,
    // then mapped twice: to the node's content size for the place, and to texture pixels for the
    // source. Places count y upwards and texture rows run downwards, hence kept.top() - y, which
    // is 0 at the upper edge.
    const auto add = [&](const DrawList::Corners& shares) {
        DrawList::Corners place, source;
        for (size_t i = 0; i < shares.size(); ++i) {
            const float x = std::clamp(shares[i].x * frame_->size.width, kept.left(), kept.right());
            const float y = std::clamp(shares[i].y * frame_->size.height, kept.bottom(), kept.top());
            place[i] = {x / frame_->size.width * contentSize().width, y / frame_->size.height * contentSize().height};
            source[i] = frame_->rect.origin + Point{x - kept.left(), kept.top() - y};
        }
        list.addQuad(state, frame_->texture, place, source);
    };

    const float share = percentage_ / 100;
    if (type_ == Type::kBar) {
        // A rate of 0 keeps an axis whole and 1 makes it follow the share. At 25 percent with rate
        // (1, 0) the extent is (0.25, 1): midpoint x = 0 covers 0 to 0.25, and midpoint x = 0.5
        // covers 0.375 to 0.625.
        const Point extent{std::lerp(1.f, share, change_rate_.x), std::lerp(1.f, share, change_rate_.y)};
        const Point low{midpoint_.x * (1 - extent.x), midpoint_.y * (1 - extent.y)};
        const Point high = low + extent;
        return add({low, {high.x, low.y}, high, {low.x, high.y}});
    }

    // A fan of eighths, clockwise from the top, whose outer points are pushed onto the picture's border.
    const auto rim = [this](float turns) {
        const Point way{std::sin(turns * 2 * std::numbers::pi), std::cos(turns * 2 * std::numbers::pi)};
        // Scales the direction until its longer component is 0.5. With a central midpoint, 0.125
        // turns gives the offset (0.5, 0.5), the top right corner.
        return midpoint_ + way * (0.5f / std::max(std::abs(way.x), std::abs(way.y)));
    };
    // Pieces end at the eighths because the corners lie there; a wider piece would cut a corner
    // off. A share of 0.3 gives pieces ending at 0.125, 0.25 and 0.3. The midpoint is passed twice
    // to make a triangle of a quad.
    for (float from = 0; from < share; from += 0.125f) {
        add({midpoint_, rim(from), rim(std::min(share, from + 0.125f)), midpoint_});
    }
}

// The stencil is visited twice, before the children to raise and after them to lower again, so it
// must draw the same shape both times. The children are tested against depth + 1, and the last
// call puts back the depth found at the start for whatever is drawn next.
void ClippingNode::drawWithChildren(DrawList& list, const DrawState& state) {
    if (!stencil_) return Node::drawWithChildren(list, state);
    const int depth = list.stencilDepth();
    list.setStencil(DrawList::Stencil::kRaise, depth);
    stencil_->visit(list, state);
    list.setStencil(DrawList::Stencil::kTest, depth + 1);
    Node::drawWithChildren(list, state);
    list.setStencil(DrawList::Stencil::kLower, depth + 1);
    stencil_->visit(list, state);
    list.setStencil(DrawList::Stencil::kTest, depth);
}

}  // namespace engine

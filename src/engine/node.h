// A node of the tree that is drawn: it has a place, a size, children, and may run actions and per-frame steps.
//
// Children are placed from their parent's bottom-left corner and drawn in z order, those below 0 behind the parent.
// Opacity passes down to the children; colour does not.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/action.h"
#include "engine/geometry.h"
#include "engine/object.h"

namespace engine {

class DrawList;
class Timelines;
struct DrawState;
struct Shader;
struct Touch;

class Node : public Object {
public:
    static constexpr int kNoTag = -1;

    Node();
    ~Node() override;

    // The tree. Adding null does nothing; a child that has a parent leaves it first and keeps its actions.
    void addChild(Node* child);
    void addChild(Node* child, int z_order);
    virtual void addChild(Node* child, int z_order, int tag);
    // With `clean_up` the actions and steps of what is removed end; without, they wait until it is in the tree again.
    void removeFromParent(bool clean_up = true);
    void removeChildByTag(int tag);
    void removeAllChildren(bool clean_up = true);
    Node* parent() const { return parent_; }
    // A copy in drawing order, so the tree may change while it is walked.
    std::vector<Node*> children() const;
    // The same without the copy, for a walk that changes nothing in the tree.
    std::span<const Ref<Node>> childList() const { return children_; }
    Node* childByTag(int tag) const;
    // Null also when the child is of another type.
    template <class T>
    T* child(int tag) const {
        return dynamic_cast<T*>(childByTag(tag));
    }
    // Whether the node is in the running scene. Only then do its actions and steps advance.
    bool isRunning() const { return running_; }

    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    int zOrder() const { return z_order_; }
    void setZOrder(int z_order);
    int userData() const { return user_data_; }
    void setUserData(int data) { user_data_ = data; }

    // Where the anchor lies in the parent, or the bottom-left corner for a node that ignores its anchor.
    Point position() const { return position_; }
    void setPosition(Point position) { position_ = position; }
    // The point, in shares of the size, about which the node turns and scales.
    Point anchor() const { return anchor_; }
    void setAnchor(Point anchor) { anchor_ = anchor; }
    Point anchorInPoints() const { return {anchor_.x * size_.width, anchor_.y * size_.height}; }
    bool ignoresAnchor() const { return ignores_anchor_; }
    void setIgnoresAnchor(bool ignores) { ignores_anchor_ = ignores; }
    Size contentSize() const { return size_; }
    virtual void setContentSize(Size size) { size_ = size; }
    float scaleX() const { return scale_.x; }
    float scaleY() const { return scale_.y; }
    void setScale(float scale) { scale_ = {scale, scale}; }
    void setScale(float x, float y) { scale_ = {x, y}; }
    // Degrees, clockwise.
    float rotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }

    Transform toParentTransform() const;
    Transform toWorldTransform() const;
    Point toWorld(Point local) const { return toWorldTransform()(local); }
    Point toLocal(Point world) const { return toWorldTransform().inverse()(world); }
    // In the parent's space, and in the world's.
    Rect boundingBox() const { return toParentTransform()(Rect{{}, size_}); }
    Rect worldBox() const { return toWorldTransform()(Rect{{}, size_}); }
    bool covers(Point world) const { return Rect{{}, size_}.contains(toLocal(world)); }

    bool isVisible() const { return visible_; }
    virtual void setVisible(bool visible) { visible_ = visible; }
    // Whether it and all its ancestors are visible.
    bool isShown() const;
    // Whether the node draws something that `setColor` tints.
    virtual bool carriesColor() const { return false; }
    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }
    uint8_t opacity() const { return opacity_; }
    void setOpacity(uint8_t opacity) { opacity_ = opacity; }
    // Null draws plainly. The shader is this node's alone, not its children's.
    const Shader* shader() const { return shader_; }
    void setShader(const Shader* shader) { shader_ = shader; }

    void runAction(ActionPtr action);
    void stopAction(const ActionPtr& action);
    void stopAllActions();
    bool hasRunningActions() const;
    // Runs `step` with the elapsed seconds every frame, or every `interval`. It replaces a step of the same name.
    void schedule(std::string_view name, std::function<void(float)> step, float interval = 0);
    void unschedule(std::string_view name);
    void unscheduleAll();
    // Holds the node's own actions and steps.
    bool isPaused() const { return paused_; }
    void setPaused(bool paused) { paused_ = paused; }

    // The timelines of the layout whose root this is; null for any other node.
    Timelines* timelines() const;
    void setTimelines(Timelines* timelines);

    // Menus and buttons refuse a touch for which an ancestor answers false, such as a list that hides them.
    virtual bool IsInValidRect(const Touch&) const { return true; }
    // The world rectangle to which the node and its children are clipped, within any clip around it.
    virtual std::optional<Rect> clipRect() const { return std::nullopt; }

    // Draws the node and its children.
    void visit(DrawList& list, const DrawState& parent_state);

protected:
    // On entering and leaving the running scene. An override calls its base, which passes it on to the children.
    virtual void onEnter();
    virtual void onExit();

    virtual void draw(DrawList&, const DrawState&) {}
    virtual void drawWithChildren(DrawList& list, const DrawState& state);

private:
    friend class Director;
    void insertSorted(Node* child);
    void cleanUp();

    Node* parent_ = nullptr;
    std::vector<Ref<Node>> children_;
    Ref<Object> timelines_;
    const Shader* shader_ = nullptr;
    Point position_;
    Point anchor_;
    Point scale_{1, 1};
    Size size_;
    float rotation_ = 0;
    int tag_ = kNoTag;
    int z_order_ = 0;
    int user_data_ = 0;
    Color color_;
    uint8_t opacity_ = 255;
    bool visible_ = true;
    bool ignores_anchor_ = false;
    bool running_ = false;
    bool paused_ = false;
    bool ever_scheduled_ = false;  // Spares most nodes a search of the scheduler when they are removed.
};

// The root of a tree that the director runs.
class Scene : public Node {
public:
    Scene();
};

}  // namespace engine

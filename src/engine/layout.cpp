/*
 * Turns layout XML into a node tree and the timelines that animate it. The first child of the
 * layout element becomes the root, built depth first: create() picks the class, place() sets what
 * nodes have in common, and each child's finished subtree is then attached to its parent. Later
 * children are read as timelines, whose tracks find their nodes by the ids gathered while the tree
 * was built, so the tree has to come first. A null from an element or a false from a timeline ends
 * the build, and the caller gets null.
 */
#include "engine/layout.h"

#include <map>

#include "engine/assets.h"
#include "engine/button.h"
#include "engine/director.h"
#include "engine/files.h"
#include "engine/markup.h"
#include "engine/particles.h"
#include "engine/scroll_view.h"

namespace engine {
namespace {

// Bounds the recursion of buildTree(). The root is at depth 0, so 64 levels can be built and an
// element at depth 64 fails the layout.
constexpr int kDeepestNesting = 64;

// An element's attributes, each read with the value that stands when it is absent.
class Element {
public:
    explicit Element(pugi::xml_node node) : node_(node) {}

    bool has(const char* name) const { return node_.attribute(name); }
    const char* text(const char* name) const { return node_.attribute(name).value(); }
    float number(const char* name, float fallback = 0) const { return markup::number(text(name), fallback); }
    int integer(const char* name, int fallback) const { return node_.attribute(name).as_int(fallback); }
    bool flag(const char* name, bool fallback = false) const { return node_.attribute(name).as_bool(fallback); }
    Size size(Size fallback = {}) const { return {number("w", fallback.width), number("h", fallback.height)}; }

    // The enumerator whose name, in the enumeration's order, the attribute holds.
    template <class Enum>
    std::optional<Enum> choice(const char* name, std::initializer_list<std::string_view> names) const {
        // The index found becomes the enumerator: "right" is at 2 in the list for Align, hence
        // kRight. An absent or unknown word gives nullopt, and the caller decides whether that
        // means a default or an error.
        const auto found = std::ranges::find(names, text(name));
        return found == names.end() ? std::nullopt : std::optional(static_cast<Enum>(found - names.begin()));
    }

    Insets insets() const {
        // Only exactly four numbers are taken side by side; otherwise the first serves every side.
        // So "8" and "8 4" both give 8 all round, an absent attribute gives 0, and negative
        // numbers are raised to 0.
        const markup::Numbers numbers(text("inset"));
        const auto side = [&](size_t i) { return std::max(0.f, numbers.values[numbers.count == 4 ? i : 0]); };
        return {side(0), side(1), side(2), side(3)};
    }

private:
    pugi::xml_node node_;
};

// Builds one layout. A file that the layout names and that is missing is reported and leaves an empty node; anything
// that the format does not know fails the whole layout.
class Builder {
public:
    explicit Builder(std::string_view resource_root) : resource_root_(resource_root) {}

    Node* build(pugi::xml_node layout) {
        Node* root = nullptr;
        std::vector<Timelines::Timeline> timelines;
        for (const pugi::xml_node child : layout.children()) {
            if (!root) {
                if (!(root = buildTree(child, 0))) return nullptr;
            } else if (!readTimeline(child, timelines.emplace_back())) {
                return nullptr;
            }
        }
        if (!root) return nullptr;

        const std::string auto_play = Element(layout).text("autoplay");
        root->setTimelines(make<Timelines>(root, std::move(timelines), auto_play));
        if (!auto_play.empty()) root->timelines()->play(auto_play);
        return root;
    }

private:
    Node* buildTree(pugi::xml_node source, int depth) {
        const Element element(source);
        Node* node = depth < kDeepestNesting ? create(source.name(), element) : nullptr;
        if (!node) return nullptr;
        place(*node, element);
        // An id used twice goes to the element that starts later in the file, since a node is
        // entered before its children are built.
        if (element.has("id")) named_[element.text("id")] = node;

        const auto* view = dynamic_cast<ScrollView*>(node);
        for (const pugi::xml_node child_source : source.children()) {
            // When this returns, place() has set the child's z-order and tag, which the
            // one-argument addChild() below uses to insert it.
            Node* child = buildTree(child_source, depth + 1);
            if (!child) return nullptr;
            (view ? view->container() : node)->addChild(child);
        }
        return node;
    }

    Node* create(std::string_view kind, const Element& element) {
        if (kind == "node") return make<Node>();
        if (kind == "layer") return make<Layer>();
        if (kind == "color-layer") return make<ColorLayer>();
        if (kind == "menu") return make<Menu>();
        if (kind == "sprite") return createSprite(element);
        if (kind == "nine-slice") return make<NineSlice>(picture(element.text("image")), element.insets());
        if (kind == "label") return createLabel(element);
        if (kind == "bitmap-label")
            return orEmpty(BitmapLabel::create(element.text("text"), file(element.text("font"))));
        if (kind == "item") return dress(make<MenuItem>(), element);
        if (kind == "button") return dress(make<Button>(), element);
        if (kind == "scroll-view") return createScrollView(element);
        if (kind == "particles") return orEmpty(ParticleSystem::fromFile(file(element.text("file"))));
        return nullptr;
    }

    static Node* orEmpty(Node* node) { return node ? node : make<Node>(); }

    static void place(Node& node, const Element& element) {
        // A text node's size comes from its text; for a label, createLabel() passes w and h on as
        // dimensions instead. For other nodes an absent w or h keeps the size that the node was
        // created with.
        if (!dynamic_cast<TextNode*>(&node)) node.setContentSize(element.size(node.contentSize()));
        node.setTag(element.integer("tag", Node::kNoTag));
        node.setZOrder(element.integer("z", 0));
        node.setPosition({element.number("x"), element.number("y")});
        node.setAnchor({element.number("ax", node.anchor().x), element.number("ay", node.anchor().y)});
        // `scale` is what either axis falls back on: scale="2" with scale-y="1" gives 2 by 1.
        const float scale = element.number("scale", 1);
        node.setScale(element.number("scale-x", scale), element.number("scale-y", scale));
        node.setRotation(element.number("rotation"));
        node.setVisible(element.flag("visible", true));
        node.setOpacity(markup::byte(element.number("opacity", 255)));
        if (element.has("color")) node.setColor(markup::color(element.text("color")));
    }

    Node* createSprite(const Element& element) {
        auto* sprite = make<Sprite>(picture(element.text("image")));
        sprite->setFlipX(element.flag("flip-x"));
        sprite->setFlipY(element.flag("flip-y"));
        sprite->setAdditive(std::string_view(element.text("blend")) == "add");
        return sprite;
    }

    static Node* createLabel(const Element& element) {
        auto* label = make<Label>("", "", element.number("size", Label::kDefaultFontSize));
        label->setDimensions(element.size());
        label->setAlignment(
            element.choice<Align>("align", {"left", "center", "right"}).value_or(Align::kLeft),
            element.choice<VerticalAlign>("valign", {"top", "center", "bottom"}).value_or(VerticalAlign::kTop));
        if (element.has("outline")) label->setOutline(markup::color(element.text("outline")));
        label->setText(element.text("text"));
        return label;
    }

    Node* dress(Pressable* control, const Element& element) {
        control->setFace({picture(element.text("image")), picture(element.text("pressed")),
                          picture(element.text("disabled")), element.insets()});
        control->setEnabled(element.flag("enabled", true));
        // Without text or size the title is left alone, and a text-color by itself has no effect.
        if (element.has("text") || element.has("size")) {
            control->title()->setFontSize(element.number("size", Label::kDefaultFontSize));
            if (element.has("text-color")) control->title()->setColor(markup::color(element.text("text-color")));
            control->setTitle(element.text("text"));
        }
        return control;
    }

    static Node* createScrollView(const Element& element) {
        auto* view = make<ScrollView>(element.size());
        view->setDirection(element.choice<ScrollView::Direction>("direction", {"horizontal", "vertical", "both"})
                               .value_or(ScrollView::Direction::kBoth));
        return view;
    }

    std::string file(std::string_view name) const { return resource_root_ + std::string(name); }

    SpriteFrame* picture(std::string_view name) const {
        if (name.empty()) return nullptr;
        Assets& assets = director().assets();
        // "ui.plist#ok" loads the sheet ui.plist and takes the frame "ok"; a name without "#" is a
        // picture file. Only the part before "#" gets the resource root, as the frame is asked for
        // by its bare name.
        const size_t mark = name.find('#');
        if (mark == name.npos) return assets.picture(file(name));
        if (!assets.loadSheet(file(name.substr(0, mark)))) return nullptr;
        SpriteFrame* frame = assets.frame(name.substr(mark + 1));
        if (!frame) reportMissing("frame", name);
        return frame;
    }

    bool readTimeline(pugi::xml_node source, Timelines::Timeline& timeline) const {
        if (std::string_view(source.name()) != "timeline") return false;
        const Element element(source);
        timeline = {element.text("name"), element.text("next"), std::max(0.f, element.number("length"))};
        for (const pugi::xml_node cue : source.children("callback")) {
            timeline.cues.push_back({Element(cue).number("t"), Element(cue).text("name")});
        }
        // Stable, so that callbacks at the same time keep the order in which the file lists them.
        std::ranges::stable_sort(timeline.cues, {}, &Timelines::Cue::time);

        for (const pugi::xml_node track_source : source.children("track")) {
            const auto target = named_.find(Element(track_source).text("target"));
            const auto property =
                Element(track_source)
                    .choice<Timelines::Property>(
                        "property", {"position", "scale", "rotation", "opacity", "color", "visible", "image"});
            // A track must name a known id and property and have at least one key, or the layout
            // fails; so no track is kept with an empty key list.
            if (target == named_.end() || !property || !track_source.child("key")) return false;

            Timelines::Track& track = timeline.tracks.emplace_back(Timelines::Track{target->second, *property});
            for (const pugi::xml_node key : track_source.children("key")) {
                track.keys.push_back(readKey(Element(key), *property));
            }
            std::ranges::stable_sort(track.keys, {}, &Timelines::Key::time);
        }
        return true;
    }

    Timelines::Key readKey(const Element& element, Timelines::Property property) const {
        // An unknown ease is forgiven and becomes linear, unlike an unknown property, which fails
        // the layout.
        const auto ease =
            element.choice<Timelines::Ease>("ease", {"linear", "in", "out", "in-out", "back-out", "step"});
        Timelines::Key key{element.number("t"), ease.value_or(Timelines::Ease::kLinear)};
        if (property == Timelines::Property::kImage) {
            key.image = picture(element.text("value"));
        } else if (property == Timelines::Property::kVisible) {
            key.value[0] = element.flag("value");
        } else if (property == Timelines::Property::kColor) {
            const Color color = markup::color(element.text("value"));
            // Kept as floats from 0 to 255. The factor does the conversion, which braces would
            // refuse as narrowing.
            key.value = {1.f * color.r, 1.f * color.g, 1.f * color.b};
        } else {
            const markup::Numbers numbers(element.text("value"));
            // One number stands for both axes: "2" gives 2 and 2, while "2 3" gives 2 and 3.
            // Properties with a single value have it in the first place.
            key.value = {numbers.values[0], numbers.values[numbers.count > 1 ? 1 : 0]};
        }
        return key;
    }

    std::string resource_root_;
    std::map<std::string, Node*> named_;
};

}  // namespace

Node* parseLayout(std::string_view xml, std::string_view resource_root) {
    pugi::xml_document document;
    // load_buffer() parses a copy, so `xml` need not be null-terminated.
    if (!document.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8)) return nullptr;
    // Without a layout element, child() gives an empty node, which has no children, so build()
    // returns null. Attribute text points into `document`, so whatever outlives this call has to
    // be copied from it.
    return Builder(resource_root).build(document.child("layout"));
}

Node* loadLayout(std::string_view file, std::string_view resource_root) {
    const std::optional<std::string> xml = director().files().read(file);
    Node* root = xml ? parseLayout(*xml, resource_root) : nullptr;
    // An unreadable file and a malformed one are reported alike; parseLayout() itself does not
    // report a malformed layout.
    if (!root) reportMissing("layout", file);
    return root;
}

}  // namespace engine

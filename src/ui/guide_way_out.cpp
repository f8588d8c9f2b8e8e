#include "ui/guide_way_out.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "engine/button.h"
#include "engine/director.h"
#include "engine/label.h"
#include "engine/scroll_view.h"
#include "ui/boxes/box.h"
#include "ui/views/table_view.h"

namespace VQUi {

using engine::Node;
using engine::Point;
using engine::Rect;

namespace {

// How far the skip keeps from anything else, and how finely a place is looked for.
constexpr float kClearance = 8;
constexpr float kSearchStep = 6;

bool HasArea(const Rect& rect) {
    return rect.size.width > 0 && rect.size.height > 0;
}

float SquaredDistance(Point a, Point b) {
    const Point away = a - b;
    return away.x * away.x + away.y * away.y;
}

Rect Widened(const Rect& rect, float by) {
    return {rect.origin - Point{by, by}, {rect.size.width + 2 * by, rect.size.height + 2 * by}};
}

// What can be seen of `box` when it lies under `node`, within the lists and other clips around it.
Rect ShownPart(const Node& node, Rect box) {
    for (const Node* above = &node; above; above = above->parent()) {
        if (const std::optional<Rect> clip = above->clipRect()) box = box.intersection(*clip);
    }
    return box;
}

Rect ShownPart(const Node& node) {
    return node.parent() ? ShownPart(*node.parent(), node.worldBox()) : node.worldBox();
}

// A control that is off now may come on while the guide shows, so it counts as well. A row counts when its list
// answers a tap on it.
bool TakesTouches(const Node& node) {
    if (const auto* button = dynamic_cast<const engine::Pressable*>(&node)) return button->hasHandler();
    if (!dynamic_cast<const engine::TableCell*>(&node)) return false;
    for (const Node* above = node.parent(); above; above = above->parent()) {
        if (const auto* table = dynamic_cast<const CVQTableView*>(above)) return table->hasCellDelegate();
    }
    return false;
}

bool IsWriting(const Node& node) {
    const auto* label = dynamic_cast<const engine::TextNode*>(&node);
    return label && !label->text().empty();
}

// A picture as wide as the screen along its top or bottom edge, such as either bar of the in-game frame.
bool IsBar(const Node& node, const Rect& shown, const Rect& screen) {
    constexpr float kSlack = 1;
    constexpr float kTallestBar = 0.25f;
    if (!dynamic_cast<const engine::Sprite*>(&node)) return false;
    const bool across = shown.left() <= screen.left() + kSlack && shown.right() >= screen.right() - kSlack;
    const bool at_edge = shown.bottom() <= screen.bottom() + kSlack || shown.top() >= screen.top() - kSlack;
    return across && at_edge && shown.size.height <= screen.size.height * kTallestBar;
}

// A box takes every touch, so within one only its own controls can be reached.
const Node& ReachableScope(const Node& overlay) {
    const Node* scope = &overlay;
    for (const Node* above = overlay.parent(); above; above = above->parent()) {
        if (dynamic_cast<const VQBox::CVQBox*>(above)) return *above;
        scope = above;
    }
    return *scope;
}

struct Surroundings {
    std::vector<Rect> controls;  // With the overlay's own target, pointer and hint, which must stay in sight.
    std::vector<Rect> writing;   // With the bars.

    void Survey(const Node& node, const Node& overlay, const Rect& screen) {
        if (!node.isVisible() || &node == &overlay) return;
        const bool control = TakesTouches(node);
        if (control || IsWriting(node) || dynamic_cast<const engine::Sprite*>(&node)) {
            const Rect shown = ShownPart(node);
            if (!HasArea(shown)) {
            } else if (control) {
                controls.push_back(shown);
            } else if (IsWriting(node) || IsBar(node, shown, screen)) {
                writing.push_back(shown);
            }
        }
        for (const Node* child : node.children()) Survey(*child, overlay, screen);
    }
};

Surroundings Survey(const Node& overlay, const GuideParts& parts, const Rect& screen) {
    Surroundings around;
    around.Survey(ReachableScope(overlay), overlay, screen);
    for (const Node* child : overlay.children()) {
        const int tag = child->tag();
        const bool passive =
            tag == parts.blocker || tag == parts.skip || (tag >= parts.first_shade && tag <= parts.last_shade);
        if (passive || !child->isVisible()) continue;
        // The pointer counts by all that it covers as it bobs, so that the skip does not follow it to and fro.
        around.controls.push_back(tag == parts.pointer ? overlay.toWorldTransform()(parts.pointer_sweep)
                                                       : child->worldBox());
    }
    return around;
}

// Where the skip may be placed, by its bottom left corner, and whether it must keep off the writing there.
struct Standard {
    Rect corners;
    bool off_writing;
};

// Which cells of a grid over the screen an obstacle reaches, counted so that any rectangle of cells is read at once.
class Coverage {
public:
    Coverage(engine::Size screen, const std::vector<Rect>& obstacles)
        : columns_(Cells(screen.width)),
          rows_(Cells(screen.height)),
          sums_(static_cast<size_t>((columns_ + 1) * (rows_ + 1))) {
        // Each obstacle marks the corners of its cells, and two running sums spread the marks over them.
        std::vector<int> marks(sums_.size());
        for (const Rect& obstacle : obstacles) {
            const Rect wide = Widened(obstacle, kClearance);
            const int left = Clamp(Cell(wide.left()), columns_), right = Clamp(Cells(wide.right()), columns_);
            const int bottom = Clamp(Cell(wide.bottom()), rows_), top = Clamp(Cells(wide.top()), rows_);
            if (left >= right || bottom >= top) continue;
            ++marks[Index(left, bottom)];
            --marks[Index(right, bottom)];
            --marks[Index(left, top)];
            ++marks[Index(right, top)];
        }
        // Row by row, from the bottom: `along` sums the marks of the row so far, `reach` adds what comes up from the
        // rows below and so counts the obstacles over each cell, and `covered` counts the reached cells of the row so
        // far. The loop reads through plain pointers since it runs over every cell each time the skip looks around.
        std::vector<int> reach(static_cast<size_t>(columns_));
        const size_t stride = static_cast<size_t>(columns_) + 1;
        for (int y = 0; y < rows_; ++y) {
            const int* row_marks = marks.data() + (static_cast<size_t>(y) * stride);
            const int* sums_below = sums_.data() + (static_cast<size_t>(y) * stride) + 1;
            int* row_sums = sums_.data() + (static_cast<size_t>(y + 1) * stride) + 1;
            int* row_reach = reach.data();
            for (int x = 0, along = 0, covered = 0; x < columns_; ++x) {
                along += row_marks[x];
                row_reach[x] += along;
                covered += row_reach[x] > 0 ? 1 : 0;
                row_sums[x] = sums_below[x] + covered;
            }
        }
    }

    // Whether any obstacle reaches a cell of the box whose corner is at grid point (x, y).
    bool Meets(int x, int y, int width, int height) const {
        const int right = std::min(x + width, columns_), top = std::min(y + height, rows_);
        const int* top_row = sums_.data() + Index(0, top);
        const int* bottom_row = sums_.data() + Index(0, y);
        return top_row[right] - top_row[x] - bottom_row[right] + bottom_row[x] > 0;
    }

    static int Cell(float at) { return static_cast<int>(std::floor(at / kSearchStep)); }
    static int Cells(float length) { return static_cast<int>(std::ceil(length / kSearchStep)); }

private:
    static int Clamp(int cell, int count) { return std::clamp(cell, 0, count); }
    size_t Index(int x, int y) const { return static_cast<size_t>(y * (columns_ + 1) + x); }

    int columns_;
    int rows_;
    std::vector<int> sums_;
};

class Placement {
public:
    Placement(const Surroundings& around, engine::Size screen, engine::Size size)
        : around_(around), screen_(screen), size_(size) {}

    bool Fits(Point corner, const Standard& standard) const {
        if (!standard.corners.contains(corner)) return false;
        const Rect wide = Widened({corner, size_}, kClearance);
        const auto meets = [&wide](const Rect& other) { return HasArea(other.intersection(wide)); };
        return std::ranges::none_of(around_.controls, meets) &&
               (!standard.off_writing || std::ranges::none_of(around_.writing, meets));
    }

    // The place on the grid that fits nearest to `from`.
    std::optional<Point> Nearest(Point from, const Standard& standard) const {
        const Coverage& controls = Covered(controls_, around_.controls);
        const Coverage* writing = standard.off_writing ? &Covered(writing_, around_.writing) : nullptr;
        const int width = Coverage::Cells(size_.width), height = Coverage::Cells(size_.height);
        const int left = Coverage::Cells(standard.corners.left()), right = Coverage::Cell(standard.corners.right());
        const int bottom = Coverage::Cells(standard.corners.bottom()), top = Coverage::Cell(standard.corners.top());
        std::optional<Point> best;
        float best_distance = 0;
        // This runs over every cell, so the squared distances are worked out in line, row by row. No place in a row
        // lies nearer than the row itself, and past `from` each place lies farther than the one before.
        for (int y = bottom; y <= top; ++y) {
            const float away_y = y * kSearchStep - from.y;
            const float row_distance = away_y * away_y;
            if (best && row_distance >= best_distance) continue;
            for (int x = left; x <= right; ++x) {
                const float away_x = x * kSearchStep - from.x;
                const float distance = away_x * away_x + row_distance;
                if (best && distance >= best_distance) {
                    if (away_x > 0) break;
                    continue;
                }
                if (controls.Meets(x, y, width, height) || (writing && writing->Meets(x, y, width, height))) continue;
                best = Point{x * kSearchStep, y * kSearchStep};
                best_distance = distance;
            }
        }
        return best;
    }

private:
    // Each grid is counted once, on first use, for all the searches of one look.
    const Coverage& Covered(std::optional<Coverage>& coverage, const std::vector<Rect>& obstacles) const {
        if (!coverage) coverage.emplace(screen_, obstacles);
        return *coverage;
    }

    const Surroundings& around_;
    engine::Size screen_;
    engine::Size size_;
    mutable std::optional<Coverage> controls_;
    mutable std::optional<Coverage> writing_;
};

// The corners of a box of `size` that lies within `area` and keeps the clearance from its edges.
Rect CornersWithin(const Rect& area, engine::Size size) {
    return {area.origin + Point{kClearance, kClearance},
            {area.size.width - size.width - 2 * kClearance, area.size.height - size.height - 2 * kClearance}};
}

}  // namespace

void PlaceWayOut(Node& overlay, const GuideParts& parts, Look look) {
    Node* skip = overlay.childByTag(parts.skip);
    if (!skip || !skip->isShown()) return;
    const Rect now = skip->worldBox();
    const Rect screen{{}, engine::director().designSize()};
    const Surroundings around = Survey(overlay, parts, screen);
    // A control that fills the screen, such as a page that a tap turns, leaves no room at all: the skip stays where
    // it stands, and the screen shows no other control until that one has been tapped.
    if (std::ranges::any_of(around.controls,
                            [&](const Rect& control) { return control.intersection(screen) == screen; })) {
        return;
    }

    // Only where a list or page around the overlay lets it be seen.
    const Rect corners = CornersWithin(ShownPart(*skip->parent(), screen), now.size);
    // The best first, then the least that will do.
    const Standard standards[] = {{corners, true}, {corners, false}};
    const Placement placement(around, screen.size, now.size);
    const auto move_to = [&](Point corner) {
        skip->setPosition(skip->position() + overlay.toLocal(corner) - overlay.toLocal(now.origin));
    };

    const Point home = now.origin + overlay.toWorld(parts.skip_home) - overlay.toWorld(skip->position());
    if (home != now.origin && placement.Fits(home, standards[0])) return move_to(home);

    const auto met =
        std::ranges::find_if(standards, [&](const Standard& standard) { return placement.Fits(now.origin, standard); });
    const auto enough = look == Look::kSettled ? std::end(standards) - 1 : std::begin(standards);
    if (met <= enough) return;
    // As it is shown, the skip may also take the place facing its own across the screen, when that lies nearer to
    // being free: a screen full of writing around the pointer often leaves the other edge clear.
    const Point across{now.origin.x, screen.size.height - now.origin.y - now.size.height};
    for (const Standard* better = std::begin(standards); better != met; ++better) {
        std::optional<Point> place = placement.Nearest(now.origin, *better);
        if (const std::optional<Point> other = look == Look::kFirst ? placement.Nearest(across, *better) : std::nullopt;
            other && (!place || SquaredDistance(*other, across) < SquaredDistance(*place, now.origin))) {
            place = other;
        }
        if (place) return move_to(*place);
    }
    // Where no place is better, or none is free at all (also where a list shows too little to hold the button), the
    // skip stays where it stands: over writing or, when it must, over a control, rather than out of the player's sight.
}

}  // namespace VQUi

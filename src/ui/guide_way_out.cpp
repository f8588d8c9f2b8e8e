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

// A control that is off now may come on while the guide shows, so it counts as well. A row counts when the list
// nearest above it answers a tap on it.
bool TakesTouches(const Node& node, const CVQTableView* list) {
    if (const auto* button = dynamic_cast<const engine::Pressable*>(&node)) return button->hasHandler();
    return list && list->hasCellDelegate() && dynamic_cast<const engine::TableCell*>(&node);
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
};

// One walk down the tree from a node. It carries each node's transform to the screen, the clips and the nearest list
// above it, so that a node costs as much however deep it lies; the guide looks several times a second.
class Surveyor {
public:
    Surveyor(const Node& overlay, const Rect& screen, Surroundings& around)
        : overlay_(overlay), screen_(screen), around_(around) {}

    void From(const Node& scope) {
        for (const Node* above = scope.parent(); above; above = above->parent()) {
            if (const std::optional<Rect> clip = above->clipRect()) clips_.insert(clips_.begin(), *clip);
            if (!list_) list_ = dynamic_cast<const CVQTableView*>(above);
        }
        if (const Node* parent = scope.parent()) {
            const engine::Transform world = parent->toWorldTransform();
            Walk(scope, &world);
        } else {
            Walk(scope, nullptr);
        }
    }

private:
    void Walk(const Node& node, const engine::Transform* parent_world) {
        if (!node.isVisible() || &node == &overlay_) return;
        const engine::Transform world =
            parent_world ? *parent_world * node.toParentTransform() : node.toParentTransform();
        const bool control = TakesTouches(node, list_);
        const bool writing = IsWriting(node);
        if (control || writing || dynamic_cast<const engine::Sprite*>(&node)) {
            Rect shown = world(Rect{{}, node.contentSize()});
            for (auto clip = clips_.rbegin(); clip != clips_.rend(); ++clip) shown = shown.intersection(*clip);
            if (!HasArea(shown)) {
            } else if (control) {
                around_.controls.push_back(shown);
            } else if (writing || IsBar(node, shown, screen_)) {
                around_.writing.push_back(shown);
            }
        }

        const std::optional<Rect> clip = node.clipRect();
        if (clip) clips_.push_back(*clip);
        const CVQTableView* outer_list = list_;
        if (const auto* list = dynamic_cast<const CVQTableView*>(&node)) list_ = list;
        for (const engine::Ref<Node>& child : node.childList()) Walk(*child, &world);
        list_ = outer_list;
        if (clip) clips_.pop_back();
    }

    const Node& overlay_;
    const Rect& screen_;
    Surroundings& around_;
    std::vector<Rect> clips_;  // Of the nodes above, the nearest last.
    const CVQTableView* list_ = nullptr;
};

Surroundings Survey(const Node& overlay, const GuideParts& parts, const Rect& screen) {
    Surroundings around;
    Surveyor(overlay, screen, around).From(ReachableScope(overlay));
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

// The search runs on a grid of cells. In cells, a box of the skip with its bottom left corner at (x, y) reaches
// [x, x + width) across and [y, y + height) up, within the screen.
int Cell(float at) {
    return static_cast<int>(std::floor(at / kSearchStep));
}

int Cells(float length) {
    return static_cast<int>(std::ceil(length / kSearchStep));
}

// A span of whole cells, from `low` up to and including `high`.
struct Span {
    int low;
    int high;

    bool Holds(int cell) const { return cell >= low && cell <= high; }
};

// Where an obstacle keeps the corner of the skip's box out of: the corners whose box would reach one of its cells.
struct Barrier {
    Span across;
    Span up;
};

// The corners of one side of `from` along a line of the grid, nearest first: below it, or at and above it. The
// squared distance grows strictly along each side, since the grid is much coarser than the rounding.
struct Side {
    int first;
    int step;
    int end;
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

    // The place on the grid that fits nearest to `from`; of places as near, the lowest, then the leftmost. Rows are
    // taken from the nearest outward until the next lies farther than the best place found, and in each row only the
    // free corners nearest to `from` on either side are weighed.
    std::optional<Point> Nearest(Point from, const Standard& standard) const {
        const int width = Cells(size_.width), height = Cells(size_.height);
        const int left = Cells(standard.corners.left()), right = Cell(standard.corners.right());
        const int bottom = Cells(standard.corners.bottom()), top = Cell(standard.corners.top());
        if (left > right || bottom > top) return std::nullopt;
        std::vector<Barrier> barriers = Barriers(around_.controls, width, height);
        if (standard.off_writing) {
            const std::vector<Barrier> writing = Barriers(around_.writing, width, height);
            barriers.insert(barriers.end(), writing.begin(), writing.end());
        }

        const int split_x = Split(left, right, from.x), split_y = Split(bottom, top, from.y);
        const Side columns[] = {{split_x, -1, left - 1}, {split_x + 1, 1, right + 1}};
        Side rows[] = {{split_y, -1, bottom - 1}, {split_y + 1, 1, top + 1}};
        const auto row_distance = [&from](int y) {
            const float away = y * kSearchStep - from.y;
            return away * away;
        };

        std::optional<std::pair<int, int>> best;  // Row and column.
        float best_distance = 0;
        std::vector<Span> blocked;
        while (rows[0].first != rows[0].end || rows[1].first != rows[1].end) {
            // The nearer row next, and of two as near the lower.
            Side& side = rows[1].first == rows[1].end || (rows[0].first != rows[0].end &&
                                                          row_distance(rows[0].first) <= row_distance(rows[1].first))
                             ? rows[0]
                             : rows[1];
            const int y = side.first;
            side.first += side.step;
            const float to_row = row_distance(y);
            if (best && to_row > best_distance) break;

            blocked.clear();
            for (const Barrier& barrier : barriers) {
                if (barrier.up.Holds(y)) blocked.push_back(barrier.across);
            }
            for (const Side& column : columns) {
                const std::optional<int> x = FirstFree(column, blocked);
                if (!x) continue;
                const float away = *x * kSearchStep - from.x;
                const float distance = away * away + to_row;
                if (best && (distance > best_distance || (distance == best_distance && *best < std::pair(y, *x)))) {
                    continue;
                }
                best = {y, *x};
                best_distance = distance;
            }
        }
        if (!best) return std::nullopt;
        return Point{best->second * kSearchStep, best->first * kSearchStep};
    }

private:
    // The last corner from `low` to `high` that lies below `at`, or `low - 1` when there is none.
    static int Split(int low, int high, float at) {
        int split = low - 1;
        while (split < high && (split + 1) * kSearchStep < at) ++split;
        return split;
    }

    // The first corner along a side that no barrier holds.
    static std::optional<int> FirstFree(const Side& side, const std::vector<Span>& blocked) {
        for (int x = side.first; x != side.end;) {
            const auto holder = std::ranges::find_if(blocked, [x](const Span& span) { return span.Holds(x); });
            if (holder == blocked.end()) return x;
            // Past the whole span, in the direction of the side, but not past its end.
            const int past = side.step > 0 ? holder->high + 1 : holder->low - 1;
            x = side.step > 0 ? std::min(past, side.end) : std::max(past, side.end);
        }
        return std::nullopt;
    }

    // Each obstacle, widened by the clearance and cut to the screen's cells, keeps out the corners whose box would
    // reach it. A box of no size reaches nothing.
    std::vector<Barrier> Barriers(const std::vector<Rect>& obstacles, int width, int height) const {
        std::vector<Barrier> barriers;
        if (width <= 0 || height <= 0) return barriers;
        const int columns = Cells(screen_.width), rows = Cells(screen_.height);
        for (const Rect& obstacle : obstacles) {
            const Rect wide = Widened(obstacle, kClearance);
            const int low_x = std::clamp(Cell(wide.left()), 0, columns);
            const int high_x = std::clamp(Cells(wide.right()), 0, columns);
            const int low_y = std::clamp(Cell(wide.bottom()), 0, rows);
            const int high_y = std::clamp(Cells(wide.top()), 0, rows);
            if (low_x >= high_x || low_y >= high_y) continue;
            barriers.push_back({{low_x - width + 1, high_x - 1}, {low_y - height + 1, high_y - 1}});
        }
        return barriers;
    }

    const Surroundings& around_;
    engine::Size screen_;
    engine::Size size_;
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

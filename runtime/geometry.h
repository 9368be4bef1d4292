#pragma once

#include <cmath>
#include <optional>

namespace tenfold {

/// A place or an offset: x runs to the right, y downwards.
struct Point {
    double x = 0;
    double y = 0;

    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Point operator*(Point a, double k) { return {a.x * k, a.y * k}; }
    bool operator==(const Point&) const = default;
};

inline double distance(Point a, Point b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

struct Size {
    double width = 0;
    double height = 0;

    bool operator==(const Size&) const = default;
};

/// An upright rectangle. Of two that share an edge, exactly one contains the points on it.
struct Rect {
    Point centre;
    Size size;

    constexpr double left() const { return centre.x - size.width / 2; }
    constexpr double right() const { return centre.x + size.width / 2; }
    constexpr double top() const { return centre.y - size.height / 2; }
    constexpr double bottom() const { return centre.y + size.height / 2; }
    constexpr bool contains(Point p) const {
        return left() <= p.x && p.x < right() && top() <= p.y && p.y < bottom();
    }
    bool operator==(const Rect&) const = default;
};

/// Where something stands in its parent, how large and how opaque. The default changes nothing.
struct Pose {
    double x = 0;
    double y = 0;
    double scaleX = 1;
    double scaleY = 1;
    double opacity = 1;

    constexpr Point toParent(Point p) const { return {x + p.x * scaleX, y + p.y * scaleY}; }

    /// Nothing while a scale is 0: no point of the parent lies on what has no extent.
    constexpr std::optional<Point> toLocal(Point p) const {
        if (scaleX == 0 || scaleY == 0) return std::nullopt;
        return Point{(p.x - x) / scaleX, (p.y - y) / scaleY};
    }

    /// This pose as it is seen from outside `parent`.
    constexpr Pose within(const Pose& parent) const {
        const Point origin = parent.toParent({x, y});
        return {origin.x, origin.y, scaleX * parent.scaleX, scaleY * parent.scaleY,
                opacity * parent.opacity};
    }

    /// This pose shifted, scaled about its own origin and faded by `change`.
    constexpr Pose changedBy(const Pose& change) const {
        return {x + change.x, y + change.y, scaleX * change.scaleX, scaleY * change.scaleY,
                opacity * change.opacity};
    }
};

}  // namespace tenfold

#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "runtime/geometry.h"
#include "runtime/stage.h"

namespace tenfold {

using Finger = std::int64_t;

/// What a finger reports. A mouse with its button down is a finger like any other.
struct Touch {
    Finger finger = 0;
    /// In stage units.
    Point point;
};

/// Turns touches into the stage's taps, pans and zooms. From the first finger down to the last
/// one up is either one tap or a gesture, never both. Fingers after the second wait their turn.
///
/// A finger is down from its `down` until it is lifted or forgotten, however still it lies.
/// Outside that time, whatever it reports is ignored.
class GestureRecogniser {
public:
    explicit GestureRecogniser(Stage& stage) : stage_{stage} {}

    void down(const Touch& touch);
    /// Takes note only; `flush` reports.
    void move(const Touch& touch);
    void up(const Touch& touch);
    /// Reports the moves since the last report as one step. Fingers that travel together arrive
    /// one by one, and would otherwise seem to pinch in and out.
    void flush();
    /// Forgets, without a tap, the fingers that are not among these: their releases were lost.
    void keepOnly(std::span<const Finger> stillDown);
    /// Forgets all fingers likewise.
    void cancel() { keepOnly({}); }
    /// Zooms in for positive `notches` of a mouse wheel, and out for negative ones.
    void wheel(double notches);

private:
    /// The point between the first two fingers and how far apart they are; or the only finger.
    struct Grip {
        Point centre;
        double spread = 0;
    };

    Grip grip() const;
    std::vector<Touch>::iterator find(const Touch& touch);
    void ruleOutTap();

    Stage& stage_;
    std::vector<Touch> fingers_;
    Grip reported_;
    bool mayBeTap_ = false;
};

}  // namespace tenfold

#pragma once

#include <cstdint>
#include <vector>

#include "runtime/clock.h"
#include "runtime/geometry.h"
#include "runtime/stage.h"

namespace tenfold {

/// What a finger reports. A mouse with its button down is a finger like any other.
struct Touch {
    std::int64_t finger = 0;
    /// In stage units.
    Point point;
    /// On any clock, so long as it is the same for all touches.
    Duration time{};
};

/// Turns touches into the stage's taps, pans and zooms. From the first finger down to the last
/// one up is either one tap or a gesture, never both. Fingers after the second wait their turn.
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
    /// Forgets all fingers, without a tap.
    void cancel();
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

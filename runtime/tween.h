#pragma once

#include "runtime/clock.h"
#include "runtime/display_object.h"
#include "runtime/easing.h"

namespace tenfold {

/// Animates one property of a displayed object, a step a frame. It sets `from` at once and ends
/// exactly on `to`, unless it or the object goes first.
class Tween {
public:
    Tween(DisplayObject& object, double Pose::*property, Easing easing, double from, double to,
          Duration duration);
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

private:
    Timer steps_;
};

}  // namespace tenfold

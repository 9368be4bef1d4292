#pragma once

#include <cmath>
#include <numbers>

namespace tenfold {

/// Turns the share of time that has passed into the share of the way covered: 0 to 0, 1 to 1.
using Easing = double (*)(double);

inline double easeOut(double t) {
    return t * (2 - t);
}

inline double easeInOut(double t) {
    return t * t * (3 - 2 * t);
}

inline double strongEaseIn(double t) {
    return std::pow(t, 5);
}

/// Shoots past the end and settles on it in damped swings.
inline double elasticEaseOut(double t) {
    constexpr double kSwing = 0.3;
    if (t >= 1) return 1;
    return 1 - std::exp2(-10 * t) * std::cos(2 * std::numbers::pi * t / kSwing);
}

}  // namespace tenfold

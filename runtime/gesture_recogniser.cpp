#include "runtime/gesture_recogniser.h"

#include <algorithm>

namespace tenfold {
namespace {

/// How far a finger may stray and still tap.
constexpr double kWobble = 16;
/// Between fingers that are closer than this, a ratio of distances is only noise.
constexpr double kLeastSpread = 24;
/// A finger that has been silent for this long when another comes down has lost its release.
constexpr Duration kSilence = std::chrono::seconds{2};

constexpr double kZoomPerNotch = 1.04;
constexpr double kMostNotches = 4;

}  // namespace

void GestureRecogniser::down(const Touch& touch) {
    flush();
    std::erase_if(fingers_, [&](const Touch& other) {
        return other.finger == touch.finger || touch.time - other.time > kSilence;
    });
    fingers_.push_back(touch);
    reported_ = grip();
    if (fingers_.size() == 1) {
        mayBeTap_ = true;
        stage_.press(touch.point);
    } else {
        ruleOutTap();
    }
}

void GestureRecogniser::move(const Touch& touch) {
    if (const auto finger = find(touch); finger != fingers_.end()) {
        *finger = touch;
        if (distance(touch.point, reported_.centre) > kWobble) ruleOutTap();
    } else {
        down(touch);  // Given up for lost, but only resting.
        ruleOutTap();
    }
}

void GestureRecogniser::up(const Touch& touch) {
    if (find(touch) == fingers_.end()) return;
    move(touch);
    flush();
    fingers_.erase(find(touch));
    reported_ = grip();
    if (mayBeTap_) stage_.tap();
    mayBeTap_ = false;
}

void GestureRecogniser::flush() {
    if (mayBeTap_) return;
    const Grip now = grip();
    if (now.centre != reported_.centre) stage_.pan(now.centre - reported_.centre);
    if (now.spread != reported_.spread && std::min(now.spread, reported_.spread) >= kLeastSpread) {
        const double factor = now.spread / reported_.spread;
        stage_.zoom({factor, factor});
    }
    reported_ = now;
}

void GestureRecogniser::cancel() {
    fingers_.clear();
    reported_ = grip();
    ruleOutTap();
}

void GestureRecogniser::wheel(double notches) {
    if (notches == 0) return;
    const double factor = std::pow(kZoomPerNotch, std::clamp(notches, -kMostNotches, kMostNotches));
    stage_.zoom({factor, factor});
}

GestureRecogniser::Grip GestureRecogniser::grip() const {
    if (fingers_.empty()) return {};
    const Point first = fingers_[0].point;
    const Point second = fingers_.size() > 1 ? fingers_[1].point : first;
    return {(first + second) * 0.5, distance(first, second)};
}

std::vector<Touch>::iterator GestureRecogniser::find(const Touch& touch) {
    return std::ranges::find(fingers_, touch.finger, &Touch::finger);
}

void GestureRecogniser::ruleOutTap() {
    mayBeTap_ = false;
    stage_.letGo();
}

}  // namespace tenfold

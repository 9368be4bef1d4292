/*
 * Tracks fingers and tells the stage how their grip has changed since `reported_`, the grip last
 * accounted for. When a finger comes or goes the grip jumps, so `reported_` is then taken afresh,
 * or the stage would see a pan that nobody made. While a tap is still possible, moves are held
 * back.
 */
#include "runtime/gesture_recogniser.h"

#include <algorithm>

namespace tenfold {
namespace {

/// How far a finger may stray and still tap.
constexpr double kWobble = 16;
/// Between fingers that are closer than this, a ratio of distances is only noise.
constexpr double kLeastSpread = 24;

constexpr double kZoomPerNotch = 1.04;
constexpr double kMostNotches = 4;

}  // namespace

void GestureRecogniser::down(const Touch& touch) {
    flush();
    // A finger that goes down twice has lost its release; replacing it keeps each finger in the
    // list once.
    if (const auto stale = find(touch); stale != fingers_.end()) fingers_.erase(stale);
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
    const auto finger = find(touch);
    if (finger == fingers_.end()) return;
    *finger = touch;
    // While a tap is possible, `reported_` stays where the finger landed. Down at x = 100, it may
    // reach 116; at 117 the tap is off, and the next `flush` pans by the whole 17.
    if (distance(touch.point, reported_.centre) > kWobble) ruleOutTap();
}

void GestureRecogniser::up(const Touch& touch) {
    if (find(touch) == fingers_.end()) return;
    move(touch);
    // Reports the last stretch while the finger still counts towards the grip.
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
    // Spreading from 100 to 150 zooms by 1.5. A lone finger has a spread of 0 and so never zooms.
    if (now.spread != reported_.spread && std::min(now.spread, reported_.spread) >= kLeastSpread) {
        const double factor = now.spread / reported_.spread;
        stage_.zoom({factor, factor});
    }
    reported_ = now;
}

void GestureRecogniser::keepOnly(std::span<const Finger> stillDown) {
    const auto lost = [&](const Touch& touch) {
        return std::ranges::find(stillDown, touch.finger) == stillDown.end();
    };
    if (std::erase_if(fingers_, lost) == 0) return;
    reported_ = grip();
    ruleOutTap();
}

void GestureRecogniser::wheel(double notches) {
    if (notches == 0) return;
    // Ten notches at once count as four, a factor of about 1.17.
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

/*
 * Animates from a frame timer on the stage's clock, measuring progress by time passed since
 * construction, not by steps counted.
 */
#include "runtime/tween.h"

#include "runtime/stage.h"

namespace tenfold {

Tween::Tween(DisplayObject& object, double Pose::*property, Easing easing, double from, double to,
             Duration duration) {
    Clock& clock = object.stage().clock();
    object.pose.*property = from;
    steps_ = clock.everyFrame([=, this, &clock, start = clock.now(), watched = object.watch()] {
        const std::chrono::duration<double> elapsed = clock.now() - start;
        const bool arrived = clock.now() >= start + duration;
        const auto target = watched.lock();
        if (target) {
            // The last step takes `to` itself, since a late frame would ease beyond 1.
            target->pose.*property = arrived ? to : std::lerp(from, to, easing(elapsed / duration));
        }
        if (arrived || !target) steps_.stop();
    });
}

}  // namespace tenfold

/*
 * Finds an object's motion on a frame by interpolating within the first span that covers it.
 */
#include "runtime/timeline.h"

namespace tenfold {

std::optional<Pose> Placement::motionOn(int frame) const {
    for (const auto& [frames, from, to, easing] : spans) {
        if (!frames.contains(frame)) continue;
        // In frames 3 to 12, frame 3 is 1/10 of the way and frame 12 exactly 1.
        const double way = easing(static_cast<double>(frame - frames.first + 1) / frames.length());
        return Pose{std::lerp(from.x, to.x, way), std::lerp(from.y, to.y, way),
                    std::lerp(from.scaleX, to.scaleX, way), std::lerp(from.scaleY, to.scaleY, way),
                    std::lerp(from.opacity, to.opacity, way)};
    }
    return std::nullopt;
}

}  // namespace tenfold

/*
 * Appends copies of figures to a drawing, placed, scaled and faded by a pose.
 */
#include "runtime/drawing.h"

#include <algorithm>

namespace tenfold {

void draw(Drawing& drawing, const Drawing& figures, const Pose& pose) {
    if (pose.opacity <= 0 || pose.scaleX <= 0 || pose.scaleY <= 0) return;
    for (Figure figure : figures) {
        const auto [centre, size] = figure.area;
        figure.area = {pose.toParent(centre),
                       {size.width * pose.scaleX, size.height * pose.scaleY}};
        figure.opacity *= pose.opacity;
        if (auto* box = std::get_if<Box>(&figure.kind)) {
            // The smaller scale keeps corners circular: a radius of 10 under scales 2 and 3
            // becomes 20.
            box->radius *= std::min(pose.scaleX, pose.scaleY);
        }
        drawing.push_back(std::move(figure));
    }
}

}  // namespace tenfold

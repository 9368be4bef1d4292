/*
 * Passes poses down the display tree for drawing and points for hit tests, and looks up it for the
 * root and a held ancestor.
 */
#include "runtime/display_object.h"

#include "runtime/stage.h"

namespace tenfold {

DisplayObject& DisplayObject::root() {
    return parent_ ? parent_->root() : *this;
}

bool DisplayObject::held() const {
    return stage_->holds(*this) || (parent_ && parent_->held());
}

void DisplayObject::drawWithin(Drawing& drawing, const Pose& parent) const {
    drawContent(drawing, pose.changedBy(motion_).within(parent));
}

void DisplayObject::hitTest(Hits& hits, Point point) {
    // At a scale of 0 neither the object nor its children can be hit.
    if (const auto local = pose.changedBy(motion_).toLocal(point)) hitContent(hits, *local);
}

}  // namespace tenfold

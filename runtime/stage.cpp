#include "runtime/stage.h"

namespace tenfold {
namespace {

/// Up to this lateness is a slow display, and its frames are made up for; more is a stall.
constexpr Duration kStall = std::chrono::milliseconds{100};

/// The first of `hits` that is wired for `event`, or has an ancestor that is: that ancestor.
template <class E>
std::weak_ptr<DisplayObject> listener(const std::vector<DisplayObject*>& hits,
                                      E DisplayObject::*event) {
    for (const DisplayObject* object : hits) {
        for (; object; object = object->parent()) {
            if ((object->*event).wired()) return object->watch();
        }
    }
    return {};
}

}  // namespace

void Stage::show(std::unique_ptr<DisplayObject> root) {
    root_ = std::move(root);
    root_->stage_ = this;
    root_->appear();
}

Drawing Stage::draw(const Pose& view) const {
    Drawing drawing;
    root_->drawWithin(drawing, view);
    return drawing;
}

void Stage::advance(Duration elapsed) {
    const auto due = clock_.untilDue();
    if (due && elapsed > *due + kStall) elapsed = *due;

    const Duration limit = clock_.now() + elapsed;
    do {
        retired_.clear();
    } while (clock_.tickBy(limit));
}

void Stage::press(Point point) {
    DisplayObject::Hits hits;
    root_->hitTest(hits, point);
    held_ = listener(hits, &DisplayObject::tapped);
    // Unlike decoration, a control shields what lies under it.
    if (const auto control = held_.lock()) hits = {control.get()};
    grabbed_ = listener(hits, &DisplayObject::panned);
}

void Stage::tap() {
    const auto object = held_.lock();
    letGo();
    if (object) object->tapped.emit();
    retired_.clear();
}

void Stage::pan(Point offset) {
    const auto object = grabbed_.lock();
    if (gestureMode_ && object) object->panned.emit(offset);
    retired_.clear();
}

void Stage::zoom(Zoom zoom) {
    if (gestureMode_) zoomed.emit(zoom);
    retired_.clear();
}

}  // namespace tenfold

#pragma once

#include <memory>
#include <vector>

#include "runtime/clock.h"
#include "runtime/display_object.h"

namespace tenfold {

/// The change of scale since the previous zoom event; 1 is none.
struct Zoom {
    double factorX = 1;
    double factorY = 1;
};

/// Holds the display tree, and is the one door through which time and input reach it.
class Stage {
public:
    explicit Stage(Size size) : size_{size} {}
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    /// Reports a pinch, wherever it is made.
    Event<Zoom> zoomed;

    Size size() const { return size_; }
    Clock& clock() { return clock_; }

    /// Makes `root` the root of the tree and starts it. A stage is given one root, once.
    void show(std::unique_ptr<DisplayObject> root);

    /// What is to be seen now, on a stage that stands at `view`.
    Drawing draw(const Pose& view = {}) const;

    /// Lets time pass and runs what falls due. Time lost in a stall is not made up for.
    void advance(Duration elapsed);

    /// From now on zooms and pans are delivered, as well as taps.
    void enterGestureMode() { gestureMode_ = true; }

    /// A first finger comes down. It holds what takes taps there, and grabs what takes pans.
    void press(Point point);
    /// The press has turned out to be no tap.
    void letGo() { held_.reset(); }
    /// Taps the held object, if it is still shown, and lets go of it.
    void tap();
    /// Pans the grabbed object, if it is still shown.
    void pan(Point offset);
    void zoom(Zoom zoom);

    bool holds(const DisplayObject& object) const { return held_.lock().get() == &object; }

    /// Keeps an object that has left the tree alive until the running script, handler or timer
    /// has returned: any of them may therefore remove the very object that it runs on.
    void retire(std::unique_ptr<DisplayObject> object) { retired_.push_back(std::move(object)); }

private:
    Size size_;
    Clock clock_;
    std::unique_ptr<DisplayObject> root_;
    std::vector<std::unique_ptr<DisplayObject>> retired_;
    std::weak_ptr<DisplayObject> held_;
    std::weak_ptr<DisplayObject> grabbed_;
    bool gestureMode_ = false;
};

}  // namespace tenfold

#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "platform/input.h"
#include "platform/window.h"
#include "runtime/gesture_recogniser.h"
#include "runtime/stage.h"

namespace tenfold {

/// Brings the real time and the window's events to the stage, and the stage to the window.
class MainLoop {
public:
    /// Tells which fingers are on the touch screen.
    using Glass = std::function<std::vector<Finger>()>;

    MainLoop(Stage& stage, Window& window, Glass glass = fingersOnGlass)
        : stage_{stage}, window_{window}, glass_{std::move(glass)}, gestures_{stage} {}

    /// Turns until the window is closed or the process is asked to end. Between turns it sleeps
    /// until the next event or timer.
    void run();

    /// Lets `elapsed` pass, handles the waiting events and shows the result. Returns whether that
    /// took any painting.
    bool turn(Duration elapsed);

private:
    Stage& stage_;
    Window& window_;
    Glass glass_;
    GestureRecogniser gestures_;
    bool open_ = true;
};

}  // namespace tenfold

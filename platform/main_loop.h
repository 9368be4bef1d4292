#pragma once

#include "platform/window.h"
#include "runtime/gesture_recogniser.h"
#include "runtime/stage.h"

namespace tenfold {

/// Brings the real time and the window's events to the stage, and the stage to the window.
class MainLoop {
public:
    MainLoop(Stage& stage, Window& window) : stage_{stage}, window_{window}, gestures_{stage} {}

    /// Turns until the window is closed or the process is asked to end. Between turns it sleeps
    /// until the next event or timer.
    void run();

    /// Lets `elapsed` pass, handles the waiting events and shows the result. Returns whether that
    /// took any painting.
    bool turn(Duration elapsed);

private:
    Stage& stage_;
    Window& window_;
    GestureRecogniser gestures_;
    bool open_ = true;
};

}  // namespace tenfold

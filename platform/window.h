#pragma once

#include <optional>

#include "platform/painter.h"
#include "platform/sdl.h"
#include "runtime/stage.h"

namespace tenfold {

/// A resizable window that shows a stage as large as fits, centred. Throws if there is no display.
class Window {
public:
    Window(const char* title, const Asset& icon, const Stage& stage, Colour background);

    /// Paints the stage, unless it looks as it did the last time. Returns whether it painted.
    bool refresh();
    /// Takes note of an event after which the window's content cannot be relied on.
    void handle(const SDL_Event& event);

    /// In the units of mouse events, which on a dense screen are larger than pixels.
    Size size() const;
    /// From those units to the stage's.
    Point toStage(Point point) const;

private:
    /// SDL's video system, for as long as there is a window.
    struct Video {
        Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    const Stage& stage_;
    Colour background_;
    Video video_;
    Owned<SDL_Window> window_;
    Owned<SDL_Renderer> renderer_;
    Painter painter_;
    std::optional<Drawing> shown_;
};

}  // namespace tenfold

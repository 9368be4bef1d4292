#pragma once

#include "platform/painter.h"

namespace tenfold {

/// Pixels in memory, painted as a window without a GPU would paint them.
class Canvas {
public:
    Canvas(int width, int height);

    void paint(const Drawing& drawing);
    Colour at(int x, int y) const;
    SDL_Surface& surface() const { return *surface_; }

private:
    Owned<SDL_Surface> surface_;
    Owned<SDL_Renderer> renderer_;
    Painter painter_;
};

}  // namespace tenfold

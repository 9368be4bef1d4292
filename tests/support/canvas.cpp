/*
 * Paints a drawing into a surface in memory with SDL's software renderer, so that tests can read
 * its pixels.
 */
#include "tests/support/canvas.h"

#include "art/style.h"

namespace tenfold {

Canvas::Canvas(int width, int height)
    : surface_{require(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888),
                       "no surface")},
      renderer_{require(SDL_CreateSoftwareRenderer(surface_.get()), "no renderer")},
      painter_{*renderer_} {}

void Canvas::paint(const Drawing& drawing) {
    painter_.paint(drawing, art::kPaper);
    SDL_RenderFlush(renderer_.get());
}

Colour Canvas::at(int x, int y) const {
    // Rows of 32-bit pixels have no padding here, and the mask drops the unused top byte.
    return static_cast<const Colour*>(surface_->pixels)[y * surface_->w + x] & 0xFFFFFF;
}

}  // namespace tenfold

#pragma once

#include <map>

#include "platform/sdl.h"
#include "runtime/drawing.h"

namespace tenfold {

/// Turns small pieces of artwork into anti-aliased pixels. A piece that is too small or too large
/// to be made comes back as null.
class Rasteriser {
public:
    /// Steps to a pixel in the size of type, so that text grows smoothly under a pinch.
    static constexpr int kTypeSteps = 4;

    struct Raster {
        Owned<SDL_Surface> pixels;
        /// Of text and images, the height to centre on: for text, the middle of its capitals.
        double middle = 0;
    };

    Rasteriser();
    Rasteriser(const Rasteriser&) = delete;
    Rasteriser& operator=(const Rasteriser&) = delete;
    ~Rasteriser();

    static Raster swatch(int side, Colour colour);
    static Raster disc(int radius, Colour colour);
    static Raster image(const Asset& svg, int width, int height);
    Raster text(const Text& text, int steps);

private:
    std::map<const Asset*, Owned<TTF_Font>> fonts_;
};

constexpr SDL_Color toSdl(Colour colour) {
    return {static_cast<Uint8>(colour >> 16), static_cast<Uint8>(colour >> 8),
            static_cast<Uint8>(colour), SDL_ALPHA_OPAQUE};
}

}  // namespace tenfold

/*
 * Makes SDL surfaces for `Painter`: plain squares, soft-edged discs, SVG images and lines of text.
 * All but text are made without any state; text keeps each font open in `fonts_` and resizes it
 * for each request.
 */
#include "platform/rasteriser.h"

#include <SDL_image.h>

#include <algorithm>

namespace tenfold {
namespace {

// The stream reads the asset's bytes in place, so they must outlive it, and for a font that means
// as long as the font stays open.
Owned<SDL_RWops> open(const Asset& asset) {
    return require(SDL_RWFromConstMem(asset.bytes.data(), static_cast<int>(asset.bytes.size())),
                   "cannot read the artwork");
}

}  // namespace

Rasteriser::Rasteriser() {
    if (TTF_Init() != 0) throw SdlError{"cannot set text"};
}

Rasteriser::~Rasteriser() {
    // Fonts must be closed before the library shuts down; left to the member's own destructor,
    // they would close after it.
    fonts_.clear();
    TTF_Quit();
}

Rasteriser::Raster Rasteriser::swatch(int side, Colour colour) {
    Owned<SDL_Surface> surface{
        SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_RGB888)};
    SDL_FillRect(surface.get(), nullptr, colour);
    return {std::move(surface)};
}

Rasteriser::Raster Rasteriser::disc(int radius, Colour colour) {
    const int side = 2 * radius;
    Owned<SDL_Surface> surface{
        SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_ARGB8888)};
    if (!surface) return {};
    // Rows of 32-bit pixels have no padding here, so one pointer can run through them all.
    auto* pixel = static_cast<Uint32*>(surface->pixels);
    for (int y = -radius; y < radius; ++y) {
        for (int x = -radius; x < radius; ++x) {
            const double fromCentre = std::sqrt((x + 0.5) * (x + 0.5) + (y + 0.5) * (y + 0.5));
            // The edge fades over one pixel: with radius 10, a pixel centre 9.8 away is covered
            // 0.7, up to 9.5 fully, and from 10.5 not at all.
            const double coverage = std::clamp(radius + 0.5 - fromCentre, 0.0, 1.0);
            *pixel++ = static_cast<Uint32>(coverage * SDL_ALPHA_OPAQUE) << 24 | colour;
        }
    }
    return {std::move(surface)};
}

Rasteriser::Raster Rasteriser::image(const Asset& svg, int width, int height) {
    if (width < 1 || height < 1) return {};
    return {Owned<SDL_Surface>{IMG_LoadSizedSVG_RW(open(svg).get(), width, height)}, height / 2.0};
}

Rasteriser::Raster Rasteriser::text(const Text& text, int steps) {
    if (steps < kTypeSteps) return {};
    Owned<TTF_Font>& font = fonts_[text.font];
    if (!font) {
        // The font takes over the stream and closes it, hence `release`.
        font = require(TTF_OpenFontRW(open(*text.font).release(), SDL_TRUE, 1),
                       "cannot read the font");
        TTF_SetFontHinting(font.get(), TTF_HINTING_LIGHT_SUBPIXEL);
    }
    // At 72 dots an inch, a point would be a whole pixel.
    constexpr unsigned kDpi = 72 / kTypeSteps;
    // At 18 dots an inch, 81 steps make 81 * 18 / 72 = 20.25 pixels.
    if (TTF_SetFontSizeDPI(font.get(), steps, kDpi, kDpi) != 0) return {};

    int capitalHeight = 0;
    TTF_GlyphMetrics(font.get(), 'H', nullptr, nullptr, nullptr, &capitalHeight, nullptr);
    // The ascent is the baseline's depth below the top: with ascent 18 and capitals 14 high, their
    // middle lies at 11.
    return {Owned<SDL_Surface>{
                TTF_RenderUTF8_Blended(font.get(), text.words.c_str(), toSdl(text.colour))},
            TTF_FontAscent(font.get()) - capitalHeight / 2.0};
}

}  // namespace tenfold

/*
 * Paints a drawing's figures in their order, so that later ones cover earlier ones, through an SDL
 * renderer. Boxes become filled rectangles and corner pieces; text and images become sprites that
 * `Rasteriser` makes and textures hold. Sprites are looked up by everything that shapes their
 * pixels, while opacity is applied only when they are stamped, so a fade reuses one texture. Each
 * frame marks the sprites it uses, and `trimCache` relies on those marks at its end.
 */
#include "platform/painter.h"

#include <algorithm>

namespace tenfold {
namespace {

/// Beyond this, the cache keeps only what the last frame used.
constexpr std::size_t kCacheBytes = std::size_t{2} << 20;
/// What a sprite costs besides its pixels, roughly.
constexpr std::size_t kSpriteOverhead = 1024;

// Side of the square that `tile` repeats, and the least side of a translucent rectangle worth
// tiling.
constexpr int kSwatch = 80;
constexpr int kLeastTiled = 20;

// Rounds halves upwards on both sides of zero: 2.5 gives 3 and -2.5 gives -2. A bare cast would
// cut towards zero and shift things that hang off the left or top edge.
int pixels(double length) {
    return static_cast<int>(std::floor(length + 0.5));
}

/// Edges go to the nearest pixel, so that neighbours meet without a seam. Only thin things keep
/// their thickness instead, or the lines of a grid would come out uneven.
int extent(double from, double to) {
    constexpr double kThin = 6;
    return to - from < kThin ? pixels(to - from + 0.49) : pixels(to) - pixels(from);
}

/// Errs on the side of yes: text has no width until it is set, and hangs out of its area.
bool mayShow(const Figure& figure, int width, int height) {
    const Rect& area = figure.area;
    const auto* text = std::get_if<Text>(&figure.kind);
    const double margin = text ? area.size.height / 2 : 0;
    // Allows half the height for each byte of the words, on either side: height 20 and five bytes
    // give 50.
    const double sideMargin = text ? margin * static_cast<double>(text->words.size()) : 0;
    return area.right() + sideMargin > 0 && area.left() - sideMargin < width &&
           area.bottom() + margin > 0 && area.top() - margin < height;
}

}  // namespace

void Painter::paint(const Drawing& drawing, Colour background) {
    const SDL_Color paper = toSdl(background);
    SDL_SetRenderDrawColor(renderer_, paper.r, paper.g, paper.b, paper.a);
    SDL_RenderClear(renderer_);

    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    for (const Figure& figure : drawing) {
        const auto alpha = static_cast<Uint8>(pixels(figure.opacity * SDL_ALPHA_OPAQUE));
        // Skipping hidden figures also keeps their sprites from being made and marked as used.
        if (alpha == 0 || !mayShow(figure, width, height)) continue;
        std::visit([&](const auto& kind) { paint(kind, figure.area, alpha); }, figure.kind);
    }
    // Must follow the last figure, since it clears the marks and may free textures.
    trimCache();
}

/// However large, a box is three rectangles and the quarters of one small disc.
void Painter::paint(const Box& box, const Rect& area, Uint8 alpha) {
    const int x = pixels(area.left());
    const int y = pixels(area.top());
    const int width = extent(area.left(), area.right());
    const int height = extent(area.top(), area.bottom());
    // The radius may not pass half of either side, or the corners would overlap. A box of 100 by
    // 40 with radius 30 gets 20; its middle rectangle is then empty, and `fill` skips it.
    const int r = std::min({pixels(box.radius), width / 2, height / 2});

    // The three rectangles and four corners do not overlap, so a translucent box has no darker
    // bands where they meet.
    fill({x + r, y, width - 2 * r, r}, box.colour, alpha);
    fill({x, y + r, width, height - 2 * r}, box.colour, alpha);
    fill({x + r, y + height - r, width - 2 * r, r}, box.colour, alpha);
    if (r == 0) return;

    // The height stays 0 in this key, which keeps discs apart from swatches of the same width and
    // colour.
    const Sprite& disc =
        sprite({.width = r, .colour = box.colour}, [&] { return Rasteriser::disc(r, box.colour); });
    for (const int column : {0, 1}) {
        for (const int row : {0, 1}) {
            // Column 1 and row 1, for example, copy the disc's lower right quarter to the box's
            // lower right corner.
            stamp(disc, {column * r, row * r, r, r}, x + column * (width - r),
                  y + row * (height - r), alpha);
        }
    }
}

void Painter::paint(const Text& text, const Rect& area, Uint8 alpha) {
    // Type is sized in quarters of a pixel: a height of 20.3 becomes 81 steps. Close heights thus
    // share a sprite.
    const int steps = pixels(area.size.height * Rasteriser::kTypeSteps);
    const Key key{text.font, 0, steps, text.colour, text.words};
    stampCentred(sprite(key, [&] { return rasteriser_.text(text, steps); }), area.centre, alpha);
}

void Painter::paint(const Image& image, const Rect& area, Uint8 alpha) {
    const Key key{image.svg, pixels(area.size.width), pixels(area.size.height)};
    stampCentred(sprite(key, [&] { return Rasteriser::image(*image.svg, key.width, key.height); }),
                 area.centre, alpha);
}

void Painter::fill(const SDL_Rect& rect, Colour colour, Uint8 alpha) {
    if (SDL_RectEmpty(&rect)) return;
    const bool opaque = alpha == SDL_ALPHA_OPAQUE;
    if (!opaque && std::min(rect.w, rect.h) >= kLeastTiled) return tile(rect, colour, alpha);
    const SDL_Color rgb = toSdl(colour);
    SDL_SetRenderDrawBlendMode(renderer_, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, rgb.r, rgb.g, rgb.b, alpha);
    SDL_RenderFillRect(renderer_, &rect);
}

/// Without a GPU, SDL blends an opaque texture more than twice as fast as it blends a colour.
void Painter::tile(const SDL_Rect& rect, Colour colour, Uint8 alpha) {
    const Sprite& swatch = sprite({.width = kSwatch, .height = kSwatch, .colour = colour},
                                  [&] { return Rasteriser::swatch(kSwatch, colour); });
    for (int y = 0; y < rect.h; y += kSwatch) {
        for (int x = 0; x < rect.w; x += kSwatch) {
            // The last column and row are cropped, not squeezed: a width of 200 takes pieces of
            // 80, 80 and 40.
            const SDL_Rect part{0, 0, std::min(kSwatch, rect.w - x), std::min(kSwatch, rect.h - y)};
            stamp(swatch, part, rect.x + x, rect.y + y, alpha);
        }
    }
}

void Painter::stamp(const Sprite& sprite, const SDL_Rect& part, int x, int y, Uint8 alpha) {
    if (!sprite.texture) return;
    const SDL_Rect target{x, y, part.w, part.h};
    // Set for every stamp, because figures of different opacity share the texture.
    SDL_SetTextureAlphaMod(sprite.texture.get(), alpha);
    SDL_RenderCopy(renderer_, sprite.texture.get(), &part, &target);
}

void Painter::stampCentred(const Sprite& sprite, Point centre, Uint8 alpha) {
    stamp(sprite, {0, 0, sprite.width, sprite.height}, pixels(centre.x - sprite.width / 2.0),
          pixels(centre.y - sprite.middle), alpha);
}

template <class Rasterise>
const Painter::Sprite& Painter::sprite(const Key& key, Rasterise rasterise) {
    // The entry stays even if nothing could be made, so a failure is not retried each frame while
    // it is cached. References into the map survive later insertions, but not `trimCache` or
    // `forget`.
    const auto [entry, isNew] = sprites_.try_emplace(key);
    Sprite& sprite = entry->second;
    if (isNew) {
        if (const auto [surface, middle] = rasterise(); surface) {
            sprite = {Owned<SDL_Texture>{SDL_CreateTextureFromSurface(renderer_, surface.get())},
                      surface->w, surface->h, middle};
            // A swatch has no alpha channel; without blending, its alpha modulation would have no
            // effect.
            SDL_SetTextureBlendMode(sprite.texture.get(), SDL_BLENDMODE_BLEND);
        }
    }
    sprite.used = true;
    return sprite;
}

void Painter::trimCache() {
    std::size_t bytes = 0;
    for (const auto& [key, sprite] : sprites_) {
        // Four bytes a pixel: a sprite of 400 by 300 counts as 481024, so five of them pass the
        // limit.
        bytes += static_cast<std::size_t>(sprite.width * sprite.height) * 4 + kSpriteOverhead;
    }
    if (bytes > kCacheBytes) {
        std::erase_if(sprites_, [](const auto& entry) { return !entry.second.used; });
    }
    for (auto& [key, sprite] : sprites_) sprite.used = false;
}

}  // namespace tenfold

#pragma once

#include <map>
#include <string>

#include "platform/rasteriser.h"
#include "platform/sdl.h"
#include "runtime/drawing.h"

namespace tenfold {

/// Paints drawings, given in pixels, with an SDL renderer. Nothing is ever stretched: text, images
/// and the corners of boxes are rasterised at the size shown, and kept in a bounded cache.
class Painter {
public:
    explicit Painter(SDL_Renderer& renderer) : renderer_{&renderer} {}

    void paint(const Drawing& drawing, Colour background);
    /// Drops the cache, whose textures do not survive the loss of the render device.
    void forget() { sprites_.clear(); }

private:
    struct Key {
        const Asset* asset = nullptr;
        int width = 0;
        int height = 0;
        Colour colour = 0;
        std::string words{};

        auto operator<=>(const Key&) const = default;
    };

    struct Sprite {
        Owned<SDL_Texture> texture;
        int width = 0;
        int height = 0;
        double middle = 0;
        bool used = false;
    };

    void paint(const Box& box, const Rect& area, Uint8 alpha);
    void paint(const Text& text, const Rect& area, Uint8 alpha);
    void paint(const Image& image, const Rect& area, Uint8 alpha);
    void fill(const SDL_Rect& rect, Colour colour, Uint8 alpha);
    void tile(const SDL_Rect& rect, Colour colour, Uint8 alpha);
    void stamp(const Sprite& sprite, const SDL_Rect& part, int x, int y, Uint8 alpha);
    void stampCentred(const Sprite& sprite, Point centre, Uint8 alpha);

    template <class Rasterise>
    const Sprite& sprite(const Key& key, Rasterise rasterise);
    void trimCache();

    SDL_Renderer* renderer_;
    Rasteriser rasteriser_;
    std::map<Key, Sprite> sprites_;
};

}  // namespace tenfold

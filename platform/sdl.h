#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace tenfold {

struct SdlDeleter {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_RWops* stream) const { SDL_RWclose(stream); }
    void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
};

/// Owns something that SDL has made.
template <class T>
using Owned = std::unique_ptr<T, SdlDeleter>;

/// What could not be done, followed by SDL's reason.
struct SdlError : std::runtime_error {
    explicit SdlError(const std::string& what) : runtime_error{what + ": " + SDL_GetError()} {}
};

/// Takes ownership of what SDL has just made, or throws `failure` if it made nothing.
template <class T>
Owned<T> require(T* made, const char* failure) {
    if (!made) throw SdlError{failure};
    return Owned<T>{made};
}

}  // namespace tenfold

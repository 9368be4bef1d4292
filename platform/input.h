#pragma once

#include "platform/sdl.h"
#include "platform/window.h"
#include "runtime/gesture_recogniser.h"

namespace tenfold {

/// Passes on a finger or mouse event of `window`, and ignores any other.
void feed(GestureRecogniser& gestures, const SDL_Event& event, const Window& window);

}  // namespace tenfold

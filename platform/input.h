#pragma once

#include <span>
#include <vector>

#include "platform/sdl.h"
#include "platform/window.h"
#include "runtime/gesture_recogniser.h"

namespace tenfold {

/// Passes on a finger or mouse event of `window`, and ignores any other.
void feed(GestureRecogniser& gestures, const SDL_Event& event, const Window& window);

/// The fingers that SDL knows to be on a touch screen now, which is ahead of its waiting events.
std::vector<Finger> fingersOnGlass();

/// Makes `gestures` forget any finger that is off the glass with no release on its way.
void forgetLostFingers(GestureRecogniser& gestures, std::span<const Finger> onGlass);

}  // namespace tenfold

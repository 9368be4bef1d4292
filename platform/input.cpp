#include "platform/input.h"

#include <limits>

namespace tenfold {
namespace {

constexpr std::int64_t kMouseFinger = std::numeric_limits<std::int64_t>::min();

/// SDL echoes touches as mouse events, and can do the reverse.
bool isEcho(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            return event.button.which == SDL_TOUCH_MOUSEID;
        case SDL_MOUSEMOTION:
            return event.motion.which == SDL_TOUCH_MOUSEID;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            return event.tfinger.touchId == SDL_MOUSE_TOUCHID;
        default:
            return false;
    }
}

}  // namespace

void feed(GestureRecogniser& gestures, const SDL_Event& event, const Window& window) {
    if (isEcho(event)) return;

    const Duration time = std::chrono::milliseconds{event.common.timestamp};
    const auto mouse = [&](double x, double y) {
        return Touch{kMouseFinger, window.toStage({x, y}), time};
    };
    const auto finger = [&] {
        const auto [width, height] = window.size();
        const SDL_TouchFingerEvent& touch = event.tfinger;
        return Touch{touch.fingerId, window.toStage({touch.x * width, touch.y * height}), time};
    };

    switch (event.type) {
        case SDL_FINGERDOWN:
            gestures.down(finger());
            break;
        case SDL_FINGERMOTION:
            gestures.move(finger());
            break;
        case SDL_FINGERUP:
            gestures.up(finger());
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT)
                gestures.down(mouse(event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.state & SDL_BUTTON_LMASK)
                gestures.move(mouse(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT)
                gestures.up(mouse(event.button.x, event.button.y));
            break;
        case SDL_MOUSEWHEEL:
            gestures.wheel(event.wheel.preciseY);
            break;
        case SDL_WINDOWEVENT:
            // The releases will now go elsewhere.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) gestures.cancel();
            break;
        default:
            break;
    }
}

}  // namespace tenfold

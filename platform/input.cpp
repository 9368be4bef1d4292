/*
 * Turns SDL's finger, mouse, wheel and window events into calls on a gesture recogniser, with
 * positions in stage coordinates. The mouse counts as one more finger with a fixed id, so that its
 * press and release match even if the press arrives as a finger event. `feed` takes one event at a
 * time; `forgetLostFingers` works from the state of the glass and the queue instead.
 * `MainLoop::turn` calls the latter before it polls, while the releases of lifted fingers still
 * wait in the queue.
 */
#include "platform/input.h"

#include <array>
#include <limits>

namespace tenfold {
namespace {

constexpr Finger kMouseFinger = std::numeric_limits<Finger>::min();

/// SDL echoes touches as mouse events, and the mouse as a finger. The mouse's echoed press is let
/// through: after a release that SDL has missed, it is all that SDL reports of the next press.
bool isEcho(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            return event.button.which == SDL_TOUCH_MOUSEID;
        case SDL_MOUSEMOTION:
            return event.motion.which == SDL_TOUCH_MOUSEID;
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            return event.tfinger.touchId == SDL_MOUSE_TOUCHID;
        default:
            return false;
    }
}

/// Whether the releases will now go elsewhere.
bool endsAllTouches(const SDL_WindowEvent& change) {
    return change.event == SDL_WINDOWEVENT_FOCUS_LOST || change.event == SDL_WINDOWEVENT_HIDDEN ||
           change.event == SDL_WINDOWEVENT_MINIMIZED;
}

/// The fingers whose releases are still in the queue.
std::vector<Finger> releasesWaiting() {
    // Zeroed, so that slots which SDL leaves unfilled fail the type test below; that replaces a
    // check of the returned count.
    std::array<SDL_Event, 32> events{};
    // Peeking leaves the releases in the queue, for `feed` to receive later.
    SDL_PeepEvents(events.data(), events.size(), SDL_PEEKEVENT, SDL_FINGERUP, SDL_FINGERUP);
    std::vector<Finger> fingers;
    for (const SDL_Event& event : events) {
        if (event.type == SDL_FINGERUP) fingers.push_back(event.tfinger.fingerId);
    }
    return fingers;
}

}  // namespace

void feed(GestureRecogniser& gestures, const SDL_Event& event, const Window& window) {
    if (isEcho(event)) return;

    const auto mouse = [&](double x, double y) {
        return Touch{kMouseFinger, window.toStage({x, y})};
    };
    const auto finger = [&] {
        // SDL gives finger positions as fractions of the window: 0.25 across a width of 800 is
        // 200. Mouse positions need no such scaling.
        const auto [width, height] = window.size();
        const SDL_TouchFingerEvent& touch = event.tfinger;
        return Touch{touch.touchId == SDL_MOUSE_TOUCHID ? kMouseFinger : touch.fingerId,
                     window.toStage({touch.x * width, touch.y * height})};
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
            // Without the left button held, the mouse merely hovers and is no finger.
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
            if (endsAllTouches(event.window)) gestures.cancel();
            break;
        default:
            break;
    }
}

std::vector<Finger> fingersOnGlass() {
    std::vector<Finger> fingers;
    for (int device = 0; device < SDL_GetNumTouchDevices(); ++device) {
        const SDL_TouchID glass = SDL_GetTouchDevice(device);
        if (glass == SDL_MOUSE_TOUCHID) continue;
        for (int i = 0; i < SDL_GetNumTouchFingers(glass); ++i) {
            fingers.push_back(SDL_GetTouchFinger(glass, i)->id);
        }
    }
    return fingers;
}

void forgetLostFingers(GestureRecogniser& gestures, std::span<const Finger> onGlass) {
    // A finger whose release is still queued is already off the glass. Were it not kept, it would
    // be forgotten before `feed` could deliver its `up`, and a tap could be lost.
    std::vector<Finger> kept = releasesWaiting();
    kept.insert(kept.end(), onGlass.begin(), onGlass.end());
    kept.push_back(kMouseFinger);  // Of the button, SDL knows no more than its events tell.
    gestures.keepOnly(kept);
}

}  // namespace tenfold

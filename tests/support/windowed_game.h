#pragma once

#include "art/style.h"
#include "platform/main_loop.h"
#include "tests/support/game.h"

namespace tenfold {

/// A game in an SDL window. Touches are put into its event queue, so no device is needed.
struct WindowedGame : Game {
    using Game::Game;

    Window window{"Tenfold", art::assets::icon, stage, art::kPaper};
    MainLoop loop{stage, window};

    /// Queues SDL_FINGERDOWN, SDL_FINGERMOTION or SDL_FINGERUP at a point of the stage.
    void touch(SDL_EventType type, SDL_FingerID finger, Point point) const {
        const auto [width, height] = window.size();
        const Point first = window.toStage({0, 0});
        const Point last = window.toStage({width, height});
        SDL_Event event{};
        event.tfinger.type = type;
        event.tfinger.touchId = 1;
        event.tfinger.fingerId = finger;
        event.tfinger.x = static_cast<float>((point.x - first.x) / (last.x - first.x));
        event.tfinger.y = static_cast<float>((point.y - first.y) / (last.y - first.y));
        SDL_PushEvent(&event);
    }

    /// Queues the same for two fingers that are `spread` apart, side by side.
    void touchWithTwo(SDL_EventType type, Point centre, double spread) const {
        touch(type, 1, centre - Point{spread / 2, 0});
        touch(type, 2, centre + Point{spread / 2, 0});
    }

    void touchAndLift(Point point) const {
        touch(SDL_FINGERDOWN, 1, point);
        touch(SDL_FINGERUP, 1, point);
    }
};

}  // namespace tenfold

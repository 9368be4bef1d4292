#pragma once

#include <set>

#include "art/style.h"
#include "platform/main_loop.h"
#include "tests/support/game.h"

namespace tenfold {

/// A game in an SDL window. Touches are put into its event queue, so no device is needed.
struct WindowedGame : Game {
    using Game::Game;

    Window window{"Tenfold", art::assets::icon, stage, art::kPaper};
    /// The fingers that are down. SDL does not list those that it only finds in its queue.
    std::set<Finger> glass;
    MainLoop loop{stage, window, [this] { return std::vector(glass.begin(), glass.end()); }};

    /// Queues SDL_FINGERDOWN, SDL_FINGERMOTION or SDL_FINGERUP at a point of the stage.
    void touch(SDL_EventType type, SDL_FingerID finger, Point point) {
        if (type == SDL_FINGERDOWN) glass.insert(finger);
        if (type == SDL_FINGERUP) glass.erase(finger);

        const auto [width, height] = window.size();
        const Point first = window.toStage({0, 0});
        const Point last = window.toStage({width, height});
        SDL_Event event{};
        event.tfinger.type = type;
        event.tfinger.timestamp = static_cast<Uint32>(stage.clock().now() / 1ms);
        event.tfinger.touchId = 1;
        event.tfinger.fingerId = finger;
        event.tfinger.x = static_cast<float>((point.x - first.x) / (last.x - first.x));
        event.tfinger.y = static_cast<float>((point.y - first.y) / (last.y - first.y));
        SDL_PeepEvents(&event, 1, SDL_ADDEVENT, 0, 0);  // SDL_PushEvent would stamp the real time.
    }

    /// Queues the same for two fingers that are `spread` apart, side by side.
    void touchWithTwo(SDL_EventType type, Point centre, double spread) {
        touch(type, 1, centre - Point{spread / 2, 0});
        touch(type, 2, centre + Point{spread / 2, 0});
    }

    void touchAndLift(Point point) {
        touch(SDL_FINGERDOWN, 1, point);
        touch(SDL_FINGERUP, 1, point);
    }
};

}  // namespace tenfold

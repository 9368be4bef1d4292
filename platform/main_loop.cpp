#include "platform/main_loop.h"

#include <algorithm>
#include <utility>

namespace tenfold {

void MainLoop::run() {
    using namespace std::chrono;
    turn({});
    for (auto last = steady_clock::now(); open_;) {
        if (const auto due = stage_.clock().untilDue()) {
            const auto left = ceil<milliseconds>(*due - (steady_clock::now() - last));
            SDL_WaitEventTimeout(nullptr, static_cast<int>(std::max(left, 0ms).count()));
        } else {
            SDL_WaitEvent(nullptr);
        }
        const auto now = steady_clock::now();
        turn(now - std::exchange(last, now));
    }
}

bool MainLoop::turn(Duration elapsed) {
    // Time first: the sleep that a tap ends must not count towards the run that the tap starts.
    stage_.advance(elapsed);
    forgetLostFingers(gestures_, glass_());
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) open_ = false;
        window_.handle(event);
        feed(gestures_, event, window_);
    }
    gestures_.flush();
    return window_.refresh();
}

}  // namespace tenfold

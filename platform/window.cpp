#include "platform/window.h"

#include <algorithm>
#include <string>

namespace tenfold {
namespace {

/// Where `stage` stands when it is scaled to fit `room` and centred in it.
Pose fit(Size stage, Size room) {
    const double scale = std::min(room.width / stage.width, room.height / stage.height);
    return {(room.width - stage.width * scale) / 2, (room.height - stage.height * scale) / 2, scale,
            scale};
}

/// The video drivers worth trying. Left to itself, SDL falls back on one that shows nothing.
std::string visibleDrivers() {
    // Where it has no chance, Wayland's library fails with a message of its own.
    const bool mayHaveWayland = SDL_getenv("XDG_RUNTIME_DIR") || SDL_getenv("WAYLAND_DISPLAY");
    std::string list;
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
        const std::string driver = SDL_GetVideoDriver(i);
        if (driver == "offscreen" || driver == "dummy" || driver == "evdev") continue;
        if (driver == "wayland" && !mayHaveWayland) continue;
        list += (list.empty() ? "" : ",") + driver;
    }
    return list;
}

Owned<SDL_Window> openWindow(const char* title, Size stage) {
    constexpr double kShareOfScreen = 0.9;  // Leaves room for the title bar.
    double scale = 1;
    if (SDL_Rect screen; SDL_GetDisplayUsableBounds(0, &screen) == 0) {
        const Size room{screen.w * kShareOfScreen, screen.h * kShareOfScreen};
        scale = std::min(scale, fit(stage, room).scaleX);
    }
    // Hidden at first, as choosing a renderer may make the window anew.
    return require(
        SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         static_cast<int>(std::lround(stage.width * scale)),
                         static_cast<int>(std::lround(stage.height * scale)),
                         SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
        "cannot open a window");
}

Owned<SDL_Renderer> openRenderer(SDL_Window& window) {
    auto renderer = require(SDL_CreateRenderer(&window, -1, 0), "cannot draw in the window");
    // In software SDL would only imitate the display's beat, by sleeping.
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer.get(), &info);
    if (info.flags & SDL_RENDERER_ACCELERATED) SDL_RenderSetVSync(renderer.get(), 1);
    return renderer;
}

}  // namespace

Window::Video::Video() {
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "1");  // The echo has presses that SDL drops.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (const char* named = SDL_GetHint(SDL_HINT_VIDEODRIVER); !named || !*named) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, visibleDrivers().c_str(), SDL_HINT_OVERRIDE);
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) throw SdlError{"no display to open a window on"};
}

Window::Video::~Video() {
    SDL_Quit();
}

Window::Window(const char* title, const Asset& icon, const Stage& stage, Colour background)
    : stage_{stage},
      background_{background},
      window_{openWindow(title, stage.size())},
      renderer_{openRenderer(*window_)},
      painter_{*renderer_} {
    constexpr int kIconSide = 128;
    SDL_SetWindowIcon(window_.get(), Rasteriser::image(icon, kIconSide, kIconSide).pixels.get());
    SDL_ShowWindow(window_.get());
}

bool Window::refresh() {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
    const Size room{static_cast<double>(width), static_cast<double>(height)};
    Drawing drawing = stage_.draw(fit(stage_.size(), room));
    if (drawing == shown_) return false;

    painter_.paint(drawing, background_);
    SDL_RenderPresent(renderer_.get());
    shown_ = std::move(drawing);
    return true;
}

void Window::handle(const SDL_Event& event) {
    const bool deviceLost =
        event.type == SDL_RENDER_DEVICE_RESET || event.type == SDL_RENDER_TARGETS_RESET;
    const bool uncovered =
        event.type == SDL_WINDOWEVENT && (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                                          event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED);
    if (deviceLost) painter_.forget();
    if (deviceLost || uncovered) shown_.reset();
}

Size Window::size() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    return {static_cast<double>(width), static_cast<double>(height)};
}

Point Window::toStage(Point point) const {
    return fit(stage_.size(), size()).toLocal(point).value_or(Point{});
}

}  // namespace tenfold

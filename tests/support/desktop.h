#pragma once

#include <span>

#include "tests/support/canvas.h"
#include "tests/support/game.h"
#include "tests/support/process.h"

namespace tenfold {

/// Keeps SDL off D-Bus, whose library leaves memory behind that the leak check would report.
inline constexpr const char* kNoDbus = "DBUS_SESSION_BUS_ADDRESS=disabled:";

/// An X server of our own, with no GPU, on whose screen the game opens at 720 x 1280.
class Desktop {
public:
    static constexpr int kWidth = 800;
    static constexpr int kHeight = 1440;
    /// Where the window opens.
    static constexpr SDL_Rect kWindow{40, 80, 720, 1280};

    Desktop();
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;
    ~Desktop();

    /// The variables, as "NAME=value", that bring a program to this screen.
    const Lines& environment() const { return environment_; }
    /// `command`, made to run on this screen.
    Lines running(const Lines& command) const;
    void xdotool(const Lines& arguments) const;

    /// The screen's own memory: it changes as the server draws, and can be scribbled on.
    Colour& pixel(int x, int y) const;
    Colour colourAt(int x, int y) const { return pixel(x, y) & 0xFFFFFF; }

private:
    TempFolder folder_;
    Process server_;
    Lines environment_;
    std::span<std::byte> memory_;
};

/// The real program on a desktop, and a twin that is played alongside it without a window. The
/// twin says what the screen must come to show, so that nothing has to wait for a fixed time.
class Playthrough {
public:
    /// `record` is what the program is expected to find saved in `dataHome`.
    Playthrough(const Desktop& desktop, const std::string& path,
                const std::filesystem::path& dataHome, Record record = {});

    Process program;
    Game twin;

    void click(Point point);
    void press(Point point);
    void moveTo(Point point);
    void release(Point point);
    /// The window goes away, and the button is let go before it is back.
    void releaseElsewhere();
    void wheelIn(int notches);
    void resize(int width, int height);

    /// Lets the twin come to rest, and waits for the window to look like it to the last pixel.
    [[nodiscard]] bool catchesUp();
    /// Clicks, and then waits likewise.
    [[nodiscard]] bool go(Point point);

private:
    Pose view() const;
    void atPoint(Point point, const Lines& command) const;
    void onWindow(const Lines& command) const;

    const Desktop& desktop_;
    SDL_Rect window_ = Desktop::kWindow;
};

}  // namespace tenfold

/*
 * Runs the real program on a private Xvfb screen and checks it against a windowless twin. Desktop
 * starts the server, learns its display number and maps its framebuffer file into memory.
 * Playthrough sends each input to the program through xdotool and the same input to the twin. It
 * then polls the screen until it matches the twin's drawing, so the two must receive the same
 * inputs in the same order.
 */
#include "tests/support/desktop.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <csignal>
#include <sstream>

namespace tenfold {
namespace {

using std::to_string;

Lines joined(Lines first, const Lines& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

}  // namespace

Desktop::Desktop()
    : server_{Lines{"Xvfb", "-displayfd", "1", "-noreset", "-nocursor", "-fbdir", folder_.path,
                    "-screen", "0", to_string(kWidth) + "x" + to_string(kHeight) + "x24"}} {
    // When it is ready, the server writes the number of its display on a line of its own.
    std::string number;
    // A line that ends at eof has no newline yet and may be half a number, such as the 9 of 99, so
    // it is left for the next poll. Other messages from the server are skipped, and the number
    // found stays in `number` for DISPLAY.
    const bool ready = eventually([&] {
        std::istringstream lines{server_.output()};
        while (std::getline(lines, number) && !lines.eof()) {
            if (!number.empty() && number.find_first_not_of("0123456789") == std::string::npos)
                return true;
        }
        return false;
    });
    if (!ready) throw std::runtime_error{"Xvfb did not start: " + server_.output()};
    environment_ = {"DISPLAY=:" + number, "SDL_VIDEODRIVER=x11", "SDL_RENDER_DRIVER=software",
                    "SDL_FRAMEBUFFER_ACCELERATION=0", kNoDbus};

    const auto screen = folder_.path / "Xvfb_screen0";
    const std::size_t size = std::filesystem::file_size(screen);
    const int file = ::open(screen.c_str(), O_RDWR);
    // The mapping is shared so that the server's drawing shows up here and writes reach its
    // screen. It outlasts the descriptor, and a failed open also ends in MAP_FAILED.
    void* memory = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, file, 0);
    ::close(file);
    if (memory == MAP_FAILED) throw std::runtime_error{"cannot see the screen"};
    memory_ = {static_cast<std::byte*>(memory), size};
}

Desktop::~Desktop() {
    ::munmap(memory_.data(), memory_.size());
    // SIGTERM lets the server remove its own lock file and socket, which the SIGKILL in Process's
    // destructor would not.
    server_.end(SIGTERM);
}

Lines Desktop::running(const Lines& command) const {
    // `env` reads leading NAME=value words as variables, so a command may begin with more of them,
    // as Playthrough's does with XDG_DATA_HOME.
    return joined(joined({"env"}, environment_), command);
}

void Desktop::xdotool(const Lines& arguments) const {
    Process tool{running(joined({"xdotool"}, arguments))};
    if (tool.wait() != 0) throw std::runtime_error{"xdotool failed: " + tool.output()};
}

Colour& Desktop::pixel(int x, int y) const {
    // The pixels come last in the file, after its header.
    const auto pixels = memory_.last(sizeof(Colour) * kWidth * kHeight);
    // Rows are kWidth pixels long: the window's first corner, (40, 80), is at index 80 * 800 + 40
    // = 64040.
    return reinterpret_cast<Colour*>(pixels.data())[y * kWidth + x];
}

Playthrough::Playthrough(const Desktop& desktop, const std::string& path,
                         const std::filesystem::path& dataHome, Record record)
    : program{desktop.running({"XDG_DATA_HOME=" + dataHome.string(), path})},
      twin{{.record = std::move(record)}},
      desktop_{desktop} {}

void Playthrough::click(Point point) {
    atPoint(point, {"mousedown", "1", "mouseup", "1"});
    twin.tap(point);
}

void Playthrough::press(Point point) {
    atPoint(point, {"mousedown", "1"});
    twin.fingers.down({0, point});
}

void Playthrough::moveTo(Point point) {
    atPoint(point, {});
    twin.fingers.move({0, point});
    twin.fingers.flush();
}

void Playthrough::release(Point point) {
    atPoint(point, {"mouseup", "1"});
    twin.fingers.up({0, point});
}

void Playthrough::releaseElsewhere() {
    // The window must be gone before the button goes up, so each step waits with --sync. The twin
    // gets a cancel instead of an up.
    onWindow({"windowunmap", "--sync", "mouseup", "1", "windowmap", "--sync"});
    twin.fingers.cancel();
}

void Playthrough::wheelIn(int notches) {
    // Button 4 is the wheel turned up in X, and the twin gets one step for each notch.
    desktop_.xdotool({"click", "--repeat", to_string(notches), "--delay", "20", "4"});
    for (int i = 0; i < notches; ++i) twin.fingers.wheel(1);
}

void Playthrough::resize(int width, int height) {
    onWindow({"windowsize", to_string(width), to_string(height)});
    window_.w = width;
    window_.h = height;
}

bool Playthrough::catchesUp() {
    // This passes in the twin's own time, not in real time, so the expected picture is final
    // before polling starts.
    twin.settle();
    Canvas expected{window_.w, window_.h};
    expected.paint(twin.stage.draw(view()));
    return eventually([&] {
        for (int y = 0; y < window_.h; ++y) {
            for (int x = 0; x < window_.w; ++x) {
                if (desktop_.colourAt(window_.x + x, window_.y + y) != expected.at(x, y))
                    return false;
            }
        }
        return true;
    });
}

bool Playthrough::go(Point point) {
    click(point);
    return catchesUp();
}

Pose Playthrough::view() const {
    // The smaller ratio fits the whole stage in, and the rest is split evenly: at 800 x 1280 the
    // scale is 1 with 40 pixels free on each side.
    const double scale = std::min(window_.w / 720.0, window_.h / 1280.0);
    return {(window_.w - 720 * scale) / 2, (window_.h - 1280 * scale) / 2, scale, scale};
}

void Playthrough::atPoint(Point point, const Lines& command) const {
    const auto [x, y] = view().toParent(point);
    desktop_.xdotool(joined(
        {"mousemove", to_string(window_.x + std::lround(x)), to_string(window_.y + std::lround(y))},
        command));
}

void Playthrough::onWindow(const Lines& command) const {
    desktop_.xdotool(joined({"search", "--name", "^Tenfold$"}, command));
}

}  // namespace tenfold

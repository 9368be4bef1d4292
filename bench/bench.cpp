/*
 * Runs two kinds of benchmark. `frames` plays a scripted visit in a `TimedGame` inside this
 * process and reports percentiles over the frames that were painted. `start`, `rest` and `memory`
 * launch the built program on the shared desktop and judge it from outside, by pixels on the
 * screen and figures in /proc. `main` first copies the desktop's environment into this process, so
 * that the in-process games open their windows there too.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <csignal>
#include <thread>

#include "platform/file_storage.h"
#include "tests/support/desktop.h"
#include "tests/support/windowed_game.h"

// Measures the game at 720 x 1280 on an X server with no GPU. Frames are timed within this
// process, from the event to the presented picture; all else on the real program.

namespace tenfold {
namespace {

using Stopwatch = std::chrono::steady_clock;

/// Its board has the most cells to fill, and a dot.
constexpr LevelSlot kBusiest{13};

// Made on the first call, which `main` sees to, and shared by the benchmarks from then on.
const Desktop& desktop() {
    static const Desktop instance;
    return instance;
}

double millisecondsSince(Stopwatch::time_point start) {
    return std::chrono::duration<double, std::milli>{Stopwatch::now() - start}.count();
}

// Nearest rank, on a sorted copy: for 21 samples and a share of 0.5 the rank is ceil(10.5) = 11,
// so the 11th smallest is returned. A share of 1 gives the largest. With no samples the rank is 0,
// `rank - 1` wraps round, and `at` throws.
double percentile(std::vector<double> samples, double share) {
    std::ranges::sort(samples);
    const auto rank =
        static_cast<std::size_t>(std::ceil(share * static_cast<double>(samples.size())));
    return samples.at(rank - 1);
}

// Throws out of the benchmark, so that no figure is reported for a run that went astray.
void insist(bool holds, const char* what) {
    if (!holds) throw std::runtime_error{what};
}

/// A game with a real save file, whose painted frames are timed.
struct TimedGame {
    // The order matters: the storage needs the folder, the game points to the storage, and
    // destruction runs the other way, so the game goes while its storage still exists.
    TempFolder folder;
    FileStorage storage{folder.path, [](std::string_view) {}};
    WindowedGame game{{.storage = &storage}};
    std::vector<double> times;

    TimedGame() { game.loop.turn({}); }  // A window's first picture is timed by `start`.

    // Advances the game by one frame. A turn that paints nothing leaves no sample, so idle frames
    // cannot pull the percentiles down.
    bool frame() {
        const auto start = Stopwatch::now();
        const bool painted = game.loop.turn(Frames{1});
        if (painted) times.push_back(millisecondsSince(start));
        return painted;
    }

    // Forty frames give a transition time to play out; once it is at rest, further turns add no
    // samples unless something is painted.
    void go(Point point) {
        game.touchAndLift(point);
        for (int i = 0; i < 40; ++i) frame();
    }

    /// Opens a level and fills it but for one cell, which it returns.
    CellNumber nearlySolve() {
        auto cells = pictureCells(kBusiest);
        game.open(kBusiest);
        // These taps go to the game directly and not through `frame`, so they add no samples.
        for (std::size_t i = 1; i < cells.size(); ++i) game.tap(cells[i]);
        return cells[0];
    }
};

// The points pair up as a way in and a way out. `kHowto` and `kAbout` come twice because the
// button that leads back stands where its namesake stood.
void transitions(TimedGame& timed) {
    for (const LevelSlot level : LevelSlot::all()) timed.game.root().lv[level] = kSolved;
    for (const Point point : {spot::kReset, spot::kNo, spot::kHowto, spot::kHowto, spot::kAbout,
                              spot::kAbout, spot::of(kBusiest), spot::kBack}) {
        timed.go(point);
    }
}

void taps(TimedGame& timed) {
    timed.game.open(kBusiest);
    for (const CellNumber cell : CellNumber::all()) {
        timed.game.touchAndLift(spot::of(cell));
        insist(timed.frame(), "a tap did not show in the next frame");
    }
    // `game.go`, unlike `timed.go`, takes no samples: the way back only readies the next round.
    timed.game.go(spot::kBack);
}

void coldPinch(TimedGame& timed) {
    WindowedGame& game = timed.game;
    timed.nearlySolve();
    game.stage.zoom({1, 0.1});
    // SDL's sign that textures are lost and have to be made again. It is handed over just before
    // the pinch, so that the pinch starts cold.
    SDL_Event deviceLost{.type = SDL_RENDER_DEVICE_RESET};
    game.window.handle(deviceLost);

    double spread = 200;
    game.touchWithTwo(SDL_FINGERDOWN, spot::kBoard, spread);
    // The spread grows by half a percent a frame, so doubling it takes about 139 frames. The loop
    // ends on the board's scale alone and would run on if that stayed below 2.98.
    while (game.board().pose.scaleX < 2.98) {
        game.touchWithTwo(SDL_FINGERMOTION, spot::kBoard, spread *= 1.005);
        timed.frame();
    }
    game.touchWithTwo(SDL_FINGERUP, spot::kBoard, spread);
    timed.frame();
    game.go(spot::kBack);
}

// One cell is still open, so the level is left unsolved, and the timed part is the way out from a
// scale of 3.
void exitAtFullZoom(TimedGame& timed) {
    timed.nearlySolve();
    timed.game.stage.zoom({1, 3});
    timed.go(spot::kBack);
}

void solvedAnimation(TimedGame& timed) {
    // The inner call runs first and fills the board but for one cell; the tap on that cell
    // completes the picture. The board's poll then has to notice it, so the 100 timed frames
    // include that wait.
    timed.game.tap(timed.nearlySolve());
    for (int i = 0; i < 100; ++i) timed.frame();
    timed.game.go(spot::kBack);
}

// One game serves all rounds, so the samples of the rounds are pooled, and opening the window
// stays outside the loop. The counters come from `timed.times`, not from the library's own clock.
void frames(benchmark::State& state, void (*play)(TimedGame&)) {
    TimedGame timed;
    for ([[maybe_unused]] auto round : state) play(timed);
    state.counters = {{"frames", static_cast<double>(timed.times.size())},
                      {"median_ms", percentile(timed.times, 0.5)},
                      {"p99_ms", percentile(timed.times, 0.99)},
                      {"worst_ms", percentile(timed.times, 1)}};
}

// Reads the peak resident size, which Linux gives in kB: "VmHWM: 51200 kB" becomes 50. `stod`
// skips the blanks and stops at the unit. The process must still be running.
double peakMegabytes(const Process& process) {
    const std::string status = contentOf("/proc/" + std::to_string(process.id()) + "/status");
    return std::stod(status.substr(status.find("VmHWM:") + 6)) / 1024;
}

/// From the start of the process to its first picture on the screen.
void start(benchmark::State& state) {
    const TempFolder home;
    const auto corner = [] { return desktop().colourAt(Desktop::kWindow.x, Desktop::kWindow.y); };
    const auto timeToWindow = [&](const char* program) {
        // Black at the window's corner means that no window is up. Without this wait the previous
        // window could be taken for the new one, and the time would come out near zero.
        insist(eventually([&] { return corner() == 0; }), "the last window did not go");
        const auto begun = Stopwatch::now();
        const Process process{desktop().running({"XDG_DATA_HOME=" + home.path.string(), program})};
        insist(eventually([&] { return corner() != 0; }), "no window came up");
        // Braces evaluate from left to right, so the clock is read before /proc is, and reading
        // the memory does not count as start-up time.
        return std::pair{millisecondsSince(begun), peakMegabytes(process)};
    };

    std::vector<double> bare;
    std::vector<double> game;
    for ([[maybe_unused]] auto round : state) {
        // The two programs take turns within a round, so that a slow spell of the machine weighs
        // on both and largely cancels out in the ratio.
        const auto [time, megabytes] = timeToWindow(BARE_WINDOW);
        state.counters["bare_MB"] = megabytes;
        bare.push_back(time);
        game.push_back(timeToWindow(GAME).first);
    }
    state.counters["bare_ms"] = percentile(bare, 0.5);
    state.counters["game_ms"] = percentile(game, 0.5);
    state.counters["ratio"] = percentile(game, 0.5) / percentile(bare, 0.5);
}

/// The real program, at rest on its menu.
struct RunningGame {
    TempFolder home;
    Playthrough play{desktop(), GAME, home.path};

    // Waits for the first menu, so that what follows starts from a known picture.
    RunningGame() { arrived(play.catchesUp()); }
    void go(Point point) { arrived(play.go(point)); }
    static void arrived(bool did) { insist(did, "the window shows something else"); }
};

void memory(benchmark::State& state) {
    for ([[maybe_unused]] auto round : state) {
        RunningGame game;
        // The peak cannot fall while the process lives, so a later note is at least as high as an
        // earlier one; what tells is the rise between them.
        const auto note = [&](const char* name) {
            state.counters[name] = peakMegabytes(game.play.program);
        };
        note("menu_MB");
        for (int visit = 1; visit <= 100; ++visit) {
            // Visit 1 opens level 2, and the last level is followed by level 1. After `kCount`
            // visits each level has been open once, so a rise from there to visit 100 comes from
            // repeats.
            game.go(spot::of(LevelSlot{visit % LevelSlot::kCount + 1}));
            if (visit == 1) note("level_MB");
            game.go(spot::kBack);
            if (visit == LevelSlot::kCount) note("visits15_MB");
        }
        note("visits100_MB");
        // Zooming comes last, as its peak would hide the figures of the plain visits.
        game.go(spot::of(kBusiest));
        game.play.wheelIn(20);
        RunningGame::arrived(game.play.catchesUp());
        note("zoomed_MB");
    }
}

void rest(benchmark::State& state, bool inLevel) {
    RunningGame game;
    if (inLevel) game.go(spot::of(kBusiest));
    // Lets the work of starting up or opening the level die down before the measurement.
    std::this_thread::sleep_for(1s);

    const auto cpuMilliseconds = [&] {
        // The first number in schedstat is the time spent on the CPU, in nanoseconds; `stod` stops
        // at the blank after it.
        return std::stod(
                   contentOf("/proc/" + std::to_string(game.play.program.id()) + "/schedstat")) /
               1e6;
    };
    // A scribble on the screen stays there until the game redraws.
    constexpr Colour kScribble = 0xFF00FF;
    desktop().pixel(Desktop::kWindow.x, Desktop::kWindow.y) = kScribble;
    const double cpuBefore = cpuMilliseconds();
    const auto begun = Stopwatch::now();
    for ([[maybe_unused]] auto round : state) std::this_thread::sleep_for(1s);
    // A share of one core: 50 ms of work in 10 s is 0.5.
    state.counters["cpu_percent"] =
        100 * (cpuMilliseconds() - cpuBefore) / millisecondsSince(begun);
    state.counters["redrew"] =
        desktop().colourAt(Desktop::kWindow.x, Desktop::kWindow.y) != kScribble;
}

// The counts are fixed, or the library would choose its own from the running time, and a round
// here lasts long.
BENCHMARK_CAPTURE(frames, transitions, transitions)->Iterations(10);
BENCHMARK_CAPTURE(frames, taps, taps)->Iterations(10);
BENCHMARK_CAPTURE(frames, cold_pinch, coldPinch)->Iterations(10);
BENCHMARK_CAPTURE(frames, exit_at_full_zoom, exitAtFullZoom)->Iterations(10);
BENCHMARK_CAPTURE(frames, solved_animation, solvedAnimation)->Iterations(10);
// An odd count makes the median a single middle sample, the 11th.
BENCHMARK(start)->Iterations(21);
BENCHMARK_CAPTURE(rest, menu, false)->Iterations(10);
BENCHMARK_CAPTURE(rest, level, true)->Iterations(10);
BENCHMARK(memory)->Iterations(1);

}  // namespace
}  // namespace tenfold

int main(int argc, char** argv) {
    for (const std::string& variable : tenfold::desktop().environment()) {
        // Splits at the first '=', so a value may contain more of them. The final 1 overwrites
        // what is already set. This has to happen before a benchmark opens a window through SDL.
        const std::size_t equals = variable.find('=');
        SDL_setenv(variable.substr(0, equals).c_str(), variable.substr(equals + 1).c_str(), 1);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::SetDefaultTimeUnit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
}

/*
 * Plays the whole game without a window, with storage in memory and time moved by hand. Taps and
 * drags go in through the gesture recogniser, and waiting advances the stage. Most screen changes
 * need both, so `go` taps and then runs the timeline until it stops.
 */
#include "tests/support/game.h"

#include <stdexcept>

#include "art/artwork.h"
#include "levels/puzzles.h"
#include "platform/billing_services.h"

namespace tenfold {

Store& MemoryStorage::open(const std::string& name) {
    if (name != "savedata") throw std::invalid_argument{"no store named " + name};
    ++opens;
    return *this;
}

StoredValue MemoryStorage::get(const std::string& key) const {
    // A missing key gives a default value and is not added to the record.
    return record.contains(key) ? record.at(key) : StoredValue{};
}

void MemoryStorage::set(const std::string& key, double value) {
    record[key] = value;
    ++writes;
}

std::vector<CellNumber> pictureCells(LevelSlot level) {
    const SolutionGrid& solution = puzzleNamed(LevelTable[level].board).solution;
    std::vector<CellNumber> cells;
    for (const CellNumber cell : CellNumber::all()) {
        if (solution[cell]) cells.push_back(cell);
    }
    return cells;
}

Game::Game(Setup setup) : stage{art::kStage} {
    static NoBilling noBilling;
    // The record has to be in place before the root is built, as the root is handed the storage at
    // once.
    saved.record = std::move(setup.record);
    const Services services{setup.storage ? *setup.storage : saved,
                            setup.billing ? *setup.billing : noBilling, "the key",
                            [this](std::string_view line) { trace.emplace_back(line); }};
    auto root = std::make_unique<Variablen>(art::mainTimeline(), services);
    root_ = root.get();
    stage.show(std::move(root));
    if (setup.skipOpening) arrive();
}

std::string Game::place() const {
    return std::string{root_->currentScene()} + " " + std::to_string(root_->currentFrame());
}

void Game::wait(Duration time) {
    while (time > Duration{}) {
        // Stops at each due moment: with 100ms to wait and something due in 40ms, it advances by
        // 40ms and asks again with 60ms left.
        const Duration nap = std::min(time, stage.clock().untilDue().value_or(time));
        stage.advance(nap);
        time -= nap;
    }
}

void Game::arrive() {
    for (int frames = 0; root_->playing(); ++frames) {
        // Turns a timeline that loops for ever into a failure instead of a hang.
        if (frames > 200) throw std::runtime_error{"the timeline does not stop"};
        wait(Frames{1});
    }
}

void Game::tap(Point point) {
    fingers.down({0, point});
    fingers.up({0, point});
}

void Game::tap(CellNumber cell) {
    // The cell's offset from the resting board goes through the current pose, so this still hits
    // the cell after a pan or zoom.
    tap(board().pose.toParent(spot::of(cell) - spot::kBoard));
}

void Game::drag(Point from, Point offset) {
    fingers.down({0, from});
    // No move comes between, so the whole offset arrives with the release.
    fingers.up({0, from + offset});
}

void Game::go(Point point) {
    tap(point);
    arrive();
}

void Game::fill(LevelSlot level) {
    for (const CellNumber cell : pictureCells(level)) tap(cell);
}

}  // namespace tenfold

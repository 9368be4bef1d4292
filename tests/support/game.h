#pragma once

#include <map>
#include <string>
#include <vector>

#include "runtime/gesture_recogniser.h"
#include "shell/variablen.h"
#include "tests/support/stage_map.h"

namespace tenfold {

using namespace std::chrono_literals;

using Record = std::map<std::string, StoredValue>;
using Lines = std::vector<std::string>;

/// The store "savedata", in memory.
struct MemoryStorage final : Storage, Store {
    Record record;
    int opens = 0;
    int writes = 0;

    Store& open(const std::string& name) override;
    StoredValue get(const std::string& key) const override;
    void set(const std::string& key, double value) override;
    void clear() override { record.clear(); }
};

/// The cells that solve the level.
std::vector<CellNumber> pictureCells(LevelSlot level);

/// The whole game without a window, played through its real artwork, hit test and gestures.
class Game {
public:
    struct Setup {
        Record record{};
        /// In place of a device without billing.
        BillingService* billing = nullptr;
        /// In place of `saved`.
        Storage* storage = nullptr;
        bool skipOpening = true;
    };

    Game() : Game{Setup{}} {}
    explicit Game(Setup setup);

    MemoryStorage saved;
    Lines trace;
    Stage stage;
    GestureRecogniser fingers{stage};

    Variablen& root() const { return *root_; }
    Clip& board() const { return dynamic_cast<Clip&>(root_->get("board")); }
    /// Where the main timeline stands: "Startup 2".
    std::string place() const;
    bool onMenu() const { return place() == "Startup 2"; }

    /// Lets time pass as a window does that never stalls.
    void wait(Duration time);
    /// Waits for the main timeline to stop on a screen.
    void arrive();
    /// Waits for all motion to end.
    void settle() { wait(2s); }

    void tap(Point point);
    void tap(CellNumber cell);
    void drag(Point from, Point offset);
    /// Taps, and waits for the next screen.
    void go(Point point);
    void open(LevelSlot level) { go(spot::of(level)); }
    /// Taps each cell of the level's picture once, and no more.
    void fill(LevelSlot level);

private:
    Variablen* root_ = nullptr;
};

}  // namespace tenfold

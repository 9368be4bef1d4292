/*
 * Plays the whole game with random input and checks after every event that no recorded level was
 * lost except to a confirmed reset. One Game lives through the run, so each event meets the
 * fingers, scene and animation that the last ones left behind. Every 150th event must lead back to
 * the menu, which fails if the game is stuck. The seed is fixed, so a failure can be replayed.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <set>

#include "tests/support/canvas.h"
#include "tests/support/game.h"

namespace tenfold {
namespace {

/// Taps, drags, pinches and stalls at any moment, and loses releases as it goes.
class RandomPlayer {
public:
    Game game{{.skipOpening = false}};

    void act() {
        const Touch touch{below(3), anywhere()};
        // The bounds below are cumulative: 0 to 21 taps a control, 22 to 29 taps anywhere, and the
        // 26 values from 74 up only let time pass.
        const int dice = below(100);
        if (dice < 22) return game.tap(control());
        if (dice < 30) return game.tap(anywhere());
        if (dice < 36) return game.fingers.down(touch);
        if (dice < 44) return game.fingers.move(touch);
        if (dice < 58) return game.fingers.up(touch);
        if (dice < 64) return game.fingers.flush();
        if (dice < 66) return game.fingers.cancel();
        if (dice < 67) return game.fingers.keepOnly(std::array{touch.finger});
        if (dice < 70) return game.fingers.wheel(below(13) - 6);
        if (dice < 72) return game.stage.advance(std::chrono::seconds{below(5000)});
        if (dice < 74) return solve();
        game.wait(std::chrono::milliseconds{below(120)});
    }

    /// As anyone would: lifts all fingers, waits, and taps the way out.
    void goToMenu() {
        game.fingers.cancel();
        game.arrive();
        // These screens close with the button that opened them; the others have Back. The scene is
        // read after arriving, since the way out depends on it.
        const std::map<std::string_view, Point> exits{
            {"Reset", spot::kReset}, {"Howto", spot::kHowto}, {"About", spot::kAbout}};
        const auto exit = exits.find(game.root().currentScene());
        if (!game.onMenu()) game.go(exit != exits.end() ? exit->second : spot::kBack);
    }

private:
    int below(int bound) { return std::uniform_int_distribution{0, bound - 1}(random_); }
    // x runs from -90 to 809 and y from -60 to 1339, so some touches miss the 720 by 1280 stage.
    Point anywhere() { return {below(900) - 90.0, below(1400) - 60.0}; }

    Point control() {
        const std::array controls{
            spot::kReset, spot::kHowto, spot::kAbout,        spot::kNo,
            spot::kYes,   spot::kBack,  spot::kDonations[0], spot::of(LevelSlot{below(15) + 1})};
        return controls[static_cast<std::size_t>(below(controls.size()))];
    }

    void solve() {
        if (!game.root().board()) return;
        game.fingers.cancel();
        for (const Level& level : LevelTable) {
            if (level.scene != game.root().currentScene()) continue;
            // A tap moves a cell on by one look, so a cell that was already filled becomes marked
            // here. An untouched board ends up complete, and a later event must let time pass
            // before that is noticed.
            for (const CellNumber cell : pictureCells(level.slot)) game.tap(cell);
        }
    }

    std::mt19937 random_{2026};
};

TEST(RandomPlayer, NeverGetsStuckAndLosesALevelOnlyToAConfirmedReset) {
    const char* asked = std::getenv("TENFOLD_RANDOM_EVENTS");
    const int events = asked ? std::stoi(asked) : 50'000;

    RandomPlayer player;
    Game& game = player.game;
    Canvas canvas{90, 160};
    std::set<std::string> scenes;
    int resets = 0;
    for (int event = 1; event <= events; ++event) {
        const Record before = game.saved.record;
        // Read before the event, which may itself move the reset on to another frame.
        const bool confirmed = game.root().currentScene() == "Reset" &&
                               kConfirmedReset.contains(game.root().currentFrame());
        if (event % 150 == 0) {
            player.goToMenu();
            ASSERT_TRUE(game.onMenu()) << "event " << event << ": " << game.place();
        } else {
            player.act();
        }

        // Looks only at the old entries: a new level may appear, but none may vanish or change.
        const auto kept = [&](const auto& entry) {
            return game.saved.get(entry.first) == entry.second;
        };
        if (!std::ranges::all_of(before, kept)) {
            ASSERT_TRUE(confirmed) << "event " << event;
            ++resets;
        }
        if (event % 20 == 0) canvas.paint(game.stage.draw({0, 0, 0.125, 0.125}));
        scenes.emplace(game.root().currentScene());
    }
    // The run proves something only if it went everywhere, and had something to lose.
    EXPECT_EQ(scenes.size(), 20);
    // A reset of an empty record does not count. A short run set through TENFOLD_RANDOM_EVENTS may
    // miss a scene or a reset and fail here.
    EXPECT_GT(resets, 0);
    std::cout << events << " events, " << game.saved.writes << " solves, " << resets << " resets\n";
}

}  // namespace
}  // namespace tenfold

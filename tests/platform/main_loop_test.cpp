/*
 * Feeds SDL events to the main loop of a game in a dummy window, and checks how touches, clicks
 * and window events become taps, pinches and repaints. Events are queued first and take effect at
 * the next turn, whose result tells whether it painted. The last tests let a loop run for real and
 * count its turns to show that it sleeps when nothing is due.
 */
#include <gtest/gtest.h>

#include <thread>

#include "tests/support/windowed_game.h"

namespace tenfold {
namespace {

// As a base class it is built before the game member, so the driver is chosen before SDL opens the
// window.
struct DummyDisplay {
    DummyDisplay() { SDL_setenv("SDL_VIDEODRIVER", "dummy", 1); }
};

/// On a level, in a window that is wider than the stage and smaller.
struct InWindow : testing::Test, DummyDisplay {
    WindowedGame game;

    InWindow() {
        // The 720 by 1280 stage fits at half size, 360 by 640, which leaves 320 pixels free on
        // either side.
        SDL_SetWindowSize(SDL_GetWindowFromID(1), 1000, 640);
        turn();
        game.touchAndLift(spot::of(LevelSlot{1}));
        turn();
        game.arrive();
        turn();
    }

    bool turn() { return game.loop.turn({}); }
    static void push(SDL_Event event) { SDL_PushEvent(&event); }
    static void mouseButton(SDL_EventType type, Uint32 mouse, Uint8 button = SDL_BUTTON_LEFT) {
        // Mouse positions are in window pixels: (411 - 320) / 0.5 = 182 and 223 / 0.5 = 446 on the
        // stage.
        push({.button = {type, 0, 0, mouse, button, 0, 1, 0, 411, 223}});  // On the first cell.
    }
    static void windowEvent(SDL_WindowEventID what) {
        push({.window = {SDL_WINDOWEVENT, 0, 0, static_cast<Uint8>(what), 0, 0, 0, 0, 0}});
    }
    int firstCellLook() const {
        return dynamic_cast<Clip&>(game.board().get("kastl01")).currentFrame();
    }
};

TEST_F(InWindow, ATouchTapsOnceThoughSdlEchoesItAsAClick) {
    mouseButton(SDL_MOUSEBUTTONDOWN, SDL_TOUCH_MOUSEID);
    game.touch(SDL_FINGERDOWN, 1, spot::of(CellNumber{1}));
    mouseButton(SDL_MOUSEBUTTONUP, SDL_TOUCH_MOUSEID);
    game.touch(SDL_FINGERUP, 1, spot::of(CellNumber{1}));
    EXPECT_TRUE(turn());
    // If the echo counted as well, the cell would have moved on twice and show look 3.
    EXPECT_EQ(firstCellLook(), 2);
}

TEST_F(InWindow, OnlyTheLeftButtonTapsAndNotOnceTheFocusIsGone) {
    for (const int button : {SDL_BUTTON_LEFT, SDL_BUTTON_RIGHT}) {
        mouseButton(SDL_MOUSEBUTTONDOWN, 0, static_cast<Uint8>(button));
        mouseButton(SDL_MOUSEBUTTONUP, 0, static_cast<Uint8>(button));
    }
    // This press loses its release to the change of focus. The release that follows must not
    // complete a tap, so the one left click before it stays the only one.
    mouseButton(SDL_MOUSEBUTTONDOWN, 0);
    windowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    mouseButton(SDL_MOUSEBUTTONUP, 0);
    turn();
    EXPECT_EQ(firstCellLook(), 2);
}

TEST_F(InWindow, TwoFingersPinchAndPanWithoutTapping) {
    const Pose& pose = game.board().pose;
    const Point start = spot::of(CellNumber{1}) + Point{100, 0};
    game.touchWithTwo(SDL_FINGERDOWN, start, 200);
    game.touchWithTwo(SDL_FINGERMOTION, start, 240);
    turn();
    EXPECT_NEAR(pose.scaleX, 1.44, 0.001);
    EXPECT_LT(distance({pose.x, pose.y}, spot::kBoard), 0.01);

    // Both fingers move by the same amount and keep their distance, so the board moves with them
    // and its scale stays.
    game.touchWithTwo(SDL_FINGERMOTION, start + Point{80, -50}, 240);
    game.touchWithTwo(SDL_FINGERUP, start + Point{80, -50}, 240);
    turn();
    EXPECT_NEAR(pose.scaleX, 1.44, 0.001);
    EXPECT_LT(distance({pose.x, pose.y}, spot::kBoard + Point{80, -50}), 0.01);
    EXPECT_EQ(firstCellLook(), 1);
}

TEST_F(InWindow, HoweverLongAFingerHasRestedASecondOnePinchesAndNeverTaps) {
    const Point cell = spot::of(CellNumber{1});
    // This finger stays down for the whole test, so each later touch is a second one, however
    // briefly it lasts.
    game.touch(SDL_FINGERDOWN, 7, cell + Point{200, 0});
    turn();
    game.wait(1min);
    game.touchAndLift(cell);
    turn();
    EXPECT_EQ(firstCellLook(), 1);

    game.wait(1min);
    game.touch(SDL_FINGERDOWN, 8, cell);
    // Moving 40 away takes the fingers from 200 to 240 apart, the same spread as in the pinch
    // above, so the same scale is expected.
    game.touch(SDL_FINGERMOTION, 8, cell - Point{40, 0});
    turn();
    EXPECT_NEAR(game.board().pose.scaleX, 1.44, 0.001);
}

TEST_F(InWindow, AFingerWhoseReleaseIsLostNeitherDragsNorBlocksTheNextTap) {
    const std::map<std::string, std::function<void()>> losses{
        {"focus lost", [] { windowEvent(SDL_WINDOWEVENT_FOCUS_LOST); }},
        {"hidden", [] { windowEvent(SDL_WINDOWEVENT_HIDDEN); }},
        {"minimised", [] { windowEvent(SDL_WINDOWEVENT_MINIMIZED); }},
        {"no longer listed", [&] { game.glass.clear(); }},
    };
    const Point cell = spot::of(CellNumber{1});
    for (const auto& [name, lose] : losses) {
        SCOPED_TRACE(name);
        const int look = firstCellLook();
        game.touch(SDL_FINGERDOWN, 7, cell);
        turn();
        lose();
        // The lost finger moves on, which must not drag the board, and the next finger must count
        // as the first, not as half of a pinch.
        game.touch(SDL_FINGERMOTION, 7, cell + Point{100, 0});
        game.touch(SDL_FINGERDOWN, 8, cell);
        turn();
        game.touch(SDL_FINGERUP, 8, cell);
        turn();
        EXPECT_EQ(game.board().pose.x, spot::kBoard.x);
        EXPECT_EQ(firstCellLook(), look % 3 + 1);
    }
}

TEST_F(InWindow, PaintsOnlyWhenTheLookChangesOrThePictureIsLost) {
    // The board's timer runs at each of these turns, but as it changes nothing that is drawn,
    // nothing is painted.
    for (int poll = 0; poll < 5; ++poll) EXPECT_FALSE(game.loop.turn(200ms));
    for (const SDL_Event& event :
         {SDL_Event{.window = {SDL_WINDOWEVENT, 0, 0, SDL_WINDOWEVENT_EXPOSED, 0, 0, 0, 0, 0}},
          SDL_Event{.type = SDL_RENDER_DEVICE_RESET}}) {
        push(event);
        // The drawing is the same as before, but the window has lost its picture, so one repaint
        // is due, and only one.
        EXPECT_TRUE(turn());
        EXPECT_FALSE(turn());
    }
}

TEST_F(InWindow, TheSleepThatATapEndsDoesNotEatIntoItsRun) {
    game.go(spot::kBack);
    game.settle();
    game.touchAndLift(spot::kAbout);
    // The hour is sleep from before the tap. If it counted towards the run that the tap starts,
    // the run would be long past this frame.
    game.loop.turn(1h);
    EXPECT_EQ(game.place(), "Startup 156");
}

struct AtRest : testing::Test, DummyDisplay {
    WindowedGame game;

    /// Runs a loop until it is told to quit, some while later. It asks for the fingers once a turn.
    int turnsInAWhile() {
        // Deals with the events left from opening the window, so that they do not add to the
        // count.
        game.loop.turn({});
        int turns = 0;
        MainLoop loop{game.stage, game.window, [&] {
                          ++turns;
                          return std::vector<Finger>{};
                      }};
        // The quit event comes from another thread, since run does not return before it. The
        // thread is joined when the function ends.
        const std::jthread closer{[] {
            std::this_thread::sleep_for(500ms);
            SDL_Event quit{.type = SDL_QUIT};
            SDL_PushEvent(&quit);
        }};
        loop.run();
        return turns;
    }
};

TEST_F(AtRest, TheMenuSleepsUntilAnEventComes) {
    game.settle();
    EXPECT_LE(turnsInAWhile(), 2);  // The first turn, and the one that quits.
}

TEST_F(AtRest, ALevelWakesOnlyForItsBoardsTimer) {
    game.open(LevelSlot{1});
    game.settle();
    const Duration before = game.stage.clock().now();
    const int turns = turnsInAWhile();
    // The extra one allows for a tick that is due at the very start. If 400 ms have passed, there
    // are 400 / 200 + 1 = 3 ticks and at most 2 + 2 * 3 = 8 turns.
    const auto ticks = (game.stage.clock().now() - before) / 200ms + 1;
    EXPECT_LE(turns, 2 + 2 * ticks);  // SDL may wake just short of a tick.
}

}  // namespace
}  // namespace tenfold

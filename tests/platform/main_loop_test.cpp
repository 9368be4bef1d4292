#include <gtest/gtest.h>

#include "tests/support/windowed_game.h"

namespace tenfold {
namespace {

struct DummyDisplay {
    DummyDisplay() { SDL_setenv("SDL_VIDEODRIVER", "dummy", 1); }
};

/// On a level, in a window that is wider than the stage and smaller.
struct InWindow : testing::Test, DummyDisplay {
    WindowedGame game;

    InWindow() {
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
        push({.button = {type, 0, 0, mouse, button, 0, 1, 0, 411, 223}});  // On the first cell.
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
    EXPECT_EQ(firstCellLook(), 2);
}

TEST_F(InWindow, OnlyTheLeftButtonTapsAndNotOnceTheFocusIsGone) {
    for (const int button : {SDL_BUTTON_LEFT, SDL_BUTTON_RIGHT}) {
        mouseButton(SDL_MOUSEBUTTONDOWN, 0, static_cast<Uint8>(button));
        mouseButton(SDL_MOUSEBUTTONUP, 0, static_cast<Uint8>(button));
    }
    mouseButton(SDL_MOUSEBUTTONDOWN, 0);
    push({.window = {SDL_WINDOWEVENT, 0, 0, SDL_WINDOWEVENT_FOCUS_LOST, 0, 0, 0, 0, 0}});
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

    game.touchWithTwo(SDL_FINGERMOTION, start + Point{80, -50}, 240);
    game.touchWithTwo(SDL_FINGERUP, start + Point{80, -50}, 240);
    turn();
    EXPECT_NEAR(pose.scaleX, 1.44, 0.001);
    EXPECT_LT(distance({pose.x, pose.y}, spot::kBoard + Point{80, -50}), 0.01);
    EXPECT_EQ(firstCellLook(), 1);
}

TEST_F(InWindow, PaintsOnlyWhenTheLookChangesOrThePictureIsLost) {
    for (int poll = 0; poll < 5; ++poll) EXPECT_FALSE(game.loop.turn(200ms));
    for (const SDL_Event& event :
         {SDL_Event{.window = {SDL_WINDOWEVENT, 0, 0, SDL_WINDOWEVENT_EXPOSED, 0, 0, 0, 0, 0}},
          SDL_Event{.type = SDL_RENDER_DEVICE_RESET}}) {
        push(event);
        EXPECT_TRUE(turn());
        EXPECT_FALSE(turn());
    }
}

TEST_F(InWindow, TheSleepThatATapEndsDoesNotEatIntoItsRun) {
    game.go(spot::kBack);
    game.settle();
    game.touchAndLift(spot::kAbout);
    game.loop.turn(1h);
    EXPECT_EQ(game.place(), "Startup 156");
}

}  // namespace
}  // namespace tenfold

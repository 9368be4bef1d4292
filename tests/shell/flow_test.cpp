/*
 * Follows the game from screen to screen by listing every frame between a tap and the next rest,
 * then comparing the list with the expected run of frames. A place is written as the scene name
 * and frame number, such as "Startup 2" for the menu. Most tests chain their taps, so each step
 * relies on the one before having ended on the right screen.
 */
#include <gmock/gmock.h>

#include "tests/support/game.h"

namespace tenfold {
namespace {

Lines framesOf(const std::string& scene, int first, int last, const Lines& then = {}) {
    Lines frames;
    for (int i = first; i <= last; ++i) frames.push_back(scene + " " + std::to_string(i));
    // The tail lets calls be nested, so a run through several scenes can be written as one
    // expression.
    frames.insert(frames.end(), then.begin(), then.end());
    return frames;
}

/// Every frame that is seen from a tap to the next screen.
Lines seenAfter(Game& game, Point tap) {
    game.tap(tap);
    Lines seen{game.place()};
    // A tap that starts nothing gives a list of one place. The limit of 200 ends the loop if the
    // root never stops playing.
    while (game.root().playing() && seen.size() < 200) {
        game.wait(Frames{1});
        seen.push_back(game.place());
    }
    return seen;
}

const Lines kMenu{"Startup 2"};

TEST(Flow, TheOpeningCannotBeCutShortAndEndsOnTheMenu) {
    // The tap lands where a level button will be, but the opening still plays all of its 90 frames
    // and ends on the menu.
    Game game{{.skipOpening = false}};
    EXPECT_EQ(seenAfter(game, spot::of(LevelSlot{1})),
              framesOf("OpeningScene", 1, 90, framesOf("Startup", 1, 2)));
    EXPECT_EQ(game.saved.opens, 1);
}

TEST(Flow, EveryLevelOpensByItsOwnTransitionAndLeavesWithoutALoad) {
    const Lines scenes{"Smiley", "Mushroom",  "Spiral",  "Cigarette", "Tree",
                       "Alien",  "Eye",       "Balloon", "Tophat",    "Star",
                       "Ghost",  "Hourglass", "Saturn",  "Schwein",   "Katze"};
    Game game;
    for (int j = 0; const std::string& scene : scenes) {
        // Each level has a stretch of eight frames, nine apart: the first uses 3 to 10 and the
        // fifteenth 129 to 136. The scene then plays to its frame 10 and rests there.
        EXPECT_EQ(seenAfter(game, spot::of(LevelSlot{j + 1})),
                  framesOf("Startup", 3 + 9 * j, 10 + 9 * j, framesOf(scene, 1, 10)));
        // Going back plays on from the resting frame, so frame 10 is seen first.
        EXPECT_EQ(seenAfter(game, spot::kBack), framesOf(scene, 10, 26, kMenu));
        ++j;
    }
    EXPECT_EQ(game.saved.opens, 1);
}

TEST(Flow, TheSideScreensAreReachedAndLeftTimeAfterTime) {
    const Lines toReset = framesOf("Startup", 138, 145, {"Reset 1"});
    // Each entry starts where the previous one ended, so the order matters. The spot that opens a
    // side screen also leaves it. Confirming a reset returns through the menu scene's frame 1,
    // while the other ways out go straight to frame 2.
    const std::vector<std::pair<Point, Lines>> tour{
        {spot::kReset, toReset},
        {spot::kNo, framesOf("Reset", 11, 18, kMenu)},
        {spot::kReset, toReset},
        {spot::kReset, framesOf("Reset", 11, 18, kMenu)},
        {spot::kReset, toReset},
        {spot::kYes, framesOf("Reset", 2, 9, framesOf("Startup", 1, 2))},
        {spot::kHowto, framesOf("Startup", 147, 154, {"Howto 1"})},
        {spot::kHowto, framesOf("Howto", 7, 14, kMenu)},
        {spot::kAbout, framesOf("Startup", 156, 163, {"About 1"})},
        {spot::kAbout, framesOf("About", 2, 9, kMenu)}};
    Game game;
    for (int round = 0; round < 2; ++round) {
        for (const auto& [tap, frames] : tour) EXPECT_EQ(seenAfter(game, tap), frames);
    }
}

TEST(Flow, HowtoPagesFlipAtOnceDoNotWrapAndAllLeadHome) {
    Game game;
    game.go(spot::kHowto);
    // The sixth page comes twice because a further tap stays on it, as it does on the first page
    // below. A single frame in the list means that the page changes without playing.
    for (const int page : {2, 3, 4, 5, 6, 6}) {
        EXPECT_EQ(seenAfter(game, spot::kNextPage), framesOf("Howto", page, page));
    }
    for (const int page : {5, 4, 3, 2, 1, 1}) {
        EXPECT_EQ(seenAfter(game, spot::kPreviousPage), framesOf("Howto", page, page));
    }
    // The clip is on page 1 here, so the rounds leave from pages 1 to 6 in turn. Coming back opens
    // page 1 again, whichever page was left.
    for (int flips = 0; flips < 6; ++flips) {
        for (int i = 0; i < flips; ++i) game.tap(spot::kNextPage);
        EXPECT_EQ(seenAfter(game, spot::kHowto), framesOf("Howto", 7, 14, kMenu));
        game.go(spot::kHowto);
        EXPECT_EQ(game.place(), "Howto 1");
    }
}

TEST(Flow, APictureAndAPlaceholderOpenTheirLevelToo) {
    Game game;
    for (const char* name : {"q11", "ghost"}) {
        game.root().get(name).tapped.emit();
        game.arrive();
        EXPECT_EQ(game.place(), "Ghost 10");
        game.go(spot::kBack);
    }
}

TEST(Flow, ATapDuringATransitionReplacesItButBackDoesNotRestartTheExit) {
    Game game;
    game.tap(spot::of(LevelSlot{1}));
    // The transition started at frame 3 and has reached 9, one short of its end, when the other
    // level is chosen.
    game.wait(Frames{6});
    game.open(LevelSlot{5});
    EXPECT_EQ(game.place(), "Tree 10");

    game.tap(spot::kBack);
    game.wait(Frames{5});
    // The second tap falls on frame 15 and the exit goes on from there. A restart would show frame
    // 10 again.
    EXPECT_EQ(seenAfter(game, spot::kBack), framesOf("Tree", 15, 26, kMenu));
}

}  // namespace
}  // namespace tenfold

/*
 * Checks how zoom steps and drags change the board's pose. Each test opens a level from the menu,
 * then zooms the stage directly or drags with a finger. It reads the pose back from the live board
 * clip.
 */
#include <gtest/gtest.h>

#include "tests/support/game.h"

namespace tenfold {
namespace {

TEST(ZoomAndPan, AZoomStepTestsItsLimitsBetweenItsTwoFactors) {
    // The limits are tested on scaleY times the second factor, and the first factor is applied
    // only if that passes. So 2.8 gives 2.94, which passes, and ends at 3.087, while 3.087 * 0.99
    // is too large and becomes 2.99 with no further factor.
    const struct {
        double scaleY;
        Zoom zoom;
        double scale;
    } cases[] = {{1, {1, 1.2}, 1.2},         {1, {1.5, 1}, 1.5},
                 {1, {1.1, 1.1}, 1.21},      {2, {1, 1}, 2},
                 {1, {1, 0.5}, 0.51},        {1, {1, 3}, 2.99},
                 {1, {1, 0.505}, 0.505},     {1, {1, 2.995}, 2.995},
                 {2.8, {1.05, 1.05}, 3.087}, {3.087, {0.99, 0.99}, 2.99},
                 {0, {2, 2}, 0.51}};
    Game game;
    game.open(LevelSlot{1});
    Pose& pose = game.board().pose;
    for (const auto& [scaleY, zoom, scale] : cases) {
        pose.scaleX = 1;
        pose.scaleY = scaleY;
        game.stage.zoom(zoom);
        EXPECT_DOUBLE_EQ(pose.scaleX, scale);
        EXPECT_DOUBLE_EQ(pose.scaleY, scale);
        EXPECT_EQ((Point{pose.x, pose.y}), spot::kBoard);
    }
}

TEST(ZoomAndPan, EachVisitStartsAfreshAndTakesOneStepAnEvent) {
    Game game;
    // Level 3 comes twice, so that reopening the same level is covered too.
    for (const int level : {1, 2, 3, 3}) {
        game.open(LevelSlot{level});
        game.stage.zoom({1.1, 1.1});
        game.drag(spot::kBoard, {30, -40});
        EXPECT_DOUBLE_EQ(game.board().pose.scaleX, 1.21);
        EXPECT_EQ(game.board().pose.x, 456);
        EXPECT_EQ(game.board().pose.y, 650);

        game.go(spot::kBack);
        const Drawing menu = game.stage.draw();
        game.stage.zoom({2, 2});
        EXPECT_EQ(game.stage.draw(), menu);
    }
}

TEST(ZoomAndPan, APanMustStartOnTheBoardAndHasNoBounds) {
    Game game;
    game.open(LevelSlot{1});
    game.drag({360, 1220}, {100, 0});
    EXPECT_EQ(game.board().pose.x, 426);
    game.drag({100, 690}, {5000, 0});  // By the clues.
    EXPECT_EQ(game.board().pose.x, 5426);
    // The board has moved to x 5426, so its old place no longer catches the finger.
    game.drag(spot::kBoard, {-100, 0});
    EXPECT_EQ(game.board().pose.x, 5426);
}

}  // namespace
}  // namespace tenfold

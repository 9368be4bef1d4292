/*
 * Advances the stage by chosen amounts and checks frames, timers and tweens against the clock.
 * Playing clips, live timers and unfinished tweens each keep something due, so an empty untilDue
 * shows that all have ended.
 */
#include <gtest/gtest.h>

#include "runtime/tween.h"
#include "tests/runtime/fixtures.h"

namespace tenfold {
namespace {

struct Time : testing::Test {
    Stage stage{{720, 1280}};
    // Scene A is long enough that no test which plays it reaches its end.
    Clip& root = show(stage, {{"A", 500, {placed("it", squareShape, {1, 500})}}, {"B"}});
    DisplayObject& it = root.get("it");
};

TEST_F(Time, PlaysSixtyFramesASecondAtAnyDisplayRate) {
    for (const int rate : {20, 30, 60, 75, 240}) {
        root.goToAndStop(1);
        root.play();
        // At 20 Hz a step spans three frames, and at 240 Hz a frame takes four steps. Either way
        // one second leads from frame 1 to frame 61.
        for (int i = 0; i < rate; ++i) stage.advance(Duration{1s} / rate);
        EXPECT_EQ(root.currentFrame(), 61) << rate << " Hz";
    }
}

TEST_F(Time, GoesOnAfterAStallWithoutCatchingUp) {
    int ticks = 0;
    const Timer timer = stage.clock().every(200ms, [&] { ++ticks; });
    stage.advance(8h);
    // Eight hours hold 144,000 periods, but a stall yields a single tick. In the second stall the
    // next frame falls due well before the timer, so the clip moves by one frame and the timer
    // does not tick.
    EXPECT_EQ(ticks, 1);

    root.play();
    stage.advance(8h);
    EXPECT_EQ(root.currentFrame(), 2);
    EXPECT_EQ(ticks, 1);
}

TEST_F(Time, ARunAfterALongSleepGivesItsFirstFrameItsFullTime) {
    stage.advance(8h + 7ms);
    root.goToAndPlay(2);
    // The frame is timed from the moment playing starts, not from a beat running since the clock
    // began, which the odd 7 ms would expose.
    EXPECT_EQ(stage.clock().untilDue(), Duration{Frames{1}});
}

TEST_F(Time, ATimerTicksOnceAPeriodUntilItStopsItself) {
    std::vector<Duration> ticks;
    Timer timer;
    timer = stage.clock().every(200ms, [&] {
        if (ticks.size() == 1) timer.stop();
        ticks.push_back(stage.clock().now());
    });
    for (int i = 0; i < 100; ++i) stage.advance(7ms);
    // Steps of 7 ms pass the first period at 203, but the clock reads exactly 200 inside the
    // callback. The second tick stops the timer, so nothing comes at 600.
    EXPECT_EQ(ticks, (std::vector<Duration>{200ms, 400ms}));
}

TEST_F(Time, TweensStartAtOnceFollowTheirCurvesAndLandExactly) {
    const Tween glide{it, &Pose::x, strongEaseIn, 100, 420, 500ms};
    const Tween spring{it, &Pose::scaleX, elasticEaseOut, 0, 0.8, 800ms};
    EXPECT_EQ(it.pose.x, 100);
    EXPECT_EQ(it.pose.scaleX, 0);

    playFrames(stage, 7);
    EXPECT_GT(it.pose.scaleX, 1);
    playFrames(stage, 8);
    // Half of the 500 ms is 15 frames. The curve has then covered a thirty-second of the 320
    // units, which is 10.
    EXPECT_DOUBLE_EQ(it.pose.x, 110);
    EXPECT_LT(it.pose.scaleX, 0.8);
    playFrames(stage, 15);
    EXPECT_EQ(it.pose.x, 420);
    playFrames(stage, 18);
    EXPECT_EQ(it.pose.scaleX, 0.8);
    EXPECT_FALSE(stage.clock().untilDue());
}

TEST_F(Time, ATweenStepsWithTheFramesAndEndsWithItsObject) {
    root.play();
    stage.advance(5ms);
    const Tween tween{it, &Pose::x, easeOut, 0, 1, 1s};
    // The tween began 5 ms into a frame, yet it moves at the clip's next frame and not a full
    // frame after its own start.
    stage.advance(Frames{1} - 5ms);
    EXPECT_GT(it.pose.x, 0);

    root.goToAndStop("B", 1);
    playFrames(stage, 1);
    EXPECT_FALSE(stage.clock().untilDue());
}

}  // namespace
}  // namespace tenfold

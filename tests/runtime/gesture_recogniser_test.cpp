/*
 * Feeds finger and wheel events to a GestureRecogniser and checks the taps, pans and zooms that
 * come out of the Stage. Handlers on one large button add up the taps and pan offsets, while zoom
 * factors are listed in order. Pans and zooms are delivered only after the stage has entered
 * gesture mode, so most tests start from the fixture that does so.
 */
#include "runtime/gesture_recogniser.h"

#include <gmock/gmock.h>

#include "tests/runtime/fixtures.h"

namespace tenfold {
namespace {

using testing::DoubleEq;
using testing::ElementsAre;
using testing::IsEmpty;

/// One button, from -500 to 500 both ways.
struct Gestures : testing::Test {
    Stage stage{{720, 1280}};
    Clip& root = show(stage, {{"", 1, {placed("it", squareButton, {}, {0, 0, 10, 10})}}});
    GestureRecogniser gestures{stage};
    int taps = 0;
    Point panned;
    std::vector<double> zooms;

    Gestures() {
        root.get("it").tapped.wire("f", [this] { ++taps; });
        root.get("it").panned.wire("f", [this](Point offset) { panned = panned + offset; });
        stage.zoomed.wire("f", [this](Zoom zoom) {
            EXPECT_EQ(zoom.factorX, zoom.factorY);
            zooms.push_back(zoom.factorX);
        });
    }

    void down(int finger, Point point) { gestures.down({finger, point}); }
    void up(int finger, Point point) { gestures.up({finger, point}); }
    // Moves take effect at the flush, so a test that needs two fingers to move in one step calls
    // the recogniser's own move for the first.
    void move(int finger, Point point) {
        gestures.move({finger, point});
        gestures.flush();
    }
    // The button is drawn black at rest and white while held, so any colour but 0 means held.
    bool looksHeld() const { return std::get<Box>(stage.draw().front().kind).colour != 0; }
};

struct GestureMode : Gestures {
    GestureMode() { stage.enterGestureMode(); }
};

TEST_F(Gestures, OnlyTapsAreDeliveredBeforeGestureMode) {
    down(1, {0, 0});
    up(1, {0, 0});
    down(1, {0, 0});
    down(2, {100, 0});
    move(2, {300, 0});
    gestures.wheel(1);
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(panned, Point{});
    EXPECT_THAT(zooms, IsEmpty());
}

TEST_F(GestureMode, EveryWobblyTapCountsOnRelease) {
    for (int i = 0; i < 3; ++i) {
        down(i, {0, 0});
        // A drift of 9 both ways, nearly 13 in length, is still a wobble: the button stays held
        // and no pan is reported.
        move(i, {9, -9});
        EXPECT_TRUE(looksHeld());
        EXPECT_EQ(taps, i);
        up(i, {5, 5});
        EXPECT_FALSE(looksHeld());
    }
    EXPECT_EQ(taps, 3);
    EXPECT_EQ(panned, Point{});
}

TEST_F(GestureMode, ADragStaysUnderTheFingerAndNeverTapsEvenIfItReturns) {
    down(1, {0, 0});
    move(1, {10, 0});
    move(1, {40, 30});
    // The pan total equals the whole way from the press, so no travel is lost while it is being
    // decided that this is a drag.
    EXPECT_EQ(panned, (Point{40, 30}));
    EXPECT_FALSE(looksHeld());
    up(1, {0, 0});
    // The release point counts as a last movement, here by -40 and -30, which brings the total
    // back to zero.
    EXPECT_EQ(panned, Point{});
    EXPECT_EQ(taps, 0);
}

TEST_F(GestureMode, ADragFromElsewhereDoesNotPickTheObjectUp) {
    down(1, {600, 0});
    move(1, {100, 0});
    up(1, {0, 0});
    EXPECT_EQ(panned, Point{});
}

TEST_F(GestureMode, APinchReportsTheRatioOfDistancesAndFingersComeAndGoWithoutAJump) {
    down(1, {0, 0});
    down(2, {100, 0});
    // The distance grows from 100 to 150, a factor of 1.5, and the midpoint moves from 50 to 75, a
    // pan of 25. The third finger's travel below adds nothing to either.
    move(2, {150, 0});
    down(3, {0, 300});
    move(3, {0, 400});
    up(1, {0, 0});
    up(3, {0, 400});
    EXPECT_EQ(panned, (Point{25, 0}));
    // Finger 2 is the last one down and drags on from where it was, so its move by 10 is simply
    // added.
    up(2, {150, 10});
    EXPECT_EQ(panned, (Point{25, 10}));
    EXPECT_THAT(zooms, ElementsAre(1.5));
    EXPECT_EQ(taps, 0);
}

TEST_F(GestureMode, TwoFingersThatTravelTogetherPanWithoutZooming) {
    down(1, {0, 0});
    down(2, {100, 0});
    // Without a flush here both moves are taken together and the distance stays 100. One at a time
    // they would give a distance of 70 and then 100, and so two zooms.
    gestures.move({1, {30, 0}});
    move(2, {130, 0});
    EXPECT_EQ(panned, (Point{30, 0}));
    EXPECT_THAT(zooms, IsEmpty());
}

TEST_F(GestureMode, CoincidingFingersNeitherZoomNorTap) {
    down(1, {0, 0});
    down(2, {0, 0});
    // The starting distance is zero, so a ratio would divide by zero here and give a factor of
    // zero on the way back. Neither may be reported.
    move(2, {200, 0});
    move(2, {0, 0});
    up(2, {0, 0});
    up(1, {0, 0});
    EXPECT_THAT(zooms, IsEmpty());
    EXPECT_EQ(taps, 0);
}

TEST_F(GestureMode, ALostReleaseDoesNotLeaveInputStuck) {
    const auto tapsWith = [&](int finger) {
        taps = 0;
        down(finger, {50, 50});
        up(finger, {50, 50});
        return taps == 1;
    };
    down(1, {0, 0});
    // Pressing a finger that is still thought to be down starts a fresh press, so this tap counts.
    EXPECT_TRUE(tapsWith(1));
    down(1, {0, 0});
    gestures.cancel();
    EXPECT_TRUE(tapsWith(2));
    down(1, {0, 0});
    gestures.keepOnly(std::array<Finger, 1>{2});
    EXPECT_FALSE(looksHeld());
    EXPECT_TRUE(tapsWith(2));
    // Finger 1 was dropped by keepOnly, so its late move and release must have no effect. The one
    // tap is left from tapsWith.
    move(1, {100, 0});
    up(1, {0, 0});
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(panned, Point{});
}

TEST_F(GestureMode, WhenAPinchLosesAFingerTheOtherDragsOnWithoutAJump) {
    down(1, {0, 0});
    down(2, {100, 0});
    gestures.keepOnly(std::array<Finger, 1>{2});
    up(2, {110, 0});
    // The pan is measured from finger 2's own position, 100 to 110. Measured from the old midpoint
    // of 50 it would jump by 60.
    EXPECT_EQ(panned, (Point{10, 0}));
    EXPECT_THAT(zooms, IsEmpty());
    EXPECT_EQ(taps, 0);
}

TEST_F(GestureMode, TheWheelZoomsGentlyHoweverHardItIsSpun) {
    for (const double notches : {1.0, -1.0, 0.0, 1e9}) gestures.wheel(notches);
    // Four turns give three zooms, because zero notches report nothing. One notch back undoes one
    // forward, and a huge count stays below 1.2.
    EXPECT_THAT(zooms, ElementsAre(DoubleEq(1.04), DoubleEq(1 / 1.04), testing::Lt(1.2)));
}

}  // namespace
}  // namespace tenfold

/*
 * Presses, pans and taps a Stage directly, without a recogniser, to check which object hears what.
 * The press picks the target, and the pan and tap that follow go to it or to a listener that
 * contains it. Handlers append to a shared log, so both the receivers and their order can be
 * compared.
 */
#include <gmock/gmock.h>

#include "tests/runtime/fixtures.h"

namespace tenfold {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A board at twice its size, whose cell covers 200 to 400 both ways and lies under a dot; and a
/// control over the cell's top left corner.
struct HitTest : testing::Test {
    Stage stage{{720, 1280}};
    Clip& root = show(stage, {{"A",
                               1,
                               {placed("board",
                                       clipOf({placed("cell", squareButton, {}, {50, 50}),
                                               placed("dot", squareShape, {}, {75, 75})}),
                                       {}, {200, 200, 2, 2}),
                                placed("control", squareButton, {}, {200, 200})}},
                              {"B", 1, {placed("other", squareButton, {}, {300, 300})}}});
    Clip& board = dynamic_cast<Clip&>(root.get("board"));
    std::vector<std::string> log;

    HitTest() {
        board.get("cell").tapped.wire("f", [this] { log.emplace_back("cell"); });
        root.get("control").tapped.wire("f", [this] { log.emplace_back("control"); });
        board.panned.wire("f", [this](Point) { log.emplace_back("pan"); });
        stage.enterGestureMode();
    }
};

TEST_F(HitTest, GoesToTheTopmostListenerThroughTransformsAndDecoration) {
    const struct {
        Point point;
        // The cases probe the edges: the control ends at 250, and the cell includes 399 but not
        // 400. At 400, 399 only the dot is hit, which listens to nothing, so the pan reaches the
        // board around it and the tap reaches nobody.
        std::vector<std::string> heard;
    } cases[] = {{{210, 210}, {"control"}},
                 {{260, 210}, {"pan", "cell"}},
                 {{399, 399}, {"pan", "cell"}},
                 {{400, 399}, {"pan"}},
                 {{199, 300}, {}}};
    for (const auto& [point, heard] : cases) {
        log.clear();
        stage.press(point);
        stage.pan({1, 1});
        stage.tap();
        EXPECT_EQ(log, heard) << point.x << ", " << point.y;
    }
}

TEST_F(HitTest, TheInvisibleTakesTapsButWhatHasNoSizeDoesNot) {
    board.pose.opacity = 0;
    tapAt(stage, {300, 300});
    // Replacing the whole pose also restores the opacity, so only the zero scale is on trial. Such
    // a scale cannot be inverted to map the point into the board.
    board.pose = {300, 300, 0, 0};
    tapAt(stage, {300, 300});
    EXPECT_THAT(log, ElementsAre("cell"));
}

TEST_F(HitTest, WiringAHandlerAgainDoesNothing) {
    // A handler's name is its key: wiring "f" again keeps the first handler, while "g" adds
    // another that runs after it.
    root.get("control").tapped.wire("f", [this] { log.emplace_back("again"); });
    root.get("control").tapped.wire("g", [this] { log.emplace_back("second"); });
    tapAt(stage, {200, 200});
    EXPECT_THAT(log, ElementsAre("control", "second"));
}

TEST_F(HitTest, APressComesToNothingWhenItsSceneEnds) {
    stage.press({300, 300});
    root.goToAndStop("B", 1);
    // The new button lies under the same point, covering 250 to 350, yet it must not inherit a
    // press made before it was there.
    root.get("other").tapped.wire("f", [this] { log.emplace_back("other"); });
    playFrames(stage, 1);
    stage.pan({1, 1});
    stage.tap();
    EXPECT_THAT(log, IsEmpty());
}

}  // namespace
}  // namespace tenfold

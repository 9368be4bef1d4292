/*
 * Drives a root Clip through its scenes and checks which frames are entered, which objects survive
 * a jump and when playing ends. Frame scripts serve as probes, since they run when a frame is
 * entered. The last two tests cover how motion combines with a pose set by hand, and the removal
 * of an object while its own callback is running.
 */
#include <gmock/gmock.h>

#include "tests/runtime/fixtures.h"

namespace tenfold {
namespace {

using testing::ElementsAre;

struct ClipTest : testing::Test {
    Stage stage{{720, 1280}};
    Clip& root = show(stage, {{"A", 4, {placed("stays", squareButton, {1, 3})}},
                              {"B", 3, {placed("stays", squareButton, {1, 3})}}});
    std::vector<std::string> entered;

    // The lambda copies the scene name and frame number, because it runs long after this call has
    // returned.
    void logEntries(const std::string& scene, int frames) {
        for (int frame = 1; frame <= frames; ++frame) {
            root.addScript(scene, frame,
                           [=, this] { entered.push_back(scene + std::to_string(frame)); });
        }
    }
};

TEST_F(ClipTest, PlaysIntoTheNextSceneAndRestsAtTheEnd) {
    logEntries("A", 4);
    logEntries("B", 3);
    root.play();
    playFrames(stage, 20);
    // A1 is already on show when the scripts are added, so it is never entered. Of the 20 frames
    // played only six bring a change, and at B3 nothing is left due on the clock.
    EXPECT_THAT(entered, ElementsAre("A2", "A3", "A4", "B1", "B2", "B3"));
    EXPECT_FALSE(stage.clock().untilDue());
}

TEST_F(ClipTest, GoingToAFrameEntersThatFrameOnlyAndNeverTheOneShown) {
    logEntries("A", 4);
    root.goToAndStop(4);
    root.goToAndStop(4);
    root.goToAndStop(1);
    EXPECT_THAT(entered, ElementsAre("A4", "A1"));
}

TEST_F(ClipTest, AScriptMayJumpAndTheLastScriptDecidesWhetherItPlays) {
    root.addScript("A", 2, [&] { root.goToAndPlay("B", 2); });
    root.addScript("B", 2, [&] { root.stop(); });
    // Frame 2 of A jumps to frame 2 of B, whose script stops the clip. That stop is the last word
    // although both jumps asked to play, so five more frames change nothing.
    root.goToAndPlay(2);
    playFrames(stage, 5);
    EXPECT_EQ(root.currentScene(), "B");
    EXPECT_EQ(root.currentFrame(), 2);
}

TEST_F(ClipTest, AnObjectIsTheSameWhileItStaysPlacedAndNewOtherwise) {
    const auto touchUp = [&] {
        root.get("stays").pose.x = 7;
        root.get("stays").tapped.wire("handler", [] {});
    };
    const auto touchedUp = [&] {
        // Either trace is enough to count as touched, so a false result proves that both the pose
        // and the handler are fresh.
        return root.get("stays").pose.x == 7 || root.get("stays").tapped.wired();
    };

    touchUp();
    root.goToAndStop(3);
    EXPECT_EQ(root.get("stays").pose.x, 7);
    EXPECT_TRUE(root.get("stays").tapped.wired());

    root.goToAndStop(4);
    EXPECT_EQ(root.find("stays"), nullptr);
    root.goToAndStop(1);
    EXPECT_FALSE(touchedUp());

    touchUp();
    // Both scenes place an object under the same name in frames 1 to 3, yet changing scene still
    // makes a new one.
    root.goToAndStop("B", 1);
    EXPECT_FALSE(touchedUp());
}

TEST_F(ClipTest, RefusesWhatTheArtworkLacks) {
    EXPECT_THROW(root.goToAndStop(5), std::out_of_range);
    EXPECT_THROW(root.goToAndStop("C", 1), std::out_of_range);
    EXPECT_THROW(root.get("nothing"), std::out_of_range);
}

TEST(Motion, IsAddedToWhatScriptsHaveSet) {
    Stage stage{{720, 1280}};
    const Span slide{{2, 3}, {}, {.x = 100, .opacity = 0}};
    Clip& root = show(stage, {{"", 3, {{squareShape, {{{1, 1}}, slide}, {}, "it"}}}});
    root.get("it").pose = {.x = 10, .scaleX = 2, .opacity = 0.5};
    root.goToAndStop(2);
    // Frame 2 is halfway through the slide from frame 1 to 3. The motion's x of 50 is added to 10,
    // giving 60, while its opacity of 0.5 multiplies the 0.5 set by hand, giving 0.25.
    EXPECT_THAT(stage.draw(), ElementsAre(Figure{{{60, 0}, {200, 100}}, Box{}, 0.25}));
}

// The sanitizers are the judge of this one, as much as the expectations.
TEST(Removal, IsSafeFromTheObjectsOwnHandlerScriptAndTimer) {
    using Trigger = void (*)(Clip&, Timer&, const std::function<void()>&);
    const std::array<Trigger, 3> triggers{
        [](Clip& it, Timer&, auto& leave) { it.tapped.wire("leave", leave); },
        [](Clip& it, Timer&, auto& leave) {
            it.addScript(2, leave);
            it.play();
        },
        [](Clip& it, Timer& timer, auto& leave) { timer = it.stage().clock().every(10ms, leave); }};

    // The timer is a member, so it goes when the clip goes and cannot tick afterwards.
    struct Doomed : Clip {
        Doomed() : Clip{{{{"", 3, {placed("", squareButton, {1, 3})}}}, false}} {}
        Timer timer;
    };

    for (const Trigger trigger : triggers) {
        Stage stage{{720, 1280}};
        Clip& root = show(stage, {{"A", 1, {placed("it", std::make_unique<Doomed>)}}, {"B"}});
        auto& it = dynamic_cast<Doomed&>(root.get("it"));
        const auto watched = it.watch();
        int runs = 0;
        trigger(it, it.timer, [&] {
            // Leaving scene A takes the clip off the stage while its own callback is still
            // running. It must stay usable until the callback returns, and being detached it is
            // then its own root.
            root.goToAndStop("B", 1);
            it.goToAndPlay(3);
            EXPECT_EQ(&it.root(), &it);
            ++runs;
        });
        tapAt(stage, {0, 0});
        // 90 ms is more than five frames and several timer periods, enough for the script and the
        // timer to fire. The tap above serves the handler case, and one run is expected whichever
        // trigger is used.
        stage.advance(90ms);
        EXPECT_EQ(runs, 1);
        EXPECT_TRUE(watched.expired());
        EXPECT_FALSE(stage.clock().untilDue());
    }
}

}  // namespace
}  // namespace tenfold

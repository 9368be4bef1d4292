/*
 * Starts the built program on a test desktop, works it with pointer events and checks its save
 * file, output and exit status. Each test has a home folder of its own, so progress passes between
 * runs only inside one test. The steps wait for the program to catch up before they go on, since
 * it runs as a separate process.
 */
#include <gmock/gmock.h>

#include <csignal>
#include <fstream>

#include "tests/support/desktop.h"

// The real program, in a real window, driven by real pointer events.

namespace tenfold {
namespace {

namespace fs = std::filesystem;

struct EndToEnd : testing::Test {
    Desktop desktop;
    TempFolder home;

    std::string saveFile() const { return contentOf(home.path / "tenfold" / "savedata.json"); }
};

TEST_F(EndToEnd, ASolvedLevelSurvivesAKillUntilItIsReset) {
    constexpr LevelSlot kSmiley{1};
    Playthrough first{desktop, GAME, home.path};
    ASSERT_TRUE(first.catchesUp());
    ASSERT_TRUE(first.go(spot::of(kSmiley)));
    for (const CellNumber cell : pictureCells(kSmiley)) first.click(spot::of(cell));
    ASSERT_TRUE(first.catchesUp());
    // SIGKILL cannot be caught, so the program has no chance to save on its way out: the flag must
    // already be in the file.
    EXPECT_EQ(first.program.end(SIGKILL), -SIGKILL);
    EXPECT_EQ(saveFile(), "{\"lv01\":1}\n");

    Playthrough second{desktop, GAME, home.path, {{"lv01", 1.0}}};
    ASSERT_TRUE(second.catchesUp());
    ASSERT_TRUE(second.go(spot::kReset));
    ASSERT_TRUE(second.go(spot::kYes));
    EXPECT_EQ(saveFile(), "{}\n");
    EXPECT_EQ(second.program.end(SIGTERM), 0);
    // The single line is what `startBilling` traces where billing is unsupported.
    EXPECT_EQ(second.program.output(), "no\n");
}

TEST_F(EndToEnd, TheMouseDragsZoomsAndTapsInAResizedWindow) {
    Playthrough play{desktop, GAME, home.path};
    ASSERT_TRUE(play.catchesUp());
    play.resize(700, 640);
    ASSERT_TRUE(play.catchesUp());
    ASSERT_TRUE(play.go(spot::of(LevelSlot{11})));
    play.press({400, 700});
    play.moveTo({340, 720});
    // Checked before the release, so that the board has to follow the pointer during the drag and
    // not just at its end.
    ASSERT_TRUE(play.catchesUp()) << "in mid-drag";
    play.release({300, 760});
    play.wheelIn(5);
    ASSERT_TRUE(play.go({300, 700}));
}

TEST_F(EndToEnd, ADragEndsWhenTheWindowGoesAwayAndTheNextPressCounts) {
    Playthrough play{desktop, GAME, home.path};
    ASSERT_TRUE(play.catchesUp());
    ASSERT_TRUE(play.go(spot::of(LevelSlot{1})));
    play.press({400, 700});
    play.moveTo({360, 740});
    ASSERT_TRUE(play.catchesUp());
    play.releaseElsewhere();
    ASSERT_TRUE(play.catchesUp());

    // This move comes between two presses, so a drag that had not ended would carry on here.
    play.moveTo({500, 600});
    play.press({440, 640});
    play.moveTo({480, 500});
    ASSERT_TRUE(play.catchesUp()) << "a drag";
    play.releaseElsewhere();
    ASSERT_TRUE(play.catchesUp());

    play.moveTo({200, 400});
    ASSERT_TRUE(play.go({300, 600})) << "a click";
}

TEST_F(EndToEnd, TheSandboxBuildSellsAndConsumesADonation) {
    Playthrough play{desktop, SANDBOX_GAME, home.path};
    ASSERT_TRUE(play.catchesUp());
    ASSERT_TRUE(play.go(spot::kAbout));
    // Counted from 0, this is the third product, `donate_5`.
    play.click(spot::kDonations[2]);
    // The awaited word stands in the last of the three expected lines, so ending the program
    // afterwards does not cut the sale short.
    EXPECT_TRUE(
        eventually([&] { return play.program.output().find("consumed") != std::string::npos; }));
    EXPECT_EQ(play.program.end(SIGTERM), 0);
    EXPECT_EQ(play.program.output(),
              "service now ready- you can now make purchases.\n"
              "you purchased the item donate_5\n"
              "you consumed the item donate_5\n");
}

TEST_F(EndToEnd, PlaysOnWhenNobodyReadsItsTrace) {
    // Standard error becomes a pipe whose one reader is then closed.
    const fs::path script = home.path / "unheard";
    // Opening a pipe only for writing blocks until it has a reader. Descriptor 3 therefore opens
    // both ends first, and is closed once standard error is attached.
    std::ofstream{script} << "#!/bin/sh\ncd \"$XDG_DATA_HOME\" && mkfifo pipe\n"
                          << "exec '" GAME "' 3<>pipe 2>pipe 3<&-\n";
    // The temporary stream has closed the file by now, so the script is complete and can be
    // executed.
    fs::permissions(script, fs::perms::owner_all);
    Playthrough play{desktop, script, home.path};
    EXPECT_TRUE(play.catchesUp());
    EXPECT_EQ(play.program.end(SIGTERM), 0);
}

TEST(WithoutADisplay, TheProgramSaysSoInOneLineAndFails) {
    // `env -i` empties the environment, so no display setting is inherited from the machine that
    // runs the test.
    Process program{Lines{"env", "-i", kNoDbus, GAME}};
    EXPECT_EQ(program.wait(), 1);
    // The pattern must match the whole output, so a second line would fail the test.
    EXPECT_THAT(program.output(), testing::MatchesRegex("tenfold: no display [^\n]*\n"));
}

}  // namespace
}  // namespace tenfold

/*
 * Checks how stored values become level flags and how the flags shape the menu. A test starts a
 * Game from a given Record, acts, then compares the menu, written as a short string, with the
 * record still held in the store. Both are checked because the menu could look right while the
 * store had been changed, or the other way round.
 */
#include <gmock/gmock.h>

#include "tests/support/game.h"

namespace tenfold {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Level numbers start at 1, so a last of 0 would give an empty record.
Record solvedUpTo(int last) {
    Record record;
    for (int level = 1; level <= last; ++level) record[storeKey(LevelSlot{level})] = 1.0;
    return record;
}

/// The logo on show, then '#' for each picture and '?' for each placeholder.
std::string menuOf(const Game& game) {
    // Objects stay placed when they are not shown, so visibility is read from the opacity.
    const auto shows = [&](std::string_view name) {
        return game.root().get(name).pose.opacity > 0;
    };
    std::string menu =
        std::string{shows("logo1") ? "logo1 " : ""} + (shows("logo2") ? "logo2 " : "");
    for (const Level& level : LevelTable) {
        // The two marks are tested separately, so a level that shows both or neither changes the
        // length of the string and fails the comparison.
        if (shows(level.picture)) menu += '#';
        if (shows(level.placeholder())) menu += '?';
    }
    return menu;
}

TEST(Progress, StoredValuesLoadByTheRule) {
    using std::string;
    const double nan = std::nan("");
    // Numbers keep their value, apart from a stored NaN, which counts as 0. Text must be a finite
    // number as a whole, with blanks around it ignored, so "1x" and "1,0" become NaN.
    const std::vector<std::pair<StoredValue, double>> cases{{{}, 0},
                                                            {false, 0},
                                                            {-0.0, 0},
                                                            {nan, 0},
                                                            {string{}, 0},
                                                            {string{" \t"}, 0},
                                                            {1.0, 1},
                                                            {true, 1},
                                                            {string{"1"}, 1},
                                                            {string{" 1.0\n"}, 1},
                                                            {2.0, 2},
                                                            {-1.0, -1},
                                                            {string{"0.5"}, 0.5},
                                                            {string{"one"}, nan},
                                                            {string{"1x"}, nan},
                                                            {string{"1,0"}, nan},
                                                            {string{"inf"}, nan},
                                                            {Compound{}, nan}};
    for (const auto& [stored, flag] : cases) {
        // NaN is not equal to itself, so an ordinary comparison would fail in the cases that
        // expect it.
        EXPECT_THAT(loadFlag(stored), testing::NanSensitiveDoubleEq(flag))
            << testing::PrintToString(stored);
    }
}

TEST(Progress, TheMenuShowsExactlyTheLevelsWhoseFlagIsOne) {
    Record nearlyAll = solvedUpTo(15);
    // A flag of 2 is not 1, so the ninth level stays a placeholder and the first logo remains
    // although every level has an entry.
    nearlyAll["lv09"] = 2.0;
    const std::vector<std::pair<Record, std::string>> cases{
        {{}, "logo1 ???????????????"},
        {{{"lv03", 1.0}, {"lv07", true}, {"lv1", 1.0}, {"LV02", 1.0}}, "logo1 ??#???#????????"},
        {solvedUpTo(14), "logo1 ##############?"},
        {nearlyAll, "logo1 ########?######"},
        {solvedUpTo(15), "logo2 ###############"}};
    for (const auto& [record, menu] : cases) {
        const Game game{{.record = record}};
        EXPECT_EQ(menuOf(game), menu);
        // Loading leaves the store as it was, so even true is not rewritten as 1.
        EXPECT_EQ(game.saved.record, record);
    }
}

TEST(Progress, TheLastSolveBringsTheSecondLogoAtOnce) {
    Game game{{.record = solvedUpTo(14)}};
    game.open(LevelSlot{15});
    game.fill(LevelSlot{15});
    // The new logo must be there on the way back from the level, within the same run and without
    // loading the record again.
    game.go(spot::kBack);
    EXPECT_EQ(menuOf(game), "logo2 ###############");
}

TEST(Progress, DecliningAResetChangesNothing) {
    Game game{{.record = solvedUpTo(3)}};
    for (const Point decline : {spot::kNo, spot::kReset}) {
        game.go(spot::kReset);
        game.tap(decline);
        // Two frames into the way out the reset screen is still on show, so a tap where Yes stood
        // must no longer confirm.
        game.wait(Frames{2});
        game.go(spot::kYes);  // Meant for the menu, which is not yet there.
        EXPECT_EQ(menuOf(game), "logo1 ###????????????");
        EXPECT_EQ(game.saved.record, solvedUpTo(3));
    }
}

TEST(Progress, AConfirmedResetClearsEverythingOnItsLastFrame) {
    Game game{{.record = solvedUpTo(15)}};
    // A key that belongs to no level shows that the reset empties the whole store. It brings the
    // count below to 16.
    game.saved.record["other"] = true;
    game.go(spot::kReset);
    game.tap(spot::kYes);
    // Yes leads to frame 2 of the reset scene, so seven frames later frame 9 is reached with the
    // store still full. It is empty once the menu has been reached.
    game.wait(Frames{7});
    EXPECT_EQ(game.saved.record.size(), 16);
    game.arrive();
    EXPECT_THAT(game.saved.record, IsEmpty());
    EXPECT_EQ(menuOf(game), "logo1 ???????????????");
    EXPECT_THAT(game.trace, ElementsAre("no")) << "billing starts only once";
}

}  // namespace
}  // namespace tenfold

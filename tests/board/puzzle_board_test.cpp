/*
 * Plays levels by tapping cells on a simulated clock, and checks when a board counts as solved,
 * what is recorded and how the solved board moves. Taps only change the cells; a poll every 200 ms
 * compares them with the picture, so time must pass before a test can see the outcome. Some tests
 * first wait until the poll is due, so that they know exactly when the next one comes.
 */
#include "board/puzzle_board.h"

#include <gmock/gmock.h>

#include "tests/support/game.h"

namespace tenfold {
namespace {

using testing::IsEmpty;

bool solved(const Game& game) {
    return game.board().currentFrame() == 2;
}

// Look 1 is empty, 2 filled and 3 marked; each tap moves on by one, and from 3 back to 1. The cast
// throws if the name belongs to something other than a Clip.
int lookOn(const Game& game, CellNumber cell) {
    return dynamic_cast<Clip&>(game.board().get(cell.paddedName("kastl"))).currentFrame();
}

void tapTimes(Game& game, CellNumber cell, int times) {
    for (int i = 0; i < times; ++i) game.tap(cell);
}

// Opens its level before each test body. The level is declared first because the picture and the
// expected record are built from it.
struct EveryLevel : testing::TestWithParam<LevelSlot> {
    const LevelSlot level = GetParam();
    const std::vector<CellNumber> picture = pictureCells(level);
    const Record recorded{{storeKey(level), 1.0}};
    Game game;

    EveryLevel() { game.open(level); }

    std::vector<CellNumber> background() const {
        std::vector<CellNumber> cells;
        std::ranges::copy_if(CellNumber::all(), std::back_inserter(cells), [&](CellNumber cell) {
            return std::ranges::count(picture, cell) == 0;
        });
        return cells;
    }
};

INSTANTIATE_TEST_SUITE_P(, EveryLevel, testing::ValuesIn(LevelSlot::all()), [](const auto& test) {
    return std::string{LevelTable[test.param].scene};
});

TEST_P(EveryLevel, IsSolvedByItsPictureAloneAndRecordsOnlyItself) {
    constexpr Family<LevelSlot, std::size_t> kCells{
        {32, 39, 55, 33, 54, 38, 34, 50, 44, 40, 34, 38, 68, 36, 53}};
    EXPECT_EQ(picture.size(), kCells[level]);
    const auto refused = [&] {
        // Twice the poll's interval, so the cells have been tested at least once before the answer
        // is read.
        game.wait(400ms);
        return !solved(game) && game.saved.record.empty();
    };

    EXPECT_TRUE(refused()) << "nothing filled";
    game.fill(level);
    // No time passes between the fill and this tap, so no poll sees the complete picture.
    game.tap(picture.back());
    EXPECT_TRUE(refused()) << "one cell marked";
    game.tap(picture.back());
    EXPECT_TRUE(refused()) << "one cell empty";
    game.tap(picture.back());
    game.tap(background().front());
    EXPECT_TRUE(refused()) << "one cell too many";

    // The first background cell is already filled and needs one tap to become marked; the others
    // are empty and need two.
    for (const CellNumber cell : background())
        tapTimes(game, cell, cell == background().front() ? 1 : 2);
    game.wait(200ms);
    EXPECT_TRUE(solved(game)) << "marks on all other cells";
    EXPECT_EQ(game.saved.record, recorded);
    for (const LevelSlot slot : LevelSlot::all())
        EXPECT_EQ(game.root().lv[slot], slot == level ? 1 : 0);
}

TEST_P(EveryLevel, StaysRecordedWhenLeftInMidAnimationAndCanBeSolvedAgain) {
    for (int visit = 1; visit <= 2; ++visit) {
        for (const CellNumber cell : picture) EXPECT_EQ(lookOn(game, cell), 1);
        game.fill(level);
        game.wait(250ms);
        game.go(spot::kBack);
        EXPECT_EQ(game.root().get(LevelTable[level].picture).pose.opacity, 1);
        EXPECT_EQ(game.saved.record, recorded);
        // Solving a level again writes again, though the record stays the same.
        EXPECT_EQ(game.saved.writes, visit);
        game.open(level);
    }
}

TEST_P(EveryLevel, SpringsToTheCentreWhateverZoomAndPanDo) {
    const Pose& pose = game.board().pose;
    game.fill(level);
    game.stage.zoom({1, 2.5});
    game.drag(spot::kBoard, {254, -370});
    // Stops right on the poll that finds the picture, at which moment the spring starts from scale
    // 0.
    game.wait(*game.stage.clock().untilDue());
    ASSERT_TRUE(solved(game));
    EXPECT_EQ(pose.scaleX, 0);
    EXPECT_EQ(pose.scaleY, 0);
    game.stage.zoom({1.1, 1.1});
    EXPECT_EQ(pose.scaleX, 0.51);

    game.wait(250ms);
    EXPECT_DOUBLE_EQ(pose.x, 670);
    EXPECT_DOUBLE_EQ(pose.y, 330);
    // The glide takes 500 ms and is half over. A drag now must not shift where it ends.
    game.drag({pose.x, pose.y}, {-90, 90});
    game.wait(250ms);
    EXPECT_EQ((Point{pose.x, pose.y}), (Point{360, 640}));

    game.drag({360, 640}, {40, 0});  // The glide is over, the spring is not.
    EXPECT_NE(pose.scaleX, 0.8);
    game.wait(300ms);
    // With the glide over, nothing takes the drag back, while the spring goes on setting the scale
    // until 800 ms after the solving.
    EXPECT_EQ(pose.x, 400);
    EXPECT_EQ(pose.scaleX, 0.8);
    EXPECT_EQ(pose.scaleY, 0.8);

    game.settle();
    EXPECT_EQ(game.saved.writes, 1);
    EXPECT_FALSE(game.stage.clock().untilDue()) << "the poll has ended";
}

TEST(Board, ATapAnywhereOnACellCyclesThatCellAlone) {
    Game game;
    game.open(LevelSlot{10});
    const CellNumber dotted{61};
    int taps = 0;
    // A cell is 54 across, so these offsets reach its corners: -27 still belongs to it, and 26.9
    // lies just inside the far edge.
    for (const Point offset : {Point{}, {-27, -27}, {26.9, 26.9}, {-27, 26.9}}) {
        game.tap(spot::of(dotted) + offset);
        game.wait(100ms);
        ++taps;
        for (const CellNumber cell : CellNumber::all()) {
            EXPECT_EQ(lookOn(game, cell), cell == dotted ? taps % 3 + 1 : 1);
        }
    }
}

TEST(Board, OnlyThePollTestsTheCells) {
    Game game;
    game.open(LevelSlot{1});
    // Lines up with the poll, which from here on comes after 200 and 400 ms.
    game.wait(*game.stage.clock().untilDue());
    game.fill(LevelSlot{1});
    game.wait(199ms);
    // Spoils the picture for the poll at 200 ms. The second tap, right after that poll, leaves the
    // cell marked, which does not count as filled; yet nothing is solved until the poll at 400 ms.
    game.tap(CellNumber{1});
    game.wait(1ms);
    game.tap(CellNumber{1});
    game.wait(199ms);
    EXPECT_FALSE(solved(game));
    game.wait(1ms);
    EXPECT_TRUE(solved(game));
}

TEST(Board, OtherFillsThatFitTheCluesAreRefused) {
    // Each case swaps the diagonals of a two by two block: 23 and 34 give way to 24 and 33, so
    // every row and column keeps its number of filled cells.
    const struct {
        int level;
        std::array<int, 2> without;
        std::array<int, 2> with;
    } cases[] = {{10, {23, 34}, {24, 33}}, {10, {67, 78}, {68, 77}}, {14, {18, 29}, {19, 28}}};
    for (const auto& [level, without, with] : cases) {
        Game game;
        game.open(LevelSlot{level});
        game.fill(LevelSlot{level});
        // Two taps take a cell from filled through marked to empty.
        for (const int cell : without) tapTimes(game, CellNumber{cell}, 2);
        for (const int cell : with) game.tap(CellNumber{cell});
        game.settle();
        EXPECT_FALSE(solved(game));
    }
}

TEST(Board, APictureCompletedJustBeforeBackIsRecordedEvenThroughAStall) {
    Game game;
    game.open(LevelSlot{1});
    game.wait(*game.stage.clock().untilDue());
    game.fill(LevelSlot{1});
    game.tap(spot::kBack);
    // The hour passes in a single step while the board is on its way out, so leaving must not
    // overtake the poll that was still due.
    game.stage.advance(1h);
    game.arrive();
    EXPECT_EQ(game.saved.record, (Record{{"lv01", 1.0}}));
}

TEST(Board, ThePollEndsWithTheBoard) {
    Game game;
    game.open(LevelSlot{1});
    game.go(spot::kBack);
    game.settle();
    EXPECT_FALSE(game.stage.clock().untilDue());
    EXPECT_THAT(game.saved.record, IsEmpty());
}

}  // namespace
}  // namespace tenfold

/*
 * Reads the stage's drawings back into words, colours and clues, and judges the game by them. One
 * test solves each printed puzzle line by line and compares the result with the picture; two more
 * follow the same tour of taps, one looking at settled screens and one at each single frame. The
 * last follows a zoomed board as it leaves. The helpers rely on figures being listed in the order
 * they are painted, from back to front.
 */
#include <gmock/gmock.h>

#include <set>

#include "art/pictures.h"
#include "art/style.h"
#include "tests/art/line_solver.h"
#include "tests/support/game.h"

// These tests know only what the stage draws, as a player does.

namespace tenfold {
namespace {

using testing::Contains;
using testing::Not;

Lines wordsIn(const Drawing& drawing) {
    Lines words;
    for (const Figure& figure : drawing) {
        if (const auto* text = std::get_if<Text>(&figure.kind)) words.push_back(text->words);
    }
    return words;
}

// The last box over the point hides the earlier ones, so it decides. Text and images are passed
// over, and bare ground counts as paper.
Colour colourAt(const Drawing& drawing, Point point) {
    Colour colour = art::kPaper;
    for (const Figure& figure : drawing) {
        const auto* box = std::get_if<Box>(&figure.kind);
        if (box && figure.area.contains(point)) colour = box->colour;
    }
    return colour;
}

/// The numbers printed within `lane`, in reading order.
LineSolver::Clue clueIn(const Drawing& drawing, const Rect& lane) {
    // Sorted by x + y: numbers in a row's lane share their y and those in a column's lane their x,
    // so the sum orders them left to right or top to bottom. Any text in the lane must be a
    // number, or std::stoi throws.
    std::map<double, int> numbers;
    for (const Figure& figure : drawing) {
        const auto* text = std::get_if<Text>(&figure.kind);
        const Point centre = figure.area.centre;
        if (text && lane.contains(centre)) numbers[centre.x + centre.y] = std::stoi(text->words);
    }
    LineSolver::Clue clue;
    for (const auto& [place, number] : numbers) clue.push_back(number);
    return clue;
}

LineSolver readPuzzle(const Drawing& board) {
    LineSolver solver;
    // One diagonal cell gives row i its y and column i its x. With a side of 10, i = 3 gives cell
    // 3 * 11 + 1 = 34, which is fourth both across and down.
    for (std::size_t i = 0; i < kSide; ++i) {
        const Point cell =
            spot::of(CellNumber{static_cast<int>(i) * (kSide + 1) + 1});  // Diagonal.
        // The first pair is the lane's centre, the second its size: row clues are sought from x 0
        // to 156, column clues from y 160 to 420, each in a lane one cell (54) across.
        solver.rows[i] = clueIn(board, {{78, cell.y}, {156, 54}});
        solver.columns[i] = clueIn(board, {{cell.x, 290}, {54, 260}});
    }
    for (const Figure& figure : board) {
        const auto* image = std::get_if<Image>(&figure.kind);
        if (!image || image->svg != &art::assets::dot) continue;
        for (const CellNumber cell : CellNumber::all()) {
            // Cells without a dot stay '?', so the solver starts from no more than a player is
            // shown.
            if (figure.area.centre == spot::of(cell))
                solver.cells[static_cast<std::size_t>(cell.index())] = '#';
        }
    }
    return solver;
}

TEST(Artwork, EveryLevelFollowsFromItsPrintWithoutAGuessAndIsPaintedInItsShape) {
    Game game;
    for (const LevelSlot level : LevelSlot::all()) {
        SCOPED_TRACE(level.number());
        std::string grid(CellNumber::kCount, '.');
        for (const CellNumber cell : pictureCells(level))
            grid[static_cast<std::size_t>(cell.index())] = '#';
        const art::Picture& picture = art::pictureOf(level);

        game.open(level);
        const Drawing board = game.stage.draw();
        LineSolver solver = readPuzzle(board);
        const bool dotted = solver.cells.find('#') != std::string::npos;
        // As a number, dotted is 1 or 0: the hint must appear once if there are dots, and not at
        // all otherwise.
        EXPECT_EQ(std::ranges::count(wordsIn(board), "A dot marks a cell of the picture."), dotted);
        EXPECT_THAT(wordsIn(board), Not(Contains(picture.name)));
        solver.solve();
        // A puzzle that needs a guess leaves '?' behind and a contradictory clue leaves '!', so
        // both fail here.
        EXPECT_EQ(solver.cells, grid);

        game.fill(level);
        game.settle();
        EXPECT_THAT(wordsIn(game.stage.draw()), Contains(picture.name));
        game.go(spot::kBack);

        // No colour serves both a cell of the picture and another cell.
        const Drawing painting = art::painting(picture, 600, 0, 54);
        std::map<Colour, char> uses;
        for (const CellNumber cell : CellNumber::all()) {
            const char use = grid[static_cast<std::size_t>(cell.index())];
            const Colour colour = colourAt(painting, spot::of(cell) - spot::kBoard);
            // emplace keeps the first use of a colour: one met on '.' and later on '#' still
            // answers '.', and the comparison fails.
            EXPECT_EQ(uses.emplace(colour, use).first->second, use) << "cell " << cell.number();
        }
    }
}

// Each channel is made linear before it is weighted, giving 0 for black and 1 for white. The grey
// 0x808080 comes to about 0.216, not 0.5.
double luminance(Colour colour) {
    const auto linear = [&](int shift) {
        const double value = (colour >> shift & 0xFF) / 255.0;
        return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(16) + 0.7152 * linear(8) + 0.0722 * linear(0);
}

void expectLegible(const Drawing& drawing) {
    for (const Figure& figure : drawing) {
        const auto* text = std::get_if<Text>(&figure.kind);
        if (!text) continue;
        const double ink = luminance(text->colour) + 0.05;
        const double ground = luminance(colourAt(drawing, figure.area.centre)) + 0.05;
        // The larger quotient counts, so text may be darker or lighter than its ground. Black on
        // white gives 1.05 / 0.05 = 21.
        EXPECT_GE(std::max(ink / ground, ground / ink), 4.5) << text->words;
    }
}

/// Taps that pass through every screen and every run.
std::vector<Point> grandTour() {
    // The order matters: each tap must hit a button on the screen that the taps before it have led
    // to, starting from the menu.
    std::vector taps{spot::kReset,        spot::kNo,    spot::kAbout,
                     spot::kDonations[0], spot::kAbout, spot::kHowto};
    taps.insert(taps.end(), 5, spot::kNextPage);
    taps.insert(taps.end(), {spot::kPreviousPage, spot::kHowto});
    for (const LevelSlot level : LevelSlot::all())
        taps.insert(taps.end(), {spot::of(level), spot::kBack});
    taps.insert(taps.end(), {spot::kReset, spot::kYes});
    return taps;
}

TEST(Artwork, AllTextIsLegibleAndEveryButtonLooksPressedWhileHeld) {
    Game game;
    for (const Point tap : grandTour()) {
        // Settled first, so that only the press can make the two drawings differ.
        game.settle();
        SCOPED_TRACE(game.place());
        const Drawing screen = game.stage.draw();
        expectLegible(screen);
        game.stage.press(tap);
        EXPECT_NE(game.stage.draw(), screen);
        game.go(tap);
    }
    // Set directly rather than played, so that the last two screens are checked with all levels
    // solved.
    for (const LevelSlot level : LevelSlot::all()) game.root().lv[level] = kSolved;
    game.open(LevelSlot{1});
    game.fill(LevelSlot{1});
    game.settle();
    expectLegible(game.stage.draw());
    game.go(spot::kBack);
    game.settle();
    expectLegible(game.stage.draw());
}

TEST(Artwork, NoFrameOfAnyRunIsBlankOrFrozenOrGivesAnythingAway) {
    std::set<Colour> secrets{art::kGold};  // Of the second logo.
    // No level is solved on this tour, so no picture's backdrop may show in any frame.
    for (const LevelSlot level : LevelSlot::all()) secrets.insert(art::pictureOf(level).backdrop);

    Game game{{.skipOpening = false}};
    const auto watchRun = [&] {
        // The previous drawing starts out empty for each run, so the first frame only has to draw
        // something, while later ones must differ from the frame before.
        for (Drawing previous; game.root().playing();) {
            game.wait(Frames{1});
            const Drawing frame = game.stage.draw();
            EXPECT_NE(frame, previous) << game.place();
            EXPECT_THAT(frame, Contains(testing::Field(&Figure::opacity, testing::Ge(0.4))))
                << game.place();
            for (const Figure& figure : frame) {
                const auto* box = std::get_if<Box>(&figure.kind);
                ASSERT_FALSE(box && secrets.contains(box->colour)) << game.place();
            }
            previous = frame;
        }
    };
    watchRun();
    for (const Point tap : grandTour()) {
        game.tap(tap);
        watchRun();
    }
}

TEST(Artwork, AZoomedBoardStaysUnderTheBackButtonAndLeavesFromWhereItIs) {
    Game game;
    game.open(LevelSlot{3});
    game.fill(LevelSlot{3});
    // This extra tap makes the cells differ from the picture, so the board stays unsolved and can
    // be zoomed and left as it is.
    game.tap(CellNumber{100});
    game.stage.zoom({1, 3});
    game.drag(spot::kBoard, {0, -200});
    const auto firstFilledCell = [&] {
        // At least one filled cell must be on show, since the search result is dereferenced at
        // once. The area is returned as a copy because the drawing ends with the call.
        const Drawing drawing = game.stage.draw();
        return std::ranges::find_if(drawing,
                                    [](const Figure& figure) {
                                        const auto* box = std::get_if<Box>(&figure.kind);
                                        return box && box->colour == art::kInk;
                                    })
            ->area;
    };
    const Rect before = firstFilledCell();
    // The last figure is painted on top, so the board passes beneath the button.
    EXPECT_EQ(game.stage.draw().back().area.centre, spot::kBack);

    game.tap(spot::kBack);
    game.wait(Frames{1});
    EXPECT_EQ(game.place(), "Spiral 11");
    // One frame into the run the cell may have moved slightly; a jump back to the unzoomed board
    // would exceed these limits.
    EXPECT_LT(distance(firstFilledCell().centre, before.centre), 20);
    EXPECT_NEAR(firstFilledCell().size.width, before.size.width, 3);
}

}  // namespace
}  // namespace tenfold

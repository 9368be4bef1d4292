/*
 * Builds a level's scene: the title, the sheet left over from the menu, the board and the back
 * button, with the menu returning at the end. The board is a clip with a timeline of its own,
 * whose play frame holds clues, cells and buttons and whose solved frame holds confetti and the
 * solved card. Positions inside the board are measured from its middle, which the scene puts at
 * `kBoardPlace`.
 */
#include "art/level.h"

#include <numbers>

#include "art/grid.h"
#include "art/menu.h"
#include "art/pictures.h"
#include "board/puzzle_board.h"
#include "levels/puzzles.h"

namespace tenfold::art {
namespace {

constexpr Grid kGrid;

Symbol cellClip() {
    Scene scene{"", 3};
    // Only two states have something to draw; the frame left over stays bare and lets the sheet
    // show.
    for (const CellState state : {CellState::Filled, CellState::Marked}) {
        scene.placements.push_back({still(cellLook(state)), {on(lookOf(state))}});
    }
    return [timeline = Timeline{{scene}, false}] { return std::make_unique<Clip>(timeline); };
}

// Draws nothing at rest, only a shade while held. It fills the whole cell, so neighbouring targets
// meet without a gap.
Symbol cellButton() {
    const Drawing shade = at({}, square(Grid::kCell, kSoftInk, 6), 1, 0.3);
    return button({{Grid::kCell, Grid::kCell}, {}, shade});
}

/// What lies under the cells. The patches of paper keep the title from showing between the clues of
/// a zoomed board, and give a dragging finger something to hold.
Drawing underCells(const Picture& picture) {
    // The patches form an L around the sheet and meet at the outside of its frame, 274 from the
    // middle. A row lane ends at most 150 beyond the cells, at -420, and the left patch reaches to
    // -424.
    return at({-75, -370}, box({698, 192}, kPaper)) + at({-349, 0}, box({150, 548}, kPaper)) +
           kGrid.sheet() + kGrid.rowClues(picture.rowClues) +
           kGrid.columnClues(picture.columnClues);
}

Drawing overCells(const Picture& picture) {
    Drawing drawing;
    for (const auto [row, column] : picture.dots) {
        // Dots are listed by row and column from 1, while the grid counts from 0.
        drawing += at(kGrid.centreOf(row - 1, column - 1), dot());
    }
    Drawing notes = text("Tap to fill, again to mark, again to clear.", kNote);
    if (!picture.dots.empty()) {
        notes = at({-200, 0}, dot()) +
                at({14, 0}, text("A dot marks a cell of the picture.", kBody.sized(26))) +
                at({0, 48}, notes);
    }
    // Taking away the board's own x centres the notes on the stage and not on the board.
    return drawing + at({kMiddle - kBoardPlace.x, 350}, notes);
}

Drawing solvedCard(const Picture& picture) {
    return card({720, 880}, 44) + at({0, -80}, painting(picture, 650, 24, 55)) +
           at({0, 318}, text(picture.name, kDisplay.sized(70))) +
           at({0, 390}, text("Solved!", kLabel.sized(36).in(kAccent)));
}

/// Flies out from behind the solved card, falls a little and is gone.
Symbol confetti() {
    constexpr std::array kColours{kAccent, kGold, kGreen, kBlue, kViolet};
    constexpr int kLongest = 70;
    // About 137.5 degrees. Turning by the golden angle spreads the pieces evenly without lining
    // them up in spokes.
    constexpr double kGoldenAngle = 2 * std::numbers::pi * (2 - std::numbers::phi);

    std::vector<Placement> pieces;
    for (int i = 0; i < 48; ++i) {
        const double reach = 1 + 0.05 * (i % 7);
        const Point peak =
            Point{440 * std::cos(i * kGoldenAngle), 570 * std::sin(i * kGoldenAngle)} * reach;
        const int turn = 26 + i % 9;
        const Span out{{1, turn}, {}, poseAt(peak), easeOut};
        // The fall starts where the flight ended. Piece 0 turns at frame 26 and lasts to 70;
        // others end as early as 58. Past its last frame a piece is not shown, so the movie's
        // frame 71 is empty, and there it stays.
        const Span down{{turn + 1, kLongest - i % 13}, out.to, poseAt(peak + Point{0, 90}, 0.5, 0)};
        const Colour colour = kColours[static_cast<std::size_t>(i) % kColours.size()];
        pieces.push_back({still(square(20 + 4 * (i % 4), colour, 5)), {out, down}});
    }
    return movie(kLongest + 1, std::move(pieces));
}

Timeline boardArtwork(const Picture& picture) {
    const std::vector inPlay{on(PuzzleBoard::kPlayFrame)};
    const std::vector solved{on(PuzzleBoard::kSolvedFrame)};
    const Symbol look = cellClip();
    const Symbol target = cellButton();

    Scene scene{"", PuzzleBoard::kSolvedFrame};
    auto& placements = scene.placements;
    placements.push_back({still(underCells(picture)), inPlay});
    for (const CellNumber cell : CellNumber::all()) {
        const Pose pose = poseAt(kGrid.centreOf(rowOf(cell), columnOf(cell)));
        placements.push_back({look, inPlay, pose, cell.paddedName("kastl")});
        placements.push_back({target, inPlay, pose, cell.paddedName("button")});
    }
    placements.push_back({still(overCells(picture)), inPlay});
    placements.push_back({confetti(), solved});
    placements.push_back({still(solvedCard(picture)), solved});
    return {{std::move(scene)}};
}

Symbol board(const Level& level) {
    // The level is kept by reference, so it has to outlive the symbol, as an entry of the level
    // table does. The artwork is not built until the symbol is called.
    return [&level] {
        return std::make_unique<PuzzleBoard>(boardArtwork(pictureOf(level.slot)),
                                             puzzleNamed(level.board));
    };
}

/// Has a rim, so as to stand out from the cells of a zoomed board.
Button::Design backButton() {
    Button::Design design = pill({96, 96}, image(assets::back, 48), kPlain);
    design.look = square(102, kLine, 51) + design.look;
    return design;
}

}  // namespace

Scene levelScene(const Level& level) {
    constexpr Run kIntro{1, LevelScreen};
    constexpr Pose kHeaderAway{.y = -28, .opacity = 0};
    constexpr Run kTitleExit{kLevelExit.first, kLevelExit.first + 5};  // Before the logo is there.

    // The returning menu comes first, so everything else leaves over it.
    return {std::string{level.scene},
            kLevelExit.last,
            {returningMenu(kLevelExit),
             {still(text(level.slot.name("Level "), kHeading)),
              {arrive(kIntro, kHeaderAway), leave(kTitleExit, kHeaderAway)},
              poseAt({kMiddle, kHeaderY})},
             // The sheet that grew out of the menu stays until the board has faded in over it.
             {still(kGrid.sheet()), {stay({1, LevelScreen - 1})}, poseAt(kBoardPlace)},
             {board(level),
              {arrive(kIntro, kUnseen), leave(kLevelExit, poseAt({0, 40}, 0.92, 0))},
              poseAt(kBoardPlace),
              "board"},
             {button(backButton()),
              {arrive(kIntro, kHeaderAway), leave(kLevelExit, kHeaderAway)},
              poseAt({76, kHeaderY}),
              "btn_back"}}};
}

}  // namespace tenfold::art

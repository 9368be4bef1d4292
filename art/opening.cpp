/*
 * Assembles the opening from three layers, back to front: the blank menu, a puzzle that fills
 * itself in, and the game's name. The puzzle is a movie of its own, built cell by cell and then
 * posed as one object. In the handover run puzzle and name travel to their places in the logo, the
 * puzzle fading out while the menu fades in from frame 76.
 */
#include "art/opening.h"

#include "art/grid.h"
#include "art/logo.h"
#include "art/menu.h"
#include "board/solution_grid.h"

namespace tenfold::art {
namespace {

// clang-format off
constexpr SolutionGrid kTen{{
    "..........",
    "..#...##..",
    ".##..#..#.",
    "..#..#..#.",
    "..#..#..#.",
    "..#..#..#.",
    "..#..#..#.",
    "..#..#..#.",
    ".###..##..",
    "..........",
}};
// clang-format on

constexpr int kEnd = kOpening.last;

Symbol selfSolvingPuzzle() {
    constexpr Grid kGrid;
    std::vector<Placement> placements{{still(kGrid.sheet()), {stay(kOpening)}}};
    int frame = 4;
    for (const CellNumber cell : CellNumber::all()) {
        if (!kTen[cell]) continue;
        // Columns 0 to 4 hold the 1, in ink; columns 5 to 9 hold the 0, in the accent colour.
        const Colour colour = columnOf(cell) < kSide / 2 ? kInk : kAccent;
        placements.push_back(
            {still(filledCell(colour)),
             {arrive({frame, frame + 8}, poseAt({}, 0.2)), stay({frame + 9, kEnd})},
             poseAt(kGrid.centreOf(rowOf(cell), columnOf(cell)))});
        // Starts lie closer together than an arrival lasts, so arrivals overlap. The 27 cells of
        // `kTen` start at 4, 6 ... 56, and the last is at rest from 65, just when the handover
        // begins.
        frame += 2;
    }
    return movie(kEnd, std::move(placements));
}

}  // namespace

Scene openingScene() {
    // Comes to rest a frame after the opening, on the blank menu that stands on the next scene.
    constexpr Run kHandover{65, kEnd + 1};
    constexpr Point kMark = kLogoPlace + kMarkPlace;
    constexpr Point kWordmark = kLogoPlace + kWordmarkPlace;
    // Poses count from the base pose at the end of a placement, hence the subtraction: added to
    // `kMark`, this one shows the puzzle at (360, 540) on the stage.
    constexpr Pose kPuzzleOnShow = poseAt(Point{kMiddle, 540} - kMark, 0.8);
    constexpr Pose kNameOnShow = poseAt(Point{kMiddle, 870} - kWordmark, 1.25);

    return {std::string{OpeningScene},
            kEnd,
            {{still(blankTiles()), {follow({76, kHandover.last}, poseAt({0, 40}, 1, 0))}},
             {selfSolvingPuzzle(),
              {{{1, 14}, kPuzzleOnShow.changedBy(poseAt({}, 0.9, 0.3)), kPuzzleOnShow, easeOut},
               stay({15, kHandover.first - 1}, kPuzzleOnShow),
               {kHandover, kPuzzleOnShow, poseAt({}, 0.16, 0)}},
              poseAt(kMark)},
             {still(wordmark()),
              {{{24, 44}, kNameOnShow.changedBy(poseAt({0, 40}, 1, 0)), kNameOnShow, easeOut},
               stay({45, kHandover.first - 1}, kNameOnShow),
               {kHandover, kNameOnShow, {}}},
              poseAt(kWordmark)}}};
}

}  // namespace tenfold::art

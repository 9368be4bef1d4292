/*
 * Two frame scripts drive the board. The play frame's script empties the cells, starts the poll
 * and wires the buttons; from then on taps alter `v` and the poll reads it. A match leads to the
 * solved frame, whose script saves the level and starts the tweens.
 */
#include "board/puzzle_board.h"

#include "runtime/stage.h"
#include "shell/variablen.h"

namespace tenfold {
namespace {

using namespace std::chrono_literals;

constexpr Duration kPollPeriod = 200ms;
constexpr Duration kGlide = 500ms;
constexpr Duration kSpring = 800ms;
constexpr double kSolvedScale = 0.8;

}  // namespace

PuzzleBoard::PuzzleBoard(Timeline artwork, const Puzzle& puzzle)
    : Clip{std::move(artwork)}, solution_{puzzle.solution}, slot_{puzzle.slot} {
    addScript(kPlayFrame, [this] { initBoard(); });
    addScript(kSolvedFrame, [this] { showSolved(); });
}

void PuzzleBoard::initBoard() {
    stop();
    v.members.fill(CellState::Empty);
    poll_ = stage().clock().every(kPollPeriod, [this] { check(); });
    for (const CellNumber cell : CellNumber::all()) {
        button(cell).tapped.wire(cell.paddedName("f"), [this, cell] { f(cell); });
    }
}

void PuzzleBoard::f(CellNumber cell) {
    const CellState next = afterTap(v[cell]);
    // The clip's frame and `v` change together; the poll looks at `v` alone.
    kastl(cell).goToAndStop(lookOf(next));
    v[cell] = next;
}

void PuzzleBoard::check() {
    if (!matches(solution_, v)) return;
    // Stopped before the jump, so that the solved frame is entered once. A match shows up to 200
    // ms after the tap that made it.
    poll_.stop();
    goToAndStop(kSolvedFrame);
}

void PuzzleBoard::showSolved() {
    stop();
    // Throws `std::bad_cast` if the root is not a `Variablen`.
    auto& game = dynamic_cast<Variablen&>(root());
    game.lv[slot_] = kSolved;
    game.so->set(storeKey(slot_), game.lv[slot_]);

    DisplayObject& board = *game.board();
    const Size size = board.stage().size();
    // The board glides from where the player left it to the middle of the stage, while its scale
    // springs from 0 to 0.8 and settles 300 ms after the glide ends.
    tweenX.emplace(board, &Pose::x, strongEaseIn, board.pose.x, size.width / 2, kGlide);
    tweenY.emplace(board, &Pose::y, strongEaseIn, board.pose.y, size.height / 2, kGlide);
    scaleTween.emplace(board, &Pose::scaleX, elasticEaseOut, 0, kSolvedScale, kSpring);
    scale2Tween.emplace(board, &Pose::scaleY, elasticEaseOut, 0, kSolvedScale, kSpring);
}

DisplayObject& PuzzleBoard::button(CellNumber cell) const {
    return get(cell.paddedName("button"));
}

// The child has to be a `Clip`, as `f` picks its frame; any other kind throws `std::bad_cast`.
Clip& PuzzleBoard::kastl(CellNumber cell) const {
    return dynamic_cast<Clip&>(get(cell.paddedName("kastl")));
}

}  // namespace tenfold

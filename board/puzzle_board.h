#pragma once

#include <optional>

#include "board/cell.h"
#include "board/puzzle.h"
#include "runtime/clip.h"
#include "runtime/clock.h"
#include "runtime/tween.h"

namespace tenfold {

/// The playing field of one visit to a level. Taps cycle its cells, and a poll tests them; once
/// they match the picture it records the level with `Variablen`, its root, and springs into view.
class PuzzleBoard final : public Clip {
public:
    static constexpr int kPlayFrame = 1;
    static constexpr int kSolvedFrame = 2;

    /// The artwork's play frame holds `button01` ... `button100` and `kastl01` ... `kastl100`.
    PuzzleBoard(Timeline artwork, const Puzzle& puzzle);

private:
    void initBoard();
    void f(CellNumber cell);
    void check();
    void showSolved();

    DisplayObject& button(CellNumber cell) const;
    Clip& kastl(CellNumber cell) const;

    SolutionGrid solution_;
    LevelSlot slot_;
    Family<CellNumber, CellState> v;
    Timer poll_;
    std::optional<Tween> tweenX;
    std::optional<Tween> tweenY;
    std::optional<Tween> scaleTween;
    std::optional<Tween> scale2Tween;
};

}  // namespace tenfold

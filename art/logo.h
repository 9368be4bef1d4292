#pragma once

#include "runtime/drawing.h"

namespace tenfold::art {

// The logo is a mark of nine cells and the game's name. These are their places within it.
inline constexpr Point kMarkPlace{-172, 0};
inline constexpr Point kWordmarkPlace{56, 0};

Drawing wordmark();
Drawing blankMark();
/// The cells that make the blank mark a T.
Drawing plainMark();
/// The same in party colours.
Drawing festiveMark();

}  // namespace tenfold::art

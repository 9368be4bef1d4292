#pragma once

#include <string_view>

#include "board/puzzle.h"

namespace tenfold {

/// The puzzle of the board of that name. Throws `std::out_of_range` if there is none.
const Puzzle& puzzleNamed(std::string_view name);

}  // namespace tenfold

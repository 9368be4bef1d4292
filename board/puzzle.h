#pragma once

#include <string_view>

#include "board/solution_grid.h"
#include "shell/progress.h"

namespace tenfold {

/// All that sets one level's board apart from the others.
struct Puzzle {
    /// The board's name, as `LevelTable` has it.
    std::string_view name;
    LevelSlot slot;
    SolutionGrid solution;
};

// clang-format off
inline constexpr Puzzle board_75{"board_75", LevelSlot{1}, SolutionGrid{{
    "..........",
    "..##..##..",
    "..##..##..",
    "..........",
    "..........",
    "##......##",
    "###....###",
    ".########.",
    "..######..",
    "..........",
}}};
// clang-format on

}  // namespace tenfold

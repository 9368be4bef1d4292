#pragma once

#include "runtime/timeline.h"
#include "shell/level_table.h"

namespace tenfold::art {

/// The board's origin: the middle of its cells, and of its solved card.
inline constexpr Point kBoardPlace{426, 690};

/// The level's intro, screen and exit, with its board placed on them.
Scene levelScene(const Level& level);

}  // namespace tenfold::art

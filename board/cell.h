#pragma once

#include "shell/numbered.h"

namespace tenfold {

/// Cells to a row, and to a column.
inline constexpr int kSide = 10;

/// Counts the cells column by column from the left, each column from the top.
using CellNumber = Ordinal<struct CellNumberTag, kSide * kSide>;

// Rows and columns count from 0.
constexpr int rowOf(CellNumber cell) {
    return cell.index() % kSide;
}

constexpr int columnOf(CellNumber cell) {
    return cell.index() / kSide;
}

/// A mark is only the player's note: like `Empty`, it counts as not filled.
enum class CellState { Empty = 0, Marked = 1, Filled = 2 };

/// What a tap makes of a cell.
constexpr CellState afterTap(CellState state) {
    using enum CellState;
    return state == Empty ? Filled : state == Filled ? Marked : Empty;
}

/// The frame of a cell's clip that shows the state.
constexpr int lookOf(CellState state) {
    using enum CellState;
    return state == Empty ? 1 : state == Filled ? 2 : 3;
}

}  // namespace tenfold

#pragma once

#include <string_view>

#include "board/cell.h"
#include "runtime/drawing.h"

namespace tenfold::art {

/// Squared paper around the origin: for the boards, and for the examples that explain them.
struct Grid {
    static constexpr double kCell = 54;

    int rows = kSide;
    int columns = kSide;

    constexpr Size size() const { return {columns * kCell, rows * kCell}; }

    /// The middle of a cell; rows and columns count from 0.
    constexpr Point centreOf(int row, int column) const {
        return Point{column - (columns - 1) / 2.0, row - (rows - 1) / 2.0} * kCell;
    }

    /// The empty cells, on a whole board with a heavier rule after the fifth row and column.
    Drawing sheet() const;
    /// Clues are written "2 1, 0, 4": spaces within a line, commas between lines.
    Drawing rowClues(std::string_view clues) const;
    Drawing columnClues(std::string_view clues) const;
};

Drawing filledCell(Colour colour);
/// What a cell adds to the sheet.
Drawing cellLook(CellState state);
/// Printed over a cell to say that it belongs to the picture.
Drawing dot();

}  // namespace tenfold::art

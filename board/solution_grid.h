#pragma once

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string_view>

#include "board/cell.h"

namespace tenfold {

/// Which cells form a level's picture.
class SolutionGrid {
public:
    /// Ten rows of ten: '#' for a cell of the picture, '.' for any other. Nothing else compiles.
    consteval explicit SolutionGrid(const std::array<std::string_view, kSide>& rows) {
        for (const CellNumber cell : CellNumber::all()) {
            const std::string_view row = rows.at(static_cast<std::size_t>(rowOf(cell)));
            if (row.size() != kSide || row.find_first_not_of("#.") != std::string_view::npos) {
                throw std::invalid_argument{"a row of a grid is ten of '#' and '.'"};
            }
            picture_[cell] = row[static_cast<std::size_t>(columnOf(cell))] == '#';
        }
    }

    constexpr bool operator[](CellNumber cell) const { return picture_[cell]; }

private:
    Family<CellNumber, bool> picture_;
};

/// Whether the filled cells are exactly those of the picture.
inline bool matches(const SolutionGrid& solution, const Family<CellNumber, CellState>& states) {
    return std::ranges::all_of(CellNumber::all(), [&](CellNumber cell) {
        return solution[cell] == (states[cell] == CellState::Filled);
    });
}

}  // namespace tenfold

#pragma once

#include "board/cell.h"
#include "runtime/geometry.h"
#include "shell/progress.h"

/// Where a player finds the controls. Written apart from the artwork, so as to hold it to this.
namespace tenfold::spot {

inline constexpr Point kReset{160, 1200};
inline constexpr Point kHowto{360, 1200};
inline constexpr Point kAbout{560, 1200};
inline constexpr Point kNo{220, 800};
inline constexpr Point kYes{500, 800};
inline constexpr Point kPreviousPage{160, 1200};
inline constexpr Point kNextPage{560, 1200};
inline constexpr std::array<Point, 4> kDonations{{{135, 900}, {285, 900}, {435, 900}, {585, 900}}};
inline constexpr Point kBack{76, 84};
inline constexpr Point kBoard{426, 690};

constexpr Point of(LevelSlot level) {
    const int row = level.index() / 3;
    return {160.0 + 200 * (level.index() % 3), 320.0 + 180 * row};
}

constexpr Point of(CellNumber cell) {
    return {183.0 + 54 * columnOf(cell), 447.0 + 54 * rowOf(cell)};
}

}  // namespace tenfold::spot

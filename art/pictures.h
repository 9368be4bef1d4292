#pragma once

#include <array>
#include <map>
#include <string_view>
#include <vector>

#include "board/cell.h"
#include "runtime/drawing.h"
#include "shell/progress.h"

namespace tenfold::art {

/// The artwork of one level: what its board prints, and what solving it reveals.
struct Picture {
    /// Counted from 1.
    struct Dot {
        int row;
        int column;
    };

    std::string_view name;
    std::string_view rowClues;
    std::string_view columnClues;
    /// Cells of the picture that are given away, where the clues alone would leave a guess.
    std::vector<Dot> dots{};

    Colour backdrop;
    std::map<char, Colour> inks;
    /// A capital is a cell of the picture, a small letter tints another cell, '.' is backdrop.
    std::array<std::string_view, kSide> rows;
};

const Picture& pictureOf(LevelSlot slot);

/// The picture in colour, on a rounded square of its backdrop.
Drawing painting(const Picture& picture, double side, double radius, double cell);

}  // namespace tenfold::art

#pragma once

#include <array>
#include <bitset>
#include <string>
#include <vector>

#include "board/cell.h"

namespace tenfold {

/// Solves as a person does who never guesses: one line at a time, settling the cells on which all
/// ways of meeting that line's clue agree.
struct LineSolver {
    using Clue = std::vector<int>;

    std::array<Clue, kSide> rows;
    std::array<Clue, kSide> columns;
    /// By cell index: '#' filled, '.' not filled, '?' open.
    std::string cells = std::string(CellNumber::kCount, '?');

    void solve() {
        for (std::string before; before != cells;) {
            before = cells;
            for (std::size_t i = 0; i < kSide; ++i) {
                settle(rows[i], i, kSide);
                settle(columns[i], i * kSide, 1);
            }
        }
    }

private:
    using Line = std::bitset<kSide>;

    static Clue clueOf(Line line) {
        Clue runs;
        for (std::size_t i = 0; i < kSide; ++i) {
            if (line[i] && (i == 0 || !line[i - 1])) runs.push_back(0);
            if (line[i]) ++runs.back();
        }
        return runs.empty() ? Clue{0} : runs;
    }

    void settle(const Clue& clue, std::size_t first, std::size_t stride) {
        Line filled;
        Line blank;
        for (std::size_t i = 0; i < kSide; ++i) {
            filled[i] = cells[first + i * stride] == '#';
            blank[i] = cells[first + i * stride] == '.';
        }
        Line mayFill;
        Line mayLeave;
        for (unsigned way = 0; way < 1U << kSide; ++way) {
            const Line line{way};
            if ((line & blank).any() || (~line & filled).any() || clueOf(line) != clue) continue;
            mayFill |= line;
            mayLeave |= ~line;
        }
        for (std::size_t i = 0; i < kSide; ++i) {
            // '!' is a contradiction.
            cells[first + i * stride] =
                mayFill[i] ? (mayLeave[i] ? '?' : '#') : (mayLeave[i] ? '.' : '!');
        }
    }
};

}  // namespace tenfold

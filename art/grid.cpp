/*
 * Draws squared paper with its rules, its clue lanes and the looks of its cells, for the full
 * board as well as for small examples. Positions are measured from the middle of the sheet, with y
 * growing downwards, and each drawing lists its parts from back to front.
 */
#include "art/grid.h"

#include <algorithm>
#include <vector>

#include "art/kit.h"

namespace tenfold::art {
namespace {

constexpr Type kClue = kLabel.sized(27);
constexpr double kFrame = 4;
constexpr double kRadius = 8;
constexpr double kRule = 1.6;
constexpr double kHeavyRule = 3.6;
constexpr double kLaneWidth = Grid::kCell - 6;
constexpr double kLaneGap = 8;
constexpr double kLanePadding = 5;
constexpr double kPitch = 32;
constexpr double kDigitWidth = 15;

// The parts are views into `text`, so they live no longer than it does. When no separator is left,
// `find` gives npos, which `min` turns into the end of the text. A separator at the very end adds
// no empty part.
std::vector<std::string_view> split(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        parts.push_back(text.substr(start, end - start));
        start = end + separator.size();
    }
    return parts;
}

/// Four bars rather than one plate, which would dim the whole of a fading sheet.
Drawing frame(Size inside) {
    constexpr double kOuter = kRadius + kFrame;
    const Drawing across = box({inside.width + 2 * kFrame, 2 * kOuter}, kLine, kOuter);
    const Drawing down = box({2 * kOuter, inside.height + 2 * kFrame}, kLine, kOuter);
    // Each bar is 24 thick and sticks out 4 beyond the sheet. On a sheet 540 wide the right one
    // runs from 250 to 274, and the card drawn over it hides all but the last 4.
    const double x = inside.width / 2 - kRadius;
    const double y = inside.height / 2 - kRadius;
    return at({0, -y}, across) + at({0, y}, across) + at({-x, 0}, down) + at({x, 0}, down);
}

/// Sets each line's clues in a lane of its own. The first lane leads away from `edge` in the
/// direction `outward` for at most `room`; the others lie beside it.
Drawing lanes(std::string_view clues, Point edge, Point outward, double room) {
    std::vector<std::vector<std::string_view>> lines;
    std::size_t most = 0;
    for (const std::string_view line : split(clues, ", ")) {
        most = std::max(most, lines.emplace_back(split(line, " ")).size());
    }
    // A whole board's lanes are never short: they balance it on the stage.
    const auto places =
        static_cast<double>(std::max<std::size_t>(most, lines.size() == kSide ? 4 : 1));
    // Up to four numbers in a row's room of 132 stand the full 32 apart; five close up to 26.4.
    const double pitch = std::min(kPitch, room / places);
    const double length = pitch * places + 2 * kLanePadding;
    const Size size = outward.x != 0 ? Size{length, kLaneWidth} : Size{kLaneWidth, length};
    // Down for row clues, which lead left, and to the right for column clues, which lead up.
    const Point sideways{-outward.y, -outward.x};

    Drawing drawing;
    Point foot = edge + outward * kLaneGap;
    for (const auto& numbers : lines) {
        drawing += at(foot + outward * (length / 2), box(size, kSand, 10));
        // The first number goes farthest out and the last one next to the sheet, so a lane reads
        // in the order of its text. With a pitch of 32, "3 2" puts the 3 at 53 and the 2 at 21.
        double reach = kLanePadding + pitch * (static_cast<double>(numbers.size()) - 0.5);
        for (const std::string_view number : numbers) {
            // Along a row, a second digit grows away from the lane's end.
            const double extra = kDigitWidth * static_cast<double>(number.size() - 1);
            drawing +=
                at(foot + outward * reach + Point{outward.x * extra / 2, 0}, text(number, kClue));
            reach -= pitch;
        }
        foot = foot + sideways * Grid::kCell;
    }
    return drawing;
}

}  // namespace

Drawing Grid::sheet() const {
    const auto [width, height] = size();
    Drawing drawing = frame(size()) + box(size(), kCard, kRadius);
    for (int row = 1; row < rows; ++row) {
        drawing += at({0, row * kCell - height / 2}, box({width, kRule}, kLine));
    }
    for (int column = 1; column < columns; ++column) {
        drawing += at({column * kCell - width / 2, 0}, box({kRule, height}, kLine));
    }
    // The heavy rules cross in the middle and are drawn last, to cover the thin ones there. A
    // strip of one row gets none, however wide it is.
    if (rows == kSide) {
        drawing += box({width, kHeavyRule}, kSoftInk) + box({kHeavyRule, height}, kSoftInk);
    }
    return drawing;
}

Drawing Grid::rowClues(std::string_view clues) const {
    return lanes(clues, {-size().width / 2, centreOf(0, 0).y}, {-1, 0}, 132);
}

Drawing Grid::columnClues(std::string_view clues) const {
    return lanes(clues, {centreOf(0, 0).x, -size().height / 2}, {0, -1}, 170);
}

Drawing filledCell(Colour colour) {
    return square(Grid::kCell - 6, colour, 6);
}

Drawing cellLook(CellState state) {
    if (state == CellState::Filled) return filledCell(kInk);
    if (state == CellState::Marked) return image(assets::cross, 36);
    return {};
}

Drawing dot() {
    return image(assets::dot, 20);
}

}  // namespace tenfold::art

/*
 * Draws the logo's parts, each around its own middle, for other code to place. The three marks use
 * the same places for their cells, so the plain or the festive T laid over the blank mark covers
 * five of its nine cells exactly.
 */
#include "art/logo.h"

#include "art/kit.h"

namespace tenfold::art {
namespace {

// Columns and rows run from -1 to 1; cells of 27 at steps of 30 leave gaps of 3.
Drawing cell(double column, double row, Colour colour) {
    return at(Point{column, row} * 30, square(27, colour, 6));
}

Drawing letterT(Colour left, Colour top, Colour right, Colour middle, Colour foot) {
    return cell(-1, -1, left) + cell(0, -1, top) + cell(1, -1, right) + cell(0, 0, middle) +
           cell(0, 1, foot);
}

}  // namespace

Drawing wordmark() {
    return text("Tenfold", kDisplay);
}

Drawing blankMark() {
    return letterT(kLine, kLine, kLine, kLine, kLine) + cell(-1, 0, kLine) + cell(1, 0, kLine) +
           cell(-1, 1, kLine) + cell(1, 1, kLine);
}

Drawing plainMark() {
    return letterT(kInk, kInk, kInk, kAccent, kInk);
}

Drawing festiveMark() {
    return letterT(kBlue, kGold, kGreen, kAccent, kViolet);
}

}  // namespace tenfold::art

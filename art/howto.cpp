/*
 * Builds the how-to pages. Each lesson is a function that returns a heading, hand-placed examples
 * and a few lines of explanation; the examples use the same grid and cell looks as the real board.
 * `howtoPage` starts from the blank page, lays the chosen lesson on its card and adds the page
 * dots and the buttons that lead on and back. Clues and cells are written side by side as text, so
 * a change to one needs the matching change to the other.
 */
#include "art/grid.h"
#include "art/screens.h"

// The six lessons. Each is drawn around the middle of the page's card.

namespace tenfold::art {
namespace {

/// Cells written as text: '#' filled, 'x' marked, '+' just worked out, 'o' dotted, '@' dotted and
/// filled.
Drawing example(std::initializer_list<std::string_view> rows, std::string_view rowClues = {},
                std::string_view columnClues = {}) {
    // The first string sets the number of columns, so there must be at least one, and all should
    // be equally long.
    const Grid grid{static_cast<int>(rows.size()), static_cast<int>(rows.begin()->size())};
    Drawing drawing = grid.sheet() + grid.rowClues(rowClues) + grid.columnClues(columnClues);
    for (int row = 0; const std::string_view cells : rows) {
        for (int column = 0; const char cell : cells) {
            Drawing look;
            if (cell == '#' || cell == '@') look = cellLook(CellState::Filled);
            if (cell == 'x') look = cellLook(CellState::Marked);
            if (cell == '+') look = filledCell(kAccent);
            // The dot goes on last, so '@' shows it over the filled square. A '.' matches no case
            // and leaves the cell empty.
            if (cell == 'o' || cell == '@') look += dot();
            drawing += at(grid.centreOf(row, column++), look);
        }
        ++row;
    }
    return drawing;
}

Drawing heading(std::string_view words) {
    return at({0, -356}, text(words, kHeading));
}

Drawing explanation(std::initializer_list<std::string_view> lines) {
    Drawing drawing;
    for (double y = 246; const std::string_view line : lines) {
        drawing += at({0, y}, text(line, kBody));
        y += 42;
    }
    return drawing;
}

Drawing theGoal() {
    constexpr std::string_view kRows = "1 1, 5, 5, 3, 1";
    constexpr std::string_view kColumns = "2, 4, 4, 4, 2";
    // The clues stick out on the left, so the grid is moved 50 to the right: at a scale of 1.25
    // the whole then reaches from about -221 to 224.
    return heading("Find the picture") +
           at({50, -10}, example({".#.#.", "#####", "#####", ".###.", "..#.."}, kRows, kColumns),
              1.25) +
           explanation({"Every grid hides a picture. The numbers",
                        "beside its rows and above its columns",
                        "tell you which cells to fill. Fill exactly",
                        "those, and the picture comes to life."});
}

Drawing theTapCycle() {
    // One row of the page: the cell before the tap, an arrow, the cell after it and the words. The
    // last step ends on the empty cell from which the first one starts.
    const auto step = [](double y, std::string_view from, std::string_view to,
                         std::string_view name) {
        const Drawing change = at({-200, 0}, example({from}), 1.7) +
                               at({-105, 0}, image(assets::arrow, 48)) +
                               at({-10, 0}, example({to}), 1.7);
        return at({0, y}, change + at({165, 0}, text(name, kLabel)));
    };
    return heading("Tap a cell") + step(-206, ".", "#", "Tap to fill") +
           step(-60, "#", "x", "Again to mark") + step(86, "x", ".", "Again to clear") +
           explanation({"Each tap moves a cell one step on.",
                        "There is no clock, and nobody counts",
                        "your mistakes, so take your time."});
}

Drawing readingClues() {
    // All four attempts stand beside the same clue, "3 2", and only the cells differ: "##.###.."
    // has runs of 2 and 3, the right lengths in the wrong order.
    const auto attempt = [](double y, std::string_view cells, const Asset& verdict,
                            std::string_view why) {
        return at({0, y}, at({12, 0}, example({cells}, "3 2")) + at({268, 0}, image(verdict, 44)) +
                              at({0, 54}, text(why, kNote)));
    };
    return heading("Read the numbers") +
           attempt(-250, "###.##..", assets::right, "Three, a gap, then two") +
           attempt(-132, ".###..##", assets::right, "Gaps can be wider") +
           attempt(-14, ".#####..", assets::wrong, "Runs must not touch") +
           attempt(104, "##.###..", assets::wrong, "Runs must not swap") +
           explanation({"Each number is a run of filled cells,",
                        "in order: left to right in a row,", "top to bottom in a column.",
                        "A 0 means that the line stays empty."});
}

Drawing aDeduction() {
    const auto step = [](double y, std::string_view caption, std::string_view cells) {
        return at({0, y}, text(caption, kNote) + at({22, 56}, example({cells}, "7"), 0.92));
    };
    // A run of 7 in 10 cells covers cells 1 to 7 when pushed left and 4 to 10 when pushed right.
    // Both cover 4 to 7, the four cells written '+'.
    return heading("Work it out") + step(-256, "Push the run all the way left", "#######...") +
           step(-108, "Now push it all the way right", "...#######") +
           step(40, "These four are filled either way", "...++++...") +
           explanation({"Start with the big numbers, and fill",
                        "only what is certain. Each cell that you",
                        "settle tells you more about the line",
                        "that crosses it. You never need to guess."});
}

Drawing marksAndDots() {
    // The clue stands beside the first strip alone; the second shows the same line one deduction
    // later.
    const auto change = [](std::string_view from, std::string_view to, std::string_view clue) {
        return at({-122, 0}, example({from}, clue)) + at({25, 0}, image(assets::arrow, 40)) +
               at({172, 0}, example({to}));
    };
    return heading("Marks and dots") + at({0, -252}, text("A mark is your own note", kLabel)) +
           at({0, -176}, change(".##.", "x##x", "2")) +
           at({0, -108}, text("The run is complete: the rest stays empty.", kNote)) +
           at({0, -12}, text("A dot is a head start", kLabel)) +
           at({0, 64}, change("o...", "@##.", "3")) +
           at({0, 132}, text("The run has to begin on the dot.", kNote)) +
           explanation(
               {"Marks count as empty; use them or not.", "A few puzzles print dots. A dot marks",
                "a cell of the picture, and you still", "have to fill that cell yourself."});
}

Drawing zoomAndPan() {
    // The tiles are 272 by 220 and their centres 288 and 236 apart, which leaves gaps of 16 both
    // ways.
    const auto way = [](Point centre, const Asset& svg, std::string_view caption) {
        return at(centre, box({272, 220}, kPaper, 24) + at({0, -22}, image(svg, 148)) +
                              at({0, 78}, text(caption, kLabel.sized(25))));
    };
    return heading("Zoom and move") + way({-144, -180}, assets::pinch, "Pinch to zoom") +
           way({144, -180}, assets::drag, "Drag to move") +
           way({-144, 56}, assets::wheel, "Scroll to zoom") +
           way({144, 56}, assets::mouse, "Hold and drag") +
           explanation({"Cells too small? Zoom in with two fingers",
                        "or the mouse wheel, and drag the board",
                        "to where you want it. Neither will", "ever fill a cell by accident."});
}

// In page order. The entries are functions, so a lesson is drawn when its page is built and not
// before.
constexpr Family<Page, Drawing (*)()> kLessons{
    {theGoal, theTapCycle, readingClues, aDeduction, marksAndDots, zoomAndPan}};

}  // namespace

Screen howtoPage(Page page) {
    Screen screen = blankHowtoPage();
    screen.print += at({kMiddle, kHowtoCardY}, kLessons[page]());
    // The dots stand 32 apart; subtracting 2.5 from the indices 0 to 5 centres them, from -80 to
    // 80. Another number of pages needs another middle.
    for (const Page other : Page::all()) {
        screen.print += at({kMiddle + 32 * (other.index() - 2.5), 1104},
                           other == page ? square(18, kAccent, 9) : square(12, kLine, 6));
    }
    // Page 1 has nothing before it and the last page nothing after it, so each goes without that
    // button.
    if (page.number() > 1) {
        screen.controls.push_back({page.name("btn_back"), {160, kFooterY}, footerButton("Back")});
    }
    if (page.number() < Page::kCount) {
        screen.controls.push_back(
            {page.name("btn_go"), {560, kFooterY}, footerButton("Next", kPrimary)});
    }
    return screen;
}

}  // namespace tenfold::art

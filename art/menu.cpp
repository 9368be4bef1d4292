/*
 * Draws the menu in two forms: a flat blank one, for when it loads and when it returns, and a live
 * one with named logos, tile faces and buttons. The startup scene shows the live menu at rest and
 * then holds one transition for each level and side screen, in which the menu leaves while the
 * sheet or screen that was picked takes its place. Both forms take their tile and footer positions
 * from the same source, so they line up.
 */
#include "art/menu.h"

#include <algorithm>

#include "art/grid.h"
#include "art/level.h"
#include "art/logo.h"
#include "art/pictures.h"
#include "art/screens.h"
#include "shell/level_table.h"

namespace tenfold::art {
namespace {

constexpr double kTile = 160;
constexpr double kTileRadius = 24;
constexpr Pose kMenuAway{.y = -28, .opacity = 0};

// One button at the foot of the menu. The screen is a function, called when the startup scene is
// built, and `x` serves both the button and `footerPlace`.
struct Footer {
    const SideScreen& side;
    std::string_view label;
    double x;
    Screen (*firstScreen)();
};

constexpr std::array<Footer, 3> kFooters{{
    {kReset, "Reset", 160, resetConfirmation},
    {kHowto, "How to", 360, [] { return howtoPage(Page{1}); }},
    {kAbout, "About", 560, aboutScreen},
}};

Point tilePlace(LevelSlot slot) {
    // Three tiles to a row: index 7 gives row 2 and column 1, and so the point (360, 680).
    const int row = slot.index() / 3;
    const int column = slot.index() % 3;
    return {160.0 + 200 * column, 320.0 + 180 * row};
}

Drawing placedWordmark() {
    return at(kLogoPlace + kWordmarkPlace, wordmark());
}

/// What is left of the blank menu without its name and its buttons.
Drawing backdrop() {
    Drawing drawing = at(kLogoPlace + kMarkPlace, blankMark());
    for (const LevelSlot slot : LevelSlot::all()) {
        drawing += at(tilePlace(slot), card({kTile, kTile}, kTileRadius));
    }
    return drawing;
}

Drawing blankMenu() {
    return blankTiles() + placedWordmark();
}

// `frames` should be the length of the movie around it, so that the movie stops on the settled
// pose.
Placement poppingIn(Drawing drawing, int frames, Point place = {}) {
    return {still(std::move(drawing)), {arrive({1, frames}, poseAt({}, 0.8, 0.2))}, poseAt(place)};
}

/// The face of a tile. The further down it lies, the longer it takes to settle.
Symbol tileFace(LevelSlot slot, Drawing drawing) {
    const int frames = 6 + slot.index() / 2;
    return movie(frames, {poppingIn(std::move(drawing), frames)});
}

Drawing placeholder(LevelSlot slot) {
    return at({0, -20}, square(76, kSand, 18) + text("?", kDisplay.sized(50))) +
           at({0, 48}, text(slot.name(""), kLabel.in(kSoftInk)));
}

/// Lies over the tile's face, so as to shade whichever face shows. `btn_ghost` alone is a clip
/// around its button, and takes taps all the same.
Symbol tileButton(const Level& level) {
    Symbol shade = button({{kTile, kTile}, {}, at({}, square(kTile, kInk, kTileRadius), 1, 0.1)});
    return level.picture == "ghost" ? movie(1, {{shade, {on(1)}}}) : shade;
}

Symbol plainLogo() {
    return movie(8, {poppingIn(plainMark(), 8, kMarkPlace)});
}

Symbol festiveLogo() {
    struct Confetto {
        Point place;
        double side;
        Colour colour;
    };
    constexpr std::array<Confetto, 12> kConfetti{{{{-300, -52}, 14, kBlue},
                                                  {{-318, 30}, 11, kAccent},
                                                  {{-246, 66}, 13, kGreen},
                                                  {{-222, -86}, 11, kViolet},
                                                  {{-110, -78}, 14, kAccent},
                                                  {{-24, -92}, 10, kGreen},
                                                  {{70, -74}, 13, kGold},
                                                  {{158, -90}, 11, kBlue},
                                                  {{244, -70}, 14, kViolet},
                                                  {{316, -38}, 11, kGreen},
                                                  {{306, 42}, 14, kAccent},
                                                  {{232, 68}, 11, kBlue}}};
    Drawing party = at({-268, -4}, image(assets::sparkle, 48)) +
                    at({268, -4}, image(assets::sparkle, 48)) +
                    at({0, 74}, text("All fifteen solved!", kLabel.in(kDeepAccent)));
    for (const auto& [place, side, colour] : kConfetti) party += at(place, square(side, colour, 3));
    return movie(14, {poppingIn(festiveMark(), 14, kMarkPlace), poppingIn(party, 14)});
}

/// An empty sheet that grows out of the level's tile to where its board will stand.
Placement growingSheet(const Level& level) {
    // The offset counts from the sheet's resting place, `kBoardPlace`. For index 0 it is (-266,
    // -370), with a scale of 160 / 540, about 0.3. The motion ends on the same sheet at the same
    // place with which the level's scene begins, so the change of scene does not show.
    const Pose onTile =
        poseAt(tilePlace(level.slot) - kBoardPlace, kTile / Grid{}.size().width, 0.7);
    return {still(Grid{}.sheet()), {follow(level.transition(), onTile)}, poseAt(kBoardPlace)};
}

}  // namespace

Point footerPlace(const SideScreen& side) {
    const auto leadsThere = [&](const Footer& footer) { return footer.side.scene == side.scene; };
    // `side` has to be one of the screens in `kFooters`, since the search result is used as it is.
    return {std::ranges::find_if(kFooters, leadsThere)->x, kFooterY};
}

Drawing blankTiles() {
    Drawing drawing = backdrop();
    for (const Footer& footer : kFooters) {
        drawing += at({footer.x, kFooterY}, footerButton(footer.label).look);
    }
    return drawing;
}

Placement returningMenu(Run frames) {
    return {still(blankMenu()), {arrive(frames, kMenuAway)}};
}

Scene startupScene() {
    // The scene ends with the last side screen's transition, so that one has to come after all the
    // others.
    Scene scene{std::string{kStartupScene}, kSideScreens.back().transition.last};
    auto& placements = scene.placements;
    placements.push_back({still(blankMenu()), {on(kLoadFrame)}});

    // All parts of the live menu share these spans and so move as one, whichever transition plays.
    std::vector spans{on(LevelMenu)};
    for (const Level& level : LevelTable) spans.push_back(leave(level.transition(), kMenuAway));
    for (const SideScreen& side : kSideScreens) spans.push_back(leave(side.transition, kMenuAway));
    const auto place = [&](std::string_view name, Point centre, Symbol symbol) {
        placements.push_back({std::move(symbol), spans, poseAt(centre), std::string{name}});
    };

    place({}, {}, still(backdrop() + placedWordmark()));
    // Both logos lie on the same spot, as do both faces of a tile below; nothing here hides
    // either, and their names tell them apart.
    place("logo1", kLogoPlace, plainLogo());
    place("logo2", kLogoPlace, festiveLogo());
    for (const Level& level : LevelTable) {
        const LevelSlot slot = level.slot;
        const Drawing picture = painting(pictureOf(slot), kTile, kTileRadius, 12);
        place(level.placeholder(), tilePlace(slot), tileFace(slot, placeholder(slot)));
        place(level.picture, tilePlace(slot), tileFace(slot, picture));
        place(level.menuButton(), tilePlace(slot), tileButton(level));
    }
    for (const Footer& footer : kFooters) {
        place(footer.side.button, {footer.x, kFooterY}, button(footerButton(footer.label)));
    }

    // Placed after the menu, so that the sheets cover it while it leaves. Each runs on the frames
    // of its own level's transition.
    for (const Level& level : LevelTable) placements.push_back(growingSheet(level));
    for (const Footer& footer : kFooters) {
        // Starts from the pose in which the side scene's exit ends, and arrives as the picture
        // that scene shows on its first frame.
        placements.push_back({still(footer.firstScreen().likeness()),
                              {follow(footer.side.transition, kScreenAway)}});
    }
    return scene;
}

}  // namespace tenfold::art

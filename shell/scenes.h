#pragma once

#include <array>
#include <string_view>

#include "runtime/timeline.h"
#include "shell/numbered.h"
#include "shell/progress.h"

// The frames of the main timeline, on which its scripts and its artwork agree. A screen is a frame
// on which the playhead stops; a run plays from one screen to the next. The last frame of a run
// that leaves its scene jumps on at once, and so is never seen.

namespace tenfold {

inline constexpr std::string_view OpeningScene = "OpeningScene";
inline constexpr Run kOpening{1, 90};

inline constexpr std::string_view kStartupScene = "Startup";
inline constexpr int kLoadFrame = 1;
inline constexpr int LevelMenu = 2;

/// The runs that lead off the menu: one to each level, then one to each side screen.
constexpr Run menuTransition(int index) {
    constexpr int kLength = 9;
    const int first = LevelMenu + 1 + kLength * index;
    return {first, first + kLength - 1};
}

/// A scene beside the levels. Its first frame is a screen.
struct SideScreen {
    std::string_view scene;
    /// The control that leads there from the menu, and its namesake that leads back.
    std::string_view button;
    std::string_view menuHandler;
    Run transition;
    /// Back to the menu with nothing changed; the end of the scene.
    Run exit;
};

inline constexpr SideScreen kReset{
    "Reset", "btn_reset", "click_reset", menuTransition(LevelSlot::kCount), {11, 19}};
inline constexpr SideScreen kHowto{
    "Howto", "btn_howto", "click_howto", menuTransition(LevelSlot::kCount + 1), {7, 15}};
inline constexpr SideScreen kAbout{
    "About", "btn_about", "click_about", menuTransition(LevelSlot::kCount + 2), {2, 10}};
inline constexpr std::array kSideScreens{kReset, kHowto, kAbout};

inline constexpr Run kConfirmedReset{2, 10};

/// A how-to page. Its number is its frame.
using Page = Ordinal<struct PageTag, 6>;

// Every level's scene.
inline constexpr int LevelScreen = 10;
inline constexpr Run kLevelExit{11, 27};

}  // namespace tenfold

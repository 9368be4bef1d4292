#pragma once

#include "art/kit.h"
#include "shell/scenes.h"

namespace tenfold::art {

inline constexpr Point kLogoPlace{kMiddle, 128};

/// Where the button to a side screen stands, and so does its namesake that leads back.
Point footerPlace(const SideScreen& side);

// Only the menu's own script knows which levels are solved. Every way to the menu therefore ends on
// a menu of blank tiles, into which the pictures, numbers and logo then pop.

/// The blank menu, but for the game's name.
Drawing blankTiles();
/// The blank menu, coming in over `frames`.
Placement returningMenu(Run frames);

/// The menu and the transitions that lead off it.
Scene startupScene();

}  // namespace tenfold::art

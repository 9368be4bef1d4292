#pragma once

#include "runtime/timeline.h"

namespace tenfold::art {

/// A puzzle solves itself, cell by cell, and makes way for the menu.
Scene openingScene();

}  // namespace tenfold::art

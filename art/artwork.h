#pragma once

#include "art/style.h"
#include "runtime/timeline.h"

namespace tenfold::art {

/// Everything that the game shows: the twenty scenes of `Variablen`.
Timeline mainTimeline();

}  // namespace tenfold::art

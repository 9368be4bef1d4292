#pragma once

#include <functional>
#include <string_view>

namespace tenfold {

/// Takes one line for the developer's eyes; the player never sees it.
using Trace = std::function<void(std::string_view line)>;

}  // namespace tenfold

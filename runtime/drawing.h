#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "runtime/geometry.h"

namespace tenfold {

/// 0xRRGGBB.
using Colour = std::uint32_t;

/// A file that is built into the program. Its address is its identity.
struct Asset {
    std::string_view bytes;
};

/// Fills the figure's area, with rounded corners.
struct Box {
    Colour colour = 0;
    double radius = 0;

    bool operator==(const Box&) const = default;
};

/// One line of type, centred on the figure's area, whose height is the size of the type.
struct Text {
    std::string words;
    const Asset* font = nullptr;
    Colour colour = 0;

    bool operator==(const Text&) const = default;
};

/// An SVG picture, fitted into the figure's area.
struct Image {
    const Asset* svg = nullptr;

    bool operator==(const Image&) const = default;
};

struct Figure {
    Rect area;
    std::variant<Box, Text, Image> kind;
    double opacity = 1;

    bool operator==(const Figure&) const = default;
};

/// Figures from back to front: all that a platform needs in order to paint. Equal drawings look
/// the same, which is how a window knows that it can go on sleeping.
using Drawing = std::vector<Figure>;

/// Adds `figures` to the front of `drawing` as `pose` shows them, leaving out the invisible.
void draw(Drawing& drawing, const Drawing& figures, const Pose& pose);

}  // namespace tenfold

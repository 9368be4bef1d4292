#pragma once

#include <string_view>

#include "art/style.h"
#include "runtime/button.h"
#include "runtime/timeline.h"

// The parts from which all artwork is put together. Each is drawn around its own origin.

namespace tenfold::art {

constexpr Pose poseAt(Point point, double scale = 1, double opacity = 1) {
    return {point.x, point.y, scale, scale, opacity};
}

/// One drawing over another.
Drawing operator+(Drawing back, const Drawing& front);
void operator+=(Drawing& back, const Drawing& front);
Drawing at(Point point, const Drawing& drawing, double scale = 1, double opacity = 1);

Drawing box(Size size, Colour colour, double radius = 0);
Drawing square(double side, Colour colour, double radius = 0);
Drawing image(const Asset& svg, double side);
Drawing text(std::string_view words, Type type);
/// A box that stands out from the paper on a darker lip.
Drawing card(Size size, double radius = 32, Colour face = kCard, Colour lip = kLine);

/// The colours of a button.
struct Finish {
    Colour face;
    Colour lip;
    Colour label;
};

inline constexpr Finish kPlain{kCard, kLine, kInk};
inline constexpr Finish kOnCard{kSand, kLine, kInk};
inline constexpr Finish kPrimary{kAccent, kDeepAccent, kCard};

/// A button with round ends, which sinks onto its lip while it is held.
Button::Design pill(Size size, const Drawing& label, Finish finish);
Button::Design pill(Size size, std::string_view label, Finish finish);
Button::Design footerButton(std::string_view label, Finish finish = kPlain);

Symbol still(Drawing drawing);
Symbol button(Button::Design design);
/// A clip that plays once, and then stays on its last frame.
Symbol movie(int frames, std::vector<Placement> placements);

inline constexpr Pose kUnseen{.opacity = 0};

constexpr Span stay(Run frames, Pose motion = {}) {
    return {frames, motion, motion};
}

constexpr Span on(int frame) {
    return stay({frame, frame});
}

/// Comes to rest.
constexpr Span arrive(Run frames, Pose from) {
    return {frames, from, {}, easeOut};
}

/// Gives way at once, so as to answer the tap that sent it off.
constexpr Span leave(Run frames, Pose to) {
    return {frames, {}, to, easeOut};
}

/// Takes the place of something that leaves on the same frames.
constexpr Span follow(Run frames, Pose from) {
    return {frames, from, {}, easeInOut};
}

}  // namespace tenfold::art

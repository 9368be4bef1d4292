/*
 * Builds drawings from a few basic shapes and wraps them as symbols. A drawing is a list of parts
 * painted in order, so joining two puts the second on top, and placing one moves all its parts
 * together. The symbols keep their own copy of the artwork and make a new object at each call, so
 * one symbol can be placed many times.
 */
#include "art/kit.h"

#include "runtime/clip.h"
#include "runtime/shape.h"

namespace tenfold::art {
namespace {

constexpr double kLip = 5;
constexpr double kLargeCard = 200;

}  // namespace

Drawing operator+(Drawing back, const Drawing& front) {
    back += front;
    return back;
}

void operator+=(Drawing& back, const Drawing& front) {
    // `back` and `front` must not be the same drawing, because a vector cannot insert a range of
    // itself.
    back.insert(back.end(), front.begin(), front.end());
}

Drawing at(Point point, const Drawing& drawing, double scale, double opacity) {
    Drawing moved;
    draw(moved, drawing, poseAt(point, scale, opacity));
    return moved;
}

Drawing box(Size size, Colour colour, double radius) {
    return {{{{}, size}, Box{colour, radius}}};
}

Drawing square(double side, Colour colour, double radius) {
    return box({side, side}, colour, radius);
}

Drawing image(const Asset& svg, double side) {
    return {{{{}, {side, side}}, Image{&svg}}};
}

Drawing text(std::string_view words, Type type) {
    return {{{{}, {0, type.size}}, Text{std::string{words}, type.font, type.colour}}};
}

Drawing card(Size size, double radius, Colour face, Colour lip) {
    // Under a large card, the hidden part of the lip would cost too much to blend in a fade.
    const double height = size.height > kLargeCard ? 2 * radius : size.height;
    // A large card's lip is only as high as its rounded corners need and moves down to the bottom
    // edge. For 720 by 880 with radius 44 it is 88 high, centred at 401, and ends at 445, 5 below
    // the card.
    const Drawing underside = box({size.width, height}, lip, radius);
    return at({0, (size.height - height) / 2 + kLip}, underside) + box(size, face, radius);
}

Button::Design pill(Size size, const Drawing& label, Finish finish) {
    const double radius = size.height / 2;
    // While held, the face takes the lip's colour and place, 5 lower, and the label goes down with
    // it.
    return {size, card(size, radius, finish.face, finish.lip) + label,
            at({0, kLip}, box(size, finish.lip, radius) + label)};
}

Button::Design pill(Size size, std::string_view label, Finish finish) {
    return pill(size, text(label, kLabel.in(finish.label)), finish);
}

Button::Design footerButton(std::string_view label, Finish finish) {
    return pill({176, 88}, label, finish);
}

Symbol still(Drawing drawing) {
    return [drawing = std::move(drawing)] { return std::make_unique<Shape>(drawing); };
}

Symbol button(Button::Design design) {
    return [design = std::move(design)] { return std::make_unique<Button>(design); };
}

Symbol movie(int frames, std::vector<Placement> placements) {
    return [timeline = Timeline{{{"", frames, std::move(placements)}}}] {
        return std::make_unique<Clip>(timeline);
    };
}

}  // namespace tenfold::art

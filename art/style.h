/*
 * Fixes the measures, colours and text styles that drawings share. Text styles derive from one
 * another at compile time, so a change to `kDisplay` or `kBody` carries over to those built on it.
 */
#pragma once

#include "art/assets.h"
#include "runtime/drawing.h"

namespace tenfold::art {

inline constexpr Size kStage{720, 1280};
inline constexpr double kMiddle = kStage.width / 2;
inline constexpr double kHeaderY = 84;
inline constexpr double kFooterY = 1200;

// Red, green and blue, a byte each: 0xC8452D is 200, 69, 45.
inline constexpr Colour kPaper = 0xF7F1E5;
inline constexpr Colour kCard = 0xFFFDF8;
inline constexpr Colour kSand = 0xEFE6D2;
inline constexpr Colour kLine = 0xDDD3BF;
inline constexpr Colour kInk = 0x22304A;
inline constexpr Colour kSoftInk = 0x626C80;
inline constexpr Colour kAccent = 0xC8452D;
inline constexpr Colour kDeepAccent = 0x9C3220;

// For celebrations.
inline constexpr Colour kGold = 0xF2B632;
inline constexpr Colour kGreen = 0x3A9D5D;
inline constexpr Colour kBlue = 0x2586CC;
inline constexpr Colour kViolet = 0x8440C4;

/// A way of setting text.
struct Type {
    // Not owned. The asset needs static storage, or the constants below could not hold its
    // address.
    const Asset* font;
    double size;
    Colour colour = kInk;

    // Returns a changed copy, so calls chain: `kNote` is `kBody` at 25 in soft ink.
    constexpr Type in(Colour other) const { return {font, size, other}; }
    constexpr Type sized(double other) const { return {font, other, colour}; }
};

inline constexpr Type kDisplay{&assets::Manrope_ExtraBold, 88};
inline constexpr Type kHeading = kDisplay.sized(44);
inline constexpr Type kLabel = kDisplay.sized(28);
inline constexpr Type kBody{&assets::Manrope_Medium, 28};
inline constexpr Type kNote = kBody.sized(25).in(kSoftInk);

}  // namespace tenfold::art

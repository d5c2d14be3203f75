/*
 * Defines an RGBA colour value with member-wise equality and a few named constants. A default-made
 * colour is opaque black.
 */
#pragma once

#include <cstdint>

namespace VSTGUI {

// A colour of 8-bit red, green, blue and opacity.
struct CColor {
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;
    uint8_t alpha = 255;

    constexpr CColor() = default;
    constexpr CColor(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha = 255)
        : red(red), green(green), blue(blue), alpha(alpha)
    {
    }

    constexpr bool operator==(const CColor& other) const
    {
        return red == other.red && green == other.green && blue == other.blue && alpha == other.alpha;
    }
    constexpr bool operator!=(const CColor& other) const { return !(*this == other); }
};

// Transparent is white with zero alpha, so operator== tells it apart from kWhiteCColor.
constexpr CColor kTransparentCColor(255, 255, 255, 0);
constexpr CColor kBlackCColor(0, 0, 0, 255);
constexpr CColor kWhiteCColor(255, 255, 255, 255);
constexpr CColor kGreyCColor(127, 127, 127, 255);
constexpr CColor kRedCColor(255, 0, 0, 255);

} // namespace VSTGUI

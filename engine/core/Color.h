/*
 * Describes a colour as three 8-bit channels, white unless set, with opacity as a separate number
 * and not a fourth channel.
 */
#pragma once

#include <cstdint>

namespace engine {

struct Color {
    std::uint8_t red = 255;
    std::uint8_t green = 255;
    std::uint8_t blue = 255;

    friend constexpr bool operator==(Color, Color) = default;
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};

// 0 is clear and 255 is solid.
using Opacity = std::uint8_t;
inline constexpr Opacity kOpaque = 255;

}  // namespace engine

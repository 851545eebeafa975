#pragma once

#include <cstdint>

// Colours as the game's data gives them: 24-bit values 0x00BBGGRR.
using Colour = std::uint32_t;

namespace colour {
inline constexpr Colour black = 0;
inline constexpr Colour red = 255;      // markers, the blinking seconds display
inline constexpr Colour green = 65280;  // markers of differences missed at a time-out
}  // namespace colour

#pragma once

#include <cstdint>

namespace tarnevo {

// A colour as stored: red in the low byte, then green, then blue, then 0.
using CColour = uint32_t;

constexpr CColour Rgb(uint8_t red, uint8_t green, uint8_t blue) {
    return static_cast<CColour>(red) | (static_cast<CColour>(green) << 8) |
           (static_cast<CColour>(blue) << 16);
}
constexpr uint8_t RedOf(CColour c) { return static_cast<uint8_t>(c & 0xFF); }
constexpr uint8_t GreenOf(CColour c) { return static_cast<uint8_t>((c >> 8) & 0xFF); }
constexpr uint8_t BlueOf(CColour c) { return static_cast<uint8_t>((c >> 16) & 0xFF); }

}  // namespace tarnevo

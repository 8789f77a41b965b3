#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace tarnevo {

// The 60-byte logical font record as it lies in plan files (little-endian, no padding).
// The face name is GBK, zero-terminated within its 32 bytes.
struct CFontRecord {
    static constexpr uint8_t kChineseCharset = 134;
    static constexpr int kFaceNameBytes = 32;
    static constexpr int kRecordBytes = 60;

    int32_t height = 0;
    int32_t width = 0;
    int32_t escapement = 0;
    int32_t orientation = 0;
    int32_t weight = 400;
    uint8_t italic = 0;
    uint8_t underline = 0;
    uint8_t strikeOut = 0;
    uint8_t charSet = kChineseCharset;
    uint8_t outPrecision = 0;
    uint8_t clipPrecision = 0;
    uint8_t quality = 0;
    uint8_t pitchAndFamily = 0;
    std::array<char, kFaceNameBytes> faceName{};

    // A Chinese font of the given height (negative: character height in logical units).
    static CFontRecord Chinese(const std::string& faceUtf8, int32_t height, int32_t weight = 400);

    // Face name as UTF-8, and set from UTF-8 (cut at a character boundary to fit 31 bytes).
    std::string FaceName() const;
    void SetFaceName(const std::string& faceUtf8);

    // The exact 60 bytes of the stored form.
    std::array<uint8_t, kRecordBytes> ToBytes() const;
    static CFontRecord FromBytes(const std::array<uint8_t, kRecordBytes>& bytes);

    bool operator==(const CFontRecord& o) const { return ToBytes() == o.ToBytes(); }
};

}  // namespace tarnevo

/*
 * Converts a font description to and from a fixed-size byte record, with the face name held as GBK
 * bytes and exchanged with callers as UTF-8. ToBytes and FromBytes rely on the same offsets, so a
 * change to one must be mirrored in the other.
 */
#include "base/FontRecord.h"

#include <cstring>

#include "base/GbkText.h"

namespace tarnevo {

namespace {

// Stores the low byte first on any machine: 258 becomes 2, 1, 0, 0. GetInt reads the same order
// back.
void PutInt(uint8_t* p, int32_t v) {
    const uint32_t u = static_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(u >> (8 * i));
}

int32_t GetInt(const uint8_t* p) {
    uint32_t u = 0;
    for (int i = 0; i < 4; ++i) u |= static_cast<uint32_t>(p[i]) << (8 * i);
    return static_cast<int32_t>(u);
}

// Cuts a UTF-8 text so that its GBK form fits `limit` bytes, never inside a character.
std::string FitGbk(const std::string& utf8, size_t limit) {
    std::string gbk = Utf8ToGbk(utf8).text;
    if (gbk.size() <= limit) return gbk;
    size_t i = 0;
    while (i < gbk.size()) {
        // A byte from 0x81 up starts a two-byte character, and both bytes are counted together.
        // With a limit of 31 and sixteen such characters the cut falls at 30.
        const size_t step = static_cast<unsigned char>(gbk[i]) >= 0x81 ? 2 : 1;
        if (i + step > limit) break;
        i += step;
    }
    return gbk.substr(0, i);
}

}  // namespace

CFontRecord CFontRecord::Chinese(const std::string& faceUtf8, int32_t height, int32_t weight) {
    CFontRecord f;
    f.height = height;
    f.weight = weight;
    f.charSet = kChineseCharset;
    f.SetFaceName(faceUtf8);
    return f;
}

std::string CFontRecord::FaceName() const {
    // Bounded by the field, since FromBytes copies the name as it stands and it may have no
    // closing zero.
    const size_t n = strnlen(faceName.data(), faceName.size());
    return GbkToUtf8(std::string_view(faceName.data(), n)).text;
}

void CFontRecord::SetFaceName(const std::string& faceUtf8) {
    // Cleared first, so that no bytes of a longer old name remain. With the name held to one byte
    // less than the field, at least one zero follows it.
    faceName.fill(0);
    const std::string gbk = FitGbk(faceUtf8, kFaceNameBytes - 1);
    std::memcpy(faceName.data(), gbk.data(), gbk.size());
}

std::array<uint8_t, CFontRecord::kRecordBytes> CFontRecord::ToBytes() const {
    std::array<uint8_t, kRecordBytes> b{};
    PutInt(&b[0], height);
    PutInt(&b[4], width);
    PutInt(&b[8], escapement);
    PutInt(&b[12], orientation);
    PutInt(&b[16], weight);
    b[20] = italic;
    b[21] = underline;
    b[22] = strikeOut;
    b[23] = charSet;
    b[24] = outPrecision;
    b[25] = clipPrecision;
    b[26] = quality;
    b[27] = pitchAndFamily;
    std::memcpy(&b[28], faceName.data(), kFaceNameBytes);
    return b;
}

CFontRecord CFontRecord::FromBytes(const std::array<uint8_t, kRecordBytes>& b) {
    CFontRecord f;
    f.height = GetInt(&b[0]);
    f.width = GetInt(&b[4]);
    f.escapement = GetInt(&b[8]);
    f.orientation = GetInt(&b[12]);
    f.weight = GetInt(&b[16]);
    f.italic = b[20];
    f.underline = b[21];
    f.strikeOut = b[22];
    f.charSet = b[23];
    f.outPrecision = b[24];
    f.clipPrecision = b[25];
    f.quality = b[26];
    f.pitchAndFamily = b[27];
    std::memcpy(f.faceName.data(), &b[28], kFaceNameBytes);
    return f;
}

}  // namespace tarnevo

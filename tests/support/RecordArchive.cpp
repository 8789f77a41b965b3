/*
 * Builds, patches and prints the byte strings that the stored-form tests compare. The builder
 * appends to one string and returns itself, so a chain of calls reads in stored order. Integers
 * are split by shifts, which gives little-endian bytes on any host.
 */
#include "RecordArchive.h"

#include <cstring>

#include "model/archive/PlanClasses.h"

namespace tarnevo::test {

const CClassRegistry& RecordRegistry() {
    // Built on first use and then shared by every load.
    static const CClassRegistry registry = MakePlanClassRegistry();
    return registry;
}

CBytes& CBytes::I32(int32_t v) {
    // Unsigned, so shifting a negative value is well defined: -2 becomes FE FF FF FF.
    const uint32_t u = static_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i) bytes_ += static_cast<char>((u >> (8 * i)) & 0xFF);
    return *this;
}

CBytes& CBytes::U16(uint16_t v) {
    bytes_ += static_cast<char>(v & 0xFF);
    bytes_ += static_cast<char>(v >> 8);
    return *this;
}

CBytes& CBytes::U8(uint8_t v) {
    bytes_ += static_cast<char>(v);
    return *this;
}

CBytes& CBytes::F32(float v) {
    uint32_t bits = 0;
    // Copies the bit pattern where a cast would convert the number: 1.0f is 0x3F800000, stored as
    // 00 00 80 3F.
    std::memcpy(&bits, &v, 4);
    return I32(static_cast<int32_t>(bits));
}

CBytes& CBytes::Double(double v) {
    uint64_t bits = 0;
    std::memcpy(&bits, &v, 8);
    // The low half goes first, so the eight bytes together are little-endian.
    I32(static_cast<int32_t>(bits & 0xFFFFFFFF));
    return I32(static_cast<int32_t>(bits >> 32));
}

CBytes& CBytes::Text(const std::string& ascii) {
    // Counts bytes, not characters, and has room for short texts only: a size of 256 would be
    // written as 0.
    U8(static_cast<uint8_t>(ascii.size()));
    bytes_ += ascii;
    return *this;
}

CBytes& CBytes::Font(const CFontRecord& font) {
    for (uint8_t b : font.ToBytes()) U8(b);
    return *this;
}

CBytes& CBytes::NewClass(const std::string& name) {
    // The name's length takes two bytes here, unlike the single byte in Text.
    U16(0xFFFF).U16(1).U16(static_cast<uint16_t>(name.size()));
    bytes_ += name;
    return *this;
}

CBytes& CBytes::Raw(const std::string& bytes) {
    bytes_ += bytes;
    return *this;
}

std::ostream& operator<<(std::ostream& out, const CFontRecord& font) {
    // The cast prints numbers; a uint8_t would come out as a raw character.
    for (uint8_t b : font.ToBytes()) out << static_cast<int>(b) << ',';
    return out;
}

std::ostream& operator<<(std::ostream& out, const CPoint& p) {
    return out << '(' << p.x << ',' << p.y << ')';
}

std::ostream& operator<<(std::ostream& out, const CSize& s) {
    return out << '(' << s.cx << ',' << s.cy << ')';
}

std::ostream& operator<<(std::ostream& out, const CRect& r) {
    return out << '(' << r.left << ',' << r.top << ',' << r.right << ',' << r.bottom << ')';
}

std::ostream& operator<<(std::ostream& out, const CDateTime& d) {
    // The status is printed too, so dates with equal values but different states compare as
    // different.
    return out << d.value << '/' << static_cast<int>(d.status);
}

std::ostream& operator<<(std::ostream& out, const CSpan& s) {
    return out << s.days << '/' << static_cast<int>(s.status);
}

void ExpectVersionsRefused(const std::vector<VersionCase>& cases) {
    for (const VersionCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::string bytes = c.bytes;
        // A failed ASSERT returns from this function, so the remaining cases are not run.
        ASSERT_GE(bytes.size(), c.offset + 4);
        ASSERT_NE(I32At(bytes, c.offset), c.version) << "the case changes nothing";
        // Loading the unchanged bytes first proves that the later refusal comes from the version
        // word alone.
        EXPECT_FALSE(c.refuses(bytes)) << "the unchanged record must load";
        SetI32At(bytes, c.offset, c.version);
        EXPECT_TRUE(c.refuses(bytes));
    }
}

int32_t I32At(const std::string& bytes, size_t offset) {
    uint32_t u = 0;
    for (int i = 0; i < 4; ++i) {
        // Going through unsigned char stops a byte such as 0xFF from being sign-extended over the
        // higher bytes.
        u |= static_cast<uint32_t>(static_cast<unsigned char>(bytes.at(offset + i))) << (8 * i);
    }
    return static_cast<int32_t>(u);
}

void SetI32At(std::string& bytes, size_t offset, int32_t v) {
    const uint32_t u = static_cast<uint32_t>(v);
    // Overwrites four bytes in place, so the length stays the same; at() throws if the offset runs
    // past the end.
    for (int i = 0; i < 4; ++i) bytes.at(offset + i) = static_cast<char>((u >> (8 * i)) & 0xFF);
}

}  // namespace tarnevo::test

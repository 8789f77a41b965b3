#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "base/FontRecord.h"
#include "base/Span.h"
#include "model/archive/Archive.h"
#include "platform/Geometry.h"

namespace tarnevo::test {

// Storing and loading single records for the stored-form tests, and hand-made record bytes.

// Every class a plan file may hold.
const CClassRegistry& RecordRegistry();

// Runs `fn` on a storing archive and gives the bytes.
template <typename Fn>
std::string StoreWith(Fn fn) {
    std::stringstream out;
    CByteWriter writer(out);
    CArchive ar(writer);
    fn(ar);
    writer.Flush();
    return out.str();
}

// Runs `fn` on a loading archive over `bytes`; fails the test unless every byte was read.
template <typename Fn>
void LoadWith(const std::string& bytes, Fn fn) {
    std::istringstream in(bytes);
    CByteReader reader(in, bytes.size());
    CArchive ar(reader, RecordRegistry());
    fn(ar);
    EXPECT_EQ(reader.Remaining(), 0u) << "bytes left unread";
}

// A record written directly (embedded), as its owner writes it.
template <typename R>
std::string Stored(R& record) {
    return StoreWith([&](CArchive& ar) { record.Serialize(ar); });
}

template <typename R>
void LoadInto(const std::string& bytes, R& record) {
    LoadWith(bytes, [&](CArchive& ar) { record.Serialize(ar); });
}

// Store, load into a fresh record, store again: both byte strings must agree. Gives the
// loaded record.
template <typename R>
std::unique_ptr<R> RoundTrip(R& record) {
    const std::string first = Stored(record);
    auto loaded = std::make_unique<R>();
    LoadInto(first, *loaded);
    EXPECT_EQ(Stored(*loaded), first);
    return loaded;
}

// A round trip that must also give back every field, compared through `describe`.
template <typename R, typename Describe>
void ExpectRoundTrip(R& record, Describe describe) {
    const std::unique_ptr<R> loaded = RoundTrip(record);
    EXPECT_EQ(describe(*loaded), describe(record));
}

// The record's own stored form, and a fresh record loaded from one.
template <typename R>
std::string StoreRecord(R& record) {
    return Stored(record);
}

template <typename R>
std::unique_ptr<R> LoadRecord(const std::string& bytes) {
    auto record = std::make_unique<R>();
    LoadInto(bytes, *record);
    return record;
}

// Whether loading `bytes` into a fresh record is refused.
template <typename R>
bool Refuses(const std::string& bytes) {
    R record;
    try {
        LoadInto(bytes, record);
    } catch (const CArchiveError&) {
        return true;
    }
    return false;
}

template <typename R>
void ExpectRefused(const std::string& bytes) {
    EXPECT_TRUE(Refuses<R>(bytes));
}

// A stored record with the version word at `offset` replaced by `version`, which the loader
// must refuse.
struct VersionCase {
    std::string what;
    std::string bytes;
    size_t offset;
    int32_t version;
    bool (*refuses)(const std::string&);
};
void ExpectVersionsRefused(const std::vector<VersionCase>& cases);

// Hand-made stream bytes, little-endian.
class CBytes {
public:
    CBytes& I32(int32_t v);
    CBytes& U16(uint16_t v);
    CBytes& U8(uint8_t v);
    CBytes& F32(float v);
    CBytes& Double(double v);
    // A short ASCII text with its one-byte length.
    CBytes& Text(const std::string& ascii);
    CBytes& Font(const CFontRecord& font);
    // Tag of the first object of a class in a stream.
    CBytes& NewClass(const std::string& name);
    CBytes& Raw(const std::string& bytes);
    // An empty object list.
    CBytes& EmptyList() { return U16(0); }
    const std::string& str() const { return bytes_; }

private:
    std::string bytes_;
};

// Reads an int32 at `offset` of a byte string, and overwrites one.
int32_t I32At(const std::string& bytes, size_t offset);
void SetI32At(std::string& bytes, size_t offset, int32_t v);

// Printable forms of the shared types, for Fields.
std::ostream& operator<<(std::ostream& out, const CFontRecord& font);
std::ostream& operator<<(std::ostream& out, const CPoint& p);
std::ostream& operator<<(std::ostream& out, const CSize& s);
std::ostream& operator<<(std::ostream& out, const CRect& r);
std::ostream& operator<<(std::ostream& out, const CDateTime& d);
std::ostream& operator<<(std::ostream& out, const CSpan& s);

// The fields of a record as one text, for comparing records field by field.
template <typename... T>
std::string Fields(const T&... values) {
    std::ostringstream out;
    ((out << values << '|'), ...);
    return out.str();
}

}  // namespace tarnevo::test

#pragma once

// Storing and loading single records for the stored-form tests of the table and resource
// records, and a builder for hand-made record bytes.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <sstream>
#include <string>

#include "base/FontRecord.h"
#include "model/archive/Archive.h"
#include "resource/ResourceClasses.h"
#include "table/TableClasses.h"

namespace tarnevo::testing {

inline const CClassRegistry& RecordRegistry() {
    static const CClassRegistry registry = [] {
        CClassRegistry r;
        RegisterTableClasses(r);
        RegisterResourceClasses(r);
        return r;
    }();
    return registry;
}

template <typename Fn>
std::string StoreWith(Fn fn) {
    std::stringstream out;
    CByteWriter writer(out);
    CArchive ar(writer);
    fn(ar);
    writer.Flush();
    return out.str();
}

// Loads with `fn` and checks that the whole input was taken.
template <typename Fn>
void LoadWith(const std::string& bytes, Fn fn) {
    std::istringstream in(bytes);
    CByteReader reader(in, bytes.size());
    CArchive ar(reader, RecordRegistry());
    fn(ar);
    EXPECT_EQ(reader.Remaining(), 0u) << "bytes left unread";
}

// The record's own stored form (no class tag).
template <typename T>
std::string StoreRecord(T& record) {
    return StoreWith([&](CArchive& ar) { record.Serialize(ar); });
}

template <typename T>
std::unique_ptr<T> LoadRecord(const std::string& bytes) {
    auto record = std::make_unique<T>();
    LoadWith(bytes, [&](CArchive& ar) { record->Serialize(ar); });
    return record;
}

// Store, load, store again: the two stored forms must be the same bytes. Returns the record
// that was read.
template <typename T>
std::unique_ptr<T> RoundTrip(T& record) {
    const std::string first = StoreRecord(record);
    auto loaded = LoadRecord<T>(first);
    EXPECT_EQ(StoreRecord(*loaded), first);
    return loaded;
}

// Little-endian bytes built by hand.
class CBytes {
public:
    CBytes& I32(int32_t v) {
        for (int i = 0; i < 4; ++i)
            bytes_ += static_cast<char>((static_cast<uint32_t>(v) >> (8 * i)) & 0xFF);
        return *this;
    }
    CBytes& U16(uint16_t v) {
        bytes_ += static_cast<char>(v & 0xFF);
        bytes_ += static_cast<char>(v >> 8);
        return *this;
    }
    CBytes& F32(float v) {
        uint32_t u;
        std::memcpy(&u, &v, 4);
        return I32(static_cast<int32_t>(u));
    }
    CBytes& Double(double v) {
        uint64_t u;
        std::memcpy(&u, &v, 8);
        for (int i = 0; i < 8; ++i) bytes_ += static_cast<char>((u >> (8 * i)) & 0xFF);
        return *this;
    }
    // A short text already in its stored encoding (ASCII or GBK bytes).
    CBytes& Text(const std::string& stored) {
        bytes_ += static_cast<char>(stored.size());
        bytes_ += stored;
        return *this;
    }
    CBytes& Font(const CFontRecord& font) {
        for (uint8_t b : font.ToBytes()) bytes_ += static_cast<char>(b);
        return *this;
    }
    // An empty object list.
    CBytes& EmptyList() { return U16(0); }
    const std::string& Str() const { return bytes_; }

private:
    std::string bytes_;
};

// Runs `load` on `bytes` and expects the archive to refuse them.
template <typename T>
void ExpectRefused(const std::string& bytes) {
    EXPECT_THROW(
        {
            std::istringstream in(bytes);
            CByteReader reader(in, bytes.size());
            CArchive ar(reader, RecordRegistry());
            T record;
            record.Serialize(ar);
        },
        CArchiveError);
}

}  // namespace tarnevo::testing

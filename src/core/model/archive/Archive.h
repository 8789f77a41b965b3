#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/DateTime.h"
#include "base/FontRecord.h"
#include "base/GbkText.h"
#include "base/Span.h"
#include "model/archive/ArchiveError.h"
#include "model/archive/ByteStream.h"
#include "model/archive/ClassRegistry.h"
#include "model/archive/PersistentObject.h"

namespace tarnevo {

// The plan file's archive: little-endian primitives, length-prefixed GBK texts, date-times and
// spans with status, counts, and class-tagged object references with one index counter for
// classes and objects. One object works both ways: every Serialize calls the same members when
// storing and when loading, so the stored order is written down once.
//
// Loading throws CArchiveError on anything it cannot take (early end, unknown class, schema
// other than 1, bad index, impossible count, excessive nesting); storing throws it when a text
// has no GBK form or the stream fails. Catch it where the document is read or written.
class CArchive {
public:
    static constexpr int kMaxDepth = 200;

    // Storing archive.
    explicit CArchive(CByteWriter& writer);
    // Loading archive; `registry` names the classes the file may hold.
    CArchive(CByteReader& reader, const CClassRegistry& registry);
    ~CArchive();
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    bool IsStoring() const { return writer_ != nullptr; }
    bool IsLoading() const { return reader_ != nullptr; }
    // Reading a file holds dates and spans to their ranges; reading back a form this program
    // wrote (an undo step) takes them as they are, so that it gives back the very plan.
    void TakeValuesAsStored() { holdsValues_ = false; }
    uint64_t Position() const;

    // The primitives are inline: a plan form is hundreds of thousands of them.
    void Int32(int32_t& v) {
        if (writer_) writer_->U32(static_cast<uint32_t>(v));
        else v = static_cast<int32_t>(reader_->U32());
    }
    void UInt16(uint16_t& v) {
        if (writer_) writer_->U16(v);
        else v = reader_->U16();
    }
    void Byte(uint8_t& v) {
        if (writer_) writer_->U8(v);
        else v = reader_->U8();
    }
    void Float32(float& v);
    void Double(double& v);
    // A 4-byte word copied from memory: an int32 in every field that uses it.
    void RawWord(int32_t& v) { Int32(v); }
    template <typename E>
    void RawEnum(E& v) {
        int32_t i = static_cast<int32_t>(v);
        Int32(i);
        v = static_cast<E>(i);
    }
    void Text(std::string& utf8);
    // Storing only: a text that is not to be read back into.
    void StoreText(const std::string& utf8);
    void DateTime(CDateTime& v);
    void Span(CSpan& v);
    void Font(CFontRecord& v);
    // Count form: uint16 below 0xFFFF, else 0xFFFF and a 4-byte count. When loading, the count
    // is refused unless `minBytesEach` bytes per element can still follow.
    void Count(uint32_t& n, uint32_t minBytesEach = 1);
    // A count followed by that many uint16 values.
    void WordArray(std::vector<uint16_t>& words);

    // A record version: the reader refuses any version not in `accepted`.
    void Version(int32_t& v, std::initializer_list<int32_t> accepted, const char* record);

    // An owned object reference of type T (null allowed).
    template <typename T>
    void Object(std::unique_ptr<T>& object);
    // Storing only: a reference to an object owned elsewhere.
    void StoreObject(const CObject* object) { WriteObject(object, true); }
    // Object list (count, then each element as an object reference).
    template <typename T>
    void ObjectList(std::vector<std::unique_ptr<T>>& list);
    // Object map (count, then key text and object reference per entry).
    template <typename Map>
    void ObjectMap(Map& map);

    // A list of records held by value, stored as an object list (a null element is skipped).
    template <typename T>
    void ValueList(std::vector<T>& list);

    // Texts read that were not valid GBK (their bad bytes became U+FFFD).
    size_t ReplacedTextCount() const { return replacedTexts_; }

    [[noreturn]] void Fail(const std::string& message) const;
    // Keeps an object read but not wanted alive until the archive ends, since a later
    // back-reference may still name it.
    void Discard(std::unique_ptr<CObject> object);
    // An object read by this archive is being destroyed: a later back-reference to it is bad.
    void Forget(uint32_t index);

private:
    // An object held by one owner is met once: only objects that others may refer to
    // (`shared`) are remembered for back-references, which spares a table of every object.
    void WriteObject(const CObject* object, bool shared = false);
    // The index of the object's class; 0 when the class was not stored yet.
    uint32_t StoredClass(const char* name);
    uint32_t FindStoredClass(const char* name);
    // Reads a reference. A back-reference to an object already read gives a copy of it, so
    // that every object keeps exactly one owner.
    std::unique_ptr<CObject> ReadObject();
    std::unique_ptr<CObject> CopyOf(const CObject& object);
    uint32_t ReadIndexAfterEscape();

    CByteWriter* writer_ = nullptr;
    CByteReader* reader_ = nullptr;
    const CClassRegistry* registry_ = nullptr;

    // Storing: indexes given to classes (by name) and to shared objects.
    uint32_t nextIndex_ = 1;
    // The classes stored so far, by the address of the name a class gives, asked once per
    // object; a name met at another address (another translation unit's copy) is added too.
    std::vector<std::pair<const char*, uint32_t>> storedClasses_;
    std::pair<const char*, uint32_t> lastClass_{nullptr, 0};
    std::unordered_map<const CObject*, uint32_t> storedObjects_;

    // Loading: what each index stands for.
    struct Entry {
        const CClassRegistry::Factory* factory = nullptr;  // for a class entry
        CObject* object = nullptr;  // for an object entry
        bool complete = false;
    };
    std::vector<Entry> loaded_{Entry{}};  // index 0 is the null reference
    int depth_ = 0;
    CGbkCodec codec_;  // one pair of converters for all the texts of a file
    size_t replacedTexts_ = 0;
    bool holdsValues_ = true;
    std::vector<std::unique_ptr<CObject>> discarded_;
};

template <typename T>
void CArchive::Object(std::unique_ptr<T>& object) {
    if (IsStoring()) {
        WriteObject(object.get());
        return;
    }
    std::unique_ptr<CObject> read = ReadObject();
    if (!read) {
        object.reset();
        return;
    }
    T* typed = dynamic_cast<T*>(read.get());
    if (!typed) Fail(std::string("记录类型“") + read->ClassName() + "”不是此处应有的类型。");
    read.release();
    object.reset(typed);
}

template <typename T>
void CArchive::ObjectList(std::vector<std::unique_ptr<T>>& list) {
    uint32_t n = static_cast<uint32_t>(list.size());
    Count(n, 2);
    if (IsStoring()) {
        for (auto& item : list) WriteObject(item.get());
        return;
    }
    list.clear();
    list.reserve(n);
    for (uint32_t i = 0; i < n; ++i) {
        std::unique_ptr<T> item;
        Object(item);
        list.push_back(std::move(item));
    }
}

template <typename T>
void CArchive::ValueList(std::vector<T>& list) {
    uint32_t n = static_cast<uint32_t>(list.size());
    Count(n, 2);
    if (IsStoring()) {
        for (T& item : list) WriteObject(&item);
        return;
    }
    list.clear();
    for (uint32_t i = 0; i < n; ++i) {
        std::unique_ptr<T> item;
        Object(item);
        if (!item) continue;
        list.push_back(*item);
        Discard(std::move(item));  // a later back-reference may still name it
    }
}

template <typename Map>
void CArchive::ObjectMap(Map& map) {
    using T = typename Map::mapped_type::element_type;
    uint32_t n = static_cast<uint32_t>(map.size());
    Count(n, 3);
    if (IsStoring()) {
        for (auto& [key, value] : map) {
            StoreText(key);
            WriteObject(value.get());
        }
        return;
    }
    map.clear();
    for (uint32_t i = 0; i < n; ++i) {
        std::string key;
        Text(key);
        std::unique_ptr<T> value;
        Object(value);
        // Keys were stored in the map's order: each goes in at the end without a search.
        const size_t before = map.size();
        auto it = map.try_emplace(map.end(), std::move(key), nullptr);
        if (map.size() == before) Fail("文件中的代码“" + it->first + "”重复出现。");
        it->second = std::move(value);
    }
}

}  // namespace tarnevo

/*
 * Moves values, texts and objects to or from a byte stream, mostly through the same calls for both
 * directions: a storing call writes its argument, a loading call overwrites it. Each new class and
 * each object written in full takes the next index of one common sequence. Writer and reader must
 * count alike, because later records name classes and earlier objects by these indexes. Input that
 * cannot be accepted ends in Fail, which throws with the byte position.
 */
#include "model/archive/Archive.h"

#include <algorithm>

#include <cstring>
#include <sstream>

#include "base/DateFormat.h"
#include "base/GbkText.h"

namespace tarnevo {

namespace {

constexpr uint16_t kNullTag = 0x0000;
constexpr uint16_t kNewClassTag = 0xFFFF;
constexpr uint16_t kClassTagFlag = 0x8000;
// Indexes below 0x7FFF fit in the tag itself; from there on this marker precedes a 32-bit index.
// The limit also keeps class tags distinct from a new class, since 0x8000 | 0x7FFF would give
// 0xFFFF.
constexpr uint16_t kBigTag = 0x7FFF;
constexpr uint32_t kBigClassFlag = 0x80000000u;
constexpr uint32_t kMaxClassNameLength = 64;

}  // namespace

CArchive::CArchive(CByteWriter& writer) : writer_(&writer) {}

CArchive::CArchive(CByteReader& reader, const CClassRegistry& registry)
    : reader_(&reader), registry_(&registry) {}

CArchive::~CArchive() {
    // Objects outlive the archive that read them: stop them reporting back.
    for (Entry& entry : loaded_) {
        if (entry.object) entry.object->loadingArchive_ = nullptr;
    }
}

// Empties the entry but keeps its slot, so later indexes stay valid and ReadObject refuses a
// reference to it instead of following a dangling pointer.
void CArchive::Forget(uint32_t index) {
    if (index < loaded_.size()) loaded_[index].object = nullptr;
}

uint64_t CArchive::Position() const {
    return IsStoring() ? writer_->Position() : reader_->Position();
}

void CArchive::Fail(const std::string& message) const {
    const uint64_t at = Position();
    throw CArchiveError(message + "（第" + IntToText(static_cast<long long>(at)) + "字节）", at);
}

// Keeps an unwanted object alive, so that a later reference to its index can still be answered
// with a copy.
void CArchive::Discard(std::unique_ptr<CObject> object) {
    if (object) discarded_.push_back(std::move(object));
}

void CArchive::Float32(float& v) {
    uint32_t bits = 0;
    if (IsStoring()) {
        std::memcpy(&bits, &v, 4);
        writer_->U32(bits);
    } else {
        bits = reader_->U32();
        std::memcpy(&v, &bits, 4);
    }
}

// The bit pattern travels as two 32-bit halves, low half first.
void CArchive::Double(double& v) {
    uint64_t bits = 0;
    if (IsStoring()) {
        std::memcpy(&bits, &v, 8);
        writer_->U32(static_cast<uint32_t>(bits));
        writer_->U32(static_cast<uint32_t>(bits >> 32));
    } else {
        const uint64_t low = reader_->U32();
        const uint64_t high = reader_->U32();
        bits = low | (high << 32);
        std::memcpy(&v, &bits, 8);
    }
}

void CArchive::StoreText(const std::string& utf8) {
    // Codes and most names are plain ASCII, which GBK writes as it is.
    const bool ascii = std::all_of(utf8.begin(), utf8.end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    CTextConversion gbk;
    if (!ascii) {
        gbk = codec_.Utf8ToGbk(utf8);
        if (!gbk.Exact()) Fail("文字“" + utf8 + "”含有不能保存的字符，请修改后再保存。");
    }
    const std::string& bytes = ascii ? utf8 : gbk.text;
    const size_t n = bytes.size();
    // The length counts bytes, not characters: 200 goes out as one byte, 300 as 0xFF and 16 bits,
    // 70000 as 0xFF, 0xFFFF and 32 bits. A length of 0xFFFE also needs the 32-bit form, because
    // Text takes that value as the mark of wide text.
    if (n < 0xFF) {
        writer_->U8(static_cast<uint8_t>(n));
    } else if (n < 0xFFFE) {
        writer_->U8(0xFF);
        writer_->U16(static_cast<uint16_t>(n));
    } else {
        if (n > 0xFFFFFFFEu) Fail("文字太长，不能保存。");
        writer_->U8(0xFF);
        writer_->U16(0xFFFF);
        writer_->U32(static_cast<uint32_t>(n));
    }
    writer_->Write(bytes.data(), n);
}

void CArchive::Text(std::string& utf8) {
    if (IsStoring()) {
        StoreText(utf8);
        return;
    }
    bool wide = false;
    uint64_t length = reader_->U8();
    if (length == 0xFF) {
        length = reader_->U16();
        if (length == 0xFFFE) {
            // Wide text: the real prefix follows and counts 2-byte characters.
            wide = true;
            length = reader_->U8();
            if (length == 0xFF) {
                length = reader_->U16();
                if (length == 0xFFFF) length = reader_->U32();
            }
        } else if (length == 0xFFFF) {
            length = reader_->U32();
        }
    }
    const uint64_t bytes = wide ? length * 2 : length;
    // Checked before the buffer is allocated, so a corrupt length cannot claim more memory than
    // the file has bytes left.
    if (bytes > reader_->Remaining()) {
        Fail("文字的长度" + IntToText(static_cast<long long>(length)) + "超出了文件的长度。");
    }
    std::string raw(static_cast<size_t>(bytes), '\0');
    if (bytes > 0) reader_->Read(raw.data(), raw.size());
    const CTextConversion text = wide ? Utf16LeToUtf8(raw) : codec_.GbkToUtf8(raw);
    if (!text.Exact()) ++replacedTexts_;
    utf8 = text.text;
}

namespace {

// A status beyond the three known ones reads as an invalid value.
EDateStatus HeldStatus(int32_t status) {
    return status >= 0 && status <= static_cast<int32_t>(EDateStatus::Null)
               ? static_cast<EDateStatus>(status)
               : EDateStatus::Invalid;
}

}  // namespace

// Stored as status, then value. With `holdsValues_` set, an out-of-range status or value is
// replaced on loading; otherwise both stay as read.
void CArchive::DateTime(CDateTime& v) {
    int32_t status = static_cast<int32_t>(v.status);
    Int32(status);
    Double(v.value);
    if (IsStoring()) return;
    v.status = holdsValues_ ? HeldStatus(status) : static_cast<EDateStatus>(status);
    if (!holdsValues_) return;
    // Not a number or beyond the years 100–9999: no date, as a blank date field stores it.
    if (!(v.value >= CDateTime::kMinValue && v.value <= CDateTime::kMaxValue))
        v = CDateTime::NoDate();
}

void CArchive::Span(CSpan& v) {
    int32_t status = static_cast<int32_t>(v.status);
    Int32(status);
    Double(v.days);
    if (IsStoring()) return;
    v.status = holdsValues_ ? HeldStatus(status) : static_cast<EDateStatus>(status);
    if (!holdsValues_) return;
    // No span is longer than the whole range of dates.
    constexpr double kLongest = CDateTime::kMaxValue - CDateTime::kMinValue;
    // The negated range test also catches NaN, which fails both comparisons.
    if (!(v.days >= -kLongest && v.days <= kLongest)) v = CSpan();
}

void CArchive::Font(CFontRecord& v) {
    std::array<uint8_t, CFontRecord::kRecordBytes> bytes{};
    if (IsStoring()) {
        bytes = v.ToBytes();
        writer_->Write(bytes.data(), bytes.size());
    } else {
        reader_->Read(bytes.data(), bytes.size());
        v = CFontRecord::FromBytes(bytes);
    }
}

// Counts from 0xFFFF up are written as that marker and 32 bits. On loading, `minBytesEach` is the
// least an item can occupy, so an impossible count is refused before the caller allocates for it:
// 1000 items of 2 bytes need 2000 bytes left.
void CArchive::Count(uint32_t& n, uint32_t minBytesEach) {
    if (IsStoring()) {
        if (n < 0xFFFF) {
            writer_->U16(static_cast<uint16_t>(n));
        } else {
            writer_->U16(0xFFFF);
            writer_->U32(n);
        }
        return;
    }
    uint32_t count = reader_->U16();
    if (count == 0xFFFF) count = reader_->U32();
    if (static_cast<uint64_t>(count) * minBytesEach > reader_->Remaining()) {
        Fail("文件中的数量" + IntToText(count) + "超出了文件的长度。");
    }
    n = count;
}

void CArchive::WordArray(std::vector<uint16_t>& words) {
    uint32_t n = static_cast<uint32_t>(words.size());
    Count(n, 2);
    if (IsLoading()) words.assign(n, 0);
    for (uint16_t& w : words) UInt16(w);
}

// Storing writes the caller's version unchecked; only loading compares it with `accepted`.
void CArchive::Version(int32_t& v, std::initializer_list<int32_t> accepted, const char* record) {
    Int32(v);
    if (IsStoring()) return;
    for (int32_t a : accepted) {
        if (a == v) return;
    }
    Fail(std::string("记录“") + record + "”的版本" + IntToText(v) + "不受支持。");
}

// Compares the name's address, not its text, which is enough for a run of objects of one class.
// Returns 0 for a class not yet written, and that result is not cached.
uint32_t CArchive::StoredClass(const char* name) {
    // Objects come in lists of one class.
    if (name == lastClass_.first) return lastClass_.second;
    const uint32_t index = FindStoredClass(name);
    if (index != 0) lastClass_ = {name, index};
    return index;
}

uint32_t CArchive::FindStoredClass(const char* name) {
    for (const auto& [known, index] : storedClasses_)
        if (known == name) return index;
    // The same name can sit at another address. Once matched by text, that address is added as an
    // alias, so the next search finds it by pointer.
    for (const auto& [known, index] : storedClasses_) {
        if (std::strcmp(known, name) != 0) continue;
        storedClasses_.emplace_back(name, index);
        return index;
    }
    return 0;
}

// With `shared` false the object is neither looked up nor remembered, so writing it twice stores
// it in full twice.
void CArchive::WriteObject(const CObject* object, bool shared) {
    if (!object) {
        writer_->U16(kNullTag);
        return;
    }
    if (auto seen = shared ? storedObjects_.find(object) : storedObjects_.end();
        seen != storedObjects_.end()) {
        if (seen->second < kBigTag) {
            writer_->U16(static_cast<uint16_t>(seen->second));
        } else {
            writer_->U16(kBigTag);
            writer_->U32(seen->second);
        }
        return;
    }
    const char* name = object->ClassName();
    if (const uint32_t cls = StoredClass(name); cls == 0) {
        const size_t length = std::strlen(name);
        writer_->U16(kNewClassTag);
        writer_->U16(1);  // schema
        writer_->U16(static_cast<uint16_t>(length));
        writer_->Write(name, length);
        storedClasses_.emplace_back(name, nextIndex_);
        ++nextIndex_;
    } else if (cls < kBigTag) {
        writer_->U16(static_cast<uint16_t>(kClassTagFlag | cls));
    } else {
        writer_->U16(kBigTag);
        writer_->U32(kBigClassFlag | cls);
    }
    // The index is taken before Serialize, so nested objects get later ones, and unshared objects
    // count too. If a new class gets 5, its first object gets 6; when nothing is nested in that
    // one, the next object of the class is written with tag 0x8005 and gets 7.
    if (shared) storedObjects_.emplace(object, nextIndex_);
    ++nextIndex_;
    // Serialize is logically const when storing.
    const_cast<CObject*>(object)->Serialize(*this);
}

// Returns null for a null tag. A reference to an earlier object yields a separate copy, so each
// caller owns its result alone.
std::unique_ptr<CObject> CArchive::ReadObject() {
    const uint16_t tag = reader_->U16();
    if (tag == kNullTag) return nullptr;

    const CClassRegistry::Factory* factory = nullptr;
    if (tag == kNewClassTag) {
        const uint16_t schema = reader_->U16();
        const uint16_t nameLength = reader_->U16();
        if (nameLength == 0 || nameLength > kMaxClassNameLength) {
            Fail("文件中的记录类型名称长度" + IntToText(nameLength) + "无效。");
        }
        std::string className(nameLength, '\0');
        reader_->Read(className.data(), nameLength);
        factory = registry_->Find(className);
        if (!factory) Fail("文件中含有未知的记录类型“" + className + "”。");
        if (schema != 1) {
            Fail("记录类型“" + className + "”的格式编号" + IntToText(schema) + "不受支持。");
        }
        loaded_.push_back(Entry{factory, nullptr, true});
    } else {
        uint32_t index = tag;
        bool isClass = false;
        if (tag == kBigTag) {
            index = reader_->U32();
            isClass = (index & kBigClassFlag) != 0;
            index &= ~kBigClassFlag;
        } else if (tag & kClassTagFlag) {
            isClass = true;
            index = tag & ~kClassTagFlag;
        }
        if (index == 0 || index >= loaded_.size()) {
            Fail("文件中的对象引用" + IntToText(index) + "无效。");
        }
        const Entry& entry = loaded_[index];
        if (isClass) {
            if (!entry.factory) Fail("文件中的类型引用" + IntToText(index) + "无效。");
            factory = entry.factory;
        } else {
            // An object entry whose object is gone (read, then dropped) cannot be named again.
            if (!entry.object) Fail("文件中的对象引用" + IntToText(index) + "无效。");
            if (!entry.complete) Fail("文件中的对象引用" + IntToText(index) + "形成了循环。");
            return CopyOf(*entry.object);
        }
    }

    // Bounds the recursion through Serialize, so deep nesting ends in an error rather than an
    // exhausted stack.
    if (++depth_ > kMaxDepth) Fail("文件的嵌套层次过深。");
    std::unique_ptr<CObject> object = (*factory)();
    // Kept as an index because nested reads can grow `loaded_` and move its entries. The entry
    // stays incomplete until Serialize returns, which is how a reference to an enclosing object is
    // recognised as a cycle.
    const size_t slot = loaded_.size();
    loaded_.push_back(Entry{nullptr, object.get(), false});
    object->loadingArchive_ = this;
    object->loadIndex_ = static_cast<uint32_t>(slot);
    object->Serialize(*this);
    loaded_[slot].complete = true;
    --depth_;
    return object;
}

// Stores the object to memory and loads it back, so its nested objects are copied through their
// own Serialize.
std::unique_ptr<CObject> CArchive::CopyOf(const CObject& object) {
    std::stringstream bytes;
    {
        CByteWriter writer(bytes);
        CArchive out(writer);
        out.WriteObject(&object);
        writer.Flush();
    }
    const uint64_t length = static_cast<uint64_t>(bytes.str().size());
    CByteReader reader(bytes, length);
    CArchive in(reader, *registry_);
    // The copy's nesting counts on top of the current depth, so copying cannot exceed the limit.
    in.depth_ = depth_;
    return in.ReadObject();
}

}  // namespace tarnevo

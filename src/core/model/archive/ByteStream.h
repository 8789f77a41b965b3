#pragma once

#include <cstdint>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

namespace tarnevo {

// Reads little-endian bytes from a stream of known length in 4 KB blocks. Every read checks
// what remains first, so a length or count from the file can be checked before allocating.
class CByteReader {
public:
    static constexpr size_t kBlockSize = 4096;

    // `length`: the number of bytes the stream holds from its current position.
    CByteReader(std::istream& in, uint64_t length);

    uint64_t Position() const { return position_; }
    uint64_t Remaining() const { return length_ - position_; }

    // Throws CArchiveError when fewer than `n` bytes remain.
    void Read(void* out, size_t n);
    void Skip(uint64_t n);
    uint8_t U8();
    uint16_t U16();
    uint32_t U32();

private:
    void Fill();
    void Require(uint64_t n) const;

    std::istream& in_;
    uint64_t length_;
    uint64_t position_ = 0;
    std::vector<char> block_;
    size_t blockPos_ = 0;
    size_t blockLen_ = 0;
};

// Writes little-endian bytes to a stream in 4 KB blocks.
class CByteWriter {
public:
    explicit CByteWriter(std::ostream& out);
    ~CByteWriter();

    void Write(const void* data, size_t n);
    void U8(uint8_t v) { Write(&v, 1); }
    void U16(uint16_t v);
    void U32(uint32_t v);
    // Writes the buffered bytes; throws CArchiveError when the stream failed.
    void Flush();
    uint64_t Position() const { return written_ + static_cast<uint64_t>(used_); }

private:
    std::ostream& out_;
    std::vector<char> block_;
    size_t used_ = 0;
    uint64_t written_ = 0;
};

}  // namespace tarnevo

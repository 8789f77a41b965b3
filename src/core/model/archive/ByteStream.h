#pragma once

#include <cstdint>
#include <cstring>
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

    // Throws CArchiveError when fewer than `n` bytes remain. Bytes in the block at hand are
    // inside the stream's length and are taken in place.
    void Read(void* out, size_t n) {
        if (blockLen_ - blockPos_ >= n) {
            std::memcpy(out, block_.data() + blockPos_, n);
            blockPos_ += n;
            position_ += n;
        } else {
            ReadAcross(out, n);
        }
    }
    void Skip(uint64_t n);
    uint8_t U8() {
        uint8_t v = 0;
        Read(&v, 1);
        return v;
    }
    uint16_t U16() {
        uint8_t b[2];
        Read(b, 2);
        return static_cast<uint16_t>(b[0] | (b[1] << 8));
    }
    uint32_t U32() {
        uint8_t b[4];
        Read(b, 4);
        return static_cast<uint32_t>(b[0]) | (static_cast<uint32_t>(b[1]) << 8) |
               (static_cast<uint32_t>(b[2]) << 16) | (static_cast<uint32_t>(b[3]) << 24);
    }

private:
    void ReadAcross(void* out, size_t n);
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

    // The short writes fill the block in place; only a full block goes to the stream.
    void Write(const void* data, size_t n) {
        if (block_.size() - used_ >= n) {
            std::memcpy(block_.data() + used_, data, n);
            used_ += n;
        } else {
            WriteAcross(data, n);
        }
    }
    void U8(uint8_t v) {
        if (used_ == block_.size()) Spill();
        block_[used_++] = static_cast<char>(v);
    }
    void U16(uint16_t v) {
        const uint8_t b[2] = {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8)};
        Write(b, 2);
    }
    void U32(uint32_t v) {
        const uint8_t b[4] = {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8),
                              static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 24)};
        Write(b, 4);
    }
    // Writes the buffered bytes; throws CArchiveError when the stream failed.
    void Flush();
    uint64_t Position() const { return written_ + static_cast<uint64_t>(used_); }

private:
    void WriteAcross(const void* data, size_t n);
    // Hands the full block to the stream; throws CArchiveError when the stream failed.
    void Spill();
    void CheckStream() const;

    std::ostream& out_;
    std::vector<char> block_;
    size_t used_ = 0;
    uint64_t written_ = 0;
};

}  // namespace tarnevo

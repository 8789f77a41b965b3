/*
 * Carries bytes between the streams and a 4096-byte block; the header's inline members serve a
 * request from the block whenever it fits. Other requests come here: ReadAcross refills the block
 * through Fill, and WriteAcross empties it through Spill. Stored bytes reach the stream in full
 * only after Flush.
 */
#include "model/archive/ByteStream.h"

#include <algorithm>
#include <cstring>

#include "base/DateFormat.h"
#include "model/archive/ArchiveError.h"

namespace tarnevo {

CByteReader::CByteReader(std::istream& in, uint64_t length)
    : in_(in), length_(length), block_(kBlockSize) {}

// Runs before a byte is copied, so a read past the end throws with the position unchanged.
void CByteReader::Require(uint64_t n) const {
    if (n > Remaining()) {
        throw CArchiveError("文件不完整：在第" + IntToText(static_cast<long long>(position_)) +
                                "字节处意外结束。",
                            position_);
    }
}

void CByteReader::Fill() {
    const uint64_t want = std::min<uint64_t>(kBlockSize, Remaining());
    in_.read(block_.data(), static_cast<std::streamsize>(want));
    blockLen_ = static_cast<size_t>(in_.gcount());
    blockPos_ = 0;
    // A short read is accepted, since the caller loops for the rest; with no bytes at all that
    // loop would never end.
    if (blockLen_ == 0) {
        throw CArchiveError("文件不完整：在第" + IntToText(static_cast<long long>(position_)) +
                                "字节处无法继续读取。",
                            position_);
    }
}

void CByteReader::ReadAcross(void* out, size_t n) {
    Require(n);
    char* dst = static_cast<char*>(out);
    while (n > 0) {
        if (blockPos_ == blockLen_) Fill();
        // With 3 bytes left in the block and 4 wanted, the first pass takes 3, Fill runs, and the
        // second takes 1.
        const size_t take = std::min(n, blockLen_ - blockPos_);
        std::memcpy(dst, block_.data() + blockPos_, take);
        blockPos_ += take;
        position_ += take;
        dst += take;
        n -= take;
    }
}

void CByteReader::Skip(uint64_t n) {
    Require(n);
    char scratch[256];
    while (n > 0) {
        const size_t take = static_cast<size_t>(std::min<uint64_t>(n, sizeof scratch));
        Read(scratch, take);
        n -= take;
    }
}

CByteWriter::CByteWriter(std::ostream& out) : out_(out), block_(CByteReader::kBlockSize) {}

// Writes nothing: bytes still in the block are lost unless Flush ran before.
CByteWriter::~CByteWriter() = default;

void CByteWriter::WriteAcross(const void* data, size_t n) {
    const char* src = static_cast<const char*>(data);
    while (n > 0) {
        if (used_ == block_.size()) Spill();
        const size_t take = std::min(n, block_.size() - used_);
        std::memcpy(block_.data() + used_, src, take);
        used_ += take;
        src += take;
        n -= take;
    }
}

void CByteWriter::Spill() {
    out_.write(block_.data(), static_cast<std::streamsize>(used_));
    written_ += used_;
    used_ = 0;
    CheckStream();
}

void CByteWriter::CheckStream() const {
    if (!out_) throw CArchiveError("写入文件失败（磁盘已满或没有写入权限）。", written_);
}

void CByteWriter::Flush() {
    if (used_ > 0) Spill();
    out_.flush();
    CheckStream();
}

}  // namespace tarnevo

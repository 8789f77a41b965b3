/*
 * Converts text between UTF-8, GBK and UTF-16LE and counts the pieces it had to replace. For GBK,
 * a pure ASCII text is copied without opening a converter; other text goes through a CIconv, whose
 * loop hands each sequence iconv rejects to a callback that appends a substitute and says how many
 * bytes to skip. The free functions open a converter per call, while CGbkCodec keeps one per
 * direction and runs the same helpers over it. UTF-16LE is decoded by hand.
 */
#include "base/GbkText.h"

#include <iconv.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace tarnevo {

namespace {

constexpr const char* kReplacementUtf8 = "\xEF\xBF\xBD";  // U+FFFD

// One iconv conversion descriptor, for one call or for one codec; the core keeps no global
// state. The shift state is reset after every text, so a descriptor can be used again.
class CIconv {
public:
    // A failed open leaves -1 in the descriptor and does not throw, so ask Ok() before calling
    // Convert.
    CIconv(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~CIconv() {
        if (Ok()) iconv_close(cd_);
    }
    // A copy would close the same descriptor twice.
    CIconv(const CIconv&) = delete;
    CIconv& operator=(const CIconv&) = delete;
    bool Ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

    // Converts all of `in`; on a sequence iconv cannot take, `onBad` is asked how many input
    // bytes to skip and what to append instead.
    template <typename OnBad>
    size_t Convert(std::string_view in, std::string& out, OnBad onBad) {
        size_t replaced = 0;
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        // At least 20 bytes whenever the loop runs, so one character always fits and each E2BIG
        // round makes progress.
        std::vector<char> buffer(in.size() * 4 + 16);
        char* src = const_cast<char*>(in.data());
        size_t srcLeft = in.size();
        while (srcLeft > 0) {
            char* dst = buffer.data();
            size_t dstLeft = buffer.size();
            const size_t r = iconv(cd_, &src, &srcLeft, &dst, &dstLeft);
            // iconv moves dst past what it managed to write even when it fails, so the good text
            // before a bad sequence is kept.
            out.append(buffer.data(), static_cast<size_t>(dst - buffer.data()));
            if (r != static_cast<size_t>(-1)) break;
            if (errno == E2BIG) continue;
            // EILSEQ or EINVAL (a sequence cut short at the end): replace and go on.
            const size_t skip = onBad(std::string_view(src, srcLeft), out);
            // The skip must be from 1 to srcLeft: 0 would loop forever, and more would wrap
            // srcLeft around.
            src += skip;
            srcLeft -= skip;
            ++replaced;
            iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        }
        return replaced;
    }

private:
    iconv_t cd_;
};

// Length of the UTF-8 sequence starting at s (1 for a stray byte).
size_t Utf8SequenceLength(std::string_view s) {
    const unsigned char c = static_cast<unsigned char>(s[0]);
    // The lead byte gives the length: 0xE4 >> 4 is 0xE, so 3 bytes. If only two of them are left,
    // or a later byte is not 10xxxxxx, the answer is 1 and the next byte is tried on its own.
    size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
    if (n > s.size()) return 1;
    for (size_t i = 1; i < n; ++i) {
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return 1;
    }
    return n;
}

// ASCII is the same in both encodings; most codes and many texts are plain ASCII or empty.
bool IsAscii(std::string_view text) {
    for (char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    }
    return true;
}

CTextConversion ConvertGbkToUtf8(std::string_view gbk, CIconv& conv) {
    CTextConversion result;
    if (!conv.Ok()) {
        // Without a converter the bytes pass through unchanged, and all of them count as replaced
        // so that Exact() is false.
        result.text.assign(gbk);
        result.replaced = gbk.size();
        return result;
    }
    result.replaced = conv.Convert(gbk, result.text, [](std::string_view, std::string& out) {
        out += kReplacementUtf8;
        // Only one byte is skipped, so a valid character right behind a bad byte is still
        // converted.
        return size_t{1};
    });
    return result;
}

CTextConversion ConvertUtf8ToGbk(std::string_view utf8, CIconv& conv) {
    CTextConversion result;
    if (!conv.Ok()) {
        result.text.assign(utf8);
        result.replaced = utf8.size();
        return result;
    }
    size_t lostBefore = 0;
    result.replaced = conv.Convert(utf8, result.text, [&](std::string_view rest, std::string& out) {
        out += '?';
        if (rest.substr(0, 3) == kReplacementUtf8) ++lostBefore;
        // Skips the whole character, so a four-byte emoji gives one '?' and not four.
        return Utf8SequenceLength(rest);
    });
    result.replaced -= lostBefore;
    return result;
}

CTextConversion Unchanged(std::string_view text) {
    CTextConversion result;
    result.text.assign(text);
    return result;
}

}  // namespace

CTextConversion GbkToUtf8(std::string_view gbk) {
    if (IsAscii(gbk)) return Unchanged(gbk);
    CIconv conv("UTF-8", "GBK");
    return ConvertGbkToUtf8(gbk, conv);
}

CTextConversion Utf8ToGbk(std::string_view utf8) {
    if (IsAscii(utf8)) return Unchanged(utf8);
    CIconv conv("GBK", "UTF-8");
    return ConvertUtf8ToGbk(utf8, conv);
}

// Both pointers stay null until a non-ASCII text first needs that direction.
struct CGbkCodec::Converters {
    std::unique_ptr<CIconv> toUtf8;
    std::unique_ptr<CIconv> toGbk;
};

CGbkCodec::CGbkCodec() : converters_(std::make_unique<Converters>()) {}

// Defined here because unique_ptr can only delete Converters where the type is complete.
CGbkCodec::~CGbkCodec() = default;

CTextConversion CGbkCodec::GbkToUtf8(std::string_view gbk) {
    if (IsAscii(gbk)) return Unchanged(gbk);
    // The converter carries state between calls and is created without a lock, so one codec must
    // not be used by two threads at once.
    if (!converters_->toUtf8) converters_->toUtf8 = std::make_unique<CIconv>("UTF-8", "GBK");
    return ConvertGbkToUtf8(gbk, *converters_->toUtf8);
}

CTextConversion CGbkCodec::Utf8ToGbk(std::string_view utf8) {
    if (IsAscii(utf8)) return Unchanged(utf8);
    if (!converters_->toGbk) converters_->toGbk = std::make_unique<CIconv>("GBK", "UTF-8");
    return ConvertUtf8ToGbk(utf8, *converters_->toGbk);
}

CTextConversion Utf16LeToUtf8(std::string_view bytes) {
    CTextConversion result;
    auto append = [&](uint32_t cp) {
        std::string& o = result.text;
        if (cp < 0x80) {
            o += static_cast<char>(cp);
        } else if (cp < 0x800) {
            o += static_cast<char>(0xC0 | (cp >> 6));
            o += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            // U+4E2D takes this branch and becomes E4 B8 AD.
            o += static_cast<char>(0xE0 | (cp >> 12));
            o += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            o += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            o += static_cast<char>(0xF0 | (cp >> 18));
            o += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            o += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            o += static_cast<char>(0x80 | (cp & 0x3F));
        }
    };
    const size_t units = bytes.size() / 2;
    auto unitAt = [&](size_t i) {
        // Low byte first whatever the host's byte order; the unsigned casts keep bytes from 0x80
        // up from being sign-extended.
        return static_cast<uint32_t>(static_cast<unsigned char>(bytes[2 * i])) |
               (static_cast<uint32_t>(static_cast<unsigned char>(bytes[2 * i + 1])) << 8);
    };
    for (size_t i = 0; i < units; ++i) {
        const uint32_t u = unitAt(i);
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < units && unitAt(i + 1) >= 0xDC00 &&
            unitAt(i + 1) <= 0xDFFF) {
            // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = U+1F600; the extra ++i steps over the low
            // half.
            append(0x10000 + ((u - 0xD800) << 10) + (unitAt(i + 1) - 0xDC00));
            ++i;
        } else if (u >= 0xD800 && u <= 0xDFFF) {
            // Only this unit is replaced; the one after it is looked at afresh.
            result.text += kReplacementUtf8;
            ++result.replaced;
        } else {
            append(u);
        }
    }
    // An odd last byte is half a unit and counts as one replacement.
    if (bytes.size() % 2 != 0) {
        result.text += kReplacementUtf8;
        ++result.replaced;
    }
    return result;
}

}  // namespace tarnevo

#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace tarnevo {

// Conversion between the UTF-8 held in memory and the GBK of plan files.
//
// Nothing is ever dropped silently: a byte sequence that is not GBK becomes U+FFFD (one per
// bad byte) and a character with no GBK form becomes '?', and the result says how many
// replacements were made so the caller can warn or refuse. U+FFFD itself, which only marks text
// already lost when it was read, goes back as '?' and is not counted again, so a plan read with
// damaged texts can still be saved.
struct CTextConversion {
    std::string text;
    size_t replaced = 0;
    bool Exact() const { return replaced == 0; }
};

CTextConversion GbkToUtf8(std::string_view gbk);
CTextConversion Utf8ToGbk(std::string_view utf8);

// The same conversions for many texts in a row (a whole plan file): the converters are opened
// once, on the first text that needs them, instead of once per text.
class CGbkCodec {
public:
    CGbkCodec();
    ~CGbkCodec();
    CGbkCodec(const CGbkCodec&) = delete;
    CGbkCodec& operator=(const CGbkCodec&) = delete;

    CTextConversion GbkToUtf8(std::string_view gbk);
    CTextConversion Utf8ToGbk(std::string_view utf8);

private:
    struct Converters;
    std::unique_ptr<Converters> converters_;
};

// UTF-16LE bytes (the wide text form some writers produce) to UTF-8; unpaired surrogates
// become U+FFFD and count as replaced.
CTextConversion Utf16LeToUtf8(std::string_view utf16le);

}  // namespace tarnevo

#include <gtest/gtest.h>

#include "base/Colour.h"
#include "base/FontRecord.h"
#include "base/GbkText.h"

namespace tarnevo {
namespace {

TEST(GbkText, ChineseRoundTrip) {
    const std::string name = "默认工程日历";
    CTextConversion gbk = Utf8ToGbk(name);
    EXPECT_TRUE(gbk.Exact());
    EXPECT_EQ(gbk.text.size(), 12u);
    CTextConversion back = GbkToUtf8(gbk.text);
    EXPECT_TRUE(back.Exact());
    EXPECT_EQ(back.text, name);
    EXPECT_EQ(Utf8ToGbk("A-1 基础").text, std::string("A-1 \xbb\xf9\xb4\xa1"));
}

TEST(GbkText, BadInputIsReplacedAndCounted) {
    // A lead byte with no trail, a byte GBK never uses, and a text cut in a character.
    struct Case {
        std::string gbk;
        std::string utf8;
        size_t replaced;
    };
    const Case cases[] = {
        {std::string("a\xff" "b"), "a\xEF\xBF\xBD" "b", 1},
        {std::string("\xbb\xf9\xb4"), "基\xEF\xBF\xBD", 1},
        {std::string("\x81\x20x"), "\xEF\xBF\xBD x", 1},
    };
    for (const auto& c : cases) {
        CTextConversion r = GbkToUtf8(c.gbk);
        EXPECT_EQ(r.text, c.utf8);
        EXPECT_EQ(r.replaced, c.replaced);
    }
    // A character with no GBK form, and a broken UTF-8 byte.
    CTextConversion r = Utf8ToGbk("x\xF0\x9F\x98\x80y\xC3");
    EXPECT_EQ(r.text, "x?y?");
    EXPECT_EQ(r.replaced, 2u);
    // A mark of text lost on reading goes back as '?' without counting as a new loss.
    CTextConversion lost = Utf8ToGbk(GbkToUtf8("a\xff").text);
    EXPECT_EQ(lost.text, "a?");
    EXPECT_TRUE(lost.Exact());
}

TEST(GbkText, WideTextToUtf8) {
    const std::string utf16("\x2e\x59\xf7\x53", 4);  // U+592E U+53F7
    EXPECT_EQ(Utf16LeToUtf8(utf16).text, "央号");
    const std::string lone("\x00\xd8", 2);
    EXPECT_EQ(Utf16LeToUtf8(lone).replaced, 1u);
}

TEST(FontRecord, SixtyBytesInStoredOrder) {
    CFontRecord f = CFontRecord::Chinese("宋体", -12, 700);
    f.italic = 1;
    auto bytes = f.ToBytes();
    ASSERT_EQ(bytes.size(), 60u);
    EXPECT_EQ(bytes[0], 0xF4);  // -12
    EXPECT_EQ(bytes[3], 0xFF);
    EXPECT_EQ(bytes[16], 700 & 0xFF);
    EXPECT_EQ(bytes[20], 1);
    EXPECT_EQ(bytes[23], 134);
    EXPECT_EQ(bytes[28], 0xCB);  // GBK of 宋
    EXPECT_EQ(bytes[32], 0);
    EXPECT_EQ(CFontRecord::FromBytes(bytes), f);
    EXPECT_EQ(CFontRecord::FromBytes(bytes).FaceName(), "宋体");
}

TEST(FontRecord, LongFaceNameIsCutAtACharacter) {
    CFontRecord f;
    f.SetFaceName(std::string(20, 'a') + "汉字汉字汉字汉字");
    const std::string face = f.FaceName();
    EXPECT_EQ(face, std::string(20, 'a') + "汉字汉字汉");  // 20 + 10 GBK bytes
    EXPECT_EQ(f.faceName[31], 0);
}

TEST(Colour, RedInTheLowByte) {
    constexpr CColour c = Rgb(0x12, 0x34, 0x56);
    static_assert(c == 0x00563412u);
    EXPECT_EQ(RedOf(c), 0x12);
    EXPECT_EQ(GreenOf(c), 0x34);
    EXPECT_EQ(BlueOf(c), 0x56);
}

}  // namespace
}  // namespace tarnevo

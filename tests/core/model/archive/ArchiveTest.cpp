/*
 * Checks the archive's byte layout and how it treats bad input. Store runs a callback over an
 * archive built on a writer and returns the bytes; Load runs one over an archive built on a reader
 * and a class registry. The same CArchive calls write in the first case and fill their arguments
 * in the second, so a test either hands Store's output to Load and compares, or feeds Load bytes
 * put together by hand. Two small record classes supply the objects for the tag, list and nesting
 * tests.
 */
#include <gtest/gtest.h>

#include <limits>
#include <sstream>

#include "model/archive/Archive.h"

namespace tarnevo {
namespace {

// A small record with a nested list, standing in for the plan's records.
class CTestItem : public CObject {
public:
    int32_t version = 1;
    int32_t number = 0;
    std::string text;
    std::vector<std::unique_ptr<CTestItem>> children;

    const char* ClassName() const override { return "CTestItem"; }
    void Serialize(CArchive& ar) override {
        // The version goes first and 1 is the only value accepted. The table of bad input holds a
        // stored 7, with nothing after it, so the refusal has to come before the number is read.
        ar.Version(version, {1}, "CTestItem");
        ar.Int32(number);
        ar.Text(text);
        // The children are of this same class, so storing and loading recurse through Serialize;
        // the nesting test drives that recursion past its limit.
        ar.ObjectList(children);
    }
};

class COtherItem : public CObject {
public:
    int32_t value = 0;
    const char* ClassName() const override { return "COtherItem"; }
    // There is no version here: the body is just four bytes, which keeps the hand-built inputs
    // short.
    void Serialize(CArchive& ar) override { ar.Int32(value); }
};

// Load knows only the classes registered here. A stored class name outside them, such as CEvil in
// the table below, is refused.
CClassRegistry Registry() {
    CClassRegistry r;
    r.Register<CTestItem>();
    r.Register<COtherItem>();
    return r;
}

template <typename Fn>
std::string Store(Fn fn) {
    std::stringstream out;
    CByteWriter writer(out);
    CArchive ar(writer);
    fn(ar);
    // Flushed before the string is taken, so that nothing the writer may still hold is missing
    // from the result.
    writer.Flush();
    return out.str();
}

template <typename Fn>
void Load(const std::string& bytes, Fn fn) {
    std::istringstream in(bytes);
    // The reader is given the total size, against which stored counts and text lengths can be
    // judged.
    CByteReader reader(in, bytes.size());
    CClassRegistry registry = Registry();
    CArchive ar(reader, registry);
    fn(ar);
}

std::string Bytes(std::initializer_list<int> values) {
    std::string s;
    // Taking ints lets callers list values above 127, such as 0xFF, without a narrowing error; the
    // cast keeps the low byte.
    for (int v : values) s += static_cast<char>(v);
    return s;
}

TEST(Archive, TextPrefixes) {
    struct Case {
        size_t length;
        size_t prefix;
    };
    // The lengths sit on both sides of each change of prefix. Up to 254 one byte is enough; from
    // 255 it is 0xFF and a 16-bit length; from 0xFFFE it is 0xFF, 0xFFFF and a 32-bit length, 1 +
    // 2 + 4 = 7 bytes. A length of 0xFFFE cannot use the three-byte form, because FF FE FF is the
    // mark of wide text.
    for (Case c : {Case{0, 1}, Case{254, 1}, Case{255, 3}, Case{0xFFFD, 3}, Case{0xFFFE, 7},
                   Case{70000, 7}}) {
        std::string text(c.length, 'x');
        const std::string bytes = Store([&](CArchive& ar) { ar.Text(text); });
        ASSERT_EQ(bytes.size(), c.length + c.prefix) << c.length;
        std::string back;
        Load(bytes, [&](CArchive& ar) { ar.Text(back); });
        EXPECT_EQ(back, text);
    }
    // Six characters take two GBK bytes each, so the prefix holds 12, a count of bytes and not of
    // characters, and the whole is 13 bytes.
    std::string chinese = "默认工程日历";
    const std::string bytes = Store([&](CArchive& ar) { ar.Text(chinese); });
    EXPECT_EQ(bytes.size(), 13u);
    EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 12);
}

TEST(Archive, WideTextIsReadAsText) {
    // After the mark FF FE FF comes a length of 2, counted in 16-bit units, then the units with
    // the low byte first: 2E 59 is U+592E and 41 00 is the letter A.
    const std::string bytes = Bytes({0xFF, 0xFE, 0xFF, 2, 0x2E, 0x59, 0x41, 0x00});
    std::string text;
    Load(bytes, [&](CArchive& ar) { ar.Text(text); });
    EXPECT_EQ(text, "央A");
}

TEST(Archive, TextWithoutGbkFormIsRefusedWhenStoring) {
    // The emoji has no GBK code. Storing must throw, since putting a substitute in its place would
    // lose text without notice.
    std::string text = "基础😀";
    EXPECT_THROW(Store([&](CArchive& ar) { ar.Text(text); }), CArchiveError);
}

TEST(Archive, PrimitivesRoundTrip) {
    int32_t i = -7;
    float f = 1.5f;
    CDateTime d = CDateTime::FromCivil(2026, 3, 2, 8);
    CSpan s(0.25, EDateStatus::Null);
    uint32_t big = 70000;
    std::vector<uint16_t> words{1, 2, 65535};
    CFontRecord font = CFontRecord::Chinese("宋体", -12);
    const std::string bytes = Store([&](CArchive& ar) {
        ar.Int32(i);
        ar.Float32(f);
        ar.DateTime(d);
        ar.Span(s);
        ar.Count(big);
        ar.WordArray(words);
        ar.Font(font);
    });
    // In order: the int, the float, a 4-byte status and 8-byte double for the date and again for
    // the span, 6 for the count of 70000 (0xFFFF, then 32 bits), 2 for the array's own count,
    // three words, and the font's 60.
    EXPECT_EQ(bytes.size(), 4u + 4 + 12 + 12 + 6 + 2 + 6 + 60);
    // The date-time is its status, then the double.
    EXPECT_EQ(bytes.substr(8, 4), Bytes({0, 0, 0, 0}));
    int32_t i2 = 0;
    float f2 = 0;
    CDateTime d2;
    CSpan s2;
    uint32_t big2 = 0;
    std::vector<uint16_t> words2;
    CFontRecord font2;
    // Counts beyond the file's length are refused, so the zero padding makes the input long enough
    // for 70000 to be believable.
    Load(bytes + std::string(70000, '\0'), [&](CArchive& ar) {
        ar.Int32(i2);
        ar.Float32(f2);
        ar.DateTime(d2);
        ar.Span(s2);
        ar.Count(big2);
        ar.WordArray(words2);
        ar.Font(font2);
    });
    EXPECT_EQ(i2, i);
    EXPECT_EQ(f2, f);
    EXPECT_EQ(d2, d);
    EXPECT_EQ(s2, s);
    EXPECT_EQ(big2, big);
    EXPECT_EQ(words2, words);
    EXPECT_EQ(font2, font);
}

// Dates and spans read as stored when they are dates; nonsense reads as no date or no span.
TEST(Archive, DatesAndSpansOutsideTheirRangeReadAsBlank) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        int32_t status;
        double value;
        CDateTime date;
        CSpan span;
    };
    const CDateTime noDate = CDateTime::NoDate();
    // An unknown status, 7 or -1, reads as Invalid and the value is kept. A date outside kMinValue
    // to kMaxValue, or not finite, becomes no date. A span may lie one day past either end and
    // keep its days, but 1e300 is too much for it as well.
    const Case cases[] = {
        {0, 46083.5, CDateTime(46083.5), CSpan(46083.5)},
        {2, 10.0, CDateTime(10.0, EDateStatus::Null), CSpan(10.0, EDateStatus::Null)},
        {7, 10.0, CDateTime(10.0, EDateStatus::Invalid), CSpan(10.0, EDateStatus::Invalid)},
        {-1, 10.0, CDateTime(10.0, EDateStatus::Invalid), CSpan(10.0, EDateStatus::Invalid)},
        {0, nan, noDate, CSpan()},
        {0, inf, noDate, CSpan()},
        {0, -inf, noDate, CSpan()},
        {0, CDateTime::kMaxValue + 1.0, noDate, CSpan(CDateTime::kMaxValue + 1.0)},
        {0, CDateTime::kMinValue - 1.0, noDate, CSpan(CDateTime::kMinValue - 1.0)},
        {0, 1e300, noDate, CSpan()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.status) + " " + std::to_string(c.value));
        // The pair is written as a plain int and double, so that values outside the range reach
        // the loader unaltered. It is stored twice because the load reads one copy as a date and
        // the next as a span.
        const std::string bytes = Store([&](CArchive& ar) {
            int32_t status = c.status;
            double value = c.value;
            for (int k = 0; k < 2; ++k) {
                ar.Int32(status);
                ar.Double(value);
            }
        });
        CDateTime date;
        CSpan span;
        Load(bytes, [&](CArchive& ar) {
            ar.DateTime(date);
            ar.Span(span);
        });
        EXPECT_EQ(date.status, c.date.status);
        EXPECT_EQ(date.value, c.date.value);
        EXPECT_EQ(span.status, c.span.status);
        EXPECT_EQ(span.days, c.span.days);
    }
}

TEST(Archive, ClassTagsAndRoundTrip) {
    auto root = std::make_unique<CTestItem>();
    root->number = 1;
    for (int k = 0; k < 3; ++k) {
        auto child = std::make_unique<CTestItem>();
        child->number = 10 + k;
        child->text = "工作" + std::to_string(k);
        root->children.push_back(std::move(child));
    }
    const std::string bytes = Store([&](CArchive& ar) { ar.Object(root); });
    // New class: 0xFFFF, schema 1, name length, name; it takes index 1 and the root object 2.
    EXPECT_EQ(bytes.substr(0, 6), Bytes({0xFF, 0xFF, 1, 0, 9, 0}));
    EXPECT_EQ(bytes.substr(6, 9), "CTestItem");
    // Children are the second and later objects of the class: tag 0x8000 | 1.
    const std::string tag = Bytes({0x01, 0x80});
    size_t count = 0;
    // The search moves on by one byte and would count a chance match too; the other stored bytes
    // contain no 01 80, which leaves one match for each child.
    for (size_t at = bytes.find(tag); at != std::string::npos; at = bytes.find(tag, at + 1)) ++count;
    EXPECT_EQ(count, 3u);

    std::unique_ptr<CTestItem> back;
    Load(bytes, [&](CArchive& ar) { ar.Object(back); });
    ASSERT_TRUE(back);
    ASSERT_EQ(back->children.size(), 3u);
    EXPECT_EQ(back->children[2]->number, 12);
    EXPECT_EQ(back->children[1]->text, "工作1");
    // Storing the loaded tree again must give the same bytes, which also covers the fields not
    // compared above.
    EXPECT_EQ(Store([&](CArchive& ar) { ar.Object(back); }), bytes);
}

TEST(Archive, BackReferenceGivesAnIndependentCopy) {
    // A list of two references: a new object (index 2 after its class) and a back-reference.
    std::string bytes = Bytes({2, 0, 0xFF, 0xFF, 1, 0, 10, 0}) + "COtherItem" +
                        Bytes({42, 0, 0, 0}) + Bytes({2, 0});
    // Each entry owns its object through a unique_ptr, so the second one cannot share the first;
    // loading the reference 02 00 has to produce another object with the same value.
    std::vector<std::unique_ptr<COtherItem>> list;
    Load(bytes, [&](CArchive& ar) { ar.ObjectList(list); });
    ASSERT_EQ(list.size(), 2u);
    EXPECT_NE(list[0].get(), list[1].get());
    EXPECT_EQ(list[1]->value, 42);
}

// Selects what the callback tries to read, so that loading gets as far as the bad item and fails
// for the expected reason.
enum class EReadAs { TwoObjects, List, Text, OtherThenItem };

struct BadCase {
    const char* name;
    EReadAs readAs;
    std::string bytes;
    const char* messagePart;
};

TEST(Archive, UnreadableInputIsRefusedWithItsReason) {
    // A full head for a new class: the class takes index 1 and its object index 2. The cases
    // append the 4-byte value and then a second tag: 1 refers to the class, 0x8002 uses the object
    // as a class, and 2 is a proper reference that fails only when a CTestItem is wanted.
    const std::string otherHead = Bytes({0xFF, 0xFF, 1, 0, 10, 0}) + "COtherItem";
    const auto objects = EReadAs::TwoObjects;
    // The oversized lengths use the widest prefixes: the list count is 0xFFFF and then 0xFFFFFFFF,
    // while the text has 0xFF, 0xFFFF and then 65535 with no text behind it.
    const BadCase cases[] = {
        {"ends early", objects, Bytes({0xFF, 0xFF, 1, 0}), "意外结束"},
        {"unknown class", objects, Bytes({0xFF, 0xFF, 1, 0, 5, 0}) + "CEvil",
         "未知的记录类型“CEvil”"},
        {"schema 2", objects, Bytes({0xFF, 0xFF, 2, 0, 10, 0}) + "COtherItem", "格式编号2"},
        {"index out of range", objects, Bytes({5, 0}), "对象引用5无效"},
        {"class tag out of range", objects, Bytes({0x07, 0x80}), "对象引用7无效"},
        {"back-reference to a class", objects, otherHead + Bytes({1, 0, 0, 0, 1, 0}),
         "对象引用1无效"},
        {"class tag naming an object", objects, otherHead + Bytes({1, 0, 0, 0, 0x02, 0x80}),
         "类型引用2无效"},
        {"zero-length class name", objects, Bytes({0xFF, 0xFF, 1, 0, 0, 0}), "名称长度0无效"},
        {"count of four billion", EReadAs::List, Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}),
         "数量4294967295超出了文件的长度"},
        {"text longer than the file", EReadAs::Text, Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0}),
         "超出了文件的长度"},
        {"wrong class", EReadAs::List, Bytes({1, 0}) + otherHead + Bytes({0, 0, 0, 0}),
         "不是此处应有的类型"},
        {"back-reference to an object of another class", EReadAs::OtherThenItem,
         otherHead + Bytes({1, 0, 0, 0, 2, 0}), "不是此处应有的类型"},
        {"unsupported version", EReadAs::List,
         Bytes({1, 0, 0xFF, 0xFF, 1, 0, 9, 0}) + "CTestItem" + Bytes({7, 0, 0, 0}),
         "版本7不受支持"},
    };
    for (const BadCase& c : cases) {
        try {
            Load(c.bytes, [&](CArchive& ar) {
                if (c.readAs == EReadAs::List) {
                    std::vector<std::unique_ptr<CTestItem>> list;
                    ar.ObjectList(list);
                } else if (c.readAs == EReadAs::OtherThenItem) {
                    std::unique_ptr<COtherItem> other;
                    ar.Object(other);
                    std::unique_ptr<CTestItem> item;
                    ar.Object(item);
                } else if (c.readAs == EReadAs::Text) {
                    std::string text;
                    ar.Text(text);
                } else {
                    std::unique_ptr<COtherItem> item;
                    ar.Object(item);
                    std::unique_ptr<COtherItem> again;
                    ar.Object(again);
                }
            });
            // Reached only if the load raised nothing. The message is compared as well, because a
            // refusal for another reason would mean that the intended check did not act.
            ADD_FAILURE() << c.name << ": accepted";
        } catch (const CArchiveError& e) {
            EXPECT_NE(std::string(e.what()).find(c.messagePart), std::string::npos)
                << c.name << ": " << e.what();
        }
    }
}

TEST(Archive, NestingIsBounded) {
    // Each level: class tag (new or known), version 1, number, empty text, a list of one child.
    std::string bytes;
    // Five levels beyond the limit leave input still to be read when the depth check acts; with
    // fewer bytes the load could stop at the end of the data and report that instead.
    for (int level = 0; level < CArchive::kMaxDepth + 5; ++level) {
        bytes += level == 0 ? Bytes({0xFF, 0xFF, 1, 0, 9, 0}) + "CTestItem" : Bytes({0x01, 0x80});
        bytes += Bytes({1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0});
    }
    std::unique_ptr<CTestItem> root;
    try {
        Load(bytes, [&](CArchive& ar) { ar.Object(root); });
        FAIL() << "accepted";
    } catch (const CArchiveError& e) {
        EXPECT_NE(std::string(e.what()).find("嵌套层次过深"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace tarnevo

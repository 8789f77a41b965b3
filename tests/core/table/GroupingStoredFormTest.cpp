/*
 * Fixes the byte layout of the stored group, sort and tree records, and checks that loading
 * rebuilds what the bytes leave out. The layout tests compare a stored record with bytes put
 * together by hand, while the tree test stores, loads and stores again and then looks at the
 * pointers. The refusal test spoils good records at chosen positions, so it depends on the same
 * layout and has to change along with it.
 */
#include <gtest/gtest.h>

#include "table/GroupTerm.h"
#include "table/SortTerm.h"
#include "table/SuperNodes.h"

#include "RecordArchive.h"

namespace tarnevo {
namespace {

using test::CBytes;
using test::ExpectRefused;
using test::LoadRecord;
using test::RoundTrip;
using test::StoreRecord;

TEST(GroupingStoredForm, GroupTermDefaultsAndOrder) {
    CGroupTerm term;
    EXPECT_EQ(term.ascending, 1);
    EXPECT_EQ(term.backColour, Rgb(224, 187, 50));
    EXPECT_EQ(term.font.FaceName(), "宋体");
    EXPECT_EQ(term.font.height, -12);
    EXPECT_EQ(term.font.charSet, 134);
    EXPECT_EQ(term.font.weight, 0);
    EXPECT_EQ(term.summaryPosition, 2);

    term.codeName = "AB";
    term.ascending = 0;
    term.backColour = Rgb(1, 2, 3);
    term.textColour = Rgb(4, 5, 6);
    term.font = CFontRecord::Chinese("黑体", -20, 700);
    term.summaryPosition = 1;
    // Rgb(1, 2, 3) is stored as 0x030201: red is the lowest byte, so the record holds 01 02 03 00.
    // The 1 in front is the version word, and a record with 2 there is refused in RefusesBadInput.
    const std::string expected =
        CBytes().I32(1).Text("AB").I32(0).I32(0x030201).I32(0x060504).Font(term.font).I32(1).str();
    EXPECT_EQ(StoreRecord(term), expected);
    auto back = RoundTrip(term);
    EXPECT_EQ(back->codeName, "AB");
    EXPECT_EQ(back->textColour, Rgb(4, 5, 6));
    EXPECT_EQ(back->font.FaceName(), "黑体");
    EXPECT_EQ(back->summaryPosition, 1);
}

TEST(GroupingStoredForm, SortTermOrderAndDefaults) {
    auto defaults = DefaultSortTerms();
    ASSERT_EQ(defaults.size(), 1u);
    EXPECT_EQ(defaults[0]->field, 0);
    EXPECT_EQ(defaults[0]->codeNumber, -1);
    EXPECT_EQ(defaults[0]->ascending, 1);

    CSortTerm term;
    term.field = 26;
    term.codeNumber = 3;
    term.ascending = 0;
    // After the version word come ascending, code number and field, the reverse of the order they
    // are set in above. The values 0, 3 and 26 differ, so a swap would show.
    EXPECT_EQ(StoreRecord(term), CBytes().I32(1).I32(0).I32(3).I32(26).str());
    auto back = RoundTrip(term);
    EXPECT_EQ(back->field, 26);
    EXPECT_EQ(back->codeNumber, 3);
    EXPECT_EQ(back->ascending, 0);
}

// A root heading with a summary row, a sub-heading holding a work row, and a sub-project row.
std::unique_ptr<CSuperNodes> SampleTree() {
    // No parent or container is set anywhere in this function, so the links the round-trip test
    // finds were made by loading.
    auto root = std::make_unique<CSuperNodes>();
    root->kind = CSuperNode::kHeading;
    root->summary = std::make_unique<CSuperNode>();
    root->summary->kind = CSuperNode::kSummaryRow;
    root->summary->summaryGap = 4;
    root->depthBelow = 2;

    auto heading = std::make_unique<CSuperNode>();
    heading->kind = CSuperNode::kHeading;
    heading->codeName = "班组";
    heading->codeValue = "木工班组";
    heading->label = "木工";
    heading->valueOrder = 7;
    heading->colour = Rgb(9, 8, 7);
    heading->expanded = 1;
    heading->summaryPosition = 1;
    heading->depthBelow = 1;
    heading->height = 33;
    heading->reservedText = "r";
    // The reserved numbers differ from each other, so a load that mixed two of them up would give
    // other bytes on the second store.
    heading->reservedInt1 = 11;
    heading->reservedInt2 = 12;
    heading->reservedInt3 = 13;
    heading->reservedInt4 = 14;
    // fonts[1] keeps its default, so the round trip also covers a font of zero bytes.
    heading->fonts[0] = CFontRecord::Chinese("宋体", -9);
    heading->fonts[2] = CFontRecord::Chinese("黑体", -10);
    heading->summary = std::make_unique<CSuperNode>();
    heading->summary->kind = CSuperNode::kSummaryRow;
    heading->summary->summaryGap = 6;
    auto work = std::make_unique<CSuperNode>();
    work->workCode = "12";
    heading->children.push_back(std::move(work));
    root->children.push_back(std::move(heading));

    auto sub = std::make_unique<CSuperNode>();
    sub->kind = CSuperNode::kSubProjectRow;
    sub->workCode = "20";
    sub->label = "子工程 甲";
    // Puts a node two levels below the root on this branch too, where the test checks that the
    // container still is the root.
    sub->children.push_back(std::make_unique<CSuperNode>());
    root->children.push_back(std::move(sub));
    return root;
}

// RoundTrip already compares the bytes; the checks here add the pointers, which the bytes do not
// hold. The parent is the direct owner, while the container is the root at whatever depth: the
// work row's parent is the heading, and the heading's summary has the root as its container.
TEST(GroupingStoredForm, TreeRoundTripLinksParentsAndContainer) {
    auto tree = SampleTree();
    auto back = RoundTrip(*tree);
    ASSERT_EQ(back->children.size(), 2u);
    ASSERT_TRUE(back->summary);
    EXPECT_EQ(back->summary->parent, back.get());
    const CSuperNode& heading = *back->children[0];
    EXPECT_EQ(heading.parent, back.get());
    EXPECT_EQ(heading.container, back.get());
    EXPECT_EQ(heading.label, "木工");
    EXPECT_EQ(heading.valueOrder, 7);
    EXPECT_EQ(heading.fonts[2].FaceName(), "黑体");
    EXPECT_EQ(heading.reservedInt4, 14);
    ASSERT_TRUE(heading.summary);
    EXPECT_EQ(heading.summary->summaryGap, 6);
    EXPECT_EQ(heading.summary->container, back.get());
    EXPECT_EQ(heading.children[0]->workCode, "12");
    EXPECT_EQ(heading.children[0]->parent, &heading);
    EXPECT_EQ(back->children[1]->children[0]->container, back.get());
    // The row list is not filled by loading.
    EXPECT_TRUE(back->rows.empty());
}

// The numbers after the kind are all different, so two exchanged fields would show. Version 1
// comes first, then kind 2, then the fonts from index 2 down to 0. This node is not a heading, so
// the empty child list follows the work code directly; a heading has its summary record between
// the two.
TEST(GroupingStoredForm, NodeFieldOrder) {
    CSuperNode node;
    node.kind = CSuperNode::kSubProjectRow;
    node.fonts[0] = CFontRecord::Chinese("A", -1);
    node.fonts[1] = CFontRecord::Chinese("B", -2);
    node.fonts[2] = CFontRecord::Chinese("C", -3);
    node.reservedInt4 = 5;
    node.summaryPosition = 0;
    node.depthBelow = 6;
    node.expanded = 1;
    node.codeName = "n";
    node.reservedText = "r";
    node.codeValue = "v";
    node.valueOrder = 7;
    node.height = 8;
    node.reservedInt1 = 9;
    node.reservedInt2 = 10;
    node.summaryGap = 11;
    node.colour = 12;
    node.reservedInt3 = 13;
    node.label = "l";
    node.workCode = "w";
    const std::string expected = CBytes()
                                     .I32(1)
                                     .I32(2)
                                     .Font(node.fonts[2])
                                     .Font(node.fonts[1])
                                     .Font(node.fonts[0])
                                     .I32(5)
                                     .I32(0)
                                     .I32(6)
                                     .I32(1)
                                     .Text("n")
                                     .Text("r")
                                     .Text("v")
                                     .I32(7)
                                     .I32(8)
                                     .I32(9)
                                     .I32(10)
                                     .I32(11)
                                     .I32(12)
                                     .I32(13)
                                     .Text("l")
                                     .Text("w")
                                     .EmptyList()
                                     .str();
    EXPECT_EQ(StoreRecord(node), expected);
}

TEST(GroupingStoredForm, NodeDefaults) {
    CSuperNode node;
    EXPECT_EQ(node.height, 20);
    EXPECT_EQ(node.reservedInt2, 20);
    EXPECT_EQ(node.currentColumn, -1);
    EXPECT_EQ(node.summaryPosition, 2);
    // Node fonts start as zero bytes, unlike the group term's font, which starts as 宋体 at height
    // -12.
    for (const CFontRecord& f : node.fonts) {
        for (uint8_t b : f.ToBytes()) EXPECT_EQ(b, 0);
    }
}

// A heading stored before its summary row was made still gets one in the file, so that the
// file reads back.
TEST(GroupingStoredForm, HeadingWithoutSummaryIsWrittenWithAFreshOne) {
    CSuperNodes root;
    root.kind = CSuperNode::kHeading;
    const std::string bytes = StoreRecord(root);
    auto back = LoadRecord<CSuperNodes>(bytes);
    ASSERT_TRUE(back->summary);
    EXPECT_EQ(back->summary->kind, CSuperNode::kSummaryRow);
    EXPECT_EQ(back->summary->summaryGap, 4);
    // The supplied summary has to be stable: storing the loaded tree must neither add another one
    // nor change its gap of 4.
    EXPECT_EQ(StoreRecord(*back), bytes);
}

// Words are little-endian, so size - 4 is the low byte of the last word, and writing 9 there makes
// it version 9. Loading accepts that and does not keep it, which is why the next store equals a
// fresh one.
TEST(GroupingStoredForm, RootTrailerVersionIsIgnored) {
    CSuperNodes root;
    std::string bytes = StoreRecord(root);
    bytes[bytes.size() - 4] = 9;  // the trailing version word
    auto back = LoadRecord<CSuperNodes>(bytes);
    EXPECT_EQ(StoreRecord(*back), StoreRecord(root));
}

TEST(GroupingStoredForm, RefusesBadInput) {
    CSuperNode plain;
    std::string nodeBytes = StoreRecord(plain);
    // The first word of a node is its version, normally 1. The two lines below spoil the same word
    // in a group term with 2 and in a sort term with 0.
    nodeBytes[0] = 2;
    ExpectRefused<CSuperNode>(nodeBytes);
    ExpectRefused<CGroupTerm>(CBytes().I32(2).str());
    ExpectRefused<CSortTerm>(CBytes().I32(0).str());

    // A summary row that claims to be a heading would nest summaries without end.
    CSuperNode heading;
    heading.kind = CSuperNode::kHeading;
    heading.summary = std::make_unique<CSuperNode>();
    std::string bytes = StoreRecord(heading);
    // The summary is stored last except for the 2-byte child count, so total size - summary size -
    // 2 is where it starts. Adding 4 skips its version word and lands on the low byte of its kind,
    // where 1 means a heading. A field stored after the summary would make this sum point at the
    // wrong byte.
    const size_t summaryKind = StoreRecord(heading).size() - StoreRecord(*heading.summary).size() -
                               2 /* heading's children count */ + 4;
    bytes[summaryKind] = 1;
    ExpectRefused<CSuperNode>(bytes);

    // A null child in the tree.
    CSuperNode parent;
    std::string withNull = StoreRecord(parent);
    // A node without children ends in a zero count, 00 00. The replacement announces one child and
    // gives 0 where that child should begin, so the end becomes 01 00 00 00.
    withNull.replace(withNull.size() - 2, 2, CBytes().U16(1).U16(0).str());
    ExpectRefused<CSuperNode>(withNull);
}

}  // namespace
}  // namespace tarnevo

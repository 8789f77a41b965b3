/*
 * Checks how the Gantt row document is stored and read back, which versions it refuses and what
 * its defaults are. Change fills a document with terms and an altered table and row tree, and
 * Describe flattens a document into one string for comparison. Expected bytes are put together
 * from a written-out head and the stored forms of the owned records, so a change in how one of
 * those records is stored shows up here on both sides.
 */
#include <gtest/gtest.h>

#include "RecordArchive.h"
#include "gantt/GantViewDoc.h"

namespace tarnevo {
namespace {

using test::CBytes;
using test::Fields;

// The parts the table records own are compared by their stored bytes, which their own tests
// pin.
std::string Describe(CGantViewDoc& doc) {
    // The two counts go in front so that a lost or added term shows even before the stored bytes
    // are compared.
    std::string d = Fields(doc.filterName, doc.groupTerms.size(), doc.sortTerms.size());
    for (auto& g : doc.groupTerms) d += test::Stored(*g);
    for (auto& s : doc.sortTerms) d += test::Stored(*s);
    return d + test::Stored(doc.tableSetting) + test::Stored(doc.rowTree);
}

void Change(CGantViewDoc& doc) {
    doc.SetFilterName("FL-1");
    auto group = std::make_unique<CGroupTerm>();
    group->codeName = "班组";
    group->ascending = 0;
    doc.groupTerms.push_back(std::move(group));
    for (int32_t field : {11, 0}) {
        auto sort = std::make_unique<CSortTerm>();
        sort->field = field;
        sort->ascending = field == 0;
        doc.sortTerms.push_back(std::move(sort));
    }
    doc.tableSetting.rowHeight = 34;
    // A newly constructed table must already hold columns, since pop_back on an empty vector is
    // undefined. Columns and order each lose one entry, so their lengths change together.
    doc.tableSetting.columns.pop_back();
    doc.tableSetting.order.pop_back();
    auto row = std::make_unique<CSuperNode>();
    row->workCode = "7";
    row->height = 34;
    doc.rowTree.children.push_back(std::move(row));
}

TEST(GanttRecords, RowDocumentRoundTrip) {
    const auto describe = [](CGantViewDoc& d) { return Describe(d); };
    CGantViewDoc newPlan;
    newPlan.SetDefaults();
    CGantViewDoc changed;
    Change(changed);
    for (CGantViewDoc* doc : {&newPlan, &changed}) {
        const std::unique_ptr<CGantViewDoc> back = test::RoundTrip(*doc);
        EXPECT_EQ(describe(*back), describe(*doc));
        // The row tree points back at its document; after reading it must point at the new owner,
        // not at the one that was stored.
        EXPECT_EQ(back->rowTree.document, back.get());
    }
    // Shows that Describe notices the changes. If it did not, the comparisons above would pass for
    // any content.
    EXPECT_NE(Describe(changed), Describe(newPlan));
}

TEST(GanttRecords, RowDocumentStoredOrder) {
    CGantViewDoc doc;
    Change(doc);
    const std::string bytes = test::Stored(doc);
    const std::string head = CBytes()
                                 .I32(1)
                                 .Text("FL-1")
                                 .U16(1)
                                 .NewClass("CGroupTerm")
                                 .Raw(test::Stored(*doc.groupTerms[0]))
                                 .U16(2)
                                 .NewClass("CSortTerm")
                                 .Raw(test::Stored(*doc.sortTerms[0]))
                                 .str();
    EXPECT_EQ(bytes.substr(0, head.size()), head);
    // The table's layout, then the row tree last. Class tags inside them depend on what the
    // stream held before, so the layout is compared up to its column list.
    const std::string table = test::Stored(doc.tableSetting);
    const std::string tree = test::Stored(doc.rowTree);
    // The head ends with the first sort term. The 2 is the short class tag of the second, whose
    // class is already in the stream and is not named again.
    ASSERT_EQ(bytes.size(), head.size() + 2 + test::Stored(*doc.sortTerms[1]).size() +
                                table.size() + tree.size());
    EXPECT_EQ(bytes.substr(bytes.size() - tree.size()), tree);
    const size_t tableStart = bytes.size() - tree.size() - table.size();
    EXPECT_EQ(bytes.substr(tableStart, 160), table.substr(0, 160));
}

TEST(GanttRecords, RowDocumentUnknownVersionsAreRefused) {
    CGantViewDoc doc;
    Change(doc);
    const std::string bytes = test::Stored(doc);
    // Four bytes of version, five for "FL-1" with its length byte, two for the group count and 16
    // for the class tag, which is six bytes and the ten letters of CGroupTerm: 27 in all.
    const size_t firstGroup = 4 + 5 + 2 + 16;
    const auto refuses = &test::Refuses<CGantViewDoc>;
    test::ExpectVersionsRefused({
        {"row document 2", bytes, 0, 2, refuses},
        {"row document 0", bytes, 0, 0, refuses},
        {"group term inside", bytes, firstGroup, 2, refuses},
    });
}

TEST(GanttRecords, RowDocumentDefaults) {
    CGantViewDoc doc;
    Change(doc);
    // Runs on a filled document, so the defaults must replace the two sort terms and the group,
    // not add to them.
    doc.SetDefaults();
    ASSERT_EQ(doc.sortTerms.size(), 1u);
    EXPECT_EQ(
        Fields(doc.sortTerms[0]->field, doc.sortTerms[0]->ascending, doc.filterName,
               doc.groupTerms.size(), doc.tableSetting.columns.size(), doc.tableSetting.rowHeight),
        Fields(0, 1, "", 0, 5, 20));
}

}  // namespace
}  // namespace tarnevo

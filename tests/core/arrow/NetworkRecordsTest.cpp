/*
 * Checks how network nodes and lines are written to an archive, read back and linked to each
 * other. Builder functions fill records with values unlike the defaults, the Describe overloads
 * flatten a record to text, and the tests compare that text or the stored bytes. One test pins the
 * byte order field by field, and the version test takes its offsets from the same layout, so a
 * change to the stored format touches both. The last test leaves the archive aside and checks that
 * a node and its lines keep their pointers and indexes in step.
 */
#include <gtest/gtest.h>

#include "RecordArchive.h"
#include "arrow/network/Node.h"
#include "arrow/network/RelatLine.h"
#include "arrow/network/WorkLine.h"

namespace tarnevo {
namespace {

using test::CBytes;
using test::Fields;

// Puts the shared line fields first, then adds those of the kind found by dynamic_cast, so one
// call serves a mixed list. The node pointers are left out: of the links, only the indexes are
// compared.
std::string Describe(const CLine& l) {
    std::string d =
        Fields(l.ClassName(), l.row, l.y, l.positioned, l.id, l.fromIndex, l.toIndex, l.reserved);
    if (auto* w = dynamic_cast<const CWorkLine*>(&l)) {
        d += Fields(w->workCode, w->startDate, w->finishDate, w->reservedInt);
        for (uint8_t b : w->reservedBytes) d += Fields(int(b));
    }
    if (auto* r = dynamic_cast<const CRelatLine*>(&l)) {
        d += Fields(r->type, r->lag);
        for (const auto& rec : r->records) d += Fields(rec->predCode, rec->succCode);
    }
    return d;
}

// A field missing from this list could be lost in a round trip unnoticed, so a new stored field
// belongs here as well.
std::string Describe(const CNode& n) {
    return Fields(n.critical, n.placed, n.number, n.index, n.date, n.reservedDate, n.x, n.column,
                  n.row, n.y, n.staggerSlot, n.reserved, n.inner);
}

// The two ends get different indexes, 7 and 9, so that mixing them up shows.
void SetLinePart(CLine& l, int16_t id) {
    l.row = 4;
    l.y = 200;
    l.positioned = 1;
    l.id = id;
    l.fromIndex = 7;
    l.toIndex = 9;
    l.reserved = 0;
}

std::unique_ptr<CWorkLine> ChangedWorkLine() {
    auto w = std::make_unique<CWorkLine>();
    SetLinePart(*w, 300);
    w->workCode = "A-12";
    w->startDate = CDateTime::FromCivil(2026, 3, 2, 8);
    // A day count next to a Null status: both must survive, so the value may not be dropped
    // because the status says there is no date.
    w->finishDate = CDateTime(46090.5, EDateStatus::Null);
    w->reservedInt = -5;
    // Bytes 1, 2, 3 and so on: differing values reveal a shifted or reversed order that equal ones
    // would hide.
    for (size_t i = 0; i < w->reservedBytes.size(); ++i) w->reservedBytes[i] = uint8_t(i + 1);
    return w;
}

std::unique_ptr<CRelatLine> ChangedRelatLine() {
    auto r = std::make_unique<CRelatLine>();
    // A negative id tests the sign of the 2-byte word: it is stored as 0xFFFE and has to come back
    // as -2, not as 65534.
    SetLinePart(*r, -2);
    r->type = 3;
    r->lag = CSpan(2.5);
    r->records.push_back(std::make_unique<CRelatRec>("1", "5"));
    r->records.push_back(std::make_unique<CRelatRec>("2", "底板"));
    return r;
}

CNode ChangedNode() {
    CNode n;
    n.critical = 1;
    n.placed = 1;
    n.number = 42;
    // Below 32768, so it fits a signed 2-byte word and comes back unchanged.
    n.index = 31000;
    n.date = CDateTime::FromCivil(2026, 5, 1, 13);
    n.reservedDate = CDateTime(1.25, EDateStatus::Invalid);
    n.x = 640;
    n.column = 6;
    n.row = 3;
    n.y = 150;
    n.staggerSlot = 2;
    n.reserved = 77;
    n.inner = 0;
    return n;
}

TEST(NetworkRecords, RoundTripKeepsEveryField) {
    // The network's line list holds both kinds behind their class tags.
    std::vector<std::unique_ptr<CLine>> lines;
    lines.push_back(ChangedWorkLine());
    lines.push_back(ChangedRelatLine());
    // Default-built objects follow the changed ones, so each of the two kinds occurs twice in the
    // list, and the plain base class comes last.
    lines.push_back(std::make_unique<CWorkLine>());
    lines.push_back(std::make_unique<CRelatLine>());
    lines.push_back(std::make_unique<CLine>());
    const std::string first = test::StoreWith([&](CArchive& ar) { ar.ObjectList(lines); });
    std::vector<std::unique_ptr<CLine>> back;
    test::LoadWith(first, [&](CArchive& ar) { ar.ObjectList(back); });
    ASSERT_EQ(back.size(), lines.size());
    for (size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(Describe(*back[i]), Describe(*lines[i]));
    EXPECT_EQ(test::StoreWith([&](CArchive& ar) { ar.ObjectList(back); }), first);

    const auto describe = [](const CNode& n) { return Describe(n); };
    CNode changed = ChangedNode();
    CNode fresh;
    test::ExpectRoundTrip(changed, describe);
    test::ExpectRoundTrip(fresh, describe);
    // Guards the checks above: if both nodes gave the same text, comparing texts would prove
    // nothing.
    EXPECT_NE(Describe(changed), Describe(fresh));
}

// Spells out the bytes by hand, so a change made alike to storing and loading, which a round trip
// cannot see, fails here.
TEST(NetworkRecords, StoredOrder) {
    CNode node = ChangedNode();
    const std::string nodeBytes = CBytes()
                                      .I32(1)
                                      .I32(42)
                                      .I32(0)
                                      .Double(node.date.value)
                                      .I32(2)
                                      .I32(1)
                                      .Double(1.25)
                                      .I32(6)
                                      .I32(3)
                                      .U16(31000)  // the index is a 2-byte word
                                      .I32(0)
                                      .I32(640)
                                      .I32(150)
                                      .I32(1)
                                      .I32(77)
                                      .I32(1)
                                      .str();
    EXPECT_EQ(test::Stored(node), nodeBytes);

    // 4 + 4 + 2 + 5 * 4 = 30 bytes, the length that the version test uses as kLinePart.
    const std::string linePart = CBytes()
                                     .I32(1)
                                     .I32(1)    // positioned
                                     .U16(300)  // id
                                     .I32(9)    // head before tail
                                     .I32(7)
                                     .I32(0)
                                     .I32(200)
                                     .I32(4)
                                     .str();
    auto work = ChangedWorkLine();
    const std::string workBytes = test::Stored(*work);
    std::string reservedBytes;
    for (uint8_t b : work->reservedBytes) reservedBytes += char(b);
    const std::string workHead = CBytes()
                                     .Raw(linePart)
                                     .I32(1)
                                     .Raw(reservedBytes)
                                     .I32(-5)
                                     .Text("A-12")
                                     .Double(work->startDate.value)  // day count, then status
                                     .I32(0)
                                     .Double(46090.5)
                                     .I32(2)
                                     .str();
    EXPECT_EQ(workBytes, workHead);

    auto relation = ChangedRelatLine();
    // substr(10) skips the version, the positioned flag and the id, 4 + 4 + 2 bytes. The rest can
    // be reused because SetLinePart gives both lines the same values apart from the id.
    const std::string relationHead = CBytes()
                                         .I32(1)
                                         .I32(1)
                                         .U16(0xFFFE)  // id -2
                                         .Raw(linePart.substr(10))
                                         .I32(1)
                                         .I32(0)  // the lag's status, then its days
                                         .Double(2.5)
                                         .I32(3)
                                         .U16(2)
                                         .NewClass("CRelatRec")
                                         .I32(1)
                                         .Text("5")  // successor before predecessor
                                         .Text("1")
                                         .str();
    // Compares only up to the end of the first record; the second one, with its non-ASCII code, is
    // left to the round trip.
    EXPECT_EQ(test::Stored(*relation).substr(0, relationHead.size()), relationHead);
}

TEST(NetworkRecords, StoringKeepsPositionsPastTheStoredWord) {
    // Every undo step stores the plan: a large plan's positions must survive it whole.
    CNode node;
    node.index = 40000;
    CWorkLine line;
    // The low word of 70000 is 4464; writing that back into the object while storing would lose
    // the position.
    line.id = 70000;
    test::Stored(node);
    test::Stored(line);
    EXPECT_EQ(node.index, 40000);
    EXPECT_EQ(line.id, 70000);
    CNode back;
    test::LoadWith(test::Stored(node), [&](CArchive& ar) { back.Serialize(ar); });
    // The load gives 40000 - 65536 = -25536.
    EXPECT_EQ(back.index, static_cast<int16_t>(40000));  // the file keeps the low word
}

TEST(NetworkRecords, UnknownVersionsAreRefused) {
    CNode node;
    const std::string workBytes = test::Stored(*ChangedWorkLine());
    const std::string relationBytes = test::Stored(*ChangedRelatLine());
    constexpr size_t kLinePart = 30;
    // The first record follows the line parts, the lag, the type, the count and the tag.
    constexpr size_t kFirstRecord = kLinePart + 4 + 12 + 4 + 2 + 15;
    const auto workRefuses = &test::Refuses<CWorkLine>;
    const auto relationRefuses = &test::Refuses<CRelatLine>;
    // Each offset points at a stored version 1: 0 for the first, 30 for the derived line's own
    // part, and 30 + 4 + 12 + 4 + 2 + 15 = 67 for the record inside the relation line. The 12 are
    // the lag's status and double.
    test::ExpectVersionsRefused({
        {"node", test::Stored(node), 0, 2, &test::Refuses<CNode>},
        {"work line, line part", workBytes, 0, 2, workRefuses},
        {"work line, own part", workBytes, kLinePart, 0, workRefuses},
        {"relation line, line part", relationBytes, 0, 0, relationRefuses},
        {"relation line, own part", relationBytes, kLinePart, 2, relationRefuses},
        {"relation record", relationBytes, kFirstRecord, 2, relationRefuses},
    });
}

TEST(NetworkRecords, NodeLinksLines) {
    CNode node;
    node.index = 4;
    CWorkLine a;
    a.id = 0;
    CRelatLine b;
    b.id = 1;
    CRelatLine sameId;
    sameId.id = 1;

    node.AddOutLine(a);
    node.AddOutLine(b);
    node.AddOutLine(sameId);  // an id already listed is not listed twice
    node.AddInLine(b);
    EXPECT_EQ(node.outLines, (std::vector<CLine*>{&a, &b}));
    EXPECT_EQ(Fields(a.fromNode == &node, a.fromIndex, b.toNode == &node, b.toIndex),
              Fields(true, 4, true, 4));
    // Only the list entry is skipped for a repeated id: the line still gets its tail, so a line
    // can point at a node that does not list it.
    EXPECT_EQ(sameId.fromNode, &node);

    node.RemoveOutLine(1);
    EXPECT_EQ(node.outLines, (std::vector<CLine*>{&a}));
    EXPECT_EQ(Fields(b.fromNode == nullptr, b.fromIndex), Fields(true, -1));
    node.RemoveOutLine(9);  // not there: nothing changes
    // The argument is the line's id, not its position: b is the only entry, at position 0, and is
    // found by id 1.
    node.RemoveInLine(1);
    EXPECT_TRUE(node.inLines.empty());
    EXPECT_EQ(Fields(b.toNode == nullptr, b.toIndex), Fields(true, -1));

    node.SetRow(3, 50);
    EXPECT_EQ(Fields(node.row, node.y), Fields(3, 150));
    node.y = 7;
    node.SetRow(3, 50);  // same row: y is left as it is
    EXPECT_EQ(node.y, 7);
}

}  // namespace
}  // namespace tarnevo

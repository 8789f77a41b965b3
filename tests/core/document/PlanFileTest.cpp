/*
 * Tests the stored form of a plan: writing it, reading it back, refusing damaged input and
 * replacing a file on disk. FillPlan builds a rich plan in the fixture, and Bytes and ReadBytes
 * carry it through memory, so most tests compare or alter plain byte strings and only the save
 * test touches the disk. The StoredForms tests work a level lower, without the fixture: one copies
 * a work, and the others write an older record by hand through an archive and let the current code
 * read it. There, the order of the writes is the format being tested.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "../model/ModelTestSupport.h"
#include "arrow/network/Node.h"
#include "arrow/network/RelatLine.h"
#include "arrow/network/RelatRec.h"
#include "arrow/network/WorkLine.h"
#include "base/GbkText.h"
#include "document/PlanFile.h"
#include "model/ChildProject.h"
#include "model/archive/Archive.h"
#include "model/archive/PlanClasses.h"
#include "pert/ActiveBox.h"
#include "resource/PlanRes.h"
#include "table/Code.h"
#include "table/Filter.h"

namespace tarnevo {
namespace {

namespace fs = std::filesystem;
using test::AddWork;

// A plan with every kind of record the file holds, sub-project inside sub-project included.
void FillPlan(CMainProject& main) {
    main.planInfo.projectName = "办公楼工程";
    main.planInfo.contractor = "第一建筑公司";
    main.planInfo.startDate = CDateTime::FromCivil(2026, 3, 2);
    main.planInfo.finishDate = main.planInfo.startDate;
    main.calendars.CreateDefault(main.planInfo.startDate, CSpan(30));
    auto second = std::make_unique<CCalendarData>(ETimeUnit::Day, "2", "五天工作制");
    second->SetWeekFlag(0, 0, 0);
    second->SetWeekFlag(1, 6, 0);
    // One special day of each kind, false and true; the round trip expects to find two on this
    // calendar.
    second->SetSpecialDay(CDateTime::FromCivil(2026, 5, 1), false);
    second->SetSpecialDay(CDateTime::FromCivil(2026, 5, 9), true);
    main.calendars.Add(std::move(second));
    main.codes = DefaultCodes();
    main.boxTemplates = CActiveBox::DefaultBoxTemplates();
    main.filters = DefaultFilters();
    main.planSetting.barSetting.SetDefaults();
    main.planSetting.arrowSetting.SetDefaults();
    main.barDocument.SetDefaults();
    main.barPrint.title.mainTitle = "办公楼工程";
    main.scaledPrint.fitPagesWide = 3;
    auto extend = std::make_unique<CTimeExtend>();
    extend->offsets = {3, 7};
    extend->date = CDateTime::FromCivil(2026, 3, 9);
    main.projectCalendar.extends.push_back(std::move(extend));

    CWork& a = AddWork(main, "1");
    a.info.name = "基础开挖";
    a.info.category = "土方";
    // The remark and the completed quantity are filled in so that their absence after reading
    // means something: RemarksAndCompletedQuantityAreNotStored expects both to be gone.
    a.remarks = {"备注一行"};
    a.completedQuantity = 12.5f;
    a.quantity = 300.0f;
    a.quantityUnit = "立方米";
    CSplitRec split;
    split.start = CDateTime::FromCivil(2026, 3, 4);
    split.length = CSpan(2);
    split.text = "雨天";
    a.splits.push_back(split);
    AddWork(main, "2");
    AddWork(main, "3");
    AddWork(main, "4");
    // The four relations use each type from 0 to 3 once, with positive, zero and negative lags.
    // Work 1 leads to 2 and 3, and both lead to 4, so there are works with two successors and with
    // two predecessors.
    main.AddRelation("1", "2", 0, CSpan(1));
    main.AddRelation("1", "3", 3, CSpan(2));
    main.AddRelation("2", "4", 1, CSpan(0));
    main.AddRelation("3", "4", 2, CSpan(-1));

    std::unique_ptr<CWork> outer = std::make_unique<CChildProject>();
    outer->code = "5";
    // The reference stays usable after the insertion below because the work itself stays in place
    // on the heap when its ownership moves.
    CChildProject& outerChild = *outer->AsChildProject();
    outerChild.sourcePath = "子工程.pln";
    // Networks at both depths name the top plan as their main project, not the sub-project that
    // encloses them.
    outerChild.network.SetMainProject(&main);
    // ASSERT_TRUE returns from the function, which is why FillPlan has to return void. As it runs
    // inside SetUp, a failure here also keeps the test body from running.
    ASSERT_TRUE(main.InsertWork(outer));
    AddWork(outerChild.network, "1");
    std::unique_ptr<CWork> inner = std::make_unique<CChildProject>();
    inner->code = "2";
    CChildProject& innerChild = *inner->AsChildProject();
    innerChild.network.SetMainProject(&main);
    ASSERT_TRUE(outerChild.network.InsertWork(inner));
    AddWork(innerChild.network, "1");
    AddWork(innerChild.network, "2");
    innerChild.network.AddRelation("1", "2", 0, CSpan(0));

    main.RefreshDerived();
}

std::string Bytes(CMainProject& project, EEditState editState = EEditState::Select) {
    std::ostringstream out;
    CPlanFile().Write(out, project, editState);
    return out.str();
}

// The length is given beside the stream; for a shortened string it is the shortened length, so the
// reader's limit agrees with the data.
CPlanReadResult ReadBytes(const std::string& bytes) {
    std::istringstream in(bytes);
    return CPlanFile().Read(in, bytes.size());
}

class PlanFileTest : public ::testing::Test, public test::ModelFixtureBase {
protected:
    void SetUp() override { FillPlan(main); }
};

TEST_F(PlanFileTest, RoundTripGivesIdenticalBytes) {
    // Delete instead of the helper's default Select, so an edit state lost on the way would show.
    const std::string first = Bytes(main, EEditState::Delete);
    CPlanReadResult read = ReadBytes(first);
    ASSERT_TRUE(read.Ok()) << read.error;
    EXPECT_EQ(read.editState, EEditState::Delete);
    EXPECT_EQ(Bytes(*read.project, read.editState), first);

    CMainProject& back = *read.project;
    EXPECT_EQ(back.planInfo.projectName, "办公楼工程");
    EXPECT_EQ(back.calendars.Count(), 2u);
    EXPECT_EQ(back.calendars.Find("2")->SpecialDayCount(), 2u);
    EXPECT_EQ(back.codes.size(), 2u);
    EXPECT_EQ(back.filters.size(), 5u);
    EXPECT_EQ(back.boxTemplates.size(), 6u);
    // Only the top level is counted: works 1 to 4 and the sub-project 5. Works inside the
    // sub-projects belong to their own networks, where codes such as "1" appear again.
    ASSERT_EQ(back.workMap.size(), 5u);
    EXPECT_EQ(back.works.size(), 5u);
    // Relations are wired again on both sides.
    CWork* one = back.FindWork("1");
    ASSERT_EQ(one->successors.size(), 2u);
    EXPECT_EQ(one->successors[0]->work, back.FindWork("2"));
    // Predecessors keep the order in which the relations were added, so index 1 is the relation
    // from work 3, with type 2 and lag -1.
    EXPECT_EQ(back.FindWork("4")->predecessors[1]->relationType, 2);
    EXPECT_EQ(back.FindWork("4")->predecessors[1]->lag.days, -1.0);
    // Both levels of sub-networks come back.
    CChildProject* outer = back.FindWork("5")->AsChildProject();
    ASSERT_TRUE(outer);
    EXPECT_EQ(outer->sourcePath, "子工程.pln");
    // A pointer to the owning work cannot come from the file as such; it has to be set again for
    // the loaded objects.
    EXPECT_EQ(outer->network.ownerWork, outer);
    CChildProject* inner = outer->network.FindWork("2")->AsChildProject();
    ASSERT_TRUE(inner);
    ASSERT_EQ(inner->network.workMap.size(), 2u);
    EXPECT_EQ(inner->network.FindWork("2")->predecessors[0]->work, inner->network.FindWork("1"));
}

TEST_F(PlanFileTest, RemarksAndCompletedQuantityAreNotStored) {
    std::string bytes = Bytes(main);
    // The word standing for the remark lines follows the unit text, the quantity and the type.
    const std::string unit = Utf8ToGbk("立方米").text;
    // Only work 1 has a unit text, so the first match lies in its record.
    const size_t at = bytes.find(unit);
    ASSERT_NE(at, std::string::npos);
    const size_t remarkWord = at + unit.size() + 4 + 4;
    // Confirms that the offset is right before the word is overwritten. The new bytes are not
    // zero, so a reader that took them for a count or a reference would go wrong.
    ASSERT_EQ(bytes.substr(remarkWord, 4), std::string(4, '\0'));
    bytes.replace(remarkWord, 4, "\xEF\xBE\xAD\xDE");
    CPlanReadResult read = ReadBytes(bytes);
    ASSERT_TRUE(read.Ok()) << read.error;
    CWork* a = read.project->FindWork("1");
    EXPECT_TRUE(a->remarks.empty());
    EXPECT_EQ(a->completedQuantity, 0.0f);
    EXPECT_EQ(a->quantity, 300.0f);
    EXPECT_EQ(a->splits.size(), 1u);
}

TEST_F(PlanFileTest, LaterWorksUseTheShortClassTag) {
    const std::string bytes = Bytes(main);
    // The class name is written once, with the first work; the others refer to its index.
    const std::string name("\x05\x00" "CWork", 7);
    // The text searched for is the two-byte length 5 followed by the five letters, so a longer
    // name that begins the same way, such as CWorkLine, does not match. Its size is given as 7
    // because the zero byte would otherwise end the string early.
    const size_t first = bytes.find(name);
    ASSERT_NE(first, std::string::npos);
    EXPECT_EQ(bytes.find(name, first + 1), std::string::npos);
}

TEST_F(PlanFileTest, EveryTruncationIsRefusedCleanly) {
    const std::string bytes = Bytes(main);
    // Cutting the file anywhere must give a refusal, never a crash or a half-read plan.
    for (size_t cut = 1; cut < bytes.size(); cut += std::max<size_t>(1, bytes.size() / 400)) {
        // The step gives about 400 cuts whatever the size: 10,000 bytes are cut every 25. Below
        // 400 bytes the division gives 0, and the lower limit of 1 keeps the loop moving.
        CPlanReadResult read = ReadBytes(bytes.substr(0, cut));
        EXPECT_FALSE(read.Ok()) << cut;
        EXPECT_FALSE(read.error.empty()) << cut;
    }
    // Zero bytes are reported by a flag of their own, which is why the cuts start at 1.
    EXPECT_TRUE(ReadBytes("").emptyFile);
}

TEST_F(PlanFileTest, SaveReplacesAtomicallyAndFailsWithoutDamage) {
    const fs::path dir = fs::temp_directory_path() / ("tarnevo-save-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string path = (dir / "计划.pln").string();
    std::string error;
    ASSERT_TRUE(CPlanFile().Save(path, main, EEditState::Select, error)) << error;
    CPlanReadResult loaded = CPlanFile().Load(path);
    ASSERT_TRUE(loaded.Ok()) << loaded.error;
    EXPECT_EQ(loaded.project->planInfo.projectName, "办公楼工程");
    const auto size = fs::file_size(path);

    // A text that cannot be stored: the save fails with a reason and the file is untouched.
    main.FindWork("1")->info.name = "表情😀";
    // The emoji has no GBK form, so this save fails because of its text while the path is good.
    EXPECT_FALSE(CPlanFile().Save(path, main, EEditState::Select, error));
    EXPECT_NE(error.find("不能保存的字符"), std::string::npos) << error;
    EXPECT_EQ(fs::file_size(path), size);
    // With the name put back, the failures that follow can come only from their paths.
    main.FindWork("1")->info.name = "基础开挖";

    // A folder where the plan should go, and a folder that cannot take files.
    const std::string folder = (dir / "folder.pln").string();
    fs::create_directories(folder);
    EXPECT_FALSE(CPlanFile().Save(folder, main, EEditState::Select, error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(CPlanFile().Save("/proc/tarnevo-plan.pln", main, EEditState::Select, error));
    EXPECT_FALSE(error.empty());
    // No temporary file is left behind.
    size_t entries = 0;
    // Each comparison adds 0 or 1, so everything but the test's own folder is counted, and only
    // the saved plan may remain.
    for (const auto& e : fs::directory_iterator(dir)) entries += e.path().filename() != "folder.pln";
    EXPECT_EQ(entries, 1u);
    EXPECT_FALSE(CPlanFile().Load(folder).Ok());
    fs::remove_all(dir);
}

TEST(StoredForms, WorkCopiesCarryResources) {
    CWork work;
    auto res = std::make_unique<CPlanRes>();
    res->resourceName = "钢筋工";
    res->amount = 12.0f;
    work.resources.planned.push_back(std::move(res));
    std::unique_ptr<CWork> copy = work.CloneWork();
    ASSERT_EQ(copy->resources.planned.size(), 1u);
    // Different objects with equal content show a deep copy. Changing the copy's amount to 13 then
    // has to break the equality, which shows that SameContent looks into the resources.
    EXPECT_NE(copy->resources.planned[0].get(), work.resources.planned[0].get());
    EXPECT_TRUE(copy->SameContent(work));
    copy->resources.planned[0]->amount = 13.0f;
    EXPECT_FALSE(copy->SameContent(work));
}

TEST(StoredForms, WorkInfoVersionOneHasThreeTexts) {
    std::ostringstream out;
    {
        // An archive made on a writer stores and one made on a reader loads, through the same
        // calls. Those calls take their values by reference, so even constants need a variable.
        CByteWriter writer(out);
        CArchive ar(writer);
        int32_t version = 1;
        std::string extra = "x", foreign = "Excavation", name = "挖土";
        ar.Int32(version);
        ar.Text(extra);
        ar.Text(foreign);
        ar.Text(name);
        // Flushed before the text is taken from the stream, so no bytes are left waiting in the
        // writer.
        writer.Flush();
    }
    std::istringstream in(out.str());
    CByteReader reader(in, out.str().size());
    const CClassRegistry registry;
    CArchive ar(reader, registry);
    CWorkInfo info;
    // Version one has no category. The old value shows that reading clears the field instead of
    // leaving what was there.
    info.category = "stale";
    info.Serialize(ar);
    EXPECT_EQ(info.name, "挖土");
    EXPECT_EQ(info.foreignName, "Excavation");
    EXPECT_EQ(info.category, "");
    EXPECT_EQ(reader.Remaining(), 0u);
}

TEST(StoredForms, OlderPlanSettingsKeepDefaultsForWhatTheyLack) {
    for (int32_t version : {1, 2}) {
        // Store a current record with every width and colour changed, then rewrite its bytes
        // in the older layout.
        CPlanSetting changed;
        changed.barSetting.SetDefaults();
        changed.arrowSetting.SetDefaults();
        std::ostringstream out;
        {
            CByteWriter writer(out);
            CArchive ar(writer);
            int32_t v = version;
            ar.Int32(v);
            // All widths come before all colours. Version 1 has 9 widths and 12 colours; version 2
            // has 11 and 13, the additional ones at the end of each group.
            for (int i = 0; i < 9; ++i) {
                int32_t width = 5;
                ar.Int32(width);
            }
            if (version == 2) {
                int32_t width = 5;
                ar.Int32(width);
                ar.Int32(width);
            }
            for (int i = 0; i < 12; ++i) {
                int32_t colour = 0x00123456;
                ar.Int32(colour);
            }
            if (version == 2) {
                int32_t colour = 0x00123456;
                ar.Int32(colour);
            }
            changed.barSetting.Serialize(ar);
            changed.pertSetting.Serialize(ar);
            changed.arrowSetting.Serialize(ar);
            writer.Flush();
        }
        std::istringstream in(out.str());
        CByteReader reader(in, out.str().size());
        const CClassRegistry registry = MakePlanClassRegistry();
        CArchive ar(reader, registry);
        CPlanSetting read;
        read.Serialize(ar);
        // Nothing left over means that the reader took exactly the number of fields this version
        // has; a miscount would shift the three settings that follow them.
        EXPECT_EQ(reader.Remaining(), 0u) << version;
        EXPECT_EQ(read.criticalWidth, 5);
        EXPECT_EQ(read.criticalColour, 0x00123456u);
        // The file's widths are all 5, so a 1 can only be the default, kept because version 1 does
        // not store this width.
        EXPECT_EQ(read.subWorkWidth, version == 2 ? 5 : 1);
        EXPECT_EQ(read.finishedColour, version == 2 ? 0x00123456u : Rgb(255, 153, 0));
        // After reading, the record carries the current version, not the 1 or 2 found in the file.
        EXPECT_EQ(read.version, CPlanSetting::kVersion);
    }
}

}  // namespace
}  // namespace tarnevo

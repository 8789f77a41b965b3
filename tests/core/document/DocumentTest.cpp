/*
 * Drives a plan document the way the application does: new, edit project information, save and
 * open, with a scripted user interface and a fixed clock in place of the user and the system time.
 * Tests queue dialog handlers in the shared ui object before the call that shows the dialog, then
 * read back its messages and its count of dialogs. Files go to a folder made for each test and
 * deleted after it. The last tests cover the marker files that choose the mode in which the next
 * plan opens.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "ScriptedUi.h"
#include "base/TimeUnit.h"
#include "document/OpenModeMarkers.h"
#include "document/Plan.h"
#include "document/PlanFile.h"
#include "document/ProjectInfoDialogModel.h"
#include "document/TarnevoDoc.h"
#include "table/Code.h"
#include "table/Filter.h"

namespace tarnevo {
namespace {

namespace fs = std::filesystem;
using test::ScriptedUi;

// A project dialog answered as a user would: fill the name, press 确认 until accepted.
ScriptedUi::DialogHandler EnterName(std::vector<std::string> attempts, ScriptedUi& ui,
                                    ETimeUnit unit = ETimeUnit::Day) {
    // The names are captured by value because the handler runs after this function has returned;
    // ui is captured by reference and has to outlive the handler. The cast to a reference throws
    // if a different dialog turns up.
    return [attempts, &ui, unit](CDialogModel& m) {
        auto& model = dynamic_cast<CProjectInfoDialogModel&>(m);
        model.timeUnit = unit;
        for (const std::string& name : attempts) {
            model.projectName = name;
            // A refused name leaves the dialog open and the next one is tried: with "   " and then
            // "  办公楼 " the first Confirm fails and the second ends the loop.
            if (model.Confirm(ui)) return true;
        }
        return false;  // the user gave up: 取消
    };
}

class DocumentTest : public ::testing::Test {
protected:
    ScriptedUi ui;
    // The 15:30 matters: the start date of a new plan is expected to equal the bare date, so a
    // copy of the clock's full time would be noticed.
    CFixedClock clock{CDateTime::FromCivil(2026, 12, 13, 15, 30)};
    // The process id keeps test programs that run at the same time out of each other's folders.
    fs::path dir = fs::temp_directory_path() / ("tarnevo-doc-" + std::to_string(::getpid()));

    void SetUp() override { fs::create_directories(dir); }
    void TearDown() override { fs::remove_all(dir); }
};

TEST_F(DocumentTest, CancellingTheProjectDialogCreatesNothing) {
    CTarnevoDoc doc(ui, clock);
    EXPECT_FALSE(doc.OnNewDocument(1));  // no dialog scripted: cancelled
    EXPECT_EQ(ui.dialogsRun, 1);
}

TEST_F(DocumentTest, NameOfSpacesIsRefusedAndSurroundingSpacesAreKept) {
    CTarnevoDoc doc(ui, clock);
    ui.dialogs.push_back(EnterName({"   ", "  办公楼 "}, ui));
    ASSERT_TRUE(doc.OnNewDocument(1));
    EXPECT_EQ(ui.Texts(), std::vector<std::string>{"必须输入项目名称！"});
    EXPECT_EQ(doc.Project().planInfo.projectName, "  办公楼 ");
    EXPECT_EQ(doc.Project().barPrint.title.mainTitle, "  办公楼 ");
    // Until the first save the title comes from the number given to OnNewDocument, not from the
    // project name.
    EXPECT_EQ(doc.Title(), "计划1");
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(DocumentTest, NewPlanHasItsDefaults) {
    CTarnevoDoc doc(ui, clock);
    ui.dialogs.push_back(EnterName({"办公楼"}, ui));
    ASSERT_TRUE(doc.OnNewDocument(2));
    const CMainProject& p = doc.Project();
    EXPECT_EQ(p.planInfo.startDate, CDateTime::FromCivil(2026, 12, 13));
    ASSERT_EQ(p.codes.size(), 2u);
    EXPECT_EQ(p.codes[0]->name, "班组");
    EXPECT_EQ(p.codes[0]->values.size(), 11u);
    EXPECT_EQ(p.codes[1]->name, "分部工程");
    EXPECT_EQ(p.codes[1]->values.size(), 9u);
    ASSERT_NE(p.calendars.Find("1"), nullptr);
    EXPECT_EQ(p.calendars.Find("1")->name, "默认工程日历");
    EXPECT_EQ(p.boxTemplates.size(), 6u);
    ASSERT_EQ(p.filters.size(), 5u);
    EXPECT_EQ(p.filters[0]->code, "<空>");
    EXPECT_EQ(p.barDocument.FilterName(), "<空>");
    EXPECT_EQ(p.projectCalendar.baseCalendarCode, "1");
    EXPECT_EQ(p.planInfo.briefInfo, "Velkor软件制作！");
}

TEST_F(DocumentTest, DaysToHoursKeepsLengthsAndSwitchesCalendars) {
    CTarnevoDoc doc(ui, clock);
    ui.dialogs.push_back(EnterName({"办公楼"}, ui));
    ASSERT_TRUE(doc.OnNewDocument(1));
    std::unique_ptr<CWork> work = doc.Project().CreateWork();
    ASSERT_TRUE(doc.Project().InsertWork(work));
    ui.dialogs.push_back(EnterName({"办公楼"}, ui, ETimeUnit::Hour));
    ASSERT_TRUE(doc.EditProjectInfo());
    const CMainProject& p = doc.Project();
    EXPECT_EQ(p.planInfo.timeUnit, ETimeUnit::Hour);
    // The calendar keeps its code "1" while its unit changes, so a reference by code still finds
    // it.
    EXPECT_EQ(p.calendars.Find("1")->Unit(), ETimeUnit::Hour);
    EXPECT_EQ(WholeUnits(p.FindWork("1")->timeInfo.plannedDuration, ETimeUnit::Hour), 240);
    EXPECT_EQ(p.barPrint.title.title1, "Velkor软件制作！");
}

TEST_F(DocumentTest, SaveAndOpenAgain) {
    CTarnevoDoc doc(ui, clock);
    ui.dialogs.push_back(EnterName({"办公楼"}, ui));
    ASSERT_TRUE(doc.OnNewDocument(1));
    // Set before saving so that the second document can get this value only from the file.
    doc.editState = EEditState::Delete;
    const std::string path = (dir / "办公楼.pln").string();
    ASSERT_TRUE(doc.OnSaveDocument(path));
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.Title(), "办公楼.pln");

    CTarnevoDoc again(ui, clock);
    ASSERT_TRUE(again.OnOpenDocument(path, nullptr));
    EXPECT_EQ(again.Project().planInfo.projectName, "办公楼");
    EXPECT_EQ(again.editState, EEditState::Delete);
    EXPECT_FALSE(again.IsModified());
    EXPECT_EQ(again.loadedFromFile, 1);
}

// A plan whose stored arrow network lost a line opens with the network built again, told once.
TEST_F(DocumentTest, BrokenArrowNetworkIsRebuiltAndToldOnce) {
    // The plan is the top of its own tree, so it is named as its own main project.
    CPlan plan;
    plan.SetMainProject(&plan);
    for (const char* code : {"A", "B"}) {
        auto work = plan.CreateWork();
        work->code = code;
        plan.InsertWork(work);
    }
    // Two works and one relation give three lines, and the relation's line was added last, so
    // removing the last one leaves the relation without a line.
    plan.AddRelation("A", "B", 1, CSpan(2));
    plan.lines.pop_back();  // the FF line
    const std::string path = (dir / "damaged.pln").string();
    std::string error;
    ASSERT_TRUE(CPlanFile().Save(path, plan, EEditState::Select, error)) << error;

    CTarnevoDoc doc(ui, clock);
    ASSERT_TRUE(doc.OnOpenDocument(path, nullptr));
    EXPECT_EQ(ui.Texts(), std::vector<std::string>{kNetworkRebuiltMessage});
    // Three lines again: the relation is still held by its works, so its line can be built from
    // them.
    EXPECT_EQ(doc.Project().lines.size(), 3u);
    EXPECT_EQ(doc.Project().FindWork("A")->successors.size(), 1u);
}

TEST_F(DocumentTest, EmptyFileGivesDefaultsWithoutAsking) {
    const std::string path = (dir / "empty.pln").string();
    // Opening and closing the stream leaves a file of zero bytes.
    std::ofstream(path).close();
    CTarnevoDoc doc(ui, clock);
    ASSERT_TRUE(doc.OnOpenDocument(path, nullptr));
    EXPECT_EQ(ui.dialogsRun, 0);
    EXPECT_EQ(doc.Project().filters.size(), 5u);
    // The document opened, but nothing was read from the file; a plan that was read gives 1.
    EXPECT_EQ(doc.loadedFromFile, 0);
}

TEST_F(DocumentTest, UnreadableFileSaysWhyAndOpensNothing) {
    const std::string path = (dir / "bad.pln").string();
    std::ofstream(path, std::ios::binary) << "not a plan at all";
    CTarnevoDoc doc(ui, clock);
    EXPECT_FALSE(doc.OnOpenDocument(path, nullptr));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NE(ui.messages[0].text.find("bad.pln"), std::string::npos);
    // Comes after the message count, which a second failure could change.
    EXPECT_FALSE(doc.OnOpenDocument((dir / "missing.pln").string(), nullptr));
}

TEST_F(DocumentTest, ReadOnlyMarkerIsTakenOnce) {
    CTarnevoDoc doc(ui, clock);
    ui.dialogs.push_back(EnterName({"办公楼"}, ui));
    ASSERT_TRUE(doc.OnNewDocument(1));
    const std::string path = (dir / "plan.pln").string();
    ASSERT_TRUE(doc.OnSaveDocument(path));

    const COpenModeMarkers markers((dir / "runtime").string());
    // The runtime folder does not exist yet; the markers create it themselves, and the check below
    // expects access for the owner alone.
    ASSERT_TRUE(markers.Set(EOpenMode::ReadOnly));
    CTarnevoDoc readOnly(ui, clock);
    ASSERT_TRUE(readOnly.OnOpenDocument(path, &markers));
    EXPECT_FALSE(readOnly.CanSave());
    EXPECT_FALSE(fs::exists(dir / "runtime" / "PlanReadOnly"));
    // The mask leaves out the set-id and sticky bits, which are not part of the access rights
    // being compared.
    EXPECT_EQ(fs::status(dir / "runtime").permissions() & fs::perms::all, fs::perms::owner_all);

    // The first opening used up the marker, so the same path now opens for saving.
    CTarnevoDoc normal(ui, clock);
    ASSERT_TRUE(normal.OnOpenDocument(path, &markers));
    EXPECT_TRUE(normal.CanSave());
}

TEST_F(DocumentTest, MarkersThatAreNotPlainFilesAreIgnored) {
    const COpenModeMarkers markers((dir / "runtime").string());
    ASSERT_EQ(markers.Take(), EOpenMode::Normal);  // creates the folder
    // The link's target does not exist. The later check uses is_symlink, which looks at the link
    // itself, where exists would follow it and report false.
    fs::create_symlink(dir / "elsewhere", dir / "runtime" / "PlanEdit");
    fs::create_directory(dir / "runtime" / "PlanReadOnly");
    EXPECT_EQ(markers.Take(), EOpenMode::Normal);
    EXPECT_TRUE(fs::is_symlink(dir / "runtime" / "PlanEdit"));
    // Both markers: "PlanEdit" wins and only it is deleted.
    fs::remove(dir / "runtime" / "PlanEdit");
    fs::remove(dir / "runtime" / "PlanReadOnly");
    ASSERT_TRUE(markers.Set(EOpenMode::Edit));
    ASSERT_TRUE(markers.Set(EOpenMode::ReadOnly));
    EXPECT_EQ(markers.Take(), EOpenMode::Edit);
    EXPECT_TRUE(fs::exists(dir / "runtime" / "PlanReadOnly"));
}

}  // namespace
}  // namespace tarnevo

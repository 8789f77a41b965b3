/*
 * Runs the import, info, export and new commands on real files and checks their return codes,
 * their messages and the bytes they write. Most tests import kJson into a plan file first and work
 * on from there; two of them load that file, change it and save it again to reach states the JSON
 * does not give. Refusals are checked on the disk as well: existing targets keep their content and
 * new ones must not appear.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "CommandTestBase.h"
#include "document/PlanFile.h"
#include "io/PlanCommands.h"
#include "io/PlanCsvWriter.h"

namespace tarnevo {
namespace {

namespace fs = std::filesystem;

using PlanCommandsTest = test::CommandTestBase;

const char* kJson = R"({"format":"tarnevo-plan","version":1,
    "project":{"name":"办公楼","start":"2026-03-02T00:00:00","timeUnit":"day"},
    "works":[{"code":"1","name":"开挖, \"一区\"","plannedDuration":5},
             {"code":"2","name":"垫层","plannedDuration":2.5}],
    "relations":[{"pred":"1","succ":"2"}]})";

TEST_F(PlanCommandsTest, ImportInfoAndExportEveryForm) {
    Write("in.json", kJson);
    ASSERT_EQ(commands.Import(Path("in.json"), Path("plan.pln")), CPlanCommands::kSuccess)
        << err.str();
    ASSERT_EQ(commands.Info(Path("plan.pln")), CPlanCommands::kSuccess) << err.str();
    // Import and Info both write to the same stream, so the lines are searched for rather than
    // compared as a whole. The works take 5 + 2.5 = 7.5 days from 2 March and end at noon on the
    // 9th; the finish is shown a day earlier, as the 8th, and the total as 7 whole days.
    const std::string info = out.str();
    for (const char* line : {"项目名称：办公楼", "开始时间：2026-03-02", "完成时间：2026-03-08",
                             "总工期：7天", "工作数：2", "关系数：1", "  2 垫层"})
        EXPECT_NE(info.find(line), std::string::npos) << line << "\n" << info;

    ASSERT_EQ(commands.Export(Path("plan.pln"), Path("out.json")), CPlanCommands::kSuccess);
    // The first export fills in members that kJson leaves out, so it is compared with a second
    // export and not with the input.
    ASSERT_EQ(commands.Import(Path("out.json"), Path("again.pln")), CPlanCommands::kSuccess);
    ASSERT_EQ(commands.Export(Path("again.pln"), Path("again.json")), CPlanCommands::kSuccess);
    EXPECT_EQ(Read("again.json"), Read("out.json"));
    ASSERT_EQ(commands.Export(Path("plan.pln"), Path("copy.pln")), CPlanCommands::kSuccess);
    EXPECT_EQ(Read("copy.pln"), Read("plan.pln"));

    // The upper-case ending shows that the form is chosen without regard to case.
    ASSERT_EQ(commands.Export(Path("plan.pln"), Path("works.CSV")), CPlanCommands::kSuccess);
    // The plan's table columns under their headings. Finishes are shown one day earlier (2.5
    // days end at noon of the 9th: shown as the 8th), durations in whole days, quotes doubled.
    EXPECT_EQ(Read("works.CSV"),
              "\xEF\xBB\xBF代码,名称,计划时长,最早开始,最早结束\r\n"
              "1,\"开挖, \"\"一区\"\"\",5,2026-03-02,2026-03-06\r\n"
              "2,垫层,2,2026-03-07,2026-03-08\r\n");
}

TEST_F(PlanCommandsTest, CsvFollowsTheTableColumnsOrEveryField) {
    Write("in.json", kJson);
    ASSERT_EQ(commands.Import(Path("in.json"), Path("plan.pln")), CPlanCommands::kSuccess);
    {
        // The user's layout: total float first, the name dropped, a code column added.
        CPlanReadResult plan = CPlanFile().Load(Path("plan.pln"));
        ASSERT_TRUE(plan.Ok());
        CWorkTableSetting& table = plan.project->barDocument.tableSetting;
        // The order of these edits matters because each one shifts the indexes. Deleting column 1
        // leaves four columns, inserting at 0 makes five, and inserting at 5 then appends a sixth.
        ASSERT_TRUE(table.DeleteColumn(1));
        ASSERT_TRUE(table.InsertColumn(0));
        table.ColumnAt(0)->field = 7;
        table.ColumnAt(0)->title = "总时差";
        ASSERT_TRUE(table.InsertColumn(5));
        table.ColumnAt(5)->field = 26;
        table.ColumnAt(5)->codeNumber = 0;
        table.ColumnAt(5)->title = "班组";
        std::string error;
        ASSERT_TRUE(CPlanFile().Save(Path("plan.pln"), *plan.project, EEditState::Select, error)) << error;
    }
    ASSERT_EQ(commands.Export(Path("plan.pln"), Path("table.csv")), CPlanCommands::kSuccess);
    // Headings come from the column titles set above. Neither work has a value for the added code,
    // so each row ends in a comma with nothing after it.
    EXPECT_EQ(Read("table.csv"),
              "\xEF\xBB\xBF总时差,代码,计划时长,最早开始,最早结束,班组\r\n"
              "0,1,5,2026-03-02,2026-03-06,\r\n"
              "0,2,2,2026-03-07,2026-03-08,\r\n");

    ASSERT_EQ(commands.Export(Path("plan.pln"), Path("all.csv"), "all"), CPlanCommands::kSuccess);
    const std::string all = Read("all.csv");
    const std::string header = all.substr(0, all.find("\r\n"));
    // Finding the text at position 0 makes this a test of how the header starts, byte order mark
    // included.
    EXPECT_EQ(header.rfind("\xEF\xBB\xBF工作代码,工作名称,外文名称,日历代码,工作类型,", 0), 0u)
        << header;
    EXPECT_NE(header.find(",实际资源,工程量,"), std::string::npos) << header;
    EXPECT_NE(header.find(",计划形象进度,班组,分部工程"), std::string::npos) << header;
    // The first five values line up with the header checked above: code 2, its name, no foreign
    // name, calendar 1 and the ordinary work type.
    EXPECT_NE(all.find("\r\n2,垫层,,1,普通工作,2026-03-08,2026-03-07,0,"), std::string::npos)
        << all;

    // The option only fits a CSV file, and only with its two values.
    EXPECT_EQ(commands.Export(Path("plan.pln"), Path("out.json"), "all"), CPlanCommands::kUsage);
    EXPECT_EQ(commands.Export(Path("plan.pln"), Path("x.csv"), "some"), CPlanCommands::kUsage);
    EXPECT_FALSE(fs::exists(Path("out.json")));
    EXPECT_FALSE(fs::exists(Path("x.csv")));
}

// kRefused answers files that are missing or have unusable content, kUsage answers arguments that
// cannot be right whatever the files hold. The target old.pln doubles as a broken plan file, since
// its content is just the word "keep".
TEST_F(PlanCommandsTest, RefusedInputWritesNothing) {
    Write("old.pln", "keep");
    Write("bad.json", R"({"format":"tarnevo-plan","version":1,"works":[{"code":"1",
        "plannedDuration":-3}]})");
    EXPECT_EQ(commands.Import(Path("bad.json"), Path("old.pln")), CPlanCommands::kRefused);
    EXPECT_NE(err.str().find("工作“1”（works[0]）的计划持续时间不能为负数。"), std::string::npos)
        << err.str();
    EXPECT_EQ(Read("old.pln"), "keep");
    EXPECT_EQ(commands.Import(Path("missing.json"), Path("new.pln")), CPlanCommands::kRefused);
    EXPECT_EQ(commands.Info(Path("old.pln")), CPlanCommands::kRefused);
    EXPECT_EQ(commands.Export(Path("old.pln"), Path("out.json")), CPlanCommands::kRefused);
    // The source is unreadable here too, yet the unknown ending decides the result: kUsage, not
    // kRefused.
    EXPECT_EQ(commands.Export(Path("old.pln"), Path("out.txt")), CPlanCommands::kUsage);
    EXPECT_EQ(commands.New(Path("n.pln"), std::nullopt, std::string("2026-13-01"), std::nullopt),
              CPlanCommands::kUsage);
    EXPECT_EQ(commands.New(Path("n.pln"), std::string("  "), std::nullopt, std::nullopt),
              CPlanCommands::kUsage);
    EXPECT_EQ(commands.New(Path("n.pln"), std::string("\r\n"), std::nullopt, std::nullopt),
              CPlanCommands::kUsage);
    // This text has the length and the dashes of YYYY-MM-DD, but signs stand where digits belong.
    // A parser that reads signed numbers would take it for a date in the year 202.
    EXPECT_EQ(commands.New(Path("n.pln"), std::nullopt, std::string("+202-+3-+2"), std::nullopt),
              CPlanCommands::kUsage);
    EXPECT_EQ(commands.New(Path("n.pln"), std::nullopt, std::nullopt, std::string("week")),
              CPlanCommands::kUsage);
    EXPECT_FALSE(fs::exists(Path("new.pln")));
    EXPECT_FALSE(fs::exists(Path("out.json")));
    EXPECT_FALSE(fs::exists(Path("n.pln")));
    // Only old.pln and bad.json may remain, which also rules out leftover temporary files under
    // other names.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 2);
}

TEST_F(PlanCommandsTest, ExportWritesNoJsonThatImportWouldRefuse) {
    Write("in.json", kJson);
    ASSERT_EQ(commands.Import(Path("in.json"), Path("plan.pln")), CPlanCommands::kSuccess);
    {
        // A plan file from elsewhere with a work finished but never started.
        CPlanReadResult plan = CPlanFile().Load(Path("plan.pln"));
        ASSERT_TRUE(plan.Ok());
        // Work 2 lasts 2.5 days. The length matters, because a work of zero duration may be
        // finished without having been started and would not be refused.
        plan.project->FindWork("2")->timeInfo.finished = 1;
        std::string error;
        // Saving to a plan file accepts this contradiction, so the refusal below comes from the
        // JSON export.
        ASSERT_TRUE(CPlanFile().Save(Path("plan.pln"), *plan.project, EEditState::Select, error))
            << error;
    }
    Write("out.json", "keep");
    EXPECT_EQ(commands.Export(Path("plan.pln"), Path("out.json")), CPlanCommands::kRefused);
    EXPECT_NE(
        err.str().find("无法导出到“" + Path("out.json") +
                       "”：工作“2”（works[1]）已完成（finished 为 1）却未开始（started 为 0）。"),
        std::string::npos)
        << err.str();
    // The refused export must leave the earlier file untouched, not empty or half written.
    EXPECT_EQ(Read("out.json"), "keep");
    // The other forms hold it.
    EXPECT_EQ(commands.Export(Path("plan.pln"), Path("out.csv")), CPlanCommands::kSuccess);
}

TEST_F(PlanCommandsTest, NewPlanTakesItsOptions) {
    ASSERT_EQ(commands.New(Path("site.pln"), std::nullopt, std::string("2026-04-01"),
                           std::string("hour")),
              CPlanCommands::kSuccess);
    CPlanReadResult plan = CPlanFile().Load(Path("site.pln"));
    ASSERT_TRUE(plan.Ok()) << plan.error;
    // No name was given, so it comes from the file name without its ending, and the print title
    // follows it.
    EXPECT_EQ(plan.project->planInfo.projectName, "site");
    EXPECT_EQ(plan.project->planInfo.timeUnit, ETimeUnit::Hour);
    EXPECT_EQ(plan.project->planInfo.startDate, CDateTime::FromCivil(2026, 4, 1));
    EXPECT_EQ(plan.project->barPrint.title.mainTitle, "site");
    ASSERT_EQ(commands.New(Path("today.pln"), std::string("仓库"), std::nullopt, std::nullopt),
              CPlanCommands::kSuccess);
    plan = CPlanFile().Load(Path("today.pln"));
    ASSERT_TRUE(plan.Ok());
    // Without a start date the plan begins on the day the fixture passed to the commands, not on
    // the day of the test run.
    EXPECT_EQ(plan.project->planInfo.startDate, CDateTime::FromCivil(2026, 1, 5));
    EXPECT_EQ(plan.project->planInfo.timeUnit, ETimeUnit::Day);
}

}  // namespace
}  // namespace tarnevo

/*
 * Runs plan commands on files as a user would and checks the exit code, the printed report and the
 * plan that was written. SetUp imports a small JSON plan into plan.pln; Apply then writes an
 * operation list beside it and puts the result in a separate file. Because plan.pln stays as it
 * was imported, tests can compare a result with it byte by byte. Changes inside a plan are checked
 * by loading the written file again, so saving is tested along with the operation.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "CommandTestBase.h"
#include "document/PlanFile.h"
#include "io/PlanCommands.h"
#include "model/ChildProject.h"

namespace tarnevo {
namespace {

namespace fs = std::filesystem;

// A→B→C in the main network, and sub-project 2 holding 1→2.
const char* kPlan = R"({"format":"tarnevo-plan","version":1,
    "project":{"name":"办公楼","start":"2026-03-02T00:00:00","timeUnit":"day"},
    "works":[{"code":"A","plannedDuration":5},{"code":"B","plannedDuration":3},
             {"code":"C","plannedDuration":2},
             {"code":"2","name":"装修","subproject":{"works":[
                 {"code":"1","plannedDuration":4},{"code":"2","plannedDuration":1}],
                 "relations":[{"pred":"1","succ":"2"}]}}],
    "relations":[{"pred":"A","succ":"B"},{"pred":"B","succ":"C"}]})";

// Each test starts from its own import of kPlan. The helper always reads plan.pln, so repeated
// calls within a test do not build on one another.
class ApplyCommandTest : public test::CommandTestBase {
protected:
    void SetUp() override {
        // The test framework calls only this override, so the base set-up has to be called here,
        // before any file is written.
        CommandTestBase::SetUp();
        Write("plan.json", kPlan);
        ASSERT_EQ(commands.Import(Path("plan.json"), Path("plan.pln")), CPlanCommands::kSuccess)
            << err.str();
        // Drops what the import printed, so that a test sees only the output of its own commands.
        out.str("");
    }
    // Runs `ops` on plan.pln into `result`; the exit code.
    int Apply(const std::string& ops, const std::string& result = "out.pln") {
        // Both streams are emptied, since a test may call this several times and compares the
        // complete report.
        out.str("");
        err.str("");
        Write("ops.json", ops);
        return commands.Apply(Path("plan.pln"), Path("ops.json"), Path(result));
    }
};

CWork* Find(CMainProject& project, const std::vector<std::string>& path) {
    return project.FindByPath(path);
}

// Compares codes only, not type or lag. A missing starting work also gives false, so a false
// result does not prove that the work exists.
bool HasSuccessor(CMainProject& project, const std::vector<std::string>& from,
                  const std::string& to) {
    const CWork* work = Find(project, from);
    if (!work) return false;
    for (const auto& entry : work->successors)
        if (entry->code == to) return true;
    return false;
}

TEST_F(ApplyCommandTest, EachOperationReportsWhatItDid) {
    struct Case {
        const char* op;
        const char* report;
        std::function<void(CMainProject&)> check;
    };
    const std::vector<Case> cases = {
        {R"({"op":"addWork","code":"D","name":"屋面","plannedDuration":4})", "1 addWork changed\n",
         [](CMainProject& p) {
             const CWork* d = Find(p, {"D"});
             // The ASSERT returns from this lambda only, which is enough to keep the null pointer
             // from being used below.
             ASSERT_NE(d, nullptr);
             EXPECT_EQ(d->info.name, "屋面");
             EXPECT_EQ(d->timeInfo.plannedDuration.days, 4);
             // The operation gave only a planned duration; the remaining one must follow it.
             EXPECT_EQ(d->timeInfo.remainingDuration.days, 4);
         }},
        {R"({"op":"addWork","network":"2","name":"油漆","plannedDuration":2})",
         "1 addWork changed\n",
         [](CMainProject& p) {
             // No code was given. Sub-project 2 already holds 1 and 2, so the new work is expected
             // as 3, numbered within its own network.
             EXPECT_NE(Find(p, {"2", "3"}), nullptr);
         }},
        {R"({"op":"modifyWork","work":"B","plannedDuration":6,"name":"主体"})",
         "1 modifyWork changed\n",
         [](CMainProject& p) {
             EXPECT_EQ(Find(p, {"B"})->info.name, "主体");
             // B has not started, so its remaining duration moves with the planned one from 3 to
             // 6.
             EXPECT_EQ(Find(p, {"B"})->timeInfo.remainingDuration.days, 6);
             // Recalculated: C waits for the longer B (from the 7th, 6 days of the default
             // calendar).
             EXPECT_EQ(Find(p, {"C"})->timeInfo.earlyStart.ToIsoString(),
                       CDateTime::FromCivil(2026, 3, 13).ToIsoString());
         }},
        {R"({"op":"modifyWork","work":"B","plannedDuration":3})", "1 modifyWork unchanged\n",
         nullptr},
        {R"({"op":"modifyWork","work":"2/1","plannedDuration":6})", "1 modifyWork changed\n",
         [](CMainProject& p) {
             // "2/1" means work 1 inside sub-project 2. The main network has a work 2 as well, so
             // the full path is what tells works apart.
             EXPECT_EQ(Find(p, {"2", "1"})->timeInfo.plannedDuration.days, 6);
         }},
        {R"({"op":"deleteWork","work":"B"})", "1 deleteWork changed\n",
         [](CMainProject& p) {
             EXPECT_EQ(Find(p, {"B"}), nullptr);
             // Deleting B out of A→B→C must close the gap: A now leads straight to C.
             EXPECT_TRUE(HasSuccessor(p, {"A"}, "C"));
         }},
        {R"({"op":"deleteWork","work":["2","2"]})", "1 deleteWork changed\n",
         [](CMainProject& p) {
             // The path may also be given as an array of codes, here for work 2 inside sub-project
             // 2.
             EXPECT_EQ(Find(p, {"2", "2"}), nullptr);
         }},
        {R"({"op":"addRelation","pred":"A","succ":"C","type":"SS","lag":1})",
         "1 addRelation changed\n",
         [](CMainProject& p) { EXPECT_TRUE(HasSuccessor(p, {"A"}, "C")); }},
        {R"({"op":"addRelation","pred":"A","succ":"B","type":"FF"})",
         "1 addRelation refused: 两工作之间的关系已经存在！\n", nullptr},
        {R"({"op":"addRelation","pred":"B","succ":"A"})",
         "1 addRelation refused: 新加入的B与A之间的关系不合法！\n", nullptr},
        {R"({"op":"addRelation","pred":"C","succ":"2","type":"FF"})",
         "1 addRelation refused: 作为子工程的工作与其它工作之间不能有SF，FF类型的紧前关系！ / "
         "新加入的C与2之间的关系不合法！\n",
         nullptr},
        {R"({"op":"addRelation","pred":"A","succ":"2/1"})",
         "1 addRelation refused: 对不起!分属于两个子工程的工作之间不能增加关系!\n", nullptr},
        {R"({"op":"deleteRelation","pred":"A","succ":"B"})", "1 deleteRelation changed\n",
         [](CMainProject& p) {
             // A relation is kept at both ends, so it has to disappear from A's successors and
             // from B's predecessors.
             EXPECT_FALSE(HasSuccessor(p, {"A"}, "B"));
             EXPECT_TRUE(Find(p, {"B"})->predecessors.empty());
         }},
        {R"({"op":"deleteRelation","pred":"A","succ":"B","type":"SS"})",
         "1 deleteRelation unchanged\n", nullptr},
        {R"({"op":"deleteRelation","pred":"A","succ":"C"})", "1 deleteRelation unchanged\n",
         nullptr},
        {R"({"op":"undo"})", "1 undo unchanged\n", nullptr},
        {R"({"op":"redo"})", "1 redo unchanged\n", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.op);
        // A refused or ineffective operation still ends in success; the report line tells what
        // happened. Only a malformed list changes the exit code, as a later test checks.
        ASSERT_EQ(Apply(std::string("[") + c.op + "]"), CPlanCommands::kSuccess) << err.str();
        EXPECT_EQ(out.str(), c.report);
        CPlanReadResult result = CPlanFile().Load(Path("out.pln"));
        ASSERT_TRUE(result.Ok()) << result.error;
        // Cases without a check hold an empty std::function, and calling one would throw.
        if (c.check) c.check(*result.project);
        // An operation that did nothing leaves the plan as it was read.
        if (out.str().find(" changed") == std::string::npos) {
            // The search text begins with a space, so "unchanged" does not match it. Refused and
            // unchanged operations both come here, and the written file must equal the input byte
            // for byte.
            EXPECT_EQ(Read("out.pln"), Read("plan.pln"));
        }
    }
}

TEST_F(ApplyCommandTest, UndoAndRedoGiveBackThePlans) {
    // Kept without the surrounding brackets so that undo and redo can be appended to the same
    // list.
    const std::string edits = R"({"op":"modifyWork","work":"B","plannedDuration":6},
                                 {"op":"addWork","code":"D"})";
    ASSERT_EQ(Apply("[" + edits + "]", "edited.pln"), CPlanCommands::kSuccess) << err.str();
    ASSERT_EQ(Apply("[" + edits + R"(,{"op":"undo"},{"op":"undo"}])", "undone.pln"),
              CPlanCommands::kSuccess);
    // One undo step per operation: two undos are back at the plan as read.
    EXPECT_EQ(Read("undone.pln"), Read("plan.pln"));
    // Two steps were undone, so the first two redos work and the third finds nothing left. It is
    // reported as unchanged and does not fail the run.
    ASSERT_EQ(Apply("[" + edits + R"(,{"op":"undo"},{"op":"undo"},{"op":"redo"},{"op":"redo"},
                                     {"op":"redo"}])",
                    "redone.pln"),
              CPlanCommands::kSuccess);
    EXPECT_EQ(out.str(),
              "1 modifyWork changed\n2 addWork changed\n3 undo changed\n4 undo changed\n"
              "5 redo changed\n6 redo changed\n7 redo unchanged\n");
    EXPECT_EQ(Read("redone.pln"), Read("edited.pln"));
}

TEST_F(ApplyCommandTest, DeleteRelationTakesTheOneItNames) {
    {
        // A second relation A→B (SS, lag 2), as the work dialog's successor list can enter it.
        CPlanReadResult plan = CPlanFile().Load(Path("plan.pln"));
        ASSERT_TRUE(plan.Ok());
        CMainProject& project = *plan.project;
        project.SetMainProject(&project);
        CWork& a = *project.FindWork("A");
        auto edited = a.CloneWork();
        // Type 3 is what the operations below call SS. The existing relation from A to B has type
        // 0, so the two works are now joined twice.
        edited->successors.push_back(
            std::make_unique<CPosRelat>(project.FindWork("B"), "B", 3, CSpan(2)));
        ASSERT_TRUE(project.SetSuccessors(a, *edited));
        std::string error;
        // Overwrites plan.pln, because that is the file Apply reads.
        ASSERT_TRUE(CPlanFile().Save(Path("plan.pln"), project, EEditState::Select, error))
            << error;
    }
    // The first operation differs from the second relation only in its lag, 1 instead of 2, and
    // must match nothing. The second names it fully and removes it.
    ASSERT_EQ(Apply(R"([{"op":"deleteRelation","pred":"A","succ":"B","type":"SS","lag":1},
                        {"op":"deleteRelation","pred":"A","succ":"B","type":"SS","lag":2}])"),
              CPlanCommands::kSuccess)
        << err.str();
    EXPECT_EQ(out.str(), "1 deleteRelation unchanged\n2 deleteRelation changed\n");
    CPlanReadResult result = CPlanFile().Load(Path("out.pln"));
    ASSERT_TRUE(result.Ok());
    const CWork& a = *result.project->FindWork("A");
    const CWork& b = *result.project->FindWork("B");
    // Both ends are checked: the relation of type 0 must be the one left in A's successors and in
    // B's predecessors.
    ASSERT_EQ(a.successors.size(), 1u);
    EXPECT_EQ(a.successors[0]->relationType, 0);
    ASSERT_EQ(b.predecessors.size(), 1u);
    EXPECT_EQ(b.predecessors[0]->relationType, 0);
}

// Some lists start with a valid operation, so the test also shows that nothing is applied or
// reported when a later entry is malformed. Two values guard against careless conversion:
// 4294967296 is 2 to the 32nd and would become 0, a valid type, if cut to 32 bits, and the date
// with plus signs has the right length and separators but not the digits.
TEST_F(ApplyCommandTest, MalformedOperationWritesNothing) {
    // The text counts operations from 1 and the bracketed path from 0, so the second operation is
    // [1]. Line and column count from 1. In the nesting case the outer array and object are levels
    // 1 and 2 and the first inner bracket stands in column 19 at level 3, so level 513, the first
    // one too many, falls in column 19 + 510 = 529.
    const std::pair<std::string, const char*> cases[] = {
        {R"([{"op":"addWork"},{"op":"frobnicate"}])",
         "第2个操作（[1].op）：未知的操作“frobnicate”。"},
        {R"([{"op":"addWork","code":"D"},{"op":"deleteRelation","pred":"A","succ":"9"}])",
         "第2个操作（[1].succ）：工作“9”不存在。"},
        {R"([{"op":"modifyWork","work":"2/9","name":"x"}])",
         "第1个操作（[0].work）：工作“2/9”不存在。"},
        {R"([{"op":"addRelation","pred":"A","succ":"C","type":"XY"}])",
         "第1个操作（[0].type）：未知的关系类型“XY”，应为 FS、FF、SF 或 SS。"},
        {R"([{"op":"addWork","code":"A"}])", "第1个操作（[0].code）：工作“A”已经存在。"},
        {R"([{"op":"modifyWork","work":"B","plannedDuraton":4}])",
         "第1个操作（[0].plannedDuraton）：未知的成员。"},
        {R"([{"op":"modifyWork","work":"B","plannedDuration":"4"}])",
         "第1个操作（[0].plannedDuration）：应为数字（天数）。"},
        {R"([{"op":"deleteWork","work":7}])", "第1个操作（[0].work）：应为工作代码"},
        {R"({"op":"undo"})", "操作列表应为数组。"},
        {R"([{"op":"undo",}])", "JSON 语法错误（第1行第"},
        {R"([{"op":"addRelation","pred":"A","succ":"C","lag":1e400}])",
         "JSON 数值超出范围（第1行第50列）。"},
        {R"([{"op":"undo","x":)" + std::string(100000, '[') + std::string(100000, ']') + "}]",
         "JSON 嵌套超过512层（第1行第529列）。"},
        {R"([{"op":"modifyWork","work":"B","plannedDuration":1e300}])",
         "第1个操作（[0].plannedDuration）：数值超出范围。"},
        {R"([{"op":"modifyWork","work":"B","type":4294967296}])",
         "第1个操作（[0].type）：应为0到2之间的整数。"},
        {R"([{"op":"modifyWork","work":"B","actualStart":"+202-+3-+2T+0:+0:+0"}])",
         "第1个操作（[0].actualStart）：应为日期（YYYY-MM-DDTHH:MM:SS）或 null。"},
        {R"([{"op":"modifyWork","work":"B","finished":1}])",
         "第1个操作（[0]）已完成（finished 为 1）却未开始（started 为 0）。"},
        {R"([{"op":"addWork","code":"D","started":1,"finished":1,)"
         R"("actualStart":"2026-03-05T00:00:00","actualFinish":"2026-03-04T00:00:00"}])",
         "第1个操作（[0]）的实际开始时间晚于实际完成时间。"},
    };
    for (const auto& [ops, message] : cases) {
        // Cut to 200 characters, because the nesting case is more than 200000 long.
        SCOPED_TRACE(ops.substr(0, 200));
        EXPECT_EQ(Apply(ops), CPlanCommands::kRefused);
        // Searches instead of comparing whole texts, since some expected messages are only the
        // beginning of what is printed.
        EXPECT_NE(err.str().find(std::string("“") + Path("ops.json") + "”：" + message),
                  std::string::npos)
            << err.str();
        // No report line may appear, not even for the valid operations ahead of the malformed one.
        EXPECT_EQ(out.str(), "");
        EXPECT_FALSE(fs::exists(Path("out.pln")));
    }
}

// A file of zero bytes is accepted by Info, Export and Apply alike and stands for a plan without
// works.
TEST_F(ApplyCommandTest, EmptyFileIsANewPlan) {
    Write("empty.pln", "");
    ASSERT_EQ(commands.Info(Path("empty.pln")), CPlanCommands::kSuccess) << err.str();
    EXPECT_NE(out.str().find("开始时间：2026-01-05\n"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("工作数：0\n"), std::string::npos) << out.str();
    ASSERT_EQ(commands.Export(Path("empty.pln"), Path("empty.json")), CPlanCommands::kSuccess)
        << err.str();
    EXPECT_NE(Read("empty.json").find("\"start\": \"2026-01-05T00:00:00\""), std::string::npos)
        << Read("empty.json");

    Write("ops.json", R"([{"op":"addWork","plannedDuration":3}])");
    // The commands are called directly here, so the output of Info has to be cleared by hand
    // before the report is compared.
    out.str("");
    // Input and result are the same file, so the plan must have been read completely before it is
    // written.
    ASSERT_EQ(commands.Apply(Path("empty.pln"), Path("ops.json"), Path("empty.pln")),
              CPlanCommands::kSuccess)
        << err.str();
    EXPECT_EQ(out.str(), "1 addWork changed\n");
    CPlanReadResult result = CPlanFile().Load(Path("empty.pln"));
    ASSERT_TRUE(result.Ok()) << result.error;
    ASSERT_EQ(result.project->workMap.size(), 1u);
    // The operation gave no code, so the work is taken as the only entry of the map and not looked
    // up by name.
    EXPECT_EQ(result.project->workMap.begin()->second->timeInfo.plannedDuration.days, 3);
}

}  // namespace
}  // namespace tarnevo

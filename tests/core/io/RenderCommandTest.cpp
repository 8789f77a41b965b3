/*
 * Checks CRenderCommand by running it on real files in a temporary directory. The fixture first
 * imports a small JSON plan through CPlanCommands, and the tests then draw a plan to SVG or PNG
 * and look at the result code, the text sent to err and the bytes on disk. Where a refusal is
 * expected, the output file is filled with "keep" beforehand, so a partial or early write shows up
 * as changed content. PNG output runs through a lambda that stands for the rasteriser, so no real
 * image is encoded here.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

#include "io/PlanCommands.h"
#include "io/RenderCommand.h"

namespace tarnevo {
namespace {

namespace fs = std::filesystem;

// Passed to the commands as today's date, so no result depends on the day the tests run.
const CDateTime kToday = CDateTime::FromCivil(2026, 1, 5);

// The import and the renders of one test write to the same err stream, so its text piles up until
// a test clears it.
class RenderCommandTest : public ::testing::Test {
protected:
    fs::path dir;
    std::ostringstream out;
    std::ostringstream err;

    void SetUp() override {
        // The test name keeps the tests of this fixture out of each other's directories. The seed
        // can be the same in two runs, so anything left under that name is removed before the
        // directory is created.
        dir = fs::temp_directory_path() /
              ("tarnevo-render-" +
               std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before Import reads it. Work 1 carries markup characters in its name for the
        // escaping check, and work 3 has two predecessors, one of them with a lag.
        std::ofstream(Path("in.json")) << R"({"format":"tarnevo-plan","version":1,
            "project":{"name":"办公楼","start":"2026-03-02T00:00:00"},
            "works":[{"code":"1","name":"开挖<A&B>","plannedDuration":5},
                     {"code":"2","name":"垫层","plannedDuration":2},
                     {"code":"3","name":"砌墙","plannedDuration":3}],
            "relations":[{"pred":"1","succ":"2"},{"pred":"1","succ":"3"},
                         {"pred":"2","succ":"3","lag":1}]})";
        CPlanCommands commands(out, err, kToday);
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs against a plan
        // that was not imported. TearDown still removes the directory.
        ASSERT_EQ(commands.Import(Path("in.json"), Path("plan.pln")), CPlanCommands::kSuccess)
            << err.str();
    }
    void TearDown() override { fs::remove_all(dir); }

    std::string Path(const std::string& name) const { return (dir / name).string(); }
    std::string Read(const std::string& name) const {
        // Binary mode keeps line endings as they are on disk, so sizes and contents compare byte
        // for byte. A file that cannot be opened reads as an empty string.
        std::ifstream in(Path(name), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

TEST_F(RenderCommandTest, WholeLogicDiagramToSvgAtAScale) {
    CRenderCommand render(out, err, kToday);
    // The upper-case extension is deliberate: it has to select SVG just as ".svg" does.
    ASSERT_EQ(render.Render(Path("plan.pln"), "logic", Path("plan.SVG"), 2.0),
              CRenderCommand::kSuccess)
        << err.str();
    const std::string svg = Read("plan.SVG");
    ASSERT_EQ(svg.rfind("<?xml", 0), 0u);
    // The picture is the extent and the margin, twice as large as its viewBox.
    const size_t viewBox = svg.find("viewBox=\"0 0 ");
    ASSERT_NE(viewBox, std::string::npos);
    // 13 is the length of the searched text viewBox="0 0 with its trailing space, so the stream
    // starts at the width. Reading the height stops at the closing quote.
    std::istringstream box(svg.substr(viewBox + 13));
    int width = 0;
    int height = 0;
    box >> width >> height;
    EXPECT_GT(width, CRenderCommand::kMargin);
    // With scale 2, a viewBox of 400 by 300 has to come with width 800 and height 600: the scale
    // changes the outer size and leaves the drawing's own coordinates alone.
    EXPECT_NE(svg.find("width=\"" + std::to_string(2 * width) + "\" height=\"" +
                       std::to_string(2 * height) + "\""),
              std::string::npos);
    EXPECT_NE(svg.find("<ellipse"), std::string::npos);
    EXPECT_NE(svg.find(">1</text>"), std::string::npos);  // a node number
    EXPECT_EQ(svg.find("<A&B>"), std::string::npos);      // a work name is escaped if shown
}

// Bad arguments have to give kUsage, while a plan that is missing or is not in the plan format
// gives kRefused.
TEST_F(RenderCommandTest, RefusalsLeaveAnExistingFileAlone) {
    struct Case {
        std::string plan;
        std::string view;
        std::string outName;
        double scale;
        int code;
        std::string message;
    };
    // NaN compares false with both bounds, so a range check written as "below 0.1 or above 10"
    // would let it through. Its row makes sure that it is refused like 0.05 and 10.5.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<Case> cases = {
        {"plan.pln", "pert", "old.svg", 1, CRenderCommand::kUsage, "未知的视图“pert”"},
        {"plan.pln", "logic", "old.jpg", 1, CRenderCommand::kUsage, "扩展名“.jpg”"},
        {"plan.pln", "logic", "old.svg", 0.05, CRenderCommand::kUsage, "0.1 到 10"},
        {"plan.pln", "logic", "old.svg", 10.5, CRenderCommand::kUsage, "0.1 到 10"},
        {"plan.pln", "logic", "old.svg", nan, CRenderCommand::kUsage, "0.1 到 10"},
        {"plan.pln", "logic", "old.png", 1, CRenderCommand::kUsage, "不能输出 PNG"},
        {"missing.pln", "logic", "old.svg", 1, CRenderCommand::kRefused, "missing.pln"},
        {"in.json", "logic", "old.svg", 1, CRenderCommand::kRefused, ""},
    };
    for (const Case& c : cases) {
        // Rewritten for each row, so a file damaged by one row cannot make a later row fail or
        // pass.
        for (const char* name : {"old.svg", "old.png", "old.jpg"})
            std::ofstream(Path(name)) << "keep";
        // Drops the messages of earlier rows; otherwise an old message could satisfy the search
        // below.
        err.str("");
        // No rasteriser is given, which is why the old.png row expects a usage error.
        CRenderCommand render(out, err, kToday);
        EXPECT_EQ(render.Render(Path(c.plan), c.view, Path(c.outName), c.scale), c.code)
            << c.view << " " << c.outName << " " << c.scale;
        EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
        EXPECT_EQ(Read(c.outName), "keep") << c.outName;
    }
}

// An empty file is a new plan, as the program opens it: an empty diagram, not a refusal.
TEST_F(RenderCommandTest, EmptyFileIsDrawnAsANewPlan) {
    // Opening and closing the stream at once creates a file of zero bytes.
    std::ofstream(Path("empty.pln")).close();
    CRenderCommand render(out, err, kToday);
    ASSERT_EQ(render.Render(Path("empty.pln"), "logic", Path("empty.svg"), 1.0),
              CRenderCommand::kSuccess)
        << err.str();
    EXPECT_EQ(Read("empty.svg").rfind("<?xml", 0), 0u);
    // Drawing must not write anything back to the plan, even when the plan was started from
    // nothing.
    EXPECT_EQ(Read("empty.pln"), "");
}

TEST_F(RenderCommandTest, SvgIsRefusedPastItsSizeLimit) {
    CRenderCommand whole(out, err, kToday);
    ASSERT_EQ(whole.Render(Path("plan.pln"), "logic", Path("whole.svg")), CRenderCommand::kSuccess);
    // The limits are taken from a real render instead of a fixed number, so the test survives
    // changes to the drawing. If the whole file has 4000 bytes, a limit of 2000 must refuse and a
    // limit of 4000 must succeed.
    const size_t size = Read("whole.svg").size();
    std::ofstream(Path("old.svg")) << "keep";
    CRenderCommand limited(out, err, kToday, {}, size / 2);
    EXPECT_EQ(limited.Render(Path("plan.pln"), "logic", Path("old.svg")), CRenderCommand::kRefused);
    EXPECT_NE(err.str().find("图形太大（SVG 文件超过上限 " + std::to_string(size / 2) +
                             " 字节），不能输出 SVG。"),
              std::string::npos)
        << err.str();
    EXPECT_EQ(Read("old.svg"), "keep");
    // A limit equal to the file size is still enough, so the bound is inclusive.
    CRenderCommand roomy(out, err, kToday, {}, size);
    EXPECT_EQ(roomy.Render(Path("plan.pln"), "logic", Path("old.svg")), CRenderCommand::kSuccess);
    EXPECT_EQ(Read("old.svg"), Read("whole.svg"));
}

TEST_F(RenderCommandTest, PngGoesThroughTheRasteriserWithinItsSizeLimit) {
    int calls = 0;
    CSize drawn;
    bool fail = false;
    // The lambda captures by reference: setting fail later changes the outcome of this same render
    // object, and calls and drawn can be read after each render. It ignores the draw function and
    // returns fixed bytes, so the output file must hold exactly "PNG".
    CRenderCommand render(out, err, kToday,
                          [&](CSize size, double, CColour, const CRenderCommand::DrawFunction&,
                              std::string& bytes, std::string& error) {
                              ++calls;
                              drawn = size;
                              if (fail) error = "编码失败";
                              else bytes = "PNG";
                              return !fail;
                          });
    ASSERT_EQ(render.Render(Path("plan.pln"), "logic", Path("a.png"), 1.0),
              CRenderCommand::kSuccess);
    EXPECT_EQ(Read("a.png"), "PNG");
    EXPECT_GT(drawn.cx, CRenderCommand::kMargin);

    std::ofstream(Path("b.png")) << "keep";
    fail = true;
    EXPECT_EQ(render.Render(Path("plan.pln"), "logic", Path("b.png"), 1.0),
              CRenderCommand::kRefused);
    EXPECT_NE(err.str().find("编码失败"), std::string::npos);
    EXPECT_EQ(Read("b.png"), "keep");
    // The second render also reached the rasteriser, so its refusal came from the reported error
    // and not from an earlier check.
    EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace tarnevo

/*
 * Tests the arrow network's three setting dialogs at two levels. The model tests build a dialog
 * model straight from a setting, change its values, call Confirm with a scripted ui, then read the
 * refusal, the messages or the result. The command tests use the Plan fixture: they queue a script
 * that plays the user on the document's ui, then run CArrowSettingCommands, which has to apply or
 * drop the edit and refresh the views. A script must be queued before its command runs, and the
 * value it returns stands for confirming or cancelling.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ArrowTestSupport.h"
#include "TestDocument.h"
#include "arrow/network/Line.h"
#include "arrow/network/Node.h"
#include "arrow/settings/ArrowSettingCommands.h"
#include "arrow/settings/ArrowSettingDialogModel.h"
#include "arrow/settings/NetworkColourDialogModel.h"
#include "arrow/settings/RowFlagDialogModel.h"
#include "document/Plan.h"
#include "model/MainProject.h"

namespace tarnevo {
namespace {

using test::ScriptedUi;

// A document that also notes, at each refresh, whether the views were told of 休息日.
class SettingsDocument : public test::TestDocument {
public:
    // Not owned, and null until Plan's constructor sets it. A refresh that comes before then is
    // recorded as false instead of going through the null pointer.
    const CMainProject* project = nullptr;
    std::vector<bool> restDayRefreshes;

    void UpdateAllViews() override {
        TestDocument::UpdateAllViews();
        // The flag has to be read during the refresh, because the command leaves it false when it
        // returns. A test that looked only afterwards could not tell a rest-day change from any
        // other.
        restDayRefreshes.push_back(project && project->restDaysChanged);
    }
};

// A small plan built as a planner would: A 2 days and B 2 days both before C, B also before
// D, so B cannot end where C starts and a vertical dummy joins the two ends at one x.
struct Plan {
    // The order of these two members matters: doc is built first and destroyed last, so it
    // outlives the project that is given its address. The constructor also stores the project's
    // address in doc, so a Plan must stay where it was built and not be copied.
    SettingsDocument doc;
    CPlan project;

    Plan() {
        project.SetMainProject(&project);
        project.SetDocument(&doc);
        project.planInfo.startDate = CDateTime::FromCivil(2027, 1, 4);
        project.planSetting.arrowSetting.SetDefaults();
        doc.project = &project;
        // Only the first entry spells out std::pair; the element type is deduced from it, and the
        // shorter braces that follow are converted to that type.
        for (const auto& [code, days] : {std::pair{"A", 2}, {"B", 2}, {"C", 1}, {"D", 4}}) {
            auto work = project.CreateWork();
            work->code = code;
            work->timeInfo.plannedDuration = CSpan(days);
            // EXPECT and not ASSERT, because ASSERT returns from the enclosing function with a
            // value expression, which a constructor does not allow. A failed step is therefore
            // reported and the building goes on.
            EXPECT_TRUE(project.InsertWork(work));
        }
        EXPECT_TRUE(project.AddRelation("A", "C", 0, CSpan(0)));
        EXPECT_TRUE(project.AddRelation("B", "C", 0, CSpan(0)));
        EXPECT_TRUE(project.AddRelation("B", "D", 0, CSpan(0)));
        // Only the re-layout draws a dummy between two ends at one x vertically.
        doc.ui.answers.push_back(EMessageAnswer::Ok);
        EXPECT_TRUE(CArrowSettingCommands(project).Relayout());
        // Building the plan and laying it out leaves its own traces in the document. They are
        // cleared here so that a test counts only what its own command does, such as exactly one
        // view update after one confirmed dialog.
        doc.modified = false;
        doc.viewUpdates = 0;
        doc.ui.waitCount = 0;
        doc.restDayRefreshes.clear();
    }

    // Rows and y of every node and line, in list order.
    std::vector<std::pair<int32_t, int32_t>> Rows() const {
        std::vector<std::pair<int32_t, int32_t>> rows;
        for (const auto& node : project.nodes) rows.emplace_back(node->row, node->y);
        for (const auto& line : project.lines) rows.emplace_back(line->row, line->y);
        return rows;
    }

    // Runs the double-code settings dialog once with the given edit, confirmed.
    bool Confirm(std::function<void(CArrowSettingDialogModel&)> edit = {}) {
        doc.ui.dialogs.push_back([edit](CDialogModel& m) {
            if (edit) edit(dynamic_cast<CArrowSettingDialogModel&>(m));
            return true;
        });
        return CArrowSettingCommands(project).EditArrowSetting();
    }
};

TEST(ArrowSettingDialogTest, ValuesOutsideTheirRangesAreRefusedAndKept) {
    using Model = CArrowSettingDialogModel;
    using EValue = Model::EValue;
    // Pointers to members let one loop serve four fields: value names the number typed into the
    // model, stored the matching field of the setting that Result returns.
    struct Case {
        int32_t Model::*value;
        int32_t CArrowSetting::*stored;
        int32_t set;
        EValue refused;  // None: accepted
        const char* message;
    };
    const char* kLayer = "层距：请输入一个在25和200之间的整数。";
    const char* kLogic = "逻辑工作线长：请输入一个在20和1000之间的整数。";
    // The two distances are tried at both limits and one step beyond each. The radii share the
    // range 2 to 16 and split the work: the horizontal one tries 2 and 17, the vertical one 16 and
    // 1.
    const Case cases[] = {
        {&Model::layerDistance, &CArrowSetting::layerDistance, 25, EValue::None, ""},
        {&Model::layerDistance, &CArrowSetting::layerDistance, 200, EValue::None, ""},
        {&Model::layerDistance, &CArrowSetting::layerDistance, 24, EValue::LayerDistance, kLayer},
        {&Model::layerDistance, &CArrowSetting::layerDistance, 201, EValue::LayerDistance, kLayer},
        {&Model::logicLineLength, &CArrowSetting::logicLineLength, 20, EValue::None, ""},
        {&Model::logicLineLength, &CArrowSetting::logicLineLength, 1000, EValue::None, ""},
        {&Model::logicLineLength, &CArrowSetting::logicLineLength, 19, EValue::LogicLineLength,
         kLogic},
        {&Model::logicLineLength, &CArrowSetting::logicLineLength, 1001, EValue::LogicLineLength,
         kLogic},
        {&Model::horizontalRadius, &CArrowSetting::horizontalRadius, 2, EValue::None, ""},
        {&Model::horizontalRadius, &CArrowSetting::horizontalRadius, 17, EValue::HorizontalRadius,
         "横向半径：请输入一个在2和16之间的整数。"},
        {&Model::verticalRadius, &CArrowSetting::verticalRadius, 16, EValue::None, ""},
        {&Model::verticalRadius, &CArrowSetting::verticalRadius, 1, EValue::VerticalRadius,
         "纵向半径：请输入一个在2和16之间的整数。"},
    };
    CPlan project;
    CArrowSetting setting;
    setting.SetDefaults();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.set) + " " + c.message);
        ScriptedUi ui;
        // A fresh model and ui for each case keep a refusal or message of one case from showing up
        // in the next.
        Model model(setting, project);
        model.*c.value = c.set;
        const bool accepted = c.refused == EValue::None;
        EXPECT_EQ(model.Confirm(ui), accepted);
        EXPECT_EQ(model.refused, c.refused);
        EXPECT_EQ(model.*c.value, c.set);  // nothing typed is lost
        if (accepted) {
            EXPECT_TRUE(ui.messages.empty());
            EXPECT_EQ(model.Result().*c.stored, c.set);
        } else {
            // ASSERT stops the test here if there is no message, since the next line would
            // otherwise index an empty list.
            ASSERT_EQ(ui.messages.size(), 1u);
            EXPECT_EQ(ui.messages[0].text, c.message);
        }
    }
}

TEST(ArrowSettingDialogTest, EachDefaultButtonSetsOnlyItsOwnPair) {
    CPlan project;
    CArrowSetting setting;
    setting.SetDefaults();
    CArrowSettingDialogModel model(setting, project);
    // Sets all four values away from their defaults of 9, 9, 50 and 100, so a value that a button
    // resets can be told from one it leaves alone. It is called again before the second button to
    // undo what the first one did.
    const auto set = [&model] {
        model.horizontalRadius = 3;
        model.verticalRadius = 15;
        model.layerDistance = 120;
        model.logicLineLength = 700;
    };
    set();
    model.DefaultRadii();
    EXPECT_EQ(model.horizontalRadius, 9);
    EXPECT_EQ(model.verticalRadius, 9);
    EXPECT_EQ(model.layerDistance, 120);
    EXPECT_EQ(model.logicLineLength, 700);
    set();
    model.DefaultSpacing();
    EXPECT_EQ(model.layerDistance, 50);
    EXPECT_EQ(model.logicLineLength, 100);
    EXPECT_EQ(model.horizontalRadius, 3);
    EXPECT_EQ(model.verticalRadius, 15);
}

// Each row needs its position, field and font together; a row showing "<无>" is empty.
TEST(ArrowSettingDialogTest, GridRowsAreFilledOrEmpty) {
    // The row counts from 0 here and in the model. A row whose field is "<无>" is accepted with or
    // without a font, so the font matters only once a field is chosen.
    struct Case {
        const char* name;
        int row;
        const char* field;  // title chosen in the field list
        const char* face;   // font face; "" = no font
        int32_t position;
        bool accepted;
    };
    const Case cases[] = {
        {"field and font", 1, "工作名称", "宋体", 2, true},
        {"field without font", 1, "工作名称", "", 2, false},
        {"field without font, last row", 5, "工作代码", "", 5, false},
        {"nothing shown, no font", 2, "<无>", "", 3, true},
        {"nothing shown, a font kept", 2, "<无>", "黑体", 3, true},
        {"field at a position outside the table", 3, "工作代码", "宋体", 10, false},
    };
    CPlan project;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CArrowSetting setting;
        setting.SetDefaults();
        CFontRecord font = setting.textShows[static_cast<size_t>(c.row)]->font;
        font.SetFaceName(c.face);
        // Font and position are put into the setting before the model is built from it; only the
        // field is chosen through the model, as a user would do it.
        setting.textShows[static_cast<size_t>(c.row)]->font = font;
        setting.textShows[static_cast<size_t>(c.row)]->position = c.position;
        CArrowSettingDialogModel model(setting, project);
        ASSERT_TRUE(model.ChooseField(c.row, c.field));
        ScriptedUi ui;
        EXPECT_EQ(model.Confirm(ui), c.accepted);
        if (c.accepted) {
            EXPECT_TRUE(ui.messages.empty());
            continue;
        }
        ASSERT_EQ(ui.messages.size(), 1u);
        // The message counts rows from 1, so row 5 of the table is reported as 第6行, while
        // refusedRow keeps the index counted from 0.
        EXPECT_EQ(ui.messages[0].text,
                  "第" + std::to_string(c.row + 1) + "行数据有错,列数据不能为空。");
        EXPECT_EQ(ui.messages[0].title, "错误");
        EXPECT_EQ(model.refusedRow, c.row);
        EXPECT_EQ(model.CellText(c.row, 1), c.field);  // the choice stays for mending
    }
}

TEST(ArrowSettingDialogTest, GridEditsReachTheResult) {
    CPlan project;
    CArrowSetting setting;
    setting.SetDefaults();
    CArrowSettingDialogModel model(setting, project);
    ASSERT_EQ(model.RowCount(), CArrowSetting::kTextShowCount);
    EXPECT_EQ(model.CellText(0, 0), "顶部");
    EXPECT_EQ(model.CellText(3, 0), "底部");
    EXPECT_EQ(model.FieldChoices().front(), "<无>");
    // A title that is not in the field list is turned down by the return value alone; no message
    // box is involved, as the call gets no ui.
    EXPECT_FALSE(model.ChooseField(2, "不是字段"));
    ASSERT_TRUE(model.ChooseField(2, "工作代码"));
    CFontRecord font = CFontRecord::Chinese("黑体", -16, 700);
    ASSERT_TRUE(model.SetItemFont(2, font, Rgb(1, 2, 3)));
    ScriptedUi ui;
    ASSERT_TRUE(model.Confirm(ui));
    const CArrowSetting result = model.Result();
    // The size is asserted before the items are indexed. The items are held by pointer, so the
    // checks down to the last line also show that the result has items of its own and does not
    // share those of the setting.
    ASSERT_EQ(result.textShows.size(), 6u);
    EXPECT_EQ(result.textShows[2]->field, 0);
    EXPECT_EQ(result.textShows[2]->codeIndex, -1);
    EXPECT_EQ(result.textShows[2]->font, font);
    EXPECT_EQ(result.textShows[2]->textColor, Rgb(1, 2, 3));
    EXPECT_EQ(result.textShows[2]->position, setting.textShows[2]->position);
    EXPECT_EQ(result.reservedFlag, setting.reservedFlag);
    // The plan's own setting is untouched until the command stores the result.
    EXPECT_EQ(setting.textShows[2]->field, CTextShow::kNoField);
}

TEST(ArrowSettingDialogTest, ConfirmingTwiceMovesNothing) {
    Plan plan;
    ASSERT_TRUE(plan.Confirm());
    // The reference is taken after the first confirmation, not before it, so the test asks only
    // that a second one repeats the same layout. A waitDepth of 0 at the end means that both waits
    // that were begun were also ended.
    const auto first = plan.Rows();
    EXPECT_TRUE(plan.doc.modified);
    EXPECT_EQ(plan.doc.viewUpdates, 1);
    ASSERT_TRUE(plan.Confirm());
    EXPECT_EQ(plan.Rows(), first);
    EXPECT_EQ(plan.doc.viewUpdates, 2);
    EXPECT_EQ(plan.doc.ui.waitCount, 2);
    EXPECT_EQ(plan.doc.ui.waitDepth, 0);
}

TEST(ArrowSettingDialogTest, DoublingTheLayerDistanceDoublesEveryYAndKeepsEveryRow) {
    Plan plan;
    // An unchanged confirmation comes first, so both layouts compared below come from the same
    // command and differ only in the layer distance.
    ASSERT_TRUE(plan.Confirm());
    const auto before = plan.Rows();
    int vertical = 0;
    // Counts the vertical lines. With none in the plan, the -1 case in the loop below would never
    // be tried and the test would pass without showing anything about it.
    for (const auto& line : plan.project.lines) vertical += line->y == -1 ? 1 : 0;
    ASSERT_GT(vertical, 0) << "the plan should hold a vertical dummy"
                           << test::NetworkLists(plan.project);
    ASSERT_TRUE(plan.Confirm([](CArrowSettingDialogModel& m) { m.layerDistance = 100; }));
    EXPECT_EQ(plan.project.planSetting.arrowSetting.layerDistance, 100);
    const auto after = plan.Rows();
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < before.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(after[i].first, before[i].first);
        // The distance goes from its default of 50 to 100, so a y of 150 has to become 300. The
        // marker -1 must stay -1; doubling it to -2 would turn a vertical line into one with a
        // false height.
        EXPECT_EQ(after[i].second, before[i].second == -1 ? -1 : 2 * before[i].second);
    }
}

TEST(ArrowSettingDialogTest, TheViewsHearOfRestDaysOnlyWhenTheyChanged) {
    Plan plan;
    // Both options start at 1, so each confirmation is a real change. Only the second touches the
    // rest days, hence the expected false, then true. The flag must also be down again once the
    // views have been told.
    ASSERT_TRUE(plan.Confirm([](CArrowSettingDialogModel& m) { m.staggered = 0; }));
    ASSERT_TRUE(plan.Confirm([](CArrowSettingDialogModel& m) { m.restDaysShown = 0; }));
    EXPECT_EQ(plan.doc.restDayRefreshes, (std::vector<bool>{false, true}));
    EXPECT_FALSE(plan.project.restDaysChanged);
    EXPECT_EQ(plan.project.planSetting.arrowSetting.staggered, 0);
    EXPECT_EQ(plan.project.planSetting.arrowSetting.restDaysShown, 0);
}

// Every dialog edits a copy: whatever was changed in it, 取消 leaves the plan as it was.
TEST(ArrowSettingDialogTest, CancelChangesNothing) {
    struct Case {
        const char* name;
        std::function<void(CDialogModel&)> edit;
        std::function<bool(CArrowSettingCommands&)> run;
    };
    const Case cases[] = {
        {"双代号图属性的设置",
         [](CDialogModel& m) {
             auto& model = dynamic_cast<CArrowSettingDialogModel&>(m);
             model.layerDistance = 100;
             model.restDaysShown = 0;
             model.DefaultRadii();
             model.ChooseField(1, "工作代码");
         },
         [](CArrowSettingCommands& c) { return c.EditArrowSetting(); }},
        {"网络图属性设置",
         [](CDialogModel& m) {
             auto& model = dynamic_cast<CNetworkColourDialogModel&>(m);
             model.Item(CNetworkColourDialogModel::Critical).colour = Rgb(1, 1, 1);
             model.Item(CNetworkColourDialogModel::Frame).width = 2;
         },
         [](CArrowSettingCommands& c) { return c.EditColours(); }},
        {"网络图行标注设置",
         [](CDialogModel& m) {
             auto& model = dynamic_cast<CRowFlagDialogModel&>(m);
             // Add needs a ui for its messages. A local one keeps them out of the plan's own ui,
             // which is playing the dialog at this moment.
             ScriptedUi ui;
             model.shown = 1;
             model.Add(ui);
             model.edit.text = "基础";
         },
         [](CArrowSettingCommands& c) { return c.EditRowFlags(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Plan plan;
        const auto rows = plan.Rows();
        // The script makes its edits and then returns false, which stands for 取消. Holding c by
        // reference is enough, because the command runs the script within this same pass of the
        // loop.
        plan.doc.ui.dialogs.push_back([&c](CDialogModel& m) {
            c.edit(m);
            return false;
        });
        CArrowSettingCommands commands(plan.project);
        EXPECT_FALSE(c.run(commands));
        // The same values are checked after each of the three dialogs, not only those the dialog
        // edits, so a command that wrote into another dialog's part of the setting would be caught
        // too.
        const CPlanSetting& s = plan.project.planSetting;
        EXPECT_EQ(s.arrowSetting.layerDistance, 50);
        EXPECT_EQ(s.arrowSetting.restDaysShown, 1);
        EXPECT_EQ(s.arrowSetting.textShows[1]->field, CTextShow::kNoField);
        EXPECT_EQ(s.criticalColour, Rgb(250, 0, 0));
        EXPECT_EQ(s.frameWidth, 4);
        EXPECT_EQ(s.rowFlagSetting.shown, 0);
        EXPECT_TRUE(s.rowFlagSetting.flags.empty());
        EXPECT_EQ(plan.Rows(), rows);
        EXPECT_FALSE(plan.doc.modified);
        EXPECT_EQ(plan.doc.viewUpdates, 0);
    }
}

TEST(NetworkColourDialogTest, DefaultRestoresTheTableAfterEveryColourChanged) {
    CPlanSetting changed;
    CNetworkColourDialogModel model(changed);
    // Each item gets a colour and, where it has one, a width that differs from its default in the
    // table below. An item that RestoreDefaults skipped would therefore fail its comparison.
    for (int item = 0; item < CNetworkColourDialogModel::ItemCount; ++item) {
        model.Item(item).colour = Rgb(7, 7, static_cast<uint8_t>(item));
        if (CNetworkColourDialogModel::HasWidth(item)) model.Item(item).width = 3;
    }
    model.RestoreDefaults();
    struct Default {
        int item;
        CColour colour;
        int32_t width;
    };
    using M = CNetworkColourDialogModel;
    const Default table[] = {
        {M::Critical, Rgb(250, 0, 0), 2},
        {M::Normal, Rgb(51, 153, 102), 1},
        {M::Auxiliary, Rgb(192, 192, 192), 1},
        {M::Interruption, Rgb(128, 128, 128), 1},
        {M::SubProject, Rgb(153, 204, 255), 2},
        {M::SubWork, Rgb(0, 0, 255), 1},
        {M::Float, Rgb(0, 0, 255), 1},
        {M::Relation, Rgb(0, 0, 0), 1},
        {M::FrontLine, Rgb(250, 0, 0), 1},
        {M::TimeScale, Rgb(51, 153, 102), 1},
        {M::Frame, Rgb(0, 0, 0), 4},
        {M::Finished, Rgb(255, 153, 0), 0},
        {M::Background, Rgb(255, 255, 255), 0},
    };
    for (const Default& d : table) {
        SCOPED_TRACE(M::Label(d.item));
        EXPECT_EQ(model.Item(d.item).colour, d.colour);
        EXPECT_EQ(model.Item(d.item).width, d.width);
    }
}

TEST(NetworkColourDialogTest, ShownWidthsKeepTheirRangeAndHiddenOnesTheirValues) {
    using M = CNetworkColourDialogModel;
    for (int item :
         {M::SubProject, M::SubWork, M::Relation, M::TimeScale, M::Finished, M::Background})
        EXPECT_FALSE(M::WidthShown(item)) << M::Label(item);
    EXPECT_FALSE(M::ColourShown(M::Background));

    CPlanSetting setting;
    // The 9 lies outside the range of 1 to 5 that a shown width has to keep. Confirm must still
    // accept it, because the user could neither see nor mend it, and Store must write it back
    // unchanged.
    setting.relationWidth = 9;  // as a file may hold it; the dialog does not show it
    M model(setting);
    model.Item(M::Float).width = 6;
    ScriptedUi ui;
    EXPECT_FALSE(model.Confirm(ui));
    ASSERT_EQ(ui.Texts(), std::vector<std::string>{"时差线宽：请输入一个在1和5之间的整数。"});
    EXPECT_EQ(model.refusedItem, M::Float);
    model.Item(M::Float).width = 5;
    model.Item(M::Normal).colour = Rgb(1, 2, 3);
    ASSERT_TRUE(model.Confirm(ui));
    // Confirm only checks the values; Store is the separate step that writes them into the
    // setting, and so it comes after an accepted Confirm.
    model.Store(setting);
    EXPECT_EQ(setting.floatWidth, 5);
    EXPECT_EQ(setting.normalColour, Rgb(1, 2, 3));
    EXPECT_EQ(setting.relationWidth, 9);
}

TEST(NetworkColourDialogTest, ConfirmedColoursReachThePlanWithOneRefresh) {
    Plan plan;
    plan.doc.ui.dialogs.push_back([](CDialogModel& m) {
        auto& model = dynamic_cast<CNetworkColourDialogModel&>(m);
        model.Item(CNetworkColourDialogModel::SubProject).colour = Rgb(9, 9, 9);
        model.Item(CNetworkColourDialogModel::Critical).width = 5;
        return true;
    });
    ASSERT_TRUE(CArrowSettingCommands(plan.project).EditColours());
    EXPECT_EQ(plan.project.planSetting.subProjectColour, Rgb(9, 9, 9));
    EXPECT_EQ(plan.project.planSetting.criticalWidth, 5);
    EXPECT_TRUE(plan.doc.modified);
    EXPECT_EQ(plan.doc.viewUpdates, 1);
}

TEST(RowFlagDialogTest, TheAnnotationListIsEditedRowByRow) {
    CRowFlagSetting setting;
    CRowFlagDialogModel model(setting);
    ScriptedUi ui;
    // With an empty list there is no current row, which is shown as -1, and deleting or committing
    // reports false instead of failing.
    EXPECT_EQ(model.Current(), -1);
    EXPECT_FALSE(model.Delete());
    EXPECT_FALSE(model.CommitEdit(ui));

    // The fields in edit are a buffer for the current row. Adding a row or stepping to another
    // first commits that buffer, so typed text reaches the list without a call to CommitEdit.
    ASSERT_TRUE(model.Add(ui));
    model.edit.text = "基础";
    model.edit.rows = 2;
    model.edit.font = CFontRecord::Chinese("黑体", -14, 700);
    model.edit.textColor = Rgb(0, 0, 200);
    ASSERT_TRUE(model.Add(ui));  // keeps the first, the second takes its font and colour
    EXPECT_EQ(model.Current(), 1);
    EXPECT_EQ(model.CellText(0, 0), "基础");
    EXPECT_EQ(model.CellText(0, 1), "2");
    EXPECT_EQ(model.edit.font.FaceName(), "黑体");
    EXPECT_EQ(model.edit.textColor, Rgb(0, 0, 200));
    model.edit.text = "主体";
    ASSERT_TRUE(model.StepBack(ui));  // "<<" keeps what was typed
    EXPECT_EQ(model.CellText(1, 0), "主体");
    EXPECT_EQ(model.edit.text, "基础");
    // The first row is already current, so there is nowhere to go back to and false is returned.
    EXPECT_FALSE(model.StepBack(ui));

    model.edit.text = "不要";
    model.RevertEdit();  // the row's 取消
    EXPECT_EQ(model.edit.text, "基础");
    ASSERT_TRUE(model.Add(ui));  // between the two
    model.edit.text = "装修";
    // A row count of 0 is below the allowed 1, so the commit inside the step fails and the step is
    // not made. The current row stays at 1, and the same step succeeds once the count is 3.
    model.edit.rows = 0;
    EXPECT_FALSE(model.StepForward(ui));  // refused: the rows stay to be mended
    EXPECT_EQ(ui.Texts().back(), "行数：请输入一个在1和1000之间的整数。");
    EXPECT_EQ(model.Current(), 1);
    model.edit.rows = 3;
    ASSERT_TRUE(model.StepForward(ui));  // ">>"
    EXPECT_FALSE(model.StepForward(ui));
    // The rows are now 基础, 装修 and 主体, with the last one current. Deleting index 2 leaves two rows,
    // so the current index drops to 1 and edit is loaded again from that row.
    ASSERT_TRUE(model.Delete());  // the last goes, the one before becomes current
    EXPECT_EQ(model.Current(), 1);
    EXPECT_EQ(model.edit.text, "装修");

    model.shown = 1;
    model.alignment = CRowFlagSetting::Right;
    model.bandHeight = 0;
    EXPECT_FALSE(model.Confirm(ui));
    EXPECT_EQ(ui.Texts().back(), "框高：请输入一个在1和200之间的整数。");
    model.bandHeight = 30;
    model.edit.text = "装修工程";
    ASSERT_TRUE(model.Confirm(ui));  // also keeps the edited row
    const CRowFlagSetting result = model.Result();
    ASSERT_EQ(result.flags.size(), 2u);
    EXPECT_EQ(result.flags[0]->text, "基础");
    EXPECT_EQ(result.flags[0]->rows, 2);
    EXPECT_EQ(result.flags[1]->text, "装修工程");
    EXPECT_EQ(result.flags[1]->rows, 3);
    EXPECT_EQ(result.shown, 1);
    EXPECT_EQ(result.bandHeight, 30);
    EXPECT_EQ(result.alignment, CRowFlagSetting::Right);
    // The model worked on its own list throughout, so the setting it was built from is still
    // empty.
    EXPECT_TRUE(setting.flags.empty());
}

TEST(RowFlagDialogTest, ConfirmedAnnotationsReachThePlan) {
    Plan plan;
    auto flag = std::make_unique<CRowFlagShow>();
    flag->text = "旧";
    plan.project.planSetting.rowFlagSetting.flags.push_back(std::move(flag));
    plan.project.planSetting.rowFlagSetting.alignment = 9;  // damaged: shown centred
    plan.doc.ui.dialogs.push_back([](CDialogModel& m) {
        auto& model = dynamic_cast<CRowFlagDialogModel&>(m);
        // The checks run inside the script because the model is only at hand while the dialog is
        // open. They show that a damaged alignment is replaced on loading and that a list with
        // rows opens with its first row already in edit.
        EXPECT_EQ(model.alignment, CRowFlagSetting::Centre);
        EXPECT_EQ(model.edit.text, "旧");
        model.edit.text = "新";
        model.shown = 1;
        return true;
    });
    ASSERT_TRUE(CArrowSettingCommands(plan.project).EditRowFlags());
    const CRowFlagSetting& s = plan.project.planSetting.rowFlagSetting;
    EXPECT_EQ(s.shown, 1);
    ASSERT_EQ(s.flags.size(), 1u);
    EXPECT_EQ(s.flags[0]->text, "新");
    EXPECT_EQ(plan.doc.viewUpdates, 1);
}

}  // namespace
}  // namespace tarnevo

/*
 * Checks that undo and redo give back a plan's stored bytes, first through a whole document and
 * then on CUndoHistory alone with made-up byte strings. The document tests take a CPlanFile
 * snapshot after an action and compare it with what Undo and Redo bring back later. They save
 * before they look at the modified flag, because the flag is judged against the saved state.
 * Dialogs are answered by functions queued on ScriptedUi, so an answer has to be queued before the
 * call that opens its dialog.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "ScriptedUi.h"
#include "document/PlanFile.h"
#include "document/ProjectInfoDialogModel.h"
#include "document/TarnevoDoc.h"

namespace tarnevo {
namespace {

namespace fs = std::filesystem;
using test::ScriptedUi;

// A document with a named new plan, saved once so that the modified flag has a saved state.
class UndoFixture {
public:
    // Members are initialised in the order they are declared, so ui and clock must stay above doc,
    // which is constructed from them.
    ScriptedUi ui;
    CFixedClock clock{CDateTime::FromCivil(2026, 12, 14)};
    CTarnevoDoc doc{ui, clock};
    // The process id keeps test processes running side by side from sharing a file. Fixtures
    // within one process do share the name.
    fs::path file = fs::temp_directory_path() / ("tarnevo-undo-" + std::to_string(::getpid()) + ".pln");

    UndoFixture() {
        // The answer is queued before OnNewDocument asks for it. The cast is to a reference, so a
        // different dialog throws std::bad_cast instead of being accepted unnoticed.
        ui.dialogs.push_back([](CDialogModel& m) {
            dynamic_cast<CProjectInfoDialogModel&>(m).projectName = "撤消";
            return true;
        });
        EXPECT_TRUE(doc.OnNewDocument(1));
    }
    // A test that never saved has no file here; fs::remove then returns false and does not throw.
    ~UndoFixture() { fs::remove(file); }

    // Asks the document on each call, so that tests need not hold a reference to the plan across
    // an undo or redo.
    CMainProject& Plan() { return doc.Project(); }
    std::string Bytes() { return CPlanFile().Snapshot(doc.Project()); }
    // A failed ASSERT leaves this function but not the test that called it, which goes on without
    // a saved state.
    void Save() { ASSERT_TRUE(doc.OnSaveDocument(file.string())); }
};

// Random edits of every kind, refusals and cancellations included, then every step undone and
// redone: the stored bytes come back exactly, and only changes leave steps.
class RandomUndo : public UndoFixture {
public:
    // The seed fixes the sequence of picks, so a failing run can be repeated from the seed in its
    // trace.
    explicit RandomUndo(unsigned seed) : rng_(seed) {}

    // Adds works and relations, as a planner would start.
    void BuildStart() {
        for (int i = 0; i < 12; ++i) Insert();
        // Both ends are picked independently, so a relation may join a work to itself, repeat one
        // or close a circle. The results are ignored because the start only has to be some plan.
        for (int i = 0; i < 12; ++i) Plan().AddRelation(AnyCode(), AnyCode(), Pick(4), Lag());
    }

    // One random action; returns false when it was meant to change nothing.
    std::string Act() {
        // The returned text names the action for the failure trace. Whether anything changed is
        // decided by the caller, which compares the plan's bytes.
        ui.Clear();
        CMainProject& plan = Plan();
        switch (Pick(9)) {
        case 0: Insert(); return "insert";
        case 1: plan.AddRelation(AnyCode(), AnyCode(), Pick(4), Lag()); return "add relation";
        case 2: {
            CWork* w = AnyWork();
            // The check for successors also protects Pick, which cannot draw from an empty range.
            if (w && !w->successors.empty())
                plan.DeleteRelation(w->code, w->successors[Pick(w->successors.size())]->code,
                                    Pick(2) == 0);
            return "delete relation";
        }
        case 3:
            // Deletes only from a plan of more than two works, so that later actions still have
            // something to pick.
            if (plan.workMap.size() > 2) plan.DeleteWork(AnyCode(), true);
            return "delete work";
        case 4: {
            CWork* w = AnyWork();
            if (!w) return "modify";
            // Edits go into a clone and reach the plan through ModifyWork, which gets both the
            // current work and the edited one. Changing the work itself would bypass the step that
            // is being tested.
            auto edited = w->CloneWork();
            edited->timeInfo.plannedDuration = CSpan(1.0 + Pick(9));
            edited->timeInfo.remainingDuration = edited->timeInfo.plannedDuration;
            if (Pick(2)) edited->info.name = "工作" + std::to_string(Pick(100));
            // The code may be the work's own or that of an existing predecessor, so this edit can
            // also ask for something invalid.
            if (Pick(3) == 0) edited->predecessors.push_back(Pre(AnyCode()));
            plan.ModifyWork(*w, *edited);
            return "modify";
        }
        case 5: {
            CWork* w = AnyWork();
            if (!w) return "set successors";
            auto edited = w->CloneWork();
            if (!edited->successors.empty() && Pick(2)) edited->successors.pop_back();
            // The target is named by its code alone; the work pointer is left null.
            edited->successors.push_back(std::make_unique<CPosRelat>(nullptr, AnyCode(), Pick(4), Lag()));
            plan.SetSuccessors(*w, *edited);
            return "set successors";
        }
        case 6:
            // The work dialog cancelled: no script answers it.
            if (CWork* w = AnyWork()) plan.ModifyWork(*w);
            return "cancelled dialog";
        case 7: {
            CWork* w = AnyWork();
            // The clone is passed on unedited, so there is nothing to apply and no step may
            // appear.
            if (w) plan.ModifyWork(*w, *w->CloneWork());
            return "unchanged";
        }
        default:
            if (CWork* w = AnyWork()) {
                // Accepts the dialog with the values it opens with. Without this answer the
                // insertion would count as cancelled.
                ui.dialogs.push_back([](CDialogModel&) { return true; });
                plan.InsertWorkBefore(w->code);
            }
            return "insert before";
        }
    }

private:
    static std::unique_ptr<CPreRelat> Pre(const std::string& code) {
        return std::make_unique<CPreRelat>(nullptr, code, 0, CSpan());
    }
    void Insert() {
        auto work = Plan().CreateWork();
        work->timeInfo.plannedDuration = CSpan(1.0 + Pick(5));
        work->timeInfo.remainingDuration = work->timeInfo.plannedDuration;
        if (!Plan().workMap.empty() && Pick(2)) work->predecessors.push_back(Pre(AnyCode()));
        Plan().InsertWork(work);
    }
    // Draws from 0 to n - 1. n must not be zero: n - 1 is unsigned and would wrap to the largest
    // value.
    int Pick(size_t n) {
        return static_cast<int>(std::uniform_int_distribution<size_t>(0, n - 1)(rng_));
    }
    // Gives -1, 0 or 1 day, so overlapping relations come up as well as delayed ones.
    CSpan Lag() { return CSpan(static_cast<double>(Pick(3)) - 1.0); }
    CWork* AnyWork() {
        auto& map = Plan().workMap;
        if (map.empty()) return nullptr;
        auto it = map.begin();
        std::advance(it, Pick(map.size()));
        return it->second.get();
    }
    // In an empty plan "1" names no work, so the caller still passes a code, though one that
    // cannot be found.
    std::string AnyCode() {
        CWork* w = AnyWork();
        return w ? w->code : "1";
    }

    std::mt19937 rng_;
};

TEST(UndoTest, RandomEditsUndoToTheStartAndRedoToTheEndByteForByte) {
    for (unsigned seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        RandomUndo run(seed);
        run.BuildStart();
        run.Save();
        ASSERT_FALSE(run.doc.IsModified());
        // states[0] is the saved start and each recorded step adds one entry, so k steps make k +
        // 1 states. The loops below rely on this match between index and step.
        std::vector<std::string> states{run.Bytes()};
        int unchanged = 0;
        for (int step = 0; step < 60; ++step) {
            const size_t stepsBefore = run.doc.History().StepCount();
            const std::string what = run.Act();
            const std::string now = run.Bytes();
            SCOPED_TRACE("step " + std::to_string(step) + ": " + what);
            // Comparing inside ASSERT_TRUE keeps a failure message short; ASSERT_EQ would print
            // both plans in full.
            ASSERT_TRUE(now == run.doc.History().Current()) << "the history lost the plan";
            if (now == states.back()) {
                // A refused, cancelled or empty action leaves no step.
                ++unchanged;
                ASSERT_EQ(run.doc.History().StepCount(), stepsBefore);
                ASSERT_FALSE(run.doc.CanRedo());
                continue;
            }
            ASSERT_TRUE(run.doc.CanUndo());
            ASSERT_TRUE(run.doc.IsModified());
            states.push_back(now);
        }
        // Fails a run in which fewer than six of the 60 actions changed nothing, since refusals
        // and cancellations would then hardly have been tested.
        EXPECT_GT(unchanged, 5);
        // Stops at states[0]. The steps made by BuildStart lie below it, so CanUndo is not
        // expected to be false here.
        for (size_t i = states.size() - 1; i > 0; --i) {
            ASSERT_TRUE(run.doc.Undo());
            ASSERT_TRUE(run.Bytes() == states[i - 1]) << "undo to state " << i - 1;
        }
        EXPECT_FALSE(run.doc.IsModified());  // back where it was saved
        for (size_t i = 1; i < states.size(); ++i) {
            ASSERT_TRUE(run.doc.Redo());
            ASSERT_TRUE(run.Bytes() == states[i]) << "redo to state " << i;
        }
        EXPECT_FALSE(run.doc.CanRedo());
        EXPECT_EQ(run.doc.IsModified(), states.size() > 1);
    }
}

TEST(UndoTest, StepsAreNamedAfterTheirActionAndANewEditDropsTheRedo) {
    UndoFixture f;
    auto work = f.Plan().CreateWork();
    ASSERT_TRUE(f.Plan().InsertWork(work));
    work = f.Plan().CreateWork();
    ASSERT_TRUE(f.Plan().InsertWork(work));
    f.Save();
    EXPECT_EQ(f.doc.UndoName(), "增加工作");
    ASSERT_TRUE(f.Plan().AddRelation("1", "2", 0, CSpan()));
    EXPECT_EQ(f.doc.UndoName(), "增加关系");
    EXPECT_TRUE(f.doc.IsModified());

    // The relation is the single change since the save, so undoing it must also clear the modified
    // flag.
    ASSERT_TRUE(f.doc.Undo());
    EXPECT_FALSE(f.doc.IsModified());
    EXPECT_TRUE(f.Plan().FindWork("1")->successors.empty());
    EXPECT_EQ(f.doc.RedoName(), "增加关系");
    // The restored plan is a whole plan again: its operations work, and its arrow network and
    // dates are kept as before.
    EXPECT_FALSE(f.Plan().displayNodes.empty());
    // Read after the undo, so that the difference counts the recalculation of DeleteWork and not
    // that of the restore.
    const uint64_t recalculations = f.Plan().counts.recalculations;
    f.Plan().DeleteWork("2", true);
    EXPECT_EQ(f.Plan().counts.recalculations, recalculations + 1);
    EXPECT_EQ(f.Plan().lines.size(), 1u);
    EXPECT_EQ(f.doc.UndoName(), "删除工作");
    EXPECT_FALSE(f.doc.CanRedo());
    EXPECT_FALSE(f.doc.Redo());
}

// A lag that carries dates past the end of the date range is not refused yet; undo must still
// give such a plan back exactly, though a file holding those dates would read them as blank.
TEST(UndoTest, DatesPastTheDateRangeComeBackExactly) {
    UndoFixture f;
    for (int i = 0; i < 3; ++i) {
        auto work = f.Plan().CreateWork();
        ASSERT_TRUE(f.Plan().InsertWork(work));
    }
    ASSERT_TRUE(f.Plan().AddRelation("1", "2", 0, CSpan(3'500'000.0)));
    // Confirms that the lag really pushed the date out of range; otherwise the comparison below
    // would prove nothing.
    ASSERT_GT(f.Plan().FindWork("2")->timeInfo.earlyStart.value, CDateTime::kMaxValue);
    const std::string far = f.Bytes();
    // This second edit is the one undone, so the plan that comes back is the one holding the dates
    // out of range.
    ASSERT_TRUE(f.Plan().AddRelation("2", "3", 0, CSpan()));
    ASSERT_TRUE(f.doc.Undo());
    EXPECT_TRUE(f.Bytes() == far);
}

TEST(UndoTest, AChangeTheHistoryDoesNotHoldKeepsThePlanModified) {
    UndoFixture f;
    for (int i = 0; i < 2; ++i) {
        auto work = f.Plan().CreateWork();
        ASSERT_TRUE(f.Plan().InsertWork(work));
    }
    f.Save();
    // The editing state is stored with the plan but is no undo step.
    f.doc.editState = EEditState::Add;
    // Reports a change that makes no step. Undoing the relation returns to the saved step, yet the
    // flag has to stay set.
    f.doc.SetModifiedFlag(true);
    ASSERT_TRUE(f.Plan().AddRelation("1", "2", 0, CSpan()));
    ASSERT_TRUE(f.doc.Undo());
    EXPECT_TRUE(f.doc.IsModified());
    // This save takes in the editing state too, so coming back to this step by redo and undo now
    // clears the flag.
    f.Save();
    ASSERT_TRUE(f.doc.Redo());
    ASSERT_TRUE(f.doc.Undo());
    EXPECT_FALSE(f.doc.IsModified());
}

// Forms changed as actions change a plan's stored form: bytes changed here and there (moved
// dates), a record inserted or removed (everything behind it shifts), both at once, at the
// very ends too. Undoing every step gives each earlier form back, redoing each later one; a
// step with scattered changes keeps little more than the bytes that changed.
TEST(UndoTest, StepsGiveEveryFormBackExactly) {
    std::mt19937 rng(5);
    const auto pick = [&rng](size_t low, size_t high) {
        return std::uniform_int_distribution<size_t>(low, high)(rng);
    };
    // Positions can repeat and a new byte can equal the old one, so count is an upper bound on the
    // bytes changed.
    const auto scatter = [&](std::string& form, size_t count) {
        for (size_t i = 0; i < count && !form.empty(); ++i)
            form[pick(0, form.size() - 1)] = static_cast<char>(pick(0, 255));
    };
    const auto randomBytes = [&](size_t n) {
        std::string bytes(n, '\0');
        for (char& c : bytes) c = static_cast<char>(pick(0, 3));  // long equal stretches too
        return bytes;
    };
    using Edit = std::function<void(std::string&)>;
    const std::vector<std::pair<const char*, Edit>> edits = {
        {"scattered", [&](std::string& f) { scatter(f, 40); }},
        {"insert", [&](std::string& f) { f.insert(pick(0, f.size()), randomBytes(pick(1, 300))); }},
        {"remove",
         [&](std::string& f) {
             // The position may equal the size, where erase removes nothing; beyond it erase would
             // throw. A count that runs past the end is cut short by erase.
             const size_t at = pick(0, f.size());
             f.erase(at, pick(0, 300));
         }},
        {"insert and scatter",
         [&](std::string& f) {
             f.insert(pick(0, f.size()), randomBytes(pick(1, 100)));
             scatter(f, 30);
         }},
        {"ends",
         [&](std::string& f) {
             if (f.empty()) return;
             // In a form of one byte, front and back are the same byte: it is flipped twice and
             // ends up unchanged.
             f.front() ^= 1;
             f.back() ^= 1;
         }},
        {"grow at the end", [&](std::string& f) { f += randomBytes(pick(1, 50)); }},
        {"several places",
         [&](std::string& f) {
             for (int k = 0; k < 4; ++k) {
                 f.insert(pick(0, f.size()), randomBytes(pick(1, 120)));
                 f.erase(pick(0, f.size()), pick(0, 120));
             }
             scatter(f, 20);
         }},
        {"cut to nothing", [&](std::string& f) { f.clear(); }},
        {"from nothing", [&](std::string& f) { f = randomBytes(20000); }},
    };
    for (int round = 0; round < 20; ++round) {
        CUndoHistory history;
        std::vector<std::string> forms{randomBytes(20000)};
        history.Reset(forms.back(), true);
        std::string names;
        for (int k = 0; k < 12; ++k) {
            const auto& [name, edit] = edits[pick(0, edits.size() - 1)];
            std::string next = forms.back();
            edit(next);
            if (next.empty() && forms.back().empty()) continue;
            names += std::string(name) + ", ";
            // When Record reports no step, the form is not kept either; otherwise forms and steps
            // would no longer match one to one.
            if (!history.Record(name, next)) continue;
            forms.push_back(next);
        }
        for (size_t i = forms.size() - 1; i > 0; --i)
            ASSERT_TRUE(history.Undo() == forms[i - 1]) << names << "undo to " << i - 1;
        for (size_t i = 1; i < forms.size(); ++i)
            ASSERT_TRUE(history.Redo() == forms[i]) << names << "redo to " << i;
    }
    // The insertion moves the bytes behind it by 80, and the removal moves those behind it by 80 -
    // 200 = -120. Compared place by place, most of the 100000 bytes could differ, so staying below
    // 10000 requires the shifted stretches to be recognised as equal.
    CUndoHistory history;
    std::string form = randomBytes(100000);
    history.Reset(form, true);
    scatter(form, 50);
    form.insert(30000, randomBytes(80));
    form.erase(70000, 200);
    ASSERT_TRUE(history.Record("修改工作", form));
    EXPECT_LT(history.StepBytes(), 10000u);
}

// Twenty steps that each replace 300 bytes hold 6000 bytes of old content, which cannot fit into
// 4096, so some steps must go while more than one stays.
TEST(UndoTest, OldestStepsGoWhenTheMemoryBoundIsPassed) {
    CUndoHistory history(4096);
    history.Reset(std::string(1000, 'a'), true);
    for (int i = 0; i < 20; ++i) {
        std::string next = history.Current();
        // The fill runs from 'b' to 'u' over the 20 rounds, so no form equals the one before it.
        next.replace(0, 300, std::string(300, static_cast<char>('b' + i % 20)));
        history.Record("修改工作", next);
    }
    EXPECT_LE(history.MemoryUsed(), 4096u);
    EXPECT_GT(history.StepCount(), 1u);
    EXPECT_LT(history.StepCount(), 20u);
    while (history.CanUndo()) history.Undo();
    EXPECT_FALSE(history.AtSaved());  // the saved state was among the steps dropped
}

}  // namespace
}  // namespace tarnevo

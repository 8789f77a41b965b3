// Whole edits as a planner makes them, on generated plans of 1k, 10k and 100k works (each work
// following the works 1, 5 and 10 before it): the operation, its one pipeline run (sort,
// calculation, zone rebuild, display network), the view refresh and the undo step, in a
// document opened from a plan file as the program holds one. Undo and redo, and the memory of
// 100 undo steps, at 10k. Beside them a bare forward and backward pass over the same network in
// plain arrays: the floor every edit is compared with (counter x_bare, CPU time per edit over
// CPU time per bare pass).
//
// A plan is set up once per benchmark (the 100k one takes most of a minute), so every benchmark
// runs a fixed number of iterations, and every measured edit is undone outside the measurement
// (or alternates with its reverse) so that each iteration edits a plan of the same size.
#include <benchmark/benchmark.h>

#include "BarePass.h"
#include "CpuTime.h"
#include "PlanGenerator.h"
#include "TemporaryFile.h"

#include <cstdint>
#include <functional>
#include <string>

#include "document/PlanFile.h"
#include "document/TarnevoDoc.h"
#include "io/PlanJsonReader.h"
#include "model/MainProject.h"
#include "model/RelationType.h"
#include "platform/Clock.h"
#include "platform/Ui.h"

namespace {

using namespace tarnevo;
using namespace tarnevo::bench;

CDateTime Today() {
    return CDateTime::FromCivil(2026, 3, 2);
}

std::string Code(int number) {
    return std::to_string(number);
}

// The generated plan in a document: imported from its JSON, saved and opened as a plan file,
// with a Ui that shows nothing, a fixed clock and one view whose refresh only counts itself.
class EditedDocument {
public:
    explicit EditedDocument(int works) {
        CPlanJsonResult read = CPlanJsonReader(Today()).Read(GeneratedPlan(works));
        if (!read.Ok()) {
            error_ = read.error;
            return;
        }
        CTemporaryFile file(".pln");
        if (file.Path().empty()) {
            error_ = "no temporary file";
            return;
        }
        if (!CPlanFile().Save(file.Path(), *read.project, EEditState::Select, error_)) return;
        if (!doc_.OnOpenDocument(file.Path(), nullptr)) {
            error_ = "the plan file did not open";
            return;
        }
        // The network walks mark nodes by their index: a node whose index is not its place in
        // the list makes a walk endless, and the edit would eat the machine's memory.
        const auto& nodes = doc_.Project().nodes;
        size_t misplaced = 0;
        for (size_t i = 0; i < nodes.size(); ++i)
            misplaced += nodes[i]->index != static_cast<int32_t>(i) ? 1 : 0;
        if (misplaced > 0) {
            error_ = std::to_string(misplaced) + " of " + std::to_string(nodes.size()) +
                     " nodes have an index other than their place once the plan is open";
            return;
        }
        doc_.AddObserver([this] { ++viewUpdates_; });
    }

    // Empty when the document holds the generated plan.
    const std::string& Error() const { return error_; }
    CTarnevoDoc& Doc() { return doc_; }
    // The same object across undo and redo: the document restores its contents in place.
    CMainProject& Plan() { return doc_.Project(); }
    uint64_t ViewUpdates() const { return viewUpdates_; }

private:
    CSilentUi ui_;
    CFixedClock clock_{Today()};
    CTarnevoDoc doc_{ui_, clock_};
    uint64_t viewUpdates_ = 0;
    std::string error_;
};

// --- The edits, each on the work with the given number (and the works after it). The
// benchmarks take one of 100 neighbouring works in the middle of the plan, where a change
// moves the dates of half of it. ---

int MiddleWork(const CMainProject& plan, int k) {
    return static_cast<int>(plan.workMap.size()) / 2 + k % 100;
}

// A forward relation 20 works ahead: the generated plan relates works 1, 5 and 10 apart only,
// so the pair has no relation yet, and it runs with the plan's order, so it closes no loop.
bool AddNewRelation(CMainProject& plan, int from) {
    return plan.AddRelation(Code(from), Code(from + 20), RelationType::FS, CSpan());
}

void DeleteNewRelation(CMainProject& plan, int from) {
    plan.DeleteRelation(Code(from), Code(from + 20), true);
}

// As the work dialog confirms it: an edited copy of the work taken back into it.
bool ChangeDuration(CMainProject& plan, int number, double days) {
    CWork& work = *plan.FindWork(Code(number));
    auto edited = work.CloneWork();
    edited->timeInfo.plannedDuration = CSpan(work.timeInfo.plannedDuration.days + days);
    edited->timeInfo.remainingDuration = edited->timeInfo.plannedDuration;
    return plan.ModifyWork(work, *edited);
}

// Its predecessors are joined to its successors again.
void DeleteWork(CMainProject& plan, int number) {
    plan.DeleteWork(Code(number), true);
}

// What ran during the measured edits, per edit: one commit, one calculation, one display
// network and one view refresh each.
class PipelineTally {
public:
    explicit PipelineTally(EditedDocument& document) : document_(document) {}

    // Around the edit only: undo outside the measurement builds a new project and its counts
    // start again.
    void Before() {
        before_ = document_.Plan().counts;
        viewsBefore_ = document_.ViewUpdates();
    }
    void After() {
        const CPipelineCounts& now = document_.Plan().counts;
        commits_ += static_cast<double>(now.commits - before_.commits);
        recalculations_ += static_cast<double>(now.recalculations - before_.recalculations);
        diagrams_ += static_cast<double>(now.diagramRecomputations - before_.diagramRecomputations);
        views_ += static_cast<double>(document_.ViewUpdates() - viewsBefore_);
    }
    // An edit that was refused or changed nothing measured nothing worth reporting.
    bool EveryEditCommitted(const benchmark::State& state) const {
        return commits_ == static_cast<double>(state.iterations());
    }
    void Report(benchmark::State& state) const {
        const auto perEdit = benchmark::Counter::kAvgIterations;
        state.counters["commits"] = benchmark::Counter(commits_, perEdit);
        state.counters["recalcs"] = benchmark::Counter(recalculations_, perEdit);
        state.counters["diagrams"] = benchmark::Counter(diagrams_, perEdit);
        state.counters["views"] = benchmark::Counter(views_, perEdit);
    }

private:
    EditedDocument& document_;
    CPipelineCounts before_;
    uint64_t viewsBefore_ = 0;
    double commits_ = 0, recalculations_ = 0, diagrams_ = 0, views_ = 0;
};

// Runs `prepare` unmeasured, `edit` measured and `restore` unmeasured after it on the generated
// plan of the benchmark's size; all get the iteration number.
void MeasureEdit(benchmark::State& state, const std::function<void(CMainProject&, int)>& edit,
                 const std::function<void(EditedDocument&, int)>& restore,
                 const std::function<void(CMainProject&, int)>& prepare = nullptr) {
    EditedDocument document(static_cast<int>(state.range(0)));
    if (!document.Error().empty()) {
        state.SkipWithError(document.Error().c_str());
        return;
    }
    CMainProject& plan = document.Plan();
    PipelineTally tally(document);
    CCpuStopwatch watch;
    int k = 0;
    for (auto _ : state) {
        if (prepare) {
            state.PauseTiming();
            prepare(plan, k);
            state.ResumeTiming();
        }
        tally.Before();
        watch.Start();
        edit(plan, k);
        watch.Stop();
        tally.After();
        if (restore) {
            state.PauseTiming();
            restore(document, k);
            state.ResumeTiming();
        }
        ++k;
    }
    if (!tally.EveryEditCommitted(state)) state.SkipWithError("an edit did not commit");
    tally.Report(state);
    ReportAgainstBare(state, plan, watch.Total());
}

void BM_AddRelation(benchmark::State& state) {
    MeasureEdit(
        state, [](CMainProject& plan, int k) { AddNewRelation(plan, MiddleWork(plan, k)); },
        [](EditedDocument& d, int k) { DeleteNewRelation(d.Plan(), MiddleWork(d.Plan(), k)); });
}

// The relation AddRelation makes, deleted again; it is added unmeasured before.
void BM_DeleteRelation(benchmark::State& state) {
    MeasureEdit(
        state, [](CMainProject& plan, int k) { DeleteNewRelation(plan, MiddleWork(plan, k)); },
        nullptr, [](CMainProject& plan, int k) { AddNewRelation(plan, MiddleWork(plan, k)); });
}

// One day longer on the first pass over the 100 works, one day shorter on the next.
void BM_ChangeDuration(benchmark::State& state) {
    MeasureEdit(
        state,
        [](CMainProject& plan, int k) {
            ChangeDuration(plan, MiddleWork(plan, k), (k / 100) % 2 ? -1 : 1);
        },
        nullptr);
}

// Undone unmeasured.
void BM_DeleteWork(benchmark::State& state) {
    MeasureEdit(
        state, [](CMainProject& plan, int k) { DeleteWork(plan, MiddleWork(plan, k)); },
        [](EditedDocument& d, int) { d.Doc().Undo(); });
}

// Undo of one added relation, redone unmeasured; and the other way round.
void MeasureUndoRedo(benchmark::State& state, bool undo) {
    EditedDocument document(static_cast<int>(state.range(0)));
    if (!document.Error().empty()) {
        state.SkipWithError(document.Error().c_str());
        return;
    }
    CTarnevoDoc& doc = document.Doc();
    AddNewRelation(document.Plan(), MiddleWork(document.Plan(), 0));
    if (!undo) doc.Undo();
    const uint64_t viewsBefore = document.ViewUpdates();
    bool ok = true;
    CCpuStopwatch watch;
    for (auto _ : state) {
        watch.Start();
        ok = (undo ? doc.Undo() : doc.Redo()) && ok;
        watch.Stop();
        state.PauseTiming();
        ok = (undo ? doc.Redo() : doc.Undo()) && ok;
        state.ResumeTiming();
    }
    if (!ok) state.SkipWithError("nothing to undo or redo");
    // Each measured step and each unmeasured one refreshes the views once.
    state.counters["views"] =
        benchmark::Counter(static_cast<double>(document.ViewUpdates() - viewsBefore) / 2.0,
                           benchmark::Counter::kAvgIterations);
    ReportAgainstBare(state, document.Plan(), watch.Total());
}

void BM_Undo(benchmark::State& state) {
    MeasureUndoRedo(state, true);
}
void BM_Redo(benchmark::State& state) {
    MeasureUndoRedo(state, false);
}

// The undo history after 100 edits of one kind, each on the next work of the middle; or 25 of
// each of the four in turn, each kind on works of its own. The iteration is the 100 edits. The
// history drops its oldest steps beyond its memory bound: `steps` is how many it kept.
void BM_UndoMemory(benchmark::State& state) {
    EditedDocument document(static_cast<int>(state.range(0)));
    if (!document.Error().empty()) {
        state.SkipWithError(document.Error().c_str());
        return;
    }
    CMainProject& plan = document.Plan();
    const int middle = static_cast<int>(plan.workMap.size()) / 2;
    const std::function<void(int)> edits[] = {
        [&](int number) { AddNewRelation(plan, number); },
        // A relation the plan was generated with: the SS one from five works back.
        [&](int number) { plan.DeleteRelation(Code(number - 5), Code(number), true); },
        [&](int number) { ChangeDuration(plan, number, 1); },
        [&](int number) { DeleteWork(plan, number); },
    };
    const int kind = static_cast<int>(state.range(1));
    const char* names[] = {"add relation", "delete relation", "duration", "delete work", "mixed"};
    const size_t formBefore = document.Doc().History().Current().size();
    for (auto _ : state) {
        for (int k = 0; k < 100; ++k) {
            if (kind < 4)
                edits[kind](middle + k);
            else
                edits[k % 4](middle + k % 4 * 100 + k / 4);
        }
    }
    CUndoHistory& history = document.Doc().History();
    const double steps = static_cast<double>(history.StepCount());
    const double stepBytes = static_cast<double>(history.StepBytes());
    state.counters["undo_MB"] = static_cast<double>(history.MemoryUsed()) / (1 << 20);
    state.counters["plan_form_MB"] = static_cast<double>(formBefore) / (1 << 20);
    state.counters["steps"] = steps;
    state.counters["step_KB"] = steps > 0 ? stepBytes / steps / 1024.0 : 0.0;
    state.SetLabel(names[kind]);
}

void BM_BarePass(benchmark::State& state) {
    const CPlanJsonResult read =
        CPlanJsonReader(Today()).Read(GeneratedPlan(static_cast<int>(state.range(0))));
    if (!read.Ok()) {
        state.SkipWithError(read.error.c_str());
        return;
    }
    const CBareNetwork net = BareNetworkOf(*read.project);
    CBareDates dates;
    for (auto _ : state) benchmark::DoNotOptimize(BarePass(net, dates));
    state.counters["relations"] = static_cast<double>(net.successor.size());
}

struct NamedBenchmark {
    const char* name;
    void (*run)(benchmark::State&);
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    const NamedBenchmark edits[] = {{"BM_AddRelation", BM_AddRelation},
                                    {"BM_DeleteRelation", BM_DeleteRelation},
                                    {"BM_ChangeDuration", BM_ChangeDuration},
                                    {"BM_DeleteWork", BM_DeleteWork}};
    const auto registerSize = [&edits](int works, int iterations) {
        benchmark::RegisterBenchmark("BM_BarePass", BM_BarePass)
            ->Arg(works)
            ->Unit(benchmark::kMicrosecond);
        for (const NamedBenchmark& edit : edits)
            benchmark::RegisterBenchmark(edit.name, edit.run)
                ->Arg(works)
                ->Iterations(iterations)
                ->Unit(benchmark::kMillisecond);
    };
    // Fewer iterations where one edit costs more; each benchmark sets its plan up once.
    registerSize(1000, 50);
    registerSize(10000, 10);
    for (const NamedBenchmark& step : {NamedBenchmark{"BM_Undo", BM_Undo}, {"BM_Redo", BM_Redo}})
        benchmark::RegisterBenchmark(step.name, step.run)
            ->Arg(10000)
            ->Iterations(10)
            ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_UndoMemory", BM_UndoMemory)
        ->ArgsProduct({{10000}, {0, 1, 2, 3, 4}})
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
    // Last: the longest by far.
    registerSize(100000, 1);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

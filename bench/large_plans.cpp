// Large plans beside the bare pass: the random plans of the plan generator (one to three
// predecessors among the 50 works before each) of 1k, 10k and 100k works, and one chain through
// every work where a path of the plan's length matters. Every row measures the bare forward and
// backward pass over the same network in the same run: x_bare is the CPU time of one step over
// that of one bare pass.
//
//   BarePass     the bare pass itself.
//   Recalculate  the network time calculation of a plan read from its JSON.
//   WritePln     writing the plan file's bytes into memory (CPlanFile::Write).
//   ReadPln      reading them back from memory (CPlanFile::Read).
//   ImportJson   plan JSON to a plan (CPlanJsonReader::Read); peak_MB is the resident memory
//                the first import adds at its peak.
//   Relayout     the rows of the double-code diagram laid out afresh.
//   RenderSvg    the logic diagram drawn to SVG as `tarnevo-cli render` does it, in process:
//                the plan file is read from and the picture written to temporary files. A
//                picture over the command's size limit is refused, and so is the row.
//   CliInfo      the whole `tarnevo-cli info` on a 10k plan file, a process of its own: wall
//                time; x_bare and cpu_ms from the process's own CPU time.
//
// A 100k plan takes seconds to set up and to import, so its rows run one or two iterations.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "BarePass.h"
#include "CpuTime.h"
#include "GeneratedProject.h"
#include "PeakMemory.h"
#include "PlanGenerator.h"
#include "TemporaryFile.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "arrow/rows/RowSeam.h"
#include "document/PlanFile.h"
#include "io/PlanJsonReader.h"
#include "io/RenderCommand.h"
#include "model/MainProject.h"
#include "model/archive/ArchiveError.h"

extern char** environ;

namespace {

using namespace tarnevo;
using namespace tarnevo::bench;

CDateTime Today() {
    return CDateTime::FromCivil(2026, 1, 5);
}

CPlanRecipe Recipe(const benchmark::State& state, EPlanShape shape) {
    return {.works = static_cast<int>(state.range(0)), .shape = shape};
}

// The plan in a file of its own; the file's path is empty, the benchmark skipped, when it
// could not be saved.
class CSavedPlan {
public:
    CSavedPlan(benchmark::State& state, CMainProject& plan) : file_(".pln") {
        std::string error = "no temporary file";
        if (file_.Path().empty() ||
            !CPlanFile().Save(file_.Path(), plan, EEditState::Select, error)) {
            state.SkipWithError(error.c_str());
            failed_ = true;
        }
    }
    bool Ok() const { return !failed_; }
    const std::string& Path() const { return file_.Path(); }

private:
    CTemporaryFile file_;
    bool failed_ = false;
};

void BM_BarePass(benchmark::State& state, EPlanShape shape) {
    const std::unique_ptr<CPlan> plan = ReadGeneratedPlan(Recipe(state, shape), state);
    if (!plan) return;
    const CBareNetwork net = BareNetworkOf(*plan);
    CBareDates dates;
    for (auto _ : state) benchmark::DoNotOptimize(BarePass(net, dates));
    state.counters["works"] = static_cast<double>(net.duration.size());
    state.counters["relations"] = static_cast<double>(net.successor.size());
}

void BM_Recalculate(benchmark::State& state, EPlanShape shape) {
    const std::unique_ptr<CPlan> plan = ReadGeneratedPlan(Recipe(state, shape), state);
    if (!plan) return;
    ReportAgainstBare(state, *plan, TimedRecalculations(state, *plan));
}

void BM_WritePln(benchmark::State& state, EPlanShape shape) {
    const std::unique_ptr<CPlan> plan = ReadGeneratedPlan(Recipe(state, shape), state);
    if (!plan) return;
    const CPlanFile file;
    CCpuStopwatch watch;
    size_t bytes = 0;
    try {
        for (auto _ : state) {
            std::ostringstream out;
            watch.Start();
            file.Write(out, *plan, EEditState::Select);
            watch.Stop();
            bytes = static_cast<size_t>(out.tellp());
        }
    } catch (const CArchiveError& e) {
        state.SkipWithError(e.what());
        return;
    }
    state.counters["file_MB"] = static_cast<double>(bytes) / (1 << 20);
    ReportAgainstBare(state, *plan, watch.Total());
}

void BM_ReadPln(benchmark::State& state, EPlanShape shape) {
    const std::unique_ptr<CPlan> plan = ReadGeneratedPlan(Recipe(state, shape), state);
    if (!plan) return;
    const CPlanFile file;
    std::ostringstream out;
    try {
        file.Write(out, *plan, EEditState::Select);
    } catch (const CArchiveError& e) {
        state.SkipWithError(e.what());
        return;
    }
    const std::string bytes = out.str();
    CCpuStopwatch watch;
    for (auto _ : state) {
        std::istringstream in(bytes);
        watch.Start();
        CPlanReadResult read = file.Read(in, bytes.size());
        watch.Stop();
        if (!read.Ok()) state.SkipWithError(read.error.c_str());
        state.PauseTiming();
        read.project.reset();
        state.ResumeTiming();
    }
    state.counters["file_MB"] = static_cast<double>(bytes.size()) / (1 << 20);
    ReportAgainstBare(state, *plan, watch.Total());
}

void BM_ImportJson(benchmark::State& state, EPlanShape shape) {
    const std::string json = GeneratedPlan(Recipe(state, shape));
    const CPlanJsonReader reader(Today());
    CPlanJsonResult last;
    CPeakMemory peak;
    bool first = peak.Start();
    CCpuStopwatch watch;
    for (auto _ : state) {
        watch.Start();
        CPlanJsonResult read = reader.Read(json);
        watch.Stop();
        state.PauseTiming();
        if (!read.Ok()) state.SkipWithError(read.error.c_str());
        if (first) state.counters["peak_MB"] = peak.ExtraMegabytes();
        first = false;
        // The plan before is freed here, outside the measurement.
        last = std::move(read);
        state.ResumeTiming();
    }
    if (!last.Ok()) return;
    state.counters["json_MB"] = static_cast<double>(json.size()) / (1 << 20);
    ReportAgainstBare(state, *last.project, watch.Total());
}

void BM_Relayout(benchmark::State& state, EPlanShape shape) {
    const std::unique_ptr<CPlan> plan = ReadGeneratedPlan(Recipe(state, shape), state);
    if (!plan) return;
    plan->RefreshDerived();
    CCpuStopwatch watch;
    for (auto _ : state) {
        watch.Start();
        CRowSeam(*plan).Relayout();
        watch.Stop();
    }
    ReportAgainstBare(state, *plan, watch.Total());
}

void BM_RenderSvg(benchmark::State& state, EPlanShape shape) {
    const std::unique_ptr<CPlan> plan = ReadGeneratedPlan(Recipe(state, shape), state);
    if (!plan) return;
    const CSavedPlan saved(state, *plan);
    const CTemporaryFile picture(".svg");
    if (!saved.Ok()) return;
    if (picture.Path().empty()) {
        state.SkipWithError("no temporary file");
        return;
    }
    CCpuStopwatch watch;
    for (auto _ : state) {
        std::ostringstream out, err;
        CRenderCommand command(out, err, Today());
        watch.Start();
        const int result = command.Render(saved.Path(), "logic", picture.Path());
        watch.Stop();
        if (result != CRenderCommand::kSuccess) {
            std::string message = err.str();
            while (!message.empty() && message.back() == '\n') message.pop_back();
            state.SkipWithError(message.c_str());
        }
    }
    std::error_code error;
    const auto bytes = std::filesystem::file_size(picture.Path(), error);
    if (!error) state.counters["svg_MB"] = static_cast<double>(bytes) / (1 << 20);
    ReportAgainstBare(state, *plan, watch.Total());
}

// Runs `args` with its output thrown away: its exit status (-1 when it could not run or did
// not exit) and, in `cpuSeconds`, the CPU time it used.
int RunQuietly(const std::vector<std::string>& args, double& cpuSeconds) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return -1;
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child) return -1;
    const auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec * 1e-6; };
    cpuSeconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void BM_CliInfo(benchmark::State& state, [[maybe_unused]] EPlanShape shape) {
#ifndef TARNEVO_CLI
    state.SkipWithError("tarnevo-cli is not built in this build tree; nothing to run");
#else
    const std::string cli = TARNEVO_CLI;
    if (access(cli.c_str(), X_OK) != 0) {
        state.SkipWithError(("tarnevo-cli not found at " + cli + "; build it first").c_str());
        return;
    }
    const std::unique_ptr<CPlan> plan = ReadGeneratedPlan(Recipe(state, shape), state);
    if (!plan) return;
    const CSavedPlan saved(state, *plan);
    if (!saved.Ok()) return;
    double cpu = 0;
    for (auto _ : state) {
        double seconds = 0;
        if (RunQuietly({cli, "info", saved.Path()}, seconds) != 0)
            state.SkipWithError("tarnevo-cli info failed");
        cpu += seconds;
    }
    state.counters["cpu_ms"] = benchmark::Counter(cpu * 1e3, benchmark::Counter::kAvgIterations);
    ReportAgainstBare(state, *plan, cpu);
#endif
}

using Measure = void (*)(benchmark::State&, EPlanShape);

struct CRow {
    const char* name;
    Measure measure;
    EPlanShape shape;
    const char* shapeName;
    bool costly = false;  // seconds per step at 100k: one iteration there
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    const CRow rows[] = {
        {"BarePass", BM_BarePass, EPlanShape::Random, "random"},
        {"Recalculate", BM_Recalculate, EPlanShape::Random, "random"},
        {"WritePln", BM_WritePln, EPlanShape::Random, "random"},
        {"ReadPln", BM_ReadPln, EPlanShape::Random, "random"},
        {"ImportJson", BM_ImportJson, EPlanShape::Random, "random", true},
        {"Relayout", BM_Relayout, EPlanShape::Random, "random"},
        {"RenderSvg", BM_RenderSvg, EPlanShape::Random, "random", true},
        {"BarePass", BM_BarePass, EPlanShape::Chain, "chain"},
        {"ImportJson", BM_ImportJson, EPlanShape::Chain, "chain", true},
        {"Relayout", BM_Relayout, EPlanShape::Chain, "chain"},
    };
    // Fewer iterations where one step costs more; each row sets its plan up once.
    for (const auto& [works, iterations] : {std::pair{1000, 20}, {10000, 5}, {100000, 2}}) {
        for (const CRow& row : rows) {
            const std::string name = std::string(row.name) + "/" + row.shapeName;
            auto* bench = benchmark::RegisterBenchmark(name.c_str(), row.measure, row.shape)
                              ->Arg(works)
                              ->Unit(benchmark::kMillisecond);
            // The bare pass is short enough to let the library choose.
            if (row.measure == BM_BarePass)
                bench->MinTime(0.05);
            else
                bench->Iterations(works == 100000 && row.costly ? 1 : iterations);
        }
        if (works == 10000)
            benchmark::RegisterBenchmark("CliInfo/random", BM_CliInfo, EPlanShape::Random)
                ->Arg(works)
                ->Iterations(iterations)
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime();
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// Cell texts of the work table of a generated plan: 10,000 works, each with up to three
// predecessors (FS, SS and FF, 1, 5 and 10 works back). The whole table with every field a
// column can show is what an export costs; one screenful (40 rows of the default columns, and
// of every field) is what a repaint of a scrolled table costs, since the view asks only for
// its visible cells.
#include <benchmark/benchmark.h>

#include "PlanGenerator.h"

#include <string>

#include "io/PlanJsonReader.h"
#include "table/FlatWorkRows.h"
#include "table/WorkTableModel.h"
#include "table/WorkTableSetting.h"

namespace {

using namespace tarnevo;

using tarnevo::bench::GeneratedPlan;

// The plan, once per benchmark program.
CMainProject& Plan() {
    static auto result =
        CPlanJsonReader(CDateTime::FromCivil(2026, 1, 5)).Read(GeneratedPlan(10000));
    return *result.project;
}

// Every field a column can show, one column each.
void ShowEveryField(CMainProject& project) {
    CWorkTableSetting& setting = project.barDocument.tableSetting;
    setting = CWorkTableSetting{};
    while (setting.PositionCount() > 0) setting.DeleteColumn(0);
    for (const CFieldRef& f : CFieldCatalogue(project).AllWorkFields()) {
        setting.InsertColumn(static_cast<int>(setting.PositionCount()));
        CColumn& column = *setting.ColumnAt(static_cast<int>(setting.PositionCount()) - 1);
        column.field = f.field;
        column.codeNumber = f.codeNumber;
    }
}

void CellTexts(benchmark::State& state, bool everyField, size_t rowLimit) {
    CMainProject& project = Plan();
    if (everyField)
        ShowEveryField(project);
    else
        project.barDocument.tableSetting = CWorkTableSetting{};
    const CFlatWorkRows rows(project);
    const CWorkTableModel table(project, rows);
    const size_t count = std::min(rowLimit, table.RowCount());
    // A screenful is taken from the middle of the table, where a scrolled view stands.
    const size_t top = count == table.RowCount() ? 0 : table.RowCount() / 2;
    size_t bytes = 0;
    for (auto _ : state) {
        for (size_t r = top; r < top + count; ++r)
            for (int p = 0; p < table.ColumnCount(); ++p) bytes += table.CellText(r, p).size();
    }
    benchmark::DoNotOptimize(bytes);
    state.counters["cells"] = static_cast<double>(count) * table.ColumnCount();
    state.counters["cells/s"] = benchmark::Counter(static_cast<double>(count) * table.ColumnCount(),
                                                   benchmark::Counter::kIsIterationInvariantRate);
}

void BM_FullTableDefaultColumns(benchmark::State& state) {
    CellTexts(state, false, SIZE_MAX);
}
void BM_FullTableEveryField(benchmark::State& state) {
    CellTexts(state, true, SIZE_MAX);
}
void BM_ScreenDefaultColumns(benchmark::State& state) {
    CellTexts(state, false, 40);
}
void BM_ScreenEveryField(benchmark::State& state) {
    CellTexts(state, true, 40);
}

BENCHMARK(BM_FullTableDefaultColumns)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FullTableEveryField)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScreenDefaultColumns)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ScreenEveryField)->Unit(benchmark::kMicrosecond);

}  // namespace
BENCHMARK_MAIN();

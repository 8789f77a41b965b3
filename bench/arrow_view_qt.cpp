// Repainting the logic double-code diagram of a generated 10,000-work plan on screen: the
// visible 1920×1080 part drawn through the QPainter canvas into an off-screen image filled
// with the background first, as the view's double buffering does (the final copy to the
// screen is left out). Taken at the diagram's top left, in its middle, where a scrolled view
// stands, and where the window holds the most nodes. Built only with the desktop program.
#include <benchmark/benchmark.h>

#include "PlanGenerator.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <map>

#include "arrow/logic/ArrowView.h"
#include "arrow/logic/LogicDiagram.h"
#include "io/PlanJsonReader.h"
#include "platform/PainterCanvas.h"

namespace {

using namespace tarnevo;

using tarnevo::bench::GeneratedPlan;

constexpr CSize kScreen{1920, 1080};

CMainProject& Plan() {
    static auto result =
        CPlanJsonReader(CDateTime::FromCivil(2026, 1, 5)).Read(GeneratedPlan(10000));
    return *result.project;
}

enum class EWhere { TopLeft, Middle, Crowded };

// The screen-sized window with the most node centres, on a grid of screen-sized cells.
CPoint CrowdedWindow(const CArrowView& view) {
    std::map<std::pair<int, int>, int> counts;
    for (const CPoint c : view.Diagram().Layout().nodeCentres)
        ++counts[{c.x / kScreen.cx, c.y / kScreen.cy}];
    std::pair<int, int> best{0, 0};
    int most = -1;
    for (const auto& [cell, count] : counts) {
        if (count > most) {
            most = count;
            best = cell;
        }
    }
    return CPoint{best.first * kScreen.cx, best.second * kScreen.cy};
}

void PaintVisible(benchmark::State& state, EWhere where) {
    CArrowView view(Plan());
    view.OnInitialUpdate(kScreen);
    const CSize extent = view.Extent();
    if (where == EWhere::Middle)
        view.ScrollTo(CPoint{(extent.cx - kScreen.cx) / 2, (extent.cy - kScreen.cy) / 2});
    else if (where == EWhere::Crowded)
        view.ScrollTo(CrowdedWindow(view));
    QImage buffer(kScreen.cx, kScreen.cy, QImage::Format_RGB32);
    for (auto _ : state) {
        buffer.fill(Qt::white);
        QPainter painter(&buffer);
        CPainterCanvas canvas(painter, CRect{0, 0, kScreen.cx, kScreen.cy});
        view.OnDraw(canvas);
    }
    state.counters["extentWidth"] = extent.cx;
    state.counters["extentHeight"] = extent.cy;
}

void BM_PaintVisibleTopLeft(benchmark::State& state) { PaintVisible(state, EWhere::TopLeft); }
BENCHMARK(BM_PaintVisibleTopLeft)->Unit(benchmark::kMillisecond);

void BM_PaintVisibleMiddle(benchmark::State& state) { PaintVisible(state, EWhere::Middle); }
BENCHMARK(BM_PaintVisibleMiddle)->Unit(benchmark::kMillisecond);

void BM_PaintVisibleCrowded(benchmark::State& state) { PaintVisible(state, EWhere::Crowded); }
BENCHMARK(BM_PaintVisibleCrowded)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Fonts need an application; benchmarks run without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// Painting the logic diagram of a generated 10,000-work plan: the visible part of a
// 1920 x 1080 window scrolled to the middle of the diagram (and to its most crowded part), drawn through the recording canvas
// of the tests (what a repaint of a scrolled window costs in the view logic), through a canvas
// that draws nothing (the view logic alone), and without labels; the refresh that lays the
// diagram out again after a change; the hit test of a mouse move.
#include <benchmark/benchmark.h>

#include "PlanGenerator.h"

#include <map>
#include <memory>
#include <utility>

#include "arrow/logic/ArrowView.h"
#include "arrow/logic/LogicDiagram.h"
#include "arrow/settings/TextShow.h"
#include "io/PlanJsonReader.h"
#include "model/MainProject.h"

// The benchmark programs link only the core, so the test double's one source comes along.
#include "../tests/support/RecordingCanvas.cpp"

namespace {

using namespace tarnevo;
using tarnevo::bench::GeneratedPlan;

constexpr CSize kWindow{1920, 1080};

CMainProject& Plan() {
    static auto result =
        CPlanJsonReader(CDateTime::FromCivil(2026, 1, 5)).Read(GeneratedPlan(10000));
    return *result.project;
}

// A canvas that only answers the clip box and text sizes.
class NullCanvas : public Canvas {
public:
    explicit NullCanvas(CRect clip) : clip_(clip) {}
    size_t figures = 0;
    void SetPen(const CPen&) override {}
    void SetBrush(const CBrush&) override {}
    void SetFont(const CFontRecord&) override {}
    void SetTextColour(CColour) override {}
    void SetXorMode(bool) override {}
    void DrawLine(CPoint, CPoint) override { ++figures; }
    void DrawPolyline(const std::vector<CPoint>&) override { ++figures; }
    void DrawPolygon(const std::vector<CPoint>&) override { ++figures; }
    void DrawRect(const CRect&) override { ++figures; }
    void FillRect(const CRect&, CColour) override { ++figures; }
    void DrawEllipse(const CRect&) override { ++figures; }
    void DrawArc(const CRect&, CPoint, CPoint) override { ++figures; }
    CSize TextExtent(const std::string& text) override {
        return CSize{static_cast<int>(text.size()) * 6, 16};
    }
    void DrawText(CPoint, const std::string&) override { ++figures; }
    void DrawTextInRect(const CRect&, const std::string&, unsigned) override { ++figures; }
    CRect ClipBox() const override { return clip_; }

private:
    CRect clip_;
};

// A view of the plan scrolled so that the window shows the middle of the diagram.
CArrowView& MiddleView() {
    static std::unique_ptr<CArrowView> view = [] {
        auto v = std::make_unique<CArrowView>(Plan());
        v->OnInitialUpdate(kWindow);
        v->ScrollTo(
            CPoint{(v->Extent().cx - kWindow.cx) / 2, (v->Extent().cy - kWindow.cy) / 2});
        return v;
    }();
    return *view;
}

// The window-sized part of the diagram that holds the most nodes: the worst repaint.
CPoint DensestWindow(const CArrowView& view) {
    const CLogicLayout& layout = view.Diagram().Layout();
    std::map<std::pair<int, int>, int> counts;
    for (const CPoint c : layout.nodeCentres)
        ++counts[{c.x / (kWindow.cx / 2), c.y / (kWindow.cy / 2)}];
    std::pair<int, int> best{0, 0};
    int most = -1;
    for (const auto& [cell, unused] : counts) {
        int n = 0;
        for (int dx = 0; dx < 2; ++dx)
            for (int dy = 0; dy < 2; ++dy) {
                const auto it = counts.find({cell.first + dx, cell.second + dy});
                if (it != counts.end()) n += it->second;
            }
        if (n > most) {
            most = n;
            best = cell;
        }
    }
    return CPoint{best.first * (kWindow.cx / 2), best.second * (kWindow.cy / 2)};
}

void Counters(benchmark::State& state, size_t figures) {
    const CArrowView& view = MiddleView();
    state.counters["figures"] = static_cast<double>(figures);
    state.counters["works"] = static_cast<double>(Plan().displayWorks.size());
    state.counters["extentX"] = view.Extent().cx;
    state.counters["extentY"] = view.Extent().cy;
}

void BM_PaintWindowRecording(benchmark::State& state) {
    CArrowView& view = MiddleView();
    size_t figures = 0;
    for (auto _ : state) {
        test::RecordingCanvas canvas(CRect{0, 0, kWindow.cx, kWindow.cy});
        view.OnDraw(canvas);
        figures = canvas.calls.size();
        benchmark::DoNotOptimize(figures);
    }
    Counters(state, figures);
}
BENCHMARK(BM_PaintWindowRecording)->Unit(benchmark::kMillisecond);

void BM_PaintWindowViewLogicOnly(benchmark::State& state) {
    CArrowView& view = MiddleView();
    size_t figures = 0;
    for (auto _ : state) {
        NullCanvas canvas(CRect{0, 0, kWindow.cx, kWindow.cy});
        view.OnDraw(canvas);
        figures = canvas.figures;
    }
    Counters(state, figures);
}
BENCHMARK(BM_PaintWindowViewLogicOnly)->Unit(benchmark::kMillisecond);

void BM_PaintWindowWithoutLabels(benchmark::State& state) {
    CArrowView& view = MiddleView();
    std::vector<int32_t> fields;
    for (auto& item : Plan().planSetting.arrowSetting.textShows) {
        fields.push_back(item->field);
        item->field = CTextShow::kNoField;
    }
    size_t figures = 0;
    for (auto _ : state) {
        test::RecordingCanvas canvas(CRect{0, 0, kWindow.cx, kWindow.cy});
        view.OnDraw(canvas);
        figures = canvas.calls.size();
    }
    for (size_t i = 0; i < fields.size(); ++i)
        Plan().planSetting.arrowSetting.textShows[i]->field = fields[i];
    Counters(state, figures);
}
BENCHMARK(BM_PaintWindowWithoutLabels)->Unit(benchmark::kMillisecond);

void BM_PaintDensestWindowRecording(benchmark::State& state) {
    CArrowView& view = MiddleView();
    const CPoint scroll = view.ScrollPosition();
    view.ScrollTo(DensestWindow(view));
    size_t figures = 0;
    for (auto _ : state) {
        test::RecordingCanvas canvas(CRect{0, 0, kWindow.cx, kWindow.cy});
        view.OnDraw(canvas);
        figures = canvas.calls.size();
    }
    view.ScrollTo(scroll);
    Counters(state, figures);
}
BENCHMARK(BM_PaintDensestWindowRecording)->Unit(benchmark::kMillisecond);

// The whole diagram at once, as an export to a picture draws it.
void BM_PaintWholeDiagram(benchmark::State& state) {
    CArrowView& view = MiddleView();
    const CPoint scroll = view.ScrollPosition();
    view.ScrollTo(CPoint{});
    size_t figures = 0;
    for (auto _ : state) {
        NullCanvas canvas(CRect{0, 0, view.Extent().cx, view.Extent().cy});
        view.OnDraw(canvas);
        figures = canvas.figures;
    }
    view.ScrollTo(scroll);
    Counters(state, figures);
}
BENCHMARK(BM_PaintWholeDiagram)->Unit(benchmark::kMillisecond);

// The refresh after a change: diagram recomputation, layout and the obstacle index.
void BM_Refresh(benchmark::State& state) {
    CArrowView& view = MiddleView();
    for (auto _ : state) view.OnUpdate(kWindow);
    Counters(state, 0);
}
BENCHMARK(BM_Refresh)->Unit(benchmark::kMillisecond);

void BM_MouseMove(benchmark::State& state) {
    CArrowView& view = MiddleView();
    const CPoint centre{view.ScrollPosition().x + kWindow.cx / 2,
                        view.ScrollPosition().y + kWindow.cy / 2};
    for (auto _ : state) benchmark::DoNotOptimize(view.OnMouseMove(centre));
    Counters(state, 0);
}
BENCHMARK(BM_MouseMove)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

/*
 * Draws a plan's logic diagram into an SVG or PNG file. Render checks its arguments first, then
 * opens the plan, lays out the diagram and measures it. The same draw function serves both
 * formats: an SVG canvas here, or the supplied png_ function. The picture is completed in memory
 * and written in the last step, so an earlier refusal leaves the output path untouched.
 */
#include "io/RenderCommand.h"

#include <algorithm>
#include <cmath>

#include "arrow/logic/ArrowView.h"
#include "base/DateFormat.h"
#include "io/CommandDocument.h"
#include "io/SvgCanvas.h"
#include "model/MainProject.h"
#include "platform/AtomicFile.h"

namespace tarnevo {

namespace {

constexpr CColour kBackground = Rgb(255, 255, 255);

// The extension with its dot, in lower case: "a/Plan.SVG" gives ".svg". A dot before the last
// slash belongs to a folder, so "out.d/plan" gives an empty text.
std::string LowerExtension(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    const size_t dot = path.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return "";
    std::string ext = path.substr(dot);
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext;
}

// Rounded to a whole percentage: 0.25 gives "25%".
std::string ScaleText(double scale) {
    return IntToText(std::lround(scale * 100)) + "%";
}

// "256 MB", or bytes for a limit that is no whole number of megabytes.
std::string SizeText(size_t bytes) {
    constexpr size_t kMegabyte = 1024 * 1024;
    if (bytes >= kMegabyte && bytes % kMegabyte == 0)
        return IntToText(static_cast<long long>(bytes / kMegabyte)) + " MB";
    return IntToText(static_cast<long long>(bytes)) + " 字节";
}

}  // namespace

int CRenderCommand::Render(const std::string& planPath, const std::string& view,
                           const std::string& outPath, double scale) {
    if (view != "logic") return Usage("未知的视图“" + view + "”：应为 logic（逻辑双代号图）。");
    const std::string ext = LowerExtension(outPath);
    if (ext != ".svg" && ext != ".png")
        return Usage("无法按扩展名“" + ext + "”输出图形：应为 .svg 或 .png。");
    // The finite test is needed because NaN compares false with both limits and would pass them.
    if (!std::isfinite(scale) || scale < kMinScale || scale > kMaxScale)
        return Usage("比例应在 0.1 到 10 之间。");
    if (ext == ".png" && !png_)
        return Usage("此版本不带 Qt，不能输出 PNG；请输出 .svg，或使用带 Qt 的版本。");

    CCommandDocument plan(today_);
    std::string error;
    if (!plan.Open(planPath, error)) return Refuse(error);
    CMainProject& project = plan.Project();

    CArrowView diagram(project);
    // The size given here is provisional; the real one follows once the extent is known.
    diagram.OnInitialUpdate(CSize{1, 1});
    const CSize extent = diagram.Extent();
    const CSize size{extent.cx + kMargin, extent.cy + kMargin};
    // The whole picture is the window: row bands span all of it.
    diagram.SetClientSize(size);
    const DrawFunction draw = [&diagram](Canvas& canvas) { diagram.OnDraw(canvas); };

    std::string bytes;
    if (ext == ".svg") {
        SvgCanvas canvas(CRect{0, 0, size.cx, size.cy}, scale, maxSvgBytes_);
        canvas.FillRect(CRect{0, 0, size.cx, size.cy}, kBackground);
        draw(canvas);
        // Has to be asked after drawing, since the canvas fills up as it is drawn on.
        if (canvas.Full())
            return Refuse("图形太大（SVG 文件超过上限 " + SizeText(maxSvgBytes_) +
                          "），不能输出 SVG。");
        bytes = canvas.Document();
    } else {
        const long long width = std::llround(size.cx * scale);
        const long long height = std::llround(size.cy * scale);
        // The sides are tested before their product, so a long thin picture is refused even with
        // few pixels. 2000×1000 at scale 1.5 gives 3000×1500, or 4,500,000 pixels.
        if (width > kMaxPngSide || height > kMaxPngSide || width * height > kMaxPngPixels)
            return Refuse("图形太大（" + IntToText(width) + "×" + IntToText(height) +
                          " 像素，比例 " + ScaleText(scale) +
                          "），不能输出 PNG；请用较小的比例，或输出 .svg。");
        if (!png_(size, scale, kBackground, draw, bytes, error)) return Refuse(error);
    }
    if (!CAtomicFile::Write(outPath, bytes, error)) return Refuse(error);
    out_ << "已输出到“" << outPath << "”。\n";
    return kSuccess;
}

}  // namespace tarnevo

#pragma once

#include <cstddef>
#include <functional>
#include <ostream>
#include <string>

#include "base/DateTime.h"
#include "io/CommandErrors.h"
#include "platform/Canvas.h"

namespace tarnevo {

// Draws a whole diagram of a plan into a picture file: SVG through the core's SVG canvas,
// PNG through a rasteriser the caller supplies (the desktop toolkit's; the core has none).
// The picture is the diagram's extent with a margin of 50 on the right and below (nodes and
// labels reach past the last column and row), times the scale. A file is written whole or
// not at all.
class CRenderCommand {
public:
    static constexpr int kSuccess = CCommandErrors::kSuccess;
    static constexpr int kRefused = CCommandErrors::kRefused;
    static constexpr int kUsage = CCommandErrors::kUsage;
    static constexpr double kMinScale = 0.1;
    static constexpr double kMaxScale = 10.0;
    static constexpr int kMargin = 50;
    // A PNG larger than this on a side or in pixels is refused before anything is drawn.
    static constexpr long long kMaxPngSide = 32767;
    static constexpr long long kMaxPngPixels = 256LL * 1024 * 1024;
    // An SVG is text that grows with the plan, not with the scale: one larger than this is
    // refused, and drawing stops as soon as it is reached.
    static constexpr size_t kMaxSvgBytes = 256 * 1024 * 1024;

    // Paints a picture of `size` logical units at `scale` onto a background and encodes it
    // as PNG into `bytes`; false with `error` set when it cannot.
    using DrawFunction = std::function<void(Canvas&)>;
    using PngRasteriser = std::function<bool(CSize size, double scale, CColour background,
                                             const DrawFunction& draw, std::string& bytes,
                                             std::string& error)>;

    // Without a rasteriser PNG output is refused with a message saying why. An empty plan
    // file is drawn as the new plan starting `today`, as the program opens it.
    CRenderCommand(std::ostream& out, std::ostream& err, const CDateTime& today,
                   PngRasteriser png = {}, size_t maxSvgBytes = kMaxSvgBytes)
        : out_(out), errors_(err), today_(today), png_(std::move(png)), maxSvgBytes_(maxSvgBytes) {}

    // `view` is "logic"; the kind of file comes from the extension of `outPath` (.svg, .png).
    int Render(const std::string& planPath, const std::string& view, const std::string& outPath,
               double scale = 1.0);

private:
    int Refuse(const std::string& message) const { return errors_.Refuse(message); }
    int Usage(const std::string& message) const { return errors_.Usage(message); }

    std::ostream& out_;
    CCommandErrors errors_;
    CDateTime today_;
    PngRasteriser png_;
    size_t maxSvgBytes_;
};

}  // namespace tarnevo

#pragma once

#include <string>

#include "io/RenderCommand.h"

namespace tarnevo {

// Paints a diagram with the QPainter canvas into an image and encodes it as PNG: the
// rasteriser of the command line's render command. Works without a display: when no Qt
// application is running it starts one on the off-screen platform (unless another platform
// was asked for) for the fonts.
class CPictureRenderer {
public:
    static bool RenderPng(CSize size, double scale, CColour background,
                          const CRenderCommand::DrawFunction& draw, std::string& bytes,
                          std::string& error);
};

}  // namespace tarnevo

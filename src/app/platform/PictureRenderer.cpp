/*
 * Renders a drawing callback into an in-memory image and returns it as PNG bytes. Failure to
 * allocate or encode gives false with a message in error, and bytes is then left as it was.
 */
#include "platform/PictureRenderer.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cmath>
#include <memory>

#include "platform/PainterCanvas.h"

namespace tarnevo {

bool CPictureRenderer::RenderPng(CSize size, double scale, CColour background,
                                 const CRenderCommand::DrawFunction& draw, std::string& bytes,
                                 std::string& error) {
    // Fonts need a running application; a command-line run has none and often no display.
    int argc = 1;
    // QGuiApplication keeps references to argc and argv, so they are declared before app and
    // outlive it.
    char name[] = "tarnevo-cli";
    char* argv[] = {name, nullptr};
    std::unique_ptr<QGuiApplication> app;
    if (!QCoreApplication::instance()) {
        // Has to be set before the application is constructed, which is when Qt picks its
        // platform.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(argc, argv);
    }
    const int width = static_cast<int>(std::lround(size.cx * scale));
    const int height = static_cast<int>(std::lround(size.cy * scale));
    // Rounding can give 0 for a tiny scale, and an image of 0 pixels would be null, hence at least
    // 1.
    QImage image(std::max(1, width), std::max(1, height), QImage::Format_RGB32);
    if (image.isNull()) {
        error = "内存不足，不能生成 " + std::to_string(width) + "×" + std::to_string(height) +
                " 像素的图形。";
        return false;
    }
    // A new QImage holds uninitialised pixels.
    image.fill(CPainterCanvas::ToQColor(background));
    {
        // The inner scope ends the painting before the image is encoded.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        // The callback draws in unscaled units: a size of 800 by 600 at scale 1.5 fills 1200 by
        // 900 pixels, while the clip box stays 800 by 600.
        painter.scale(scale, scale);
        CPainterCanvas canvas(painter, CRect{0, 0, size.cx, size.cy});
        draw(canvas);
    }
    QByteArray encoded;
    QBuffer buffer(&encoded);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) {
        error = "不能把图形编码为 PNG。";
        return false;
    }
    bytes.assign(encoded.constData(), static_cast<size_t>(encoded.size()));
    return true;
}

}  // namespace tarnevo

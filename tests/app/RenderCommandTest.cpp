/*
 * Renders one sample plan to an SVG and a half-scale PNG through the same command object, then
 * checks the two files against each other. The SVG is read first as XML and then as a picture, and
 * its default size gives the expected size of the PNG.
 */
#include <QGuiApplication>
#include <QImage>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include <sstream>

#include "io/RenderCommand.h"
#include "platform/PictureRenderer.h"

using namespace tarnevo;

class RenderCommandTest : public QObject {
    Q_OBJECT

private:
    // With the variable unset the path becomes "/office-building.pln" at the root, and the render
    // checks then fail unless such a file exists.
    static std::string SamplePlan() {
        return (qEnvironmentVariable("TARNEVO_SAMPLES_DIR") +
                QStringLiteral("/office-building.pln"))
            .toStdString();
    }

    QTemporaryDir dir_;

private slots:
    void samplePlanToSvgAndPng() {
        std::ostringstream out;
        std::ostringstream err;
        // The date is fixed, so the test passes the same one on any day it runs.
        CRenderCommand render(out, err, CDateTime::FromCivil(2026, 3, 2),
                              &CPictureRenderer::RenderPng);
        const QString svgPath = dir_.filePath(QStringLiteral("逻辑图.svg"));
        const QString pngPath = dir_.filePath(QStringLiteral("逻辑图.png"));
        QCOMPARE(render.Render(SamplePlan(), "logic", svgPath.toStdString()),
                 CRenderCommand::kSuccess);
        QCOMPARE(render.Render(SamplePlan(), "logic", pngPath.toStdString(), 0.5),
                 CRenderCommand::kSuccess);
        QVERIFY2(err.str().empty(), err.str().c_str());

        QFile svgFile(svgPath);
        QVERIFY(svgFile.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&svgFile);
        while (!xml.atEnd()) xml.readNext();
        // Reading also stops at the first syntax error, so the end of the loop alone does not
        // prove the file well formed.
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QSvgRenderer svg(svgPath);
        QVERIFY(svg.isValid());

        QImage png(pngPath);
        QVERIFY(!png.isNull());
        // Half the SVG picture's size, and more than a background.
        QCOMPARE(png.width(), qRound(svg.defaultSize().width() * 0.5));
        // qRound takes halves upwards: a height of 601 gives 300.5 and so 301 pixels.
        QCOMPARE(png.height(), qRound(svg.defaultSize().height() * 0.5));
        int drawn = 0;
        // The mask drops the alpha byte, so a pixel counts as background only when its red, green
        // and blue are all 255.
        for (int y = 0; y < png.height(); ++y)
            for (int x = 0; x < png.width(); ++x)
                if ((png.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) ++drawn;
        QVERIFY2(drawn > 100, qPrintable(QStringLiteral("%1 pixels drawn").arg(drawn)));
    }
};

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    RenderCommandTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "RenderCommandTest.moc"

/*
 * Draws through the canvas into small white images and reads the pixels back. In each test the
 * painter lives in an inner scope, so that drawing has ended before the image is examined. Colours
 * are compared exactly for shapes, while text is only measured loosely because its pixels depend
 * on the installed font.
 */
#include <QImage>
#include <QPainter>
#include <QtTest>

#include "platform/PainterCanvas.h"

using namespace tarnevo;

class PainterCanvasTest : public QObject {
    Q_OBJECT

private slots:
    void drawsShapesAndChineseText() {
        QImage image(200, 100, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            CPainterCanvas canvas(painter, CRect{0, 0, 200, 100});
            canvas.SetPen(CPen{EPenStyle::Solid, 1, Rgb(255, 0, 0)});
            canvas.SetBrush(CBrush::Solid(Rgb(0, 0, 255)));
            canvas.DrawRect(CRect{10, 10, 30, 30});
            canvas.FillRect(CRect{40, 10, 50, 20}, Rgb(0, 255, 0));
            canvas.SetFont(CFontRecord::Chinese("宋体", -16));
            canvas.SetTextColour(Rgb(0, 0, 0));
            const CSize extent = canvas.TextExtent("基础工程");
            // Four characters at 16 pixels would be about 64 wide; the low limits leave room for a
            // substitute font.
            QVERIFY(extent.cx > 30);
            QVERIFY(extent.cy >= 12);
            canvas.DrawText(CPoint{100, 40}, "基础工程");
        }
        // (20, 20) lies inside the rectangle and shows the brush; (10, 20) lies on its left edge
        // and shows the pen.
        QCOMPARE(image.pixelColor(20, 20), QColor(0, 0, 255));
        QCOMPARE(image.pixelColor(10, 20), QColor(255, 0, 0));
        QCOMPARE(image.pixelColor(45, 15), QColor(0, 255, 0));
        int dark = 0;
        for (int y = 40; y < 60; ++y) {
            // The text starts at (100, 40), so this 70 by 20 block covers it and stays clear of
            // the shapes.
            for (int x = 100; x < 170; ++x) dark += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
        }
        QVERIFY2(dark > 20, "the Chinese text left no ink");
    }

    void xorDrawingTwiceRestores() {
        QImage image(50, 50, QImage::Format_RGB32);
        image.fill(Qt::white);
        const QImage before = image.copy();
        {
            QPainter painter(&image);
            CPainterCanvas canvas(painter, CRect{0, 0, 50, 50});
            canvas.SetXorMode(true);
            canvas.SetPen(CPen{EPenStyle::Solid, 1, Rgb(255, 255, 255)});
            // White over white gives FF xor FF = 00, black; the second pass gives 00 xor FF = FF,
            // white again. Both lines need the same end points to cancel.
            canvas.DrawLine(CPoint{0, 0}, CPoint{40, 40});
            canvas.DrawLine(CPoint{0, 0}, CPoint{40, 40});
        }
        QCOMPARE(image, before);
    }

    // Relation lines are drawn 3 units on, 3 off.
    void dashesAreThreeOnThreeOff() {
        QImage image(40, 10, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            CPainterCanvas canvas(painter, CRect{0, 0, 40, 10});
            canvas.SetPen(CPen{EPenStyle::Dash, 1, Rgb(0, 0, 0)});
            canvas.DrawLine(CPoint{0, 5}, CPoint{36, 5});
        }
        QString inked;
        // Twelve pixels hold two full periods of the pattern, so the repeat is checked as well as
        // the first dash.
        for (int x = 0; x < 12; ++x) inked += qGray(image.pixel(x, 5)) < 128 ? '#' : '.';
        QCOMPARE(inked, QStringLiteral("###...###..."));
    }
};

QTEST_MAIN(PainterCanvasTest)
#include "PainterCanvasTest.moc"

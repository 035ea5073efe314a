/*
 * Checks CaptureClientArea, which copies a rectangle of a shown window's client area into an
 * RGB888 image. CTwoColourWindow paints known colours, so the pixels of each copy show which
 * window pixels it took. Rectangles that reach outside the window are cut to it, and empty ones
 * give a null image.
 */
#include "platform/Capture.h"

#include <QPainter>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// A window whose left half is red and right half blue, with a green top row.
class CTwoColourWindow : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(0, 0, width() / 2, height(), QColor(255, 0, 0));
        painter.fillRect(width() / 2, 0, width() - width() / 2, height(), QColor(0, 0, 255));
        painter.fillRect(0, 0, width(), 1, QColor(0, 255, 0));
    }
};

} // namespace

TEST(Capture, GrabsClientRectangle) {
    CTwoColourWindow window;
    window.resize(40, 20);
    window.show();
    // Capture reads a shown window, so the test waits until the window is exposed.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    const QImage whole = CaptureClientArea(window, {0, 0, 40, 20});
    ASSERT_FALSE(whole.isNull());
    EXPECT_EQ(whole.width(), 40);
    EXPECT_EQ(whole.height(), 20);
    EXPECT_EQ(whole.format(), QImage::Format_RGB888);
    EXPECT_EQ(whole.pixelColor(0, 0), QColor(0, 255, 0));
    EXPECT_EQ(whole.pixelColor(19, 19), QColor(255, 0, 0));
    EXPECT_EQ(whole.pixelColor(20, 19), QColor(0, 0, 255));

    // A part of it, as the result dialogs capture their plots.
    const QImage part = CaptureClientArea(window, {15, 0, 25, 10});
    EXPECT_EQ(part.size(), QSize(10, 10));
    // Column 4 of the part is window column 19, the last red one. Column 5 is window column 20,
    // where blue starts at 40 / 2.
    EXPECT_EQ(part.pixelColor(4, 5), QColor(255, 0, 0));
    EXPECT_EQ(part.pixelColor(5, 5), QColor(0, 0, 255));
}

TEST(Capture, ClipsToTheClientAreaAndRefusesEmptyRectangles) {
    CTwoColourWindow window;
    window.resize(40, 20);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    // The rectangle is cut to the client area: x -5..1200 becomes 0..40 and y -5..10 becomes
    // 0..10, giving 40 x 10.
    EXPECT_EQ(CaptureClientArea(window, {-5, -5, 1200, 10}).size(), QSize(40, 10));
    // A zero width, a right edge before the left, and a rectangle wholly to the right of the
    // 40-pixel window each give a null image.
    for (const CRect& empty : {CRect{0, 0, 0, 10}, CRect{10, 10, 5, 20}, CRect{50, 0, 60, 10}}) {
        EXPECT_TRUE(CaptureClientArea(window, empty).isNull());
    }
}

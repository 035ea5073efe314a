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

// Pixel (x, y) counted from the top of a 24-bit DIB, read straight from its bytes: rows are
// stored bottom first, each padded to 4 bytes, colours in blue-green-red order.
QColor DibPixel(const CDib& dib, int x, int y) {
    const uint32_t nRowBytes = (dib.Width() * 3 + 3) / 4 * 4;
    const size_t nAt = 40 + static_cast<size_t>(dib.Height() - 1 - y) * nRowBytes + 3 * x;
    return QColor(dib.Block()[nAt + 2], dib.Block()[nAt + 1], dib.Block()[nAt]);
}

} // namespace

TEST(Capture, GrabsClientRectangleIntoBottomUpDib) {
    CTwoColourWindow window;
    window.resize(40, 20);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    const std::optional<CDib> whole = CaptureClientToDib(window, {0, 0, 40, 20});
    ASSERT_TRUE(whole.has_value());
    EXPECT_EQ(whole->Width(), 40);
    EXPECT_EQ(whole->Height(), 20);
    EXPECT_EQ(whole->BitCount(), 24);
    EXPECT_EQ(DibPixel(*whole, 0, 0), QColor(0, 255, 0));
    EXPECT_EQ(DibPixel(*whole, 19, 19), QColor(255, 0, 0));
    EXPECT_EQ(DibPixel(*whole, 20, 19), QColor(0, 0, 255));

    // A part of it, as the result dialogs capture their plots.
    const std::optional<CDib> part = CaptureClientToDib(window, {15, 0, 25, 10});
    ASSERT_TRUE(part.has_value());
    EXPECT_EQ(part->Width(), 10);
    EXPECT_EQ(part->Height(), 10);
    EXPECT_EQ(DibPixel(*part, 4, 5), QColor(255, 0, 0));
    EXPECT_EQ(DibPixel(*part, 5, 5), QColor(0, 0, 255));
}

TEST(Capture, ClipsToTheClientAreaAndRefusesEmptyRectangles) {
    CTwoColourWindow window;
    window.resize(40, 20);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    const std::optional<CDib> clipped = CaptureClientToDib(window, {-5, -5, 1200, 10});
    ASSERT_TRUE(clipped.has_value());
    EXPECT_EQ(clipped->Width(), 40);
    EXPECT_EQ(clipped->Height(), 10);

    for (const CRect& empty : {CRect{0, 0, 0, 10}, CRect{10, 10, 5, 20}, CRect{50, 0, 60, 10}}) {
        EXPECT_FALSE(CaptureClientToDib(window, empty).has_value());
    }
}

/*
 * Exercises the CDC drawing layer in two ways. With a CDCRecorder attached, each drawing call
 * becomes a record of its logical and rounded device points, pen, brush, font size, text and clip.
 * Without one, the calls are judged by the pixels they leave in a white QImage. BlankImage's
 * resolution sets the twips scale, so at 1440 dpi one twip is one pixel, and InkBox finds where
 * anything was drawn. MulDiv rounding and font substitution are checked on their own.
 */
#include "platform/CDC.h"

#include <QFontInfo>
#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// A white image whose logical resolution is nDpi dots per inch.
QImage BlankImage(int nWidth, int nHeight, int nDpi) {
    QImage image(nWidth, nHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    // Qt stores resolution per metre, so the dpi is converted and rounded to nearest: 96 dpi gives
    // 3779.53 + 0.5, which is stored as 3780 rather than truncated to 3779.
    const int nDotsPerMetre = static_cast<int>(nDpi / 0.0254 + 0.5);
    image.setDotsPerMeterX(nDotsPerMetre);
    image.setDotsPerMeterY(nDotsPerMetre);
    return image;
}

QRgb Rgb(int r, int g, int b) {
    return qRgb(r, g, b);
}

// Bounding box of the non-white pixels.
QRect InkBox(const QImage& image) {
    // The box starts null, so an image with no ink yields a null rectangle that callers test with
    // isNull.
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != qRgb(255, 255, 255)) {
                // Uniting with a one-pixel rectangle grows the box to take in this pixel, so the
                // inclusive right() and bottom() are the last inked pixel.
                box |= QRect(x, y, 1, 1);
            }
        }
    }
    return box;
}

} // namespace

TEST(CDC, RecordsTwipsSceneWithRoundedDevicePoints) {
    QImage image = BlankImage(10, 10, 600);
    CDCRecorder recorder;
    CDC dc(&image);
    dc.AttachRecorder(&recorder);
    dc.SetMapMode(MM_TWIPS);
    dc.SetViewportOrg(100, 200);
    dc.SelectObject(CPen(PS_DASH, 0, RGB(255, 0, 0)));
    // At 600 dpi, 1440 twips span 600 pixels and -720 twips span 300 pixels downward, so the far
    // corner lands at (100 + 600, 200 + 300) = (700, 500).
    dc.Rectangle(0, 0, 1440, -720);
    // -144 twips is -60 px, giving x 40. y 1 is 0.42 px upward, so 199.58 rounds to 200. The
    // LineTo point (2, -2) is 0.83 px each way and rounds to (101, 201).
    dc.MoveTo(-144, 1);
    dc.LineTo(2, -2);
    CFont font;
    font.CreateFont(-200, 0, 0, 0, FW_BOLD, 0, 0, 0, 0, 0, 0, 0, 0, "Times New Roman");
    dc.SelectObject(font);
    // x 3 twips is 1.25 px and rounds to 101. y 100 twips is 41.67 px up from row 200, so 158.33
    // rounds to 158.
    dc.TextOut(3, 100, "A");

    // 600 dpi: one twip is 600/1440 pixel, y upwards; rounded to nearest by hand.
    ASSERT_EQ(recorder.m_records.size(), 3u);
    const CDCRecord& rect = recorder.m_records[0];
    EXPECT_EQ(rect.m_eOp, CDCOp::Rectangle);
    EXPECT_EQ(rect.m_device, (std::vector<QPoint>{{100, 200}, {700, 500}}));
    EXPECT_EQ(rect.m_pen, CPen(PS_DASH, 0, RGB(255, 0, 0)));
    const CDCRecord& line = recorder.m_records[1];
    EXPECT_EQ(line.m_logical, (std::vector<CPoint>{{-144, 1}, {2, -2}}));
    EXPECT_EQ(line.m_device, (std::vector<QPoint>{{40, 200}, {101, 201}}));
    const CDCRecord& text = recorder.m_records[2];
    EXPECT_EQ(text.m_device, (std::vector<QPoint>{{101, 158}}));
    EXPECT_EQ(text.m_nFontPixels, 83); // 200 twips = 83.3 px
    EXPECT_EQ(text.m_sText, "A");
}

TEST(CDC, RecordsPixelSceneUnscaled) {
    QImage image = BlankImage(10, 10, 96);
    CDCRecorder recorder;
    CDC dc(&image);
    dc.AttachRecorder(&recorder);
    dc.SetViewportOrg(5, 7);
    const CPoint points[] = {{0, 0}, {10, 0}, {5, -8}};
    // In the default pixel mapping points are only shifted by the viewport origin, so (5, -8)
    // lands at (10, -1), outside the 10 x 10 image, and the record keeps it as it is.
    dc.Polygon(points, 3);
    dc.FillRect({1, 2, 3, 4}, CBrush(HS_DIAGCROSS, RGB(0, 0, 255)));
    ASSERT_EQ(recorder.m_records.size(), 2u);
    EXPECT_EQ(recorder.m_records[0].m_device, (std::vector<QPoint>{{5, 7}, {15, 7}, {10, -1}}));
    EXPECT_EQ(recorder.m_records[1].m_device, (std::vector<QPoint>{{6, 9}, {8, 11}}));
    EXPECT_EQ(recorder.m_records[1].m_brush.m_eKind, CBrush::Kind::Hatched);
}

TEST(CDC, PaintsSceneIntoImageWithGdiEdges) {
    QImage image = BlankImage(120, 120, 96);
    {
        // The CDC lives only in this block, so its painting is over before the probes read the
        // image.
        CDC dc(&image);
        dc.SelectObject(CPen(PS_SOLID, 1, RGB(255, 0, 0)));
        dc.SelectObject(CBrush(RGB(0, 0, 255)));
        dc.Rectangle(10, 10, 50, 40);
        // With the null pen the ellipse gets no outline, so only the green brush fills it.
        dc.SelectStockObject(NULL_PEN);
        dc.SelectObject(CBrush(RGB(0, 128, 0)));
        dc.Ellipse(60, 60, 100, 100);
        // A five-pointed star drawn as one self-crossing polygon: alternate fill leaves the
        // pentagon in its middle empty.
        dc.SelectObject(CBrush(RGB(255, 0, 255)));
        const CPoint star[] = {{30, 60}, {42, 100}, {10, 75}, {50, 75}, {18, 100}};
        dc.Polygon(star, 5);
        dc.FillRect({100, 0, 120, 20}, CBrush(RGB(0, 0, 0)));
    }
    struct Probe {
        int x, y;
        QRgb expected;
        const char* why;
    };
    // Rectangle and FillRect both leave out their right and bottom coordinates, so (10, 10, 50,
    // 40) covers pixels 10..49 by 10..39. The ellipse has centre (80, 80) and radius 20, and (61,
    // 61) lies about 26.9 from that centre.
    const Probe probes[] = {
        {10, 10, Rgb(255, 0, 0), "outline starts at the top-left corner"},
        {49, 39, Rgb(255, 0, 0), "outline ends one pixel inside the right and bottom edge"},
        {50, 40, Rgb(255, 255, 255), "right and bottom edge are excluded"},
        {30, 25, Rgb(0, 0, 255), "interior takes the brush"},
        {80, 80, Rgb(0, 128, 0), "ellipse centre"},
        {61, 61, Rgb(255, 255, 255), "outside the ellipse, inside its box"},
        {30, 64, Rgb(255, 0, 255), "star point"},
        {30, 84, Rgb(255, 255, 255), "star centre, filled twice, stays empty"},
        {100, 0, Rgb(0, 0, 0), "filled rectangle, first pixel"},
        {119, 19, Rgb(0, 0, 0), "filled rectangle, last pixel"},
        {119, 20, Rgb(255, 255, 255), "filled rectangle excludes its bottom edge"},
    };
    for (const Probe& p : probes) {
        EXPECT_EQ(image.pixel(p.x, p.y), p.expected) << p.why;
    }
}

TEST(CDC, HatchGapsShowBackgroundOnlyWhenOpaque) {
    // Both modes draw the same horizontal hatch over the whole image, and only the colour of the
    // gaps between its lines may differ.
    for (const int nMode : {OPAQUE, TRANSPARENT}) {
        QImage image = BlankImage(40, 40, 96);
        {
            CDC dc(&image);
            dc.SetBkMode(nMode);
            dc.SetBkColor(RGB(255, 255, 0));
            dc.SelectStockObject(NULL_PEN);
            dc.SelectObject(CBrush(HS_HORIZONTAL, RGB(0, 0, 0)));
            dc.Rectangle(0, 0, 40, 40);
        }
        int nBlack = 0;
        int nGap = 0;
        // The 30 samples down column 20 stay clear of the edges. Each must be either a hatch line
        // or a gap, so nBlack + nGap = 30 proves no other colour shows. Gaps are the yellow
        // background when opaque and the untouched white image when transparent.
        for (int y = 5; y < 35; ++y) {
            const QRgb c = image.pixel(20, y);
            nBlack += c == qRgb(0, 0, 0) ? 1 : 0;
            nGap += c == (nMode == OPAQUE ? qRgb(255, 255, 0) : qRgb(255, 255, 255)) ? 1 : 0;
        }
        EXPECT_GT(nBlack, 0) << nMode;
        EXPECT_EQ(nBlack + nGap, 30) << nMode;
    }
}

TEST(CDC, TwipsPutYUpwardsFromTheViewportOrigin) {
    QImage image = BlankImage(60, 60, 1440); // one twip per pixel
    {
        CDC dc(&image);
        dc.SetMapMode(MM_TWIPS);
        dc.SetViewportOrg(10, 50);
        // x 0..20 maps to device columns 10..29 with the right edge left out. y 0..30 rises from
        // row 50 to row 20, so rows 20..49 are filled.
        dc.FillRect({0, 0, 20, 30}, CBrush(RGB(0, 0, 0)));
    }
    EXPECT_EQ(InkBox(image), QRect(QPoint(10, 20), QPoint(29, 49)));
}

TEST(CDC, StretchesBitmapWithNearestPixels) {
    QImage source(2, 2, QImage::Format_RGB32);
    source.setPixel(0, 0, qRgb(255, 0, 0));
    source.setPixel(1, 0, qRgb(0, 255, 0));
    source.setPixel(0, 1, qRgb(0, 0, 255));
    source.setPixel(1, 1, qRgb(0, 0, 0));
    QImage image = BlankImage(40, 40, 1440);
    {
        CDC dc(&image);
        dc.SetMapMode(MM_TWIPS);
        dc.SetViewportOrg(0, 40);
        // The negative height runs downward on the device, from row 20 to row 40. The image
        // therefore covers columns 0..19 and rows 20..39, and each source pixel becomes a 10 x 10
        // block.
        dc.StretchBitmap(0, 20, 20, -20, source); // top-left corner at device (0, 20)
    }
    // Columns 9 and 10 are the last of the left blocks and the first of the right ones, and column
    // 20 is past the stretched image.
    EXPECT_EQ(image.pixel(9, 20), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(10, 20), qRgb(0, 255, 0));
    EXPECT_EQ(image.pixel(9, 39), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(10, 30), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(20, 20), qRgb(255, 255, 255));
}

TEST(CDC, AlignsTextOnItsReferencePoint) {
    struct Case {
        unsigned nAlign;
        bool bInkLeftOfX; // right-aligned text ends at x
        bool bInkAboveY;  // baseline and bottom alignments put the glyphs above y
    };
    const Case cases[] = {
        {TA_LEFT | TA_TOP, false, false},
        {TA_RIGHT | TA_BASELINE, true, true},
        {TA_LEFT | TA_BOTTOM, false, true},
    };
    for (const Case& c : cases) {
        QImage image = BlankImage(200, 100, 96);
        {
            CDC dc(&image);
            dc.SetBkMode(TRANSPARENT);
            CFont font;
            font.CreateFont(-20, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
            dc.SelectObject(font);
            dc.SetTextAlign(c.nAlign);
            dc.TextOut(100, 50, "HH");
        }
        // Only the side of (100, 50) on which the ink falls is checked, so the glyph shapes of
        // whatever face is matched do not matter.
        const QRect ink = InkBox(image);
        SCOPED_TRACE(c.nAlign);
        ASSERT_FALSE(ink.isNull());
        if (c.bInkLeftOfX) {
            EXPECT_LE(ink.right(), 100);
        } else {
            EXPECT_GE(ink.left(), 100);
        }
        if (c.bInkAboveY) {
            EXPECT_LE(ink.bottom(), 50);
        } else {
            EXPECT_GE(ink.top(), 50);
        }
    }
}

TEST(CDC, MeasuresTextWithMetricCompatibleFaces) {
    QImage image = BlankImage(10, 10, 600);
    CDC dc(&image);
    dc.SetMapMode(MM_TWIPS);
    CFont font;
    // A negative height asks for the em size: 240 twips at 600 dpi is 100 px, the em that the
    // Arial figures below are scaled to.
    font.CreateFont(-240, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
    dc.SelectObject(font);
    // Arial's advances (2048 units per em): H 1479, e 1139, l 455, o 1139; ascent 1854,
    // descent 434. At 100 px per em: 227.9 px = 546.9 twips wide, 111.7 px = 268.1 twips high.
    const CSize extent = dc.GetTextExtent("Hello");
    // The tolerances absorb small metric differences in the face matched for Arial and the
    // rounding from pixels back to twips.
    EXPECT_NEAR(extent.cx, 547, 8);
    EXPECT_NEAR(extent.cy, 268, 4);
}

TEST(CDC, SubstitutesInstalledFaces) {
    struct Case {
        const char* pFace;
        QString sFamily;
        bool bBold;
    };
    const Case cases[] = {
        {"Times New Roman", "Liberation Serif", false},
        {"Arial", "Liberation Sans", false},
        {"MS Sans Serif", "Liberation Sans", false},
        {"Britannic Bold", "Liberation Serif", true},
    };
    QImage image = BlankImage(10, 10, 96);
    CDC dc(&image);
    // One CDC takes each font in turn. QFontInfo reports the family actually matched for
    // DeviceFont. Britannic Bold is requested at FW_NORMAL yet must come out bold, so the boldness
    // follows from the face name alone.
    for (const Case& c : cases) {
        CFont font;
        font.CreateFont(-12, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, c.pFace);
        dc.SelectObject(font);
        const QFontInfo info(dc.DeviceFont());
        EXPECT_EQ(info.family(), c.sFamily) << c.pFace;
        EXPECT_EQ(info.bold(), c.bBold) << c.pFace;
    }
}

TEST(CDC, DrawsSymbolLettersAsGreek) {
    QImage image = BlankImage(10, 10, 96);
    CDCRecorder recorder;
    CDC dc(&image);
    dc.AttachRecorder(&recorder);
    CFont font;
    font.CreateFont(-12, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, "Symbol");
    dc.SelectObject(font);
    // Letters drawn in the Symbol face are recorded as the Greek characters they show in that
    // face, while the digit passes through unchanged.
    dc.TextOut(0, 0, "sDtm1");
    ASSERT_EQ(recorder.Texts().size(), 1u);
    EXPECT_EQ(recorder.Texts()[0].m_sText, QString::fromUtf8("σΔτμ1"));
}

TEST(CDC, MulDivRoundsToNearest) {
    EXPECT_EQ(MulDiv(10, 600, 54), 111);  // 111.1
    EXPECT_EQ(MulDiv(10, 96, 54), 18);    // 17.8
    EXPECT_EQ(MulDiv(-10, 600, 72), -83); // -83.3
    EXPECT_EQ(MulDiv(1, 3, 2), 2);        // 1.5, half away from zero
    // A zero divisor returns -1 instead of dividing.
    EXPECT_EQ(MulDiv(1, 1, 0), -1);
}

namespace {
// A window that paints through a CDC in its paint event, as the drawing dialogs do.
class CPaintedWindow : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        // Built on the widget itself inside paintEvent, the CDC paints onto that widget, and the
        // grab below runs this paint event into a pixmap.
        CDC dc(this);
        dc.FillRect({0, 0, width(), height()}, CBrush(RGB(255, 255, 255)));
        dc.SelectStockObject(NULL_PEN);
        dc.SelectObject(CBrush(RGB(0, 0, 255)));
        dc.Rectangle(5, 5, 15, 15);
    }
};
} // namespace

TEST(CDC, PaintsWidgetsInTheirPaintEvent) {
    CPaintedWindow window;
    window.resize(20, 20);
    const QImage image = window.grab().toImage();
    EXPECT_EQ(image.pixel(8, 8), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(2, 2), qRgb(255, 255, 255));
}

TEST(CDC, ClipsToTheIntersectionOfItsRectanglesUntilRemoved) {
    // 1440 dpi twips: one unit a pixel, y upwards from the top edge.
    QImage image = BlankImage(100, 100, 1440);
    CDCRecorder recorder;
    {
        CDC dc(&image);
        dc.AttachRecorder(&recorder);
        dc.SetMapMode(MM_TWIPS);
        dc.SelectObject(CBrush(RGB(255, 0, 0)));
        dc.SelectStockObject(NULL_PEN);
        // Each IntersectClipRect narrows the clip to its overlap with the one before. With one
        // twip per pixel and y upward, x 40..60 and y -20..-60 become device columns 40..59 and
        // rows 20..59.
        dc.IntersectClipRect(10, -10, 60, -60);
        dc.IntersectClipRect(40, -20, 90, -90); // within the first: x 40..60, y -20..-60
        dc.Rectangle(0, 0, 100, -100);
        dc.RemoveClip();
        dc.SelectObject(CBrush(RGB(0, 0, 255)));
        // After RemoveClip this small rectangle in the bottom-left corner is drawn unclipped,
        // which stretches the ink box left to column 0 and down to its bottom row.
        dc.Rectangle(0, -95, 5, -100);
    }
    // Red from x 40 and y 20 to the clip's far edges; blue in the corner, its far edges left out.
    EXPECT_EQ(InkBox(image), QRect(QPoint(0, 20), QPoint(59, 98)));
    EXPECT_EQ(image.pixel(50, 40), Rgb(255, 0, 0));
    EXPECT_EQ(image.pixel(39, 40), Rgb(255, 255, 255));
    EXPECT_EQ(image.pixel(61, 40), Rgb(255, 255, 255));
    EXPECT_EQ(image.pixel(50, 19), Rgb(255, 255, 255));
    EXPECT_EQ(image.pixel(50, 61), Rgb(255, 255, 255));
    EXPECT_EQ(image.pixel(2, 97), Rgb(0, 0, 255));
    ASSERT_EQ(recorder.m_records.size(), 2u);
    // The first record keeps the clip in logical units with top and bottom in ascending order, -60
    // before -20. The second record, drawn after RemoveClip, has no clip.
    EXPECT_EQ(recorder.m_records[0].m_clip, (CRect{40, -60, 60, -20}));
    EXPECT_FALSE(recorder.m_records[1].m_clip.has_value());
}

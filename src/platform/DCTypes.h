#pragma once
// The small value types of drawing: points, sizes, rectangles, and the pen, brush and font
// descriptions that a CDC selects. Plain values: a CDC turns them into Qt pens, brushes and fonts
// when it draws, so nothing here owns a resource.

#include "platform/Colors.h"

#include <QPoint>
#include <QString>

#include <optional>
#include <vector>

// a x b / c rounded to nearest (halves away from zero), as font heights are computed.
int MulDiv(int a, int b, int c);

// Mapping modes.
inline constexpr int MM_TEXT = 1;
inline constexpr int MM_TWIPS = 6;
// Pen styles.
inline constexpr int PS_SOLID = 0;
inline constexpr int PS_DASH = 1;
inline constexpr int PS_DOT = 2;
inline constexpr int PS_NULL = 5;
// Hatch styles.
inline constexpr int HS_HORIZONTAL = 0;
inline constexpr int HS_DIAGCROSS = 5;
// Background modes.
inline constexpr int TRANSPARENT = 1;
inline constexpr int OPAQUE = 2;
// Text alignment flags.
inline constexpr unsigned TA_LEFT = 0;
inline constexpr unsigned TA_RIGHT = 2;
inline constexpr unsigned TA_CENTER = 6;
inline constexpr unsigned TA_TOP = 0;
inline constexpr unsigned TA_BOTTOM = 8;
inline constexpr unsigned TA_BASELINE = 24;
// Device capabilities.
inline constexpr int HORZRES = 8;
inline constexpr int VERTRES = 10;
inline constexpr int LOGPIXELSX = 88;
inline constexpr int LOGPIXELSY = 90;
// Stock objects.
inline constexpr int WHITE_BRUSH = 0;
inline constexpr int BLACK_BRUSH = 4;
inline constexpr int NULL_BRUSH = 5;
inline constexpr int WHITE_PEN = 6;
inline constexpr int BLACK_PEN = 7;
inline constexpr int NULL_PEN = 8;
// Font weights.
inline constexpr int FW_NORMAL = 400;
inline constexpr int FW_BOLD = 700;

struct CPoint {
    int x = 0;
    int y = 0;
    bool operator==(const CPoint&) const = default;
};

struct CSize {
    int cx = 0;
    int cy = 0;
    bool operator==(const CSize&) const = default;
};

struct CRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool operator==(const CRect&) const = default;
};

struct CPen {
    int m_nStyle = PS_SOLID;
    int m_nWidth = 1; // logical units; 0 means one device pixel
    COLORREF m_crColor = RGB(0, 0, 0);
    CPen() = default;
    CPen(int nStyle, int nWidth, COLORREF crColor)
        : m_nStyle(nStyle), m_nWidth(nWidth), m_crColor(crColor) {}
    bool operator==(const CPen&) const = default;
};

struct CBrush {
    enum class Kind { Null, Solid, Hatched };
    Kind m_eKind = Kind::Solid;
    int m_nHatch = HS_HORIZONTAL;
    COLORREF m_crColor = RGB(255, 255, 255);
    CBrush() = default;
    explicit CBrush(COLORREF crColor) : m_crColor(crColor) {}
    CBrush(int nHatch, COLORREF crColor)
        : m_eKind(Kind::Hatched), m_nHatch(nHatch), m_crColor(crColor) {}
    static CBrush Null() {
        CBrush brush;
        brush.m_eKind = Kind::Null;
        return brush;
    }
    bool operator==(const CBrush&) const = default;
};

// A logical font as CreateFont describes it: height in logical units (negative: character
// height, positive: cell height including internal leading, 0: the default size), weight 100
// to 900 (400 normal, 700 bold) and the face name the program asks for.
struct CFont {
    int m_nHeight = 0;
    int m_nWeight = FW_NORMAL;
    bool m_bItalic = false;
    QString m_sFace = QStringLiteral("MS Sans Serif");

    // The arguments of GDI's CreateFont, so that callers read as they were written; width,
    // angles, character set, precisions, quality and family have no effect here.
    void CreateFont(int nHeight, int nWidth, int nEscapement, int nOrientation, int nWeight,
                    int bItalic, int bUnderline, int bStrikeOut, int nCharSet, int nOutPrecision,
                    int nClipPrecision, int nQuality, int nPitchAndFamily, const QString& sFace);
    bool operator==(const CFont&) const = default;
};

// One drawn primitive, as a CDCRecorder lists it.
enum class CDCOp { LineTo, Polyline, Polygon, Rectangle, Ellipse, FillRect, TextOut, Bitmap };

struct CDCRecord {
    CDCOp m_eOp = CDCOp::LineTo;
    std::vector<CPoint> m_logical; // the points as passed (LineTo: start and end)
    std::vector<QPoint> m_device;  // the same points on the device
    CPen m_pen;
    CBrush m_brush;
    CFont m_font;
    int m_nFontPixels = 0; // character height of the font on the device
    COLORREF m_crText = 0;
    unsigned m_nTextAlign = 0;
    QString m_sText; // TextOut: the text as drawn (Symbol letters already mapped)
    // The logical rectangle drawing was cut to (left <= right, top <= bottom as numbers), or
    // none.
    std::optional<CRect> m_clip;
};

class CDCRecorder {
public:
    std::vector<CDCRecord> m_records;
    // The records of TextOut, in drawing order.
    std::vector<CDCRecord> Texts() const;
};

#pragma once
// CDC: the device context through which every drawing of the program is made, on screen, into
// an image or on paper. It keeps the drawing state the way GDI keeps it (mapping mode, viewport
// origin, selected pen, brush and font, text colour, background colour and mode, text
// alignment, current position) and draws with a QPainter on the device it was made for.
//
// Coordinates passed in are logical, integers as the callers pass them. MM_TEXT is one device
// pixel per unit with y growing downwards; MM_TWIPS is 1/1440 inch per unit with y growing
// upwards. Logical positions map to device pixels as
//     device = viewport origin + logical x scale      (rounded to nearest)
// where scale is 1 (MM_TEXT) or the device's dots per inch / 1440, negative for y in MM_TWIPS.
//
// A CDCRecorder can be attached: it lists every primitive with its logical and device
// coordinates, which is how tests read what a drawing made.

#include "platform/DCTypes.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

class QPaintDevice;
class QPrinter;
class QWidget;
class CDCRecorder;

class CDC {
public:
    // Paints on a widget (inside its paint event) or into an image, from now until destruction.
    explicit CDC(QWidget* pWidget);
    explicit CDC(QImage* pImage);
    // Prints: nothing is drawn before StartDoc, and StartPage moves to a new sheet.
    explicit CDC(QPrinter* pPrinter);
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;
    virtual ~CDC();

    void AttachRecorder(CDCRecorder* pRecorder) { m_pRecorder = pRecorder; }

    // Printing. StartDoc returns a positive job id, or -1 when the printer cannot start.
    int StartDoc(const QString& sDocName);
    int StartPage();
    int EndPage();
    int EndDoc();

    // Device capabilities: LOGPIXELSX/Y (dots per inch), HORZRES/VERTRES (pixels).
    int GetDeviceCaps(int nIndex) const;

    int SetMapMode(int nMapMode);
    int GetMapMode() const { return m_nMapMode; }
    CPoint SetViewportOrg(int x, int y);
    CPoint GetViewportOrg() const { return m_ptViewportOrg; }

    // Selection returns the object that was selected before, so that callers can put it back.
    CPen SelectObject(const CPen& pen);
    CBrush SelectObject(const CBrush& brush);
    CFont SelectObject(const CFont& font);
    // Stock objects: NULL_BRUSH, NULL_PEN, WHITE_BRUSH, BLACK_PEN, ...
    void SelectStockObject(int nObject);
    const CPen& GetCurrentPen() const { return m_pen; }
    const CBrush& GetCurrentBrush() const { return m_brush; }
    const CFont& GetCurrentFont() const { return m_font; }

    COLORREF SetTextColor(COLORREF color);
    COLORREF SetBkColor(COLORREF color);
    int SetBkMode(int nMode);
    unsigned SetTextAlign(unsigned nFlags);

    CPoint MoveTo(int x, int y);
    bool LineTo(int x, int y);
    bool Polyline(const CPoint* pPoints, int nCount);
    bool Polygon(const CPoint* pPoints, int nCount);
    bool Rectangle(int x1, int y1, int x2, int y2);
    bool Ellipse(int x1, int y1, int x2, int y2);
    void FillRect(const CRect& rect, const CBrush& brush);
    void FillSolidRect(const CRect& rect, COLORREF color) { FillRect(rect, CBrush(color)); }
    bool TextOut(int x, int y, const QString& sText);
    // Width and height of the text in logical units with the selected font, measured at the
    // device's own resolution.
    CSize GetTextExtent(const QString& sText) const;
    // Draws an image stretched into the logical rectangle (x, y, w, h) with nearest-pixel
    // sampling; negative extents are normalised, so the picture always stands upright.
    bool StretchBitmap(int x, int y, int nWidth, int nHeight, const QImage& image);

    // Clipping, as GDI's IntersectClipRect and SelectClipRgn(NULL): from now on drawing is cut
    // to the logical rectangle, within any clip already set, until the clip is removed.
    void IntersectClipRect(int x1, int y1, int x2, int y2);
    void RemoveClip();

    // Logical <-> device conversions of the current mapping.
    QPoint LPtoDP(int x, int y) const;
    int LengthToDevice(int nLogical) const;
    int DeviceToLengthX(double dDevice) const;
    int DeviceToLengthY(double dDevice) const;

    // The Qt font the selected CFont becomes on this device (face substituted, pixel size).
    QFont DeviceFont() const;

private:
    void BeginPainter(QPaintDevice* pDevice);
    double ScaleX() const;
    double ScaleY() const;
    QPen DevicePen() const;
    void FillWithBrush(const QPainterPath& path, const CBrush& brush);
    void StrokeAndFill(const QPainterPath& path);
    QRectF DeviceBox(int x1, int y1, int x2, int y2) const;
    // Lists a primitive with the current pen, brush (or the one given), font and text state.
    void Record(CDCOp eOp, std::vector<CPoint> points, const QString& sText = {},
                const CBrush* pBrush = nullptr);
    QString MapSymbolText(const QString& sText) const;

    QPaintDevice* m_pDevice = nullptr;
    QPrinter* m_pPrinter = nullptr;
    std::unique_ptr<QPainter> m_pPainter;
    bool m_bPageStarted = false;
    int m_nPagesStarted = 0;
    CDCRecorder* m_pRecorder = nullptr;

    int m_nMapMode = MM_TEXT;
    CPoint m_ptViewportOrg{0, 0};
    CPoint m_ptCurrent{0, 0};
    CPen m_pen;
    CBrush m_brush;
    CFont m_font;
    COLORREF m_crText = RGB(0, 0, 0);
    COLORREF m_crBk = RGB(255, 255, 255);
    int m_nBkMode = OPAQUE;
    unsigned m_nTextAlign = TA_LEFT | TA_TOP;
    std::optional<CRect> m_clip; // logical, normalised as CDCRecord::m_clip
    bool m_bClipSaved = false;   // the painter's state before the clip, to restore
};

/*
 * Implements a GDI-style device context on top of QPainter. Drawing calls take logical integer
 * coordinates and map them through the mapping mode and viewport origin. When a recorder is
 * attached, each call is recorded, then painted with the selected pen, brush, font and text state.
 * Pens, brushes and fonts are plain values: selecting one only swaps it, and the Qt pen and font
 * are built from it at each draw. Widget and image contexts open their painter at construction,
 * printer contexts only in StartDoc. Every primitive checks that the painter is active, so drawing
 * outside that window is at most recorded.
 */
#include "platform/CDC.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <QPrinter>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <cstdlib>

// Computes a * b / c rounded to nearest, halves away from zero, in 64 bits so the product cannot
// overflow; c = 0 gives -1. For example, MulDiv(8, 96, 72) = (768 + 36) / 72 = 11, and MulDiv(-3,
// 1, 2) = -2.
int MulDiv(int a, int b, int c) {
    if (c == 0) {
        return -1;
    }
    const long long nProduct = static_cast<long long>(a) * b;
    const long long nHalf = std::llabs(c) / 2;
    const bool bNegative = (nProduct < 0) != (c < 0);
    const long long nQuotient = (std::llabs(nProduct) + nHalf) / std::llabs(c);
    return static_cast<int>(bNegative ? -nQuotient : nQuotient);
}

// Only height, weight, italic and face are kept; the other parameters are accepted and ignored.
void CFont::CreateFont(int nHeight, int /*nWidth*/, int /*nEscapement*/, int /*nOrientation*/,
                       int nWeight, int bItalic, int /*bUnderline*/, int /*bStrikeOut*/,
                       int /*nCharSet*/, int /*nOutPrecision*/, int /*nClipPrecision*/,
                       int /*nQuality*/, int /*nPitchAndFamily*/, const QString& sFace) {
    m_nHeight = nHeight;
    m_nWeight = nWeight;
    m_bItalic = bItalic != 0;
    m_sFace = sFace;
}

// Returns the TextOut records in the order they were recorded.
std::vector<CDCRecord> CDCRecorder::Texts() const {
    std::vector<CDCRecord> texts;
    std::copy_if(m_records.begin(), m_records.end(), std::back_inserter(texts),
                 [](const CDCRecord& r) { return r.m_eOp == CDCOp::TextOut; });
    return texts;
}

namespace {

// The Symbol font encodes Greek letters on the Latin ones; we draw Unicode Greek instead.
constexpr char16_t kSymbolUpper[] = u"ΑΒΧΔΕΦΓΗΙϑΚΛΜΝΟΠΘΡΣΤΥςΩΞΨΖ";
constexpr char16_t kSymbolLower[] = u"αβχδεφγηιϕκλμνοπθρστυϖωξψζ";

// Faces the program asks for and the installed faces that stand in for them: Liberation is
// metric-compatible with the Windows faces, so texts keep their widths.
struct FaceSubstitute {
    const char* pRequested;
    const char* pInstalled;
    // On a match, the weight is raised to at least FW_BOLD.
    bool bBold;
};
constexpr FaceSubstitute kFaces[] = {
    {"Times New Roman", "Liberation Serif", false},
    {"Arial", "Liberation Sans", false},
    {"MS Sans Serif", "Liberation Sans", false},
    {"Britannic Bold", "Liberation Serif", true},
    {"Symbol", "DejaVu Sans", false},
};

} // namespace

CDC::CDC(QWidget* pWidget) {
    BeginPainter(pWidget);
}

CDC::CDC(QImage* pImage) {
    BeginPainter(pImage);
}

// No painter exists until StartDoc, so drawing calls before it only record.
CDC::CDC(QPrinter* pPrinter) : m_pDevice(pPrinter), m_pPrinter(pPrinter) {}

// A printer context whose EndDoc succeeded already has an inactive painter and is skipped.
CDC::~CDC() {
    if (m_pPainter && m_pPainter->isActive()) {
        m_pPainter->end();
    }
}

// A new QPainter replaces any earlier one. If begin fails, the painter stays inactive and every
// later draw is skipped. Smooth pixmap transform off gives nearest-pixel sampling.
void CDC::BeginPainter(QPaintDevice* pDevice) {
    m_pDevice = pDevice;
    m_pPainter = std::make_unique<QPainter>();
    if (m_pPainter->begin(pDevice)) {
        m_pPainter->setRenderHint(QPainter::SmoothPixmapTransform, false);
    }
}

// Contexts not made for a printer get -1. On success this returns 1.
int CDC::StartDoc(const QString& sDocName) {
    if (m_pPrinter == nullptr) {
        return -1;
    }
    m_pPrinter->setDocName(sDocName);
    BeginPainter(m_pPrinter);
    return m_pPainter->isActive() ? 1 : -1;
}

// The first StartPage uses the sheet the painter began on, and each later one calls newPage, so n
// pages take n - 1 page breaks. Widget and image contexts only count.
int CDC::StartPage() {
    if (m_pPrinter != nullptr && m_nPagesStarted > 0 && !m_pPrinter->newPage()) {
        return -1;
    }
    ++m_nPagesStarted;
    return 1;
}

// Does no device work; it fails only if no page was ever started.
int CDC::EndPage() {
    return m_nPagesStarted > 0 ? 1 : -1;
}

// Once the painter ends, further calls are recorded but not drawn.
int CDC::EndDoc() {
    if (!m_pPainter || !m_pPainter->isActive()) {
        return -1;
    }
    return m_pPainter->end() ? 1 : -1;
}

// Any other index gives 0.
int CDC::GetDeviceCaps(int nIndex) const {
    switch (nIndex) {
    case LOGPIXELSX:
        return m_pDevice->logicalDpiX();
    case LOGPIXELSY:
        return m_pDevice->logicalDpiY();
    case HORZRES:
        return m_pDevice->width();
    case VERTRES:
        return m_pDevice->height();
    default:
        return 0;
    }
}

// Only MM_TWIPS changes ScaleX and ScaleY; any other stored mode maps one unit to one pixel.
int CDC::SetMapMode(int nMapMode) {
    const int nOld = m_nMapMode;
    m_nMapMode = nMapMode;
    return nOld;
}

CPoint CDC::SetViewportOrg(int x, int y) {
    const CPoint old = m_ptViewportOrg;
    m_ptViewportOrg = {x, y};
    return old;
}

CPen CDC::SelectObject(const CPen& pen) {
    return std::exchange(m_pen, pen);
}
CBrush CDC::SelectObject(const CBrush& brush) {
    return std::exchange(m_brush, brush);
}
CFont CDC::SelectObject(const CFont& font) {
    return std::exchange(m_font, font);
}

// Ids not listed leave the selection unchanged. The stock pens have width 0, which DevicePen draws
// one pixel wide.
void CDC::SelectStockObject(int nObject) {
    switch (nObject) {
    case WHITE_BRUSH:
        m_brush = CBrush(RGB(255, 255, 255));
        break;
    case BLACK_BRUSH:
        m_brush = CBrush(RGB(0, 0, 0));
        break;
    case NULL_BRUSH:
        m_brush = CBrush::Null();
        break;
    case WHITE_PEN:
        m_pen = CPen(PS_SOLID, 0, RGB(255, 255, 255));
        break;
    case BLACK_PEN:
        m_pen = CPen(PS_SOLID, 0, RGB(0, 0, 0));
        break;
    case NULL_PEN:
        m_pen = CPen(PS_NULL, 0, 0);
        break;
    default:
        break;
    }
}

COLORREF CDC::SetTextColor(COLORREF color) {
    return std::exchange(m_crText, color);
}
COLORREF CDC::SetBkColor(COLORREF color) {
    return std::exchange(m_crBk, color);
}
int CDC::SetBkMode(int nMode) {
    return std::exchange(m_nBkMode, nMode);
}
unsigned CDC::SetTextAlign(unsigned nFlags) {
    return std::exchange(m_nTextAlign, nFlags);
}

// At 96 dpi, 96 / 1440 = 0.0667, so 1440 logical units become 96 pixels. ScaleY is negative, so
// logical y upwards becomes device y downwards.
double CDC::ScaleX() const {
    return m_nMapMode == MM_TWIPS ? m_pDevice->logicalDpiX() / 1440.0 : 1.0;
}

double CDC::ScaleY() const {
    return m_nMapMode == MM_TWIPS ? -m_pDevice->logicalDpiY() / 1440.0 : 1.0;
}

// Example: viewport (100, 500), MM_TWIPS at 96 dpi, logical (1440, 720) gives (100 + 96, 500 - 48)
// = (196, 452).
QPoint CDC::LPtoDP(int x, int y) const {
    return {m_ptViewportOrg.x + static_cast<int>(std::lround(x * ScaleX())),
            m_ptViewportOrg.y + static_cast<int>(std::lround(y * ScaleY()))};
}

// Any length uses the magnitude of the x scale, so the sign of y does not matter here.
int CDC::LengthToDevice(int nLogical) const {
    return static_cast<int>(std::lround(std::abs(nLogical * ScaleX())));
}

// Inverse of the scaling, using its magnitude. In MM_TEXT only the rounding remains, and in
// MM_TWIPS at 96 dpi, 48 pixels become 720 units.
int CDC::DeviceToLengthX(double dDevice) const {
    return static_cast<int>(std::lround(dDevice / std::abs(ScaleX())));
}

int CDC::DeviceToLengthY(double dDevice) const {
    return static_cast<int>(std::lround(dDevice / std::abs(ScaleY())));
}

QFont CDC::DeviceFont() const {
    QString sFace = m_font.m_sFace;
    // A weight of 0 or below means FW_NORMAL; other weights are kept within 1 to 1000.
    int nWeight = m_font.m_nWeight <= 0 ? FW_NORMAL : std::clamp(m_font.m_nWeight, 1, 1000);
    for (const FaceSubstitute& face : kFaces) {
        if (m_font.m_sFace.compare(QLatin1String(face.pRequested), Qt::CaseInsensitive) == 0) {
            sFace = QString::fromLatin1(face.pInstalled);
            nWeight = face.bBold ? std::max(nWeight, FW_BOLD) : nWeight;
        }
    }
    QFont font;
    // The second family is the fallback when the substituted face is not installed.
    font.setFamilies({sFace, QStringLiteral("DejaVu Sans")});
    font.setWeight(static_cast<QFont::Weight>(nWeight));
    font.setItalic(m_font.m_bItalic);
    font.setStyleStrategy(QFont::PreferMatch);
    // Height 0 is GDI's default font size; we take 8 points, the program's usual text size.
    const int nCharPixels =
        m_font.m_nHeight == 0
            ? MulDiv(8, m_pDevice->logicalDpiY(), 72)
            : static_cast<int>(std::lround(std::abs(m_font.m_nHeight * ScaleY())));
    font.setPixelSize(std::max(1, nCharPixels));
    if (m_font.m_nHeight > 0) {
        // A positive height is the cell height (ascent + descent), not the character height.
        const QFontMetricsF metrics(font, m_pDevice);
        const double dCell = metrics.ascent() + metrics.descent();
        if (dCell > 0) {
            // Example: height 20 in MM_TEXT gives 20 character pixels. If ascent plus descent
            // measures 23, the size becomes round(400 / 23) = 17, so the cell comes out near 20.
            font.setPixelSize(
                std::max(1, static_cast<int>(std::lround(nCharPixels * nCharPixels / dCell))));
        }
    }
    return font;
}

// Applies only when the selected face is Symbol, compared case-insensitively. Each ASCII letter is
// replaced by the table entry at its alphabet position, and every other character passes
// unchanged. TextOut records the mapped text.
QString CDC::MapSymbolText(const QString& sText) const {
    if (m_font.m_sFace.compare(QLatin1String("Symbol"), Qt::CaseInsensitive) != 0) {
        return sText;
    }
    QString sMapped = sText;
    for (QChar& ch : sMapped) {
        const char16_t c = ch.unicode();
        if (c >= u'A' && c <= u'Z') {
            ch = QChar(kSymbolUpper[c - u'A']);
        } else if (c >= u'a' && c <= u'z') {
            ch = QChar(kSymbolLower[c - u'a']);
        }
    }
    return sMapped;
}

QPen CDC::DevicePen() const {
    if (m_pen.m_nStyle == PS_NULL) {
        return Qt::NoPen;
    }
    // The width is at least one pixel, so width 0 draws one pixel wide. Wider pens get round caps,
    // and one-pixel pens get flat ones.
    const int nWidth = std::max(1, LengthToDevice(m_pen.m_nWidth));
    QPen pen(ToQColor(m_pen.m_crColor), nWidth);
    pen.setCapStyle(nWidth > 1 ? Qt::RoundCap : Qt::FlatCap);
    pen.setJoinStyle(Qt::RoundJoin);
    // Styled lines exist only one pixel wide, as on GDI; wider styled pens draw solid.
    if (nWidth == 1 && m_pen.m_nStyle == PS_DASH) {
        // Qt dash patterns count in pen widths, here one pixel: 18 on, 6 off.
        pen.setDashPattern({18, 6});
    } else if (nWidth == 1 && m_pen.m_nStyle == PS_DOT) {
        pen.setDashPattern({3, 3});
    }
    return pen;
}

void CDC::Record(CDCOp eOp, std::vector<CPoint> points, const QString& sText,
                 const CBrush* pBrush) {
    if (m_pRecorder == nullptr) {
        return;
    }
    CDCRecord record;
    record.m_eOp = eOp;
    record.m_logical = std::move(points);
    record.m_sText = sText;
    // Device points, font size and state are taken at the moment of the call, so later changes to
    // the mapping or selection do not alter earlier records.
    for (const CPoint& pt : record.m_logical) {
        record.m_device.push_back(LPtoDP(pt.x, pt.y));
    }
    record.m_pen = m_pen;
    record.m_brush = pBrush != nullptr ? *pBrush : m_brush;
    record.m_font = m_font;
    record.m_nFontPixels = DeviceFont().pixelSize();
    record.m_crText = m_crText;
    record.m_nTextAlign = m_nTextAlign;
    record.m_clip = m_clip;
    m_pRecorder->m_records.push_back(std::move(record));
}

// Callers check first that the painter is active. A Null brush fills nothing.
void CDC::FillWithBrush(const QPainterPath& path, const CBrush& brush) {
    switch (brush.m_eKind) {
    case CBrush::Kind::Null:
        return;
    case CBrush::Kind::Solid:
        m_pPainter->fillPath(path, ToQColor(brush.m_crColor));
        return;
    case CBrush::Kind::Hatched:
        // The gaps of a hatch show the background colour when the background is opaque.
        if (m_nBkMode == OPAQUE) {
            m_pPainter->fillPath(path, ToQColor(m_crBk));
        }
        // Only HS_DIAGCROSS gives a cross-hatch; every other hatch style is drawn as horizontal
        // lines.
        m_pPainter->fillPath(path, QBrush(ToQColor(brush.m_crColor), brush.m_nHatch == HS_DIAGCROSS
                                                                         ? Qt::DiagCrossPattern
                                                                         : Qt::HorPattern));
        return;
    }
}

void CDC::StrokeAndFill(const QPainterPath& path) {
    if (!m_pPainter || !m_pPainter->isActive()) {
        return;
    }
    // The fill goes first so that the outline lies on top of it.
    FillWithBrush(path, m_brush);
    const QPen pen = DevicePen();
    if (pen.style() != Qt::NoPen) {
        m_pPainter->strokePath(path, pen);
    }
}

QRectF CDC::DeviceBox(int x1, int y1, int x2, int y2) const {
    // Normalising keeps width and height positive when the corners are reversed or MM_TWIPS flips
    // y.
    return QRectF(QPointF(LPtoDP(x1, y1)), QPointF(LPtoDP(x2, y2))).normalized();
}

void CDC::IntersectClipRect(int x1, int y1, int x2, int y2) {
    // Example: a clip of (0,0)-(100,100) then (50,50)-(200,200) leaves (50,50)-(100,100). With
    // (0,0)-(10,10) then (20,20)-(30,30), right becomes max(10, 20) = 20, an empty clip.
    CRect clip{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
    if (m_clip) {
        clip = {std::max(clip.left, m_clip->left), std::max(clip.top, m_clip->top),
                std::min(clip.right, m_clip->right), std::min(clip.bottom, m_clip->bottom)};
        // Rectangles that do not meet leave nothing to draw in.
        clip.right = std::max(clip.right, clip.left);
        clip.bottom = std::max(clip.bottom, clip.top);
    }
    m_clip = clip;
    if (m_pPainter && m_pPainter->isActive()) {
        // The painter's state is saved first and restored to lift the clip: merely switching
        // clipping off leaves the pages that the print preview records afterwards blank.
        if (!m_bClipSaved) {
            // The state is saved only once, so a single restore in RemoveClip returns to the state
            // before any clip however many intersections followed.
            m_pPainter->save();
            m_bClipSaved = true;
        }
        m_pPainter->setClipRect(DeviceBox(clip.left, clip.top, clip.right, clip.bottom));
    }
}

void CDC::RemoveClip() {
    m_clip.reset();
    // Restores only if this context saved the state. The flag is cleared either way, so a second
    // call does nothing.
    if (m_bClipSaved && m_pPainter && m_pPainter->isActive()) {
        m_pPainter->restore();
    }
    m_bClipSaved = false;
}

CPoint CDC::MoveTo(int x, int y) {
    // Moves the current position without drawing or recording.
    return std::exchange(m_ptCurrent, CPoint{x, y});
}

bool CDC::LineTo(int x, int y) {
    const CPoint from = std::exchange(m_ptCurrent, CPoint{x, y});
    // Records and returns true even when nothing can be painted.
    Record(CDCOp::LineTo, {from, m_ptCurrent});
    if (m_pPainter && m_pPainter->isActive() && m_pen.m_nStyle != PS_NULL) {
        m_pPainter->setPen(DevicePen());
        m_pPainter->drawLine(LPtoDP(from.x, from.y), LPtoDP(x, y));
    }
    return true;
}

bool CDC::Polyline(const CPoint* pPoints, int nCount) {
    // Fewer than two points draws and records nothing and returns false.
    if (nCount < 2) {
        return false;
    }
    Record(CDCOp::Polyline, {pPoints, pPoints + nCount});
    if (m_pPainter && m_pPainter->isActive() && m_pen.m_nStyle != PS_NULL) {
        QPolygon line;
        for (int i = 0; i < nCount; ++i) {
            line << LPtoDP(pPoints[i].x, pPoints[i].y);
        }
        m_pPainter->setPen(DevicePen());
        m_pPainter->drawPolyline(line);
    }
    return true;
}

bool CDC::Polygon(const CPoint* pPoints, int nCount) {
    if (nCount < 2) {
        return false;
    }
    Record(CDCOp::Polygon, {pPoints, pPoints + nCount});
    QPolygon polygon;
    for (int i = 0; i < nCount; ++i) {
        polygon << LPtoDP(pPoints[i].x, pPoints[i].y);
    }
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill); // GDI's default ALTERNATE fill
    path.addPolygon(polygon);
    // Two points still make a closed path, so its outline is drawn over the same segment twice.
    path.closeSubpath();
    StrokeAndFill(path);
    return true;
}

bool CDC::Rectangle(int x1, int y1, int x2, int y2) {
    Record(CDCOp::Rectangle, {{x1, y1}, {x2, y2}});
    QPainterPath path;
    // GDI leaves out the right and bottom edge: the outline runs through the pixel centres of
    // [left, right) x [top, bottom).
    path.addRect(DeviceBox(x1, y1, x2, y2).adjusted(0, 0, -1, -1));
    StrokeAndFill(path);
    return true;
}

bool CDC::Ellipse(int x1, int y1, int x2, int y2) {
    Record(CDCOp::Ellipse, {{x1, y1}, {x2, y2}});
    QPainterPath path;
    path.addEllipse(DeviceBox(x1, y1, x2, y2).adjusted(0, 0, -1, -1));
    StrokeAndFill(path);
    return true;
}

void CDC::FillRect(const CRect& rect, const CBrush& brush) {
    // Uses and records the brush passed in, not the selected one; the selection is unchanged.
    Record(CDCOp::FillRect, {{rect.left, rect.top}, {rect.right, rect.bottom}}, {}, &brush);
    if (m_pPainter && m_pPainter->isActive()) {
        // Whole pixels [left, right) x [top, bottom), no outline.
        QPainterPath path;
        // No -1 adjustment here, unlike Rectangle, because only the fill is painted.
        path.addRect(DeviceBox(rect.left, rect.top, rect.right, rect.bottom));
        FillWithBrush(path, brush);
    }
}

bool CDC::TextOut(int x, int y, const QString& sText) {
    const QString sDrawn = MapSymbolText(sText);
    Record(CDCOp::TextOut, {{x, y}}, sDrawn);
    if (!m_pPainter || !m_pPainter->isActive()) {
        return true;
    }
    const QFont font = DeviceFont();
    const QFontMetricsF metrics(font, m_pDevice);
    const QPoint at = LPtoDP(x, y);
    const double dWidth = metrics.horizontalAdvance(sDrawn);
    double dLeft = at.x();
    // Within the TA_CENTER mask the value is centre, right or left, the default. Example: width 50
    // centred at x = 100 starts at 75.
    if ((m_nTextAlign & TA_CENTER) == TA_CENTER) {
        dLeft -= dWidth / 2;
    } else if ((m_nTextAlign & TA_CENTER) == TA_RIGHT) {
        dLeft -= dWidth;
    }
    // By default the given y is the top of the cell, so the baseline is one ascent below it.
    // Within the TA_BASELINE mask, baseline and bottom move it.
    double dBaseline = at.y() + metrics.ascent();
    if ((m_nTextAlign & TA_BASELINE) == TA_BASELINE) {
        dBaseline = at.y();
    } else if ((m_nTextAlign & TA_BASELINE) == TA_BOTTOM) {
        dBaseline = at.y() - metrics.descent();
    }
    if (m_nBkMode == OPAQUE) {
        // The opaque box covers exactly the text's cell: from ascent above the baseline to descent
        // below it.
        m_pPainter->fillRect(QRectF(dLeft, dBaseline - metrics.ascent(), dWidth,
                                    metrics.ascent() + metrics.descent()),
                             ToQColor(m_crBk));
    }
    m_pPainter->setFont(font);
    m_pPainter->setPen(ToQColor(m_crText));
    m_pPainter->drawText(QPointF(dLeft, dBaseline), sDrawn);
    return true;
}

CSize CDC::GetTextExtent(const QString& sText) const {
    // Measured in device pixels on this device, then converted back to logical units by the
    // current scale.
    const QFontMetricsF metrics(DeviceFont(), m_pDevice);
    return {DeviceToLengthX(metrics.horizontalAdvance(MapSymbolText(sText))),
            DeviceToLengthY(metrics.ascent() + metrics.descent())};
}

bool CDC::StretchBitmap(int x, int y, int nWidth, int nHeight, const QImage& image) {
    // Recorded even when the image is null or the painter is inactive; both cases return false.
    Record(CDCOp::Bitmap, {{x, y}, {x + nWidth, y + nHeight}});
    if (image.isNull() || !m_pPainter || !m_pPainter->isActive()) {
        return false;
    }
    m_pPainter->setRenderHint(QPainter::SmoothPixmapTransform, false); // COLORONCOLOR
    m_pPainter->drawImage(DeviceBox(x, y, x + nWidth, y + nHeight), image);
    return true;
}

/*
 * Draws the profile plot and tracks the mouse for the result views. OnInitDialog fixes the unit
 * factors and the layer tops at the chosen X. Each paint stores the client size and draws through
 * Frame(), and mouseMoveEvent rebuilds the same frame from that stored size to turn the cursor
 * position into an elevation and a value. Derived views supply the values through the virtual
 * methods and choose which times are drawn, where the mark goes and whether sub-layers show. The
 * largest value is read through a reference to the derived view's member, which the first paint
 * may set to 0.
 */
#include "staged/gui/CProfileResultsDlg.h"

#include "app/core/NumberText.h"
#include "app/core/UnitWords.h"
#include "app/core/VeldoApp.h"
#include "settlement/core/ConsolidationSoil.h"
#include "staged/core/TimeRatePlots.h"
#include "staged/gui/PlotDrawing.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <span>
#include <vector>

namespace {
constexpr int kUnit = 1168;
constexpr int kElevationText = 1177;
constexpr int kValueText = 1178;
constexpr COLORREF kSand = RGB(233, 197, 143);
constexpr COLORREF kLightYellow = RGB(255, 255, 204);
constexpr COLORREF kLightCyan = RGB(204, 255, 255);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
// At or below this the opener handed over no largest value.
constexpr double kNoLargest = -9999990.0;

// Clamps before the cast so that a coordinate far outside the window still fits in an int.
int Pixel(double d) {
    return static_cast<int>(std::clamp(d, -1.0e9, 1.0e9));
}

// A band across the plot between two elevations (m).
void FillBand(CDC& dc, const CProfileFrame& f, double dUpperZ, double dLowerZ, COLORREF color) {
    dc.FillSolidRect(
        CRect{Pixel(f.m_dLeft), Pixel(f.Y(dUpperZ)), Pixel(f.m_dRight), Pixel(f.Y(dLowerZ))},
        color);
}

void HorizontalLine(CDC& dc, const CProfileFrame& f, double y) {
    dc.MoveTo(Pixel(f.m_dLeft), Pixel(y));
    dc.LineTo(Pixel(f.m_dRight), Pixel(y));
}
} // namespace

// m_dLargest is bound to the derived view's member, so the reset to 0 in DrawPlot is seen by that
// view too. Mouse tracking delivers move events without a button pressed, which the readout needs.
CProfileResultsDlg::CProfileResultsDlg(std::string sTemplateName, std::string sHelpTopic,
                                       double& dLargest, QWidget* pParent)
    : CDialog(std::move(sTemplateName), std::move(sHelpTopic), pParent), m_dLargest(dLargest) {
    SetDialogColors(kDialogGrey);
    EnableContextHelp();
    setMouseTracking(true);
}

void CProfileResultsDlg::LayOut(const char* sValueLabel, QGridLayout* pButtons) {
    auto* pCaption = new QHBoxLayout;
    pCaption->addStretch(1);
    pCaption->addWidget(new QLabel(sValueLabel, this));
    pCaption->addWidget(AddControl<QLabel>(kUnit));
    pCaption->addStretch(2);
    auto* pLeft = new QVBoxLayout;
    pLeft->addStretch(1);
    pLeft->addLayout(pCaption);

    auto* pPanel = new QWidget(this);
    // The fixed width keeps the plot area on the left as the only part that grows with the dialog.
    pPanel->setFixedWidth(230);
    auto* pRight = new QVBoxLayout(pPanel);
    pRight->setContentsMargins(0, 0, 0, 0);
    // The note of the strength plot with drains takes the upper right part of the client area.
    pRight->addSpacing(245);
    pRight->addWidget(new QLabel("Place mouse on line for details", this));
    auto* pValue = AddControl<QLabel>(kValueText);
    // Leaves room for two lines so that a readout that wraps does not move the labels below it.
    pValue->setMinimumHeight(2 * pValue->fontMetrics().height());
    pRight->addWidget(pValue);
    pRight->addWidget(AddControl<QLabel>(kElevationText));
    pRight->addSpacing(20);
    pRight->addLayout(pButtons);
    pRight->addStretch(1);
    auto* pBottom = new QHBoxLayout;
    pBottom->addWidget(AddDialogIdLabel());
    pBottom->addStretch(1);
    pBottom->addWidget(AddControl<QPushButton>(IDOK, "&RETURN"));
    pRight->addLayout(pBottom);

    auto* pLayout = new QHBoxLayout(this);
    pLayout->addLayout(pLeft, 1);
    pLayout->addWidget(pPanel);
    setMinimumSize(760, 560);
    resize(760, 560);
}

bool CProfileResultsDlg::OnInitDialog() {
    SetUnitFactors(m_factors, theApp.m_nUnits);
    m_sUnit = SpacedStressLabel(theApp.m_nUnits, theApp.m_bCaretUnitLabels);
    // m_dResultX is in display units; dividing by the length factor gives the project's units for
    // the layer tops. All three members are set before CDialog::OnInitDialog runs.
    m_dLayerTop = LayerTopsAtPoint(theApp, m_dResultX / m_factors.m_dLengthFactor);
    CDialog::OnInitDialog();
    return true;
}

void CProfileResultsDlg::DoDataExchange(CDataExchange& dx) {
    DDX_Text(dx, kUnit, m_sUnit);
    DDX_Text(dx, kValueText, m_sValueText);
    DDX_Text(dx, kElevationText, m_sElevationText);
}

int CProfileResultsDlg::LayerCount() const {
    // At least 1, so m_dLayerTop[n - 1] in Frame is always a valid index, even with no found
    // layers. Layer j lies between entries j and j + 1, so n entries hold n - 1 layers.
    return std::clamp(theApp.m_nFoundLayers, 1, kMaxFoundLayers);
}

CProfileFrame CProfileResultsDlg::Frame() const {
    const int n = LayerCount();
    // Frame can run from mouseMoveEvent before any paint. A missing largest value is read as 0
    // here without being written back. The client size is the one the last DrawPlot stored, which
    // is 0 x 0 before the first paint.
    const double dLargest = m_dLargest <= kNoLargest ? 0.0 : m_dLargest;
    return ProfilePlotFrame(m_nClientWidth, m_nClientHeight, m_dLayerTop[0],
                            m_dLayerTop[static_cast<std::size_t>(n - 1)],
                            dLargest * m_factors.m_dStressFactor);
}

void CProfileResultsDlg::paintEvent(QPaintEvent* /*pEvent*/) {
    CDC dc(this);
    DrawPlot(dc, width(), height());
}

void CProfileResultsDlg::DrawPlot(CDC& dc, int nWidth, int nHeight) {
    // Stored for Frame(), so that mouseMoveEvent maps the cursor with the size of this drawing.
    m_nClientWidth = nWidth;
    m_nClientHeight = nHeight;
    if (m_dLargest <= kNoLargest) {
        m_dLargest = 0.0;
    }
    const CProfileFrame f = Frame();

    // The previous font, brush and pen are kept and put back in reverse order at the end.
    const CFont oldFont = dc.SelectObject(PlotFont(dc, 8));
    const CBrush oldBrush = dc.SelectObject(CBrush(kDialogGrey));
    const CPen oldPen = dc.SelectObject(CPen(PS_SOLID, 1, kBlack));
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(kBlack);

    const CRect plot{Pixel(f.m_dLeft), Pixel(f.m_dTop), Pixel(f.m_dRight), Pixel(f.m_dBottom)};
    dc.FillSolidRect(plot, kWhite);
    if (f.HasHeight()) {
        DrawBands(dc, f);
        DrawLabels(dc, f);
        DrawProfiles(dc, f);
        DrawNote(dc);
    } else {
        // No column to draw at this point: the frame alone.
        dc.SelectObject(CBrush::Null());
        dc.Rectangle(plot.left, plot.top, plot.right, plot.bottom);
    }
    dc.SelectObject(oldPen);
    dc.SelectObject(oldBrush);
    dc.SelectObject(oldFont);
}

void CProfileResultsDlg::DrawBands(CDC& dc, const CProfileFrame& f) {
    const int n = LayerCount();
    // Paints in two passes: sand for the layers that do not consolidate first, then alternating
    // colours for the consolidating ones. The yellow/cyan toggle lives in bYellow and carries from
    // one layer to the next, including its sub-layers. Example: a first consolidating layer with
    // three sub-layers gets a yellow band over its whole height, then cyan, yellow and cyan for
    // sub-layers 2, 1 and 0.
    for (int j = 0; j + 1 < n; ++j) {
        if (theApp.m_bLayerConsolidates[j] != 1) {
            FillBand(dc, f, m_dLayerTop[j], m_dLayerTop[j + 1], kSand);
        }
    }
    bool bYellow = true;
    auto band = [&](double dUpper, double dLower) {
        FillBand(dc, f, dUpper, dLower, bYellow ? kLightYellow : kLightCyan);
        bYellow = !bYellow;
    };
    for (int j = 0; j + 1 < n; ++j) {
        if (theApp.m_bLayerConsolidates[j] != 1) {
            continue;
        }
        const double dTop = m_dLayerTop[j];
        const double dBottom = m_dLayerTop[j + 1];
        band(dTop, dBottom);
        if (DrawsSubLayers()) {
            const auto bases = ComputeSubLayerBounds(theApp, j, dTop, dBottom);
            // bases[k] is the offset of sub-layer k's lower bound above the layer bottom.
            // Sub-layer 0 starts at the layer top, and each later one starts at the previous one's
            // lower bound. The sub-layers are drawn from last to first, with the count clamped to
            // 0..kSubLayers.
            for (int k = std::clamp(theApp.m_nSubLayerCount[j], 0, kSubLayers) - 1; k >= 0; --k) {
                band(k == 0 ? dTop : dBottom + bases[k - 1], dBottom + bases[k]);
            }
        }
    }
}

void CProfileResultsDlg::DrawLabels(CDC& dc, const CProfileFrame& f) {
    const int n = LayerCount();
    const double fL = m_factors.m_dLengthFactor;
    const int x0 = Pixel(f.m_dLeft);
    DrawSectionLabels(dc, f.m_dLeft, f.m_dTop, f.m_dBottom,
                      ElevationText(f.m_dTopZ * fL, theApp.m_nUnits),
                      ElevationText(f.m_dBottomZ * fL, theApp.m_nUnits));

    // Every boundary gets a line, but only the inner ones get a "Z =" text left of the plot. The
    // top and bottom elevations are written by DrawSectionLabels.
    for (int j = 0; j < n; ++j) {
        const double y = f.Y(m_dLayerTop[j]);
        HorizontalLine(dc, f, y);
        if (j > 0 && j < n - 1) {
            dc.TextOut(x0 - 70, Pixel(y) - 10,
                       QString::fromStdString("Z = " + FixedText(m_dLayerTop[j] * fL, 2)));
        }
    }
    // Only the n tops in use are passed, together with the mapping from elevation to pixel row.
    DrawMidPlanes(dc, theApp, f.m_dLeft, f.m_dRight,
                  std::span<const double>(m_dLayerTop).first(static_cast<std::size_t>(n)),
                  [&f](double dZ) { return f.Y(dZ); });
    DrawValueGrid(dc, f.m_dLeft, f.m_dTop, f.m_dBottom, f.m_nIntervals, f.m_dIntervalWidth,
                  f.m_dStep);
}

void CProfileResultsDlg::DrawProfiles(CDC& dc, const CProfileFrame& f) {
    const int n = LayerCount();
    const double fS = m_factors.m_dStressFactor;
    for (int j = 0; j + 1 < n; ++j) {
        const int nPoints = std::clamp(theApp.m_nDepthPoints[j], 0, kDepthPoints);
        if (theApp.m_bLayerConsolidates[j] != 1 || nPoints == 0) {
            continue;
        }
        for (int k = 0; k < kTimes; ++k) {
            if (!DrawsTime(k)) {
                continue;
            }
            std::vector<CPoint> points;
            // The mark goes to the first point that holds the extreme. The first point is compared
            // with >= or <=, later ones strictly, so ties keep the earliest. Example, largest:
            // values 5, 7, 7 mark point 1. For the largest the search starts from 0, so a profile
            // whose values are all below 0 gets no mark.
            double dMarked = MarksLargest() ? 0.0 : 1.0e9;
            int nMarked = -1;
            for (int p = 0; p < nPoints; ++p) {
                const double v = Value(j, k, p);
                points.push_back({Pixel(f.X(v * fS)), Pixel(f.Y(theApp.m_dDepthZ[j][p]))});
                const bool bBetter = MarksLargest() ? (p == 0 ? v >= dMarked : v > dMarked)
                                                    : (p == 0 ? v <= dMarked : v < dMarked);
                if (bBetter) {
                    dMarked = v;
                    nMarked = p;
                }
            }
            // The mark is drawn only when its point lies less than a client width right of the
            // plot's left edge; otherwise -1 is passed and no mark is drawn.
            const bool bShowsMark = nMarked >= 0 && points[nMarked].x - f.m_dLeft < m_nClientWidth;
            DrawTimeProfile(dc, k, points, bShowsMark ? nMarked : -1);
        }
    }
    // Puts a plain black pen back once the profiles are drawn.
    dc.SelectObject(CPen(PS_SOLID, 1, kBlack));
}

void CProfileResultsDlg::mouseMoveEvent(QMouseEvent* pEvent) {
    const CProfileFrame f = Frame();
    const QPointF at = pEvent->position();
    // Uses the same frame as the last paint; a readout appears only inside it and only for a
    // column that has height.
    if (f.HasHeight() && f.Contains(at.x(), at.y())) {
        setCursor(Qt::CrossCursor);
        const double e = f.ElevationAt(at.y());
        m_sValueText = NoValueReadout();
        // The elevation belongs to layer j when it lies in (top of j + 1, top of j]. A value is
        // shown only there and only for a consolidating layer; anywhere else the text of
        // NoValueReadout is shown.
        for (int j = 0; j + 1 < LayerCount(); ++j) {
            if (m_dLayerTop[j + 1] < e && e <= m_dLayerTop[j] &&
                theApp.m_bLayerConsolidates[j] == 1) {
                m_sValueText = ValueReadout(f.ValueAt(at.x()));
                break;
            }
        }
        m_sElevationText = ElevationText(e * m_factors.m_dLengthFactor, theApp.m_nUnits, ".");
    } else {
        unsetCursor();
        m_sValueText = " ";
        m_sElevationText = " ";
    }
    // Pushes both texts to their labels on every move, then passes the event on.
    UpdateData(false);
    CDialog::mouseMoveEvent(pEvent);
}

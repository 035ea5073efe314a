/*
 * Edits the project's pore-pressure lines as rows of elevation and pressure, supplying the
 * overrides that the shared CWaterDlg flow calls for the headings, the opening and default rows,
 * the row a click adds, the row a click picks, the drawing and the checks at OK. Rows hold display
 * units: m_dFirst is Z times the length factor and m_dSecond is U times the stress factor. Every
 * place that draws therefore divides m_dFirst by the length factor to get back to section
 * coordinates. OK runs the negative-pressure check and then hands the rows to CommitWaterPressure.
 */
#include "editors/gui/CModifyWaterPressureDlg.h"

#include "app/core/BoundaryPage.h"
#include "app/core/UnitFactors.h"
#include "app/core/UnitWords.h"
#include "app/core/VeldoApp.h"
#include "app/gui/kit/BoundaryDrawing.h"
#include "app/gui/kit/ButtonFaces.h"
#include "app/gui/kit/CFyi2Dlg.h"
#include "app/gui/kit/CSectionScene.h"
#include "platform/CDC.h"
#include "platform/Datatbl5.h"

#include <QBoxLayout>
#include <QPushButton>

#include <algorithm>

namespace {
constexpr int kGrid = 1016;
constexpr int kQuestion = 1403;

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kHatch = RGB(92, 161, 255);
constexpr COLORREF kPurple = RGB(128, 0, 128);

// Handed to the CWaterDlg base with the template name, help topic and caption, then
// kMaxPressureRows, the same cap that InitialRows clamps the stored count to.
const CWaterDlg::CLook kLook{
    "IDD_MODIFY_WATER_PRESSURE",
    "::/Water_Pressure.htm",
    "Water Pressure lines",
    kMaxPressureRows,
    false,
    kGrid,
    kGrid,
};

} // namespace

CModifyWaterPressureDlg::CModifyWaterPressureDlg(QWidget* pParent) : CWaterDlg(kLook, pParent) {
    auto* pQuestion = AddControl<QPushButton>(kQuestion, QString());
    SetButtonFace(pQuestion, CButtonFace::Question);
    // Tab reaches it where it stands, after the point buttons, not after Cancel.
    setTabOrder(m_pModeButtons->itemAt(m_pModeButtons->count() - 1)->widget(), pQuestion);
    // Added only after setTabOrder has read the last item of m_pModeButtons, so that item is still
    // the last point button; adding it first would make setTabOrder pair the question button with
    // itself.
    m_pModeButtons->addWidget(pQuestion);
    OnClicked(kQuestion, &CModifyWaterPressureDlg::OnQuestion);
}

std::pair<QString, QString> CModifyWaterPressureDlg::Headings() const {
    // The Ui heading takes the project's stress unit, bracketed; the Zi heading takes the screen
    // length label of the same units.
    const std::string sStress = UnitText(EUnit::Stress, m_nUnits, theApp.m_bCaretUnitLabels);
    return {QString::fromStdString("Zi\r" + ScreenLengthLabel(m_nUnits)),
            QString::fromStdString("Ui\r" + Bracketed(sStress, true))};
}

// The stored points are converted into display units; the count is clamped to 0..kMaxPressureRows,
// so a negative m_nPressurePoints gives no rows and a larger one reads only the first
// kMaxPressureRows entries.
std::vector<CWaterRow> CModifyWaterPressureDlg::InitialRows() const {
    const double F = m_factors.m_dLengthFactor;
    const double Fu = m_factors.m_dStressFactor;
    const int n = std::clamp(theApp.m_nPressurePoints, 0, kMaxPressureRows);
    std::vector<CWaterRow> rows;
    for (int i = 0; i < n; ++i) {
        const auto I = static_cast<std::size_t>(i);
        rows.push_back({theApp.m_dPressureZ[I] * F, theApp.m_dPressureU[I] * Fu});
    }
    return rows;
}

std::vector<CWaterRow> CModifyWaterPressureDlg::DefaultRows() const {
    // No pressure at the elevation of the reference point.
    return {{theApp.m_dRefZ * m_factors.m_dLengthFactor, 0.0}};
}

// Lines are horizontal, so dX is ignored; dZ arrives in section coordinates and is stored in
// display units, with the pressure HydrostaticPressure computes from it, the reference elevation
// and the unit weight shown in the dialog.
CWaterRow CModifyWaterPressureDlg::RowAt(double /*dX*/, double dZ) const {
    const double F = m_factors.m_dLengthFactor;
    return {dZ * F, HydrostaticPressure(dZ, theApp.m_dRefZ, m_dGammaShown, F)};
}

int CModifyWaterPressureDlg::PickRow(const CSectionMapping& map, std::span<const CWaterRow> rows,
                                     int /*x*/, int y) const {
    // A line is picked by its height alone, wherever the click is across the width.
    std::vector<double> ys;
    for (const CWaterRow& row : rows)
        ys.push_back(Px(map.YOf(row.m_dFirst / m_factors.m_dLengthFactor)));
    return LastRowWithin(ys, y, 4.0);
}

void CModifyWaterPressureDlg::OnQuestion() {
    CFyi2Dlg dlg(this); // the note on water-pressure lines
    dlg.DoModal();
}

void CModifyWaterPressureDlg::DrawFront(CDC& dc, CSectionScene& scene,
                                        std::span<const CWaterRow> rows) {
    // Example: with a length factor of 3.28, a row shown as 32.8 gives the scene a line at Z = 10.
    std::vector<double> zs;
    for (const CWaterRow& row : rows)
        zs.push_back(row.m_dFirst / m_factors.m_dLengthFactor);
    scene.DrawPressureRows(zs);
    DrawDiagram(dc, rows);
}

// Draws in client pixels: a red Z axis 20 pixels in from the right edge, from 100 above y0 down to
// 50 above the bottom, and a red U axis running 80 pixels leftward along y0. It then adds
// arrowheads, the hatched pressure outline, the axis labels and, in delete mode, a marker on each
// row.
void CModifyWaterPressureDlg::DrawDiagram(CDC& dc, std::span<const CWaterRow> rows) {
    const CSectionMapping map = Mapping();
    const double w = m_nClientWidth;
    const double h = m_nClientHeight;
    const double y0 = map.Y0();
    // Drawn as OK stores the rows, by ascending Z.
    std::vector<CWaterRow> sorted(rows.begin(), rows.end());
    SortWaterRows(sorted);
    std::vector<double> ys;
    std::vector<double> us;
    for (const CWaterRow& row : sorted) {
        ys.push_back(map.YOf(row.m_dFirst / m_factors.m_dLengthFactor));
        us.push_back(row.m_dSecond);
    }
    // PressureDiagram gets the client size, y0 and, for each sorted row, its pixel height and its
    // pressure in display units; it returns the outline and the row points drawn below.
    const CPressureDiagram diagram = PressureDiagram(m_nClientWidth, m_nClientHeight, y0, ys, us);

    dc.SetBkMode(TRANSPARENT);
    dc.SelectObject(CPen(PS_SOLID, 3, kRed));
    dc.MoveTo(Px(w - 20), Px(y0 - 100));
    dc.LineTo(Px(w - 20), Px(h - 50));
    dc.MoveTo(Px(w - 20), Px(y0));
    dc.LineTo(Px(w - 100), Px(y0));
    dc.SelectObject(CPen(PS_SOLID, 1, kRed));
    const CPoint zHead[] = {
        {Px(w - 26), Px(y0 - 82)}, {Px(w - 20), Px(y0 - 102)}, {Px(w - 14), Px(y0 - 82)}};
    const CPoint uHead[] = {
        {Px(w - 82), Px(y0 + 6)}, {Px(w - 102), Px(y0)}, {Px(w - 82), Px(y0 - 6)}};
    dc.Polyline(zHead, 3);
    dc.Polyline(uHead, 3);

    if (!diagram.m_outline.empty()) {
        dc.SelectObject(CPen(PS_SOLID, 3, kPurple));
        dc.SelectObject(CBrush(HS_HORIZONTAL, kHatch));
        DrawOutline(dc, diagram.m_outline);
    }

    dc.SetTextColor(kRed);
    dc.TextOut(Px(w - 50), Px(y0 - 110),
               QString::fromStdString("Z " + Bracketed(UnitWord(EUnit::Length, m_nUnits), false)));
    const std::string sUnit = UnitText(EUnit::Stress, m_nUnits, theApp.m_bCaretUnitLabels);
    dc.TextOut(Px(w - 100), Px(y0 - 20), QString::fromStdString("U " + Bracketed(sUnit, false)));

    // The delete mode marks each row where it meets the diagram's curve.
    if (m_nMouseMode == kModeDelete) {
        const CBrush red(kRed);
        // Each marker is a 6 by 6 pixel square centred on the row's point.
        for (const CDrawPoint& p : diagram.m_rowPoints)
            dc.FillRect(CRect{p.x - 3, p.y - 3, p.x + 3, p.y + 3}, red);
    }
}

std::optional<CCheckMessage>
CModifyWaterPressureDlg::RefuseAlways(std::span<const CWaterRow> rows) const {
    // A message from CheckNegativePressure refuses the rows; an empty result lets them through.
    return CheckNegativePressure(rows);
}

std::optional<CCheckMessage> CModifyWaterPressureDlg::Commit(std::vector<CWaterRow> rows) {
    // The rows go over with the unit weight shown and the display factors, which
    // CommitWaterPressure is given for bringing display units back to the project's.
    return CommitWaterPressure(theApp, std::move(rows), m_dGammaShown, m_factors);
}

/*
 * Gives the shared water dialog its phreatic-surface behaviour: a No/Yes choice, point rows of X
 * and Z, and the drawing of the water and its line. Rows are kept in display units. They are
 * divided by the length factor to draw or pick them, and RowAt multiplies scene points back. The
 * drawing sorts a copy of the rows by X, while the edit marks keep table order. Choosing No hides
 * the grid and disables the unit-weight controls. Commit hands the rows, the choice and the shown
 * unit weight to CommitPhreaticSurface.
 */
#include "editors/gui/CModifyWaterComplexDlg.h"

#include "app/core/BoundaryPage.h"
#include "app/core/UnitWords.h"
#include "app/core/VeldoApp.h"
#include "app/gui/kit/BoundaryDrawing.h"
#include "app/gui/kit/CSectionScene.h"
#include "platform/CDC.h"
#include "platform/Datatbl5.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>

#include <algorithm>

namespace {
// Control ids of the unit-weight label, the Yes and No buttons, the unit label and the unit-weight
// field.
constexpr int kGammaLabel = 1055;
constexpr int kWaterYes = 1060;
constexpr int kWaterNo = 1062;
constexpr int kGammaUnit = 1092;
constexpr int kGamma = 1250;

const CWaterDlg::CLook kLook{
    "IDD_MODIFY_WATER_COMPLEX",
    "::/Water_Complex.htm",
    "Phreatic Surface",
    kMaxPhreaticPoints,
    true,
    kWaterYes,
    kWaterYes,
};

// Splits rows into X and Z in metres.
struct CLine {
    std::vector<double> xs;
    std::vector<double> zs;
};
// Keeps the row order. Example with F = 2: the row (4, 2) becomes X 2, Z 1.
CLine LineOf(std::span<const CWaterRow> rows, double F) {
    CLine line;
    for (const CWaterRow& row : rows) {
        line.xs.push_back(row.m_dFirst / F);
        line.zs.push_back(row.m_dSecond / F);
    }
    return line;
}
} // namespace

// Any nonzero project flag becomes 1 in OnInitDialog.
CModifyWaterComplexDlg::CModifyWaterComplexDlg(QWidget* pParent)
    : CWaterDlg(kLook, pParent), m_nWaterRadio(theApp.m_bWaterPresent) {
    auto* pRadios = new QHBoxLayout;
    pRadios->addWidget(new QLabel("Phreatic surface :"));
    auto* pNo = AddControl<QRadioButton>(kWaterNo, "No");
    auto* pYes = AddControl<QRadioButton>(kWaterYes, "Yes");
    pRadios->addWidget(pNo);
    pRadios->addWidget(pYes);
    pRadios->addStretch();
    // The radio row spans three columns in the first row of the base field layout.
    m_pFields->addLayout(pRadios, 0, 0, 1, 3);
    OnClicked(kWaterYes, &CModifyWaterComplexDlg::OnWaterYes);
    OnClicked(kWaterNo, &CModifyWaterComplexDlg::OnWaterNo);
}

bool CModifyWaterComplexDlg::OnInitDialog() {
    // The walks along the line start from the sentinel left of every point.
    theApp.m_dPhreaticX[0] = -100000.0;
    // The sentinel takes the first point's Z, so the line is level to the left of the first point.
    // Slot 0 of the project is rewritten on opening whether or not OK follows.
    theApp.m_dPhreaticZ[0] = theApp.m_dPhreaticZ[1];
    // Example: a stored flag of 2 becomes 1, so DDX_Radio and the checks against 1 agree.
    if (m_nWaterRadio != 0)
        m_nWaterRadio = 1;
    CWaterDlg::OnInitDialog();
    ShowWaterControls();
    // The choice is made last of the window, so it would never take the focus as the window
    // opens; without water there is nothing else to act on first.
    GotoDlgCtrl(m_nWaterRadio == 1 ? kGamma : kWaterNo);
    return true;
}

void CModifyWaterComplexDlg::DoDataExchange(CDataExchange& dx) {
    // "No" is the first button of the group (0), "Yes" the second (1).
    DDX_Radio(dx, kWaterNo, m_nWaterRadio);
    CWaterDlg::DoDataExchange(dx);
}

std::pair<QString, QString> CModifyWaterComplexDlg::Headings() const {
    const QString sUnit = QString::fromStdString(ScreenLengthLabel(m_nUnits));
    return {"Xw\r" + sUnit, "Zw\r" + sUnit};
}

// Points are read from slot 1 up to the clamped count, skipping the sentinel in slot 0, and
// multiplied by F.
std::vector<CWaterRow> CModifyWaterComplexDlg::InitialRows() const {
    const double F = m_factors.m_dLengthFactor;
    const int n = std::clamp(theApp.m_nPhreaticPoints, 0, kMaxPhreaticPoints);
    std::vector<CWaterRow> rows;
    for (int k = 1; k <= n; ++k) {
        const auto K = static_cast<std::size_t>(k);
        rows.push_back({theApp.m_dPhreaticX[K] * F, theApp.m_dPhreaticZ[K] * F});
    }
    return rows;
}

std::vector<CWaterRow> CModifyWaterComplexDlg::DefaultRows() const {
    // The same numbers in either unit system.
    return {{0.0, 0.0}, {2.0, 1.0}, {4.0, 2.0}, {6.0, 3.0}, {8.0, 4.0}};
}

// The inverse of the division by F: with F = 2, a scene point at X 3 becomes a row X of 6.
CWaterRow CModifyWaterComplexDlg::RowAt(double dX, double dZ) const {
    const double F = m_factors.m_dLengthFactor;
    return {dX * F, dZ * F};
}

// Each row is mapped to client pixels, and the last point within 4 pixels of the click is the one
// picked.
int CModifyWaterComplexDlg::PickRow(const CSectionMapping& map, std::span<const CWaterRow> rows,
                                    int x, int y) const {
    const double F = m_factors.m_dLengthFactor;
    const CSceneFrame frame = ClientSceneFrame(map);
    std::vector<CDrawPoint> points;
    for (const CWaterRow& row : rows)
        points.push_back(frame.PointOf(row.m_dFirst / F, row.m_dSecond / F));
    return LastPointWithin(points, {x, y}, 4);
}

void CModifyWaterComplexDlg::ShowWaterControls() {
    const bool bWater = m_nWaterRadio == 1;
    m_pGrid->setVisible(bWater);
    // The unit-weight controls are disabled rather than hidden, unlike the grid.
    for (const int nId : {kGammaLabel, kGammaUnit, kGamma})
        GetDlgItem(nId)->setEnabled(bWater);
}

// Both buttons share this handler, since UpdateData reads whichever button is checked.
void CModifyWaterComplexDlg::OnWaterYes() {
    if (!UpdateData(true))
        return;
    ShowWaterControls();
    ResetMode();
    Redraw();
}

void CModifyWaterComplexDlg::OnWaterNo() {
    OnWaterYes();
}

void CModifyWaterComplexDlg::DrawBehind(CSectionScene& scene, std::span<const CWaterRow> rows) {
    if (m_nWaterRadio != 1)
        return;
    // Drawn as OK stores it, by ascending X.
    std::vector<CWaterRow> sorted(rows.begin(), rows.end());
    SortWaterRows(sorted);
    const CLine line = LineOf(sorted, m_factors.m_dLengthFactor);
    scene.DrawWaterRegion(line.xs, line.zs);
}

// The edit marks are drawn even with No chosen, in table order, so they match the grid rows.
void CModifyWaterComplexDlg::DrawFront(CDC& dc, CSectionScene& scene,
                                       std::span<const CWaterRow> rows) {
    const double F = m_factors.m_dLengthFactor;
    if (m_nWaterRadio == 1) {
        std::vector<CWaterRow> sorted(rows.begin(), rows.end());
        SortWaterRows(sorted);
        const CLine line = LineOf(sorted, F);
        scene.DrawWaterLine(line.xs, line.zs);
    }
    std::vector<CSectionPoint> points;
    for (const CWaterRow& row : rows)
        points.push_back({row.m_dFirst / F, row.m_dSecond / F});
    DrawEditMarks(dc, Mapping(), points, m_nMouseMode);

    const CFont noteFont = SectionFont(dc, 12);
    dc.SelectObject(noteFont);
    dc.SetTextColor(RGB(0, 0, 0));
    dc.SetBkMode(TRANSPARENT);
    // The note sits at 30 % of the client width and 73 % of its height; for a 1000 by 600 client
    // that is pixel (300, 438).
    dc.TextOut(CSectionMapping::Pixel(0.3 * m_nClientWidth),
               CSectionMapping::Pixel(0.73 * m_nClientHeight),
               "Note: Phreatic surface remains constant in the Y direction.");
}

// The rows are stored even with No chosen; the flag tells the commit whether the water is present.
std::optional<CCheckMessage> CModifyWaterComplexDlg::Commit(std::vector<CWaterRow> rows) {
    return CommitPhreaticSurface(theApp, m_nWaterRadio == 1, std::move(rows), m_dGammaShown,
                                 m_factors);
}

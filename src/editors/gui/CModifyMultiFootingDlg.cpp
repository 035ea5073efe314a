/*
 * Edits the project's rectangular footings in a five-column grid (L, B, centre X, centre Y, load
 * q) and draws them in plan above the grid. The table is held in display units in five parallel
 * arrays, one per column, reached through ColumnValues. Each cell edit copies a numeric value into
 * its array and redraws. OnDraw maps the arrays back to stored units to place each rectangle
 * around a plan origin fixed at opening. OK rereads every cell, converts each footing to stored
 * units, and checks each one. It stores the table only when all footings pass.
 */
#include "editors/gui/CModifyMultiFootingDlg.h"

#include "app/core/FootingPlan.h"
#include "app/core/InputChecks.h"
#include "app/core/NumberText.h"
#include "app/core/UnitWords.h"
#include "app/gui/kit/BoundaryDrawing.h"
#include "app/gui/kit/ButtonFaces.h"
#include "app/gui/kit/CPolicingDlg.h"
#include "app/gui/kit/DataGrid.h"
#include "app/gui/kit/ProjectChanged.h"
#include "editors/core/EditorMessages.h"
#include "editors/gui/CFyi4Dlg.h"
#include "platform/CDC.h"
#include "platform/Datatbl5.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// Control ids of the question button and the grid; kColumns matches the five arrays and the
// kNotNumber entries.
constexpr int kQuestion = 1403;
constexpr int kGrid = 1422;
constexpr int kColumns = 5;
// What a cell of each column without a number is refused with.
constexpr CEditorMessage kNotNumber[kColumns] = {
    CEditorMessage::FootingLengthNotNumber, CEditorMessage::FootingWidthNotNumber,
    CEditorMessage::FootingCentreXNotNumber, CEditorMessage::FootingCentreYNotNumber,
    CEditorMessage::FootingLoadNotNumber};

constexpr COLORREF kBlack = RGB(0, 0, 0);
} // namespace

CModifyMultiFootingDlg::CModifyMultiFootingDlg(QWidget* pParent)
    : CSectionDrawingDlg("IDD_MODIFY_MULTI_FOOTING", "::/Multiple_Footings.htm", pParent) {
    setWindowTitle("Multiple Footings -- Plan View");
    resize(800, 490);

    // The grid holds one row per footing; every column is formatted to two decimals.
    m_pGrid = AddControl<CDatatbl5>(kGrid);
    m_pGrid->SetColumnCount(kColumns);
    for (int c = 0; c < kColumns; ++c)
        m_pGrid->GetColumns().GetItem(c).SetFormat("0.00");
    m_pGrid->GetOptions().SetFillOption(true);
    m_pGrid->setFixedHeight(160);
    // A cell that holds no number is refused naming its footing and its column.
    m_pGrid->SetCellRefusal([this](int nRow, int nColumn) {
        // Rows count from 0, so the message names the footing as row + 1, the number drawn on the
        // plan. The column indexes kNotNumber, so it must lie in 0 to 4.
        ShowPolicingMessage(NumberedMessage(kNotNumber[nColumn], {nRow + 1}), this);
        m_pGrid->FocusCell(nRow, nColumn);
    });

    auto* pGridPanel = MakePanel();
    auto* pGridColumn = new QVBoxLayout(pGridPanel);
    pGridColumn->setContentsMargins(0, 0, 0, 0);
    pGridColumn->addWidget(new QLabel("Footing\n#", pGridPanel));
    pGridColumn->addWidget(m_pGrid, 1);

    QFrame* pScale = MakeScaleFrame("&Back to Saved Scale");
    auto* pQuestion = AddControl<QPushButton>(kQuestion, QString());
    SetButtonFace(pQuestion, CButtonFace::Question);
    // The scale frame's layout is used as a QGridLayout; the button goes in its top-left cell.
    static_cast<QGridLayout*>(pScale->layout())->addWidget(pQuestion, 0, 0, Qt::AlignLeft);
    // It heads the scale's buttons, so Tab reaches it from the table, before Save Scale.
    setTabOrder(m_pGrid->TableWidget(), pQuestion);

    auto* pSide = new QVBoxLayout;
    pSide->addWidget(pScale);
    pSide->addStretch();
    auto* pIdLabel = AddDialogIdLabel();
    pSide->addWidget(pIdLabel);
    auto* pButtons = new QHBoxLayout;
    pButtons->addWidget(AddControl<QPushButton>(IDOK, "&OK"));
    pButtons->addWidget(AddControl<QPushButton>(IDCANCEL, "&Cancel"));
    pSide->addLayout(pButtons);

    // The table panel takes the spare width; the stretch above keeps the table and buttons at the
    // bottom of the window.
    auto* pBottom = new QHBoxLayout;
    pBottom->addWidget(pGridPanel, 1);
    pBottom->addLayout(pSide);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->addStretch(1);
    pLayout->addLayout(pBottom);

    OnClicked(kQuestion, &CModifyMultiFootingDlg::OnQuestion);
    // Every cell change reaches OnGridCellChanged, which keeps the arrays and the drawing in step
    // with the grid.
    connect(m_pGrid, &CDatatbl5::CellChanged, this,
            [this](long nRow, long nColumn) { OnGridCellChanged(nRow, nColumn); });
}

bool CModifyMultiFootingDlg::OnInitDialog() {
    InitUnits();
    // Copied once at opening; OnDraw places and labels the origin from these values.
    m_nOriginNode = theApp.m_nRefNode;
    m_dOriginX = theApp.m_dRefX;
    m_dOriginY = 0.0;

    const double F = m_factors.m_dLengthFactor;
    // The load column uses the stress factor; the four other columns use the length factor.
    const double Fq = m_factors.m_dStressFactor;
    const QString sLength = QString::fromStdString(ScreenLengthLabel(m_nUnits));
    const QString sLoad = QString::fromStdString(
        Bracketed(UnitText(EUnit::Stress, m_nUnits, theApp.m_bCaretUnitLabels), true));
    const QString headings[kColumns] = {
        "L (in X\rdirection)\r" + sLength, "B (in Y\rdirection)\r" + sLength,
        "X\rof center\r" + sLength, "Y\rof center\r" + sLength, "q\rload\r" + sLoad};
    // Redrawing is held off while the rows are cleared and refilled, then turned back on.
    m_pGrid->SetRedraw(false);
    m_pGrid->GetRows().ClearRows();
    for (int c = 0; c < kColumns; ++c)
        m_pGrid->GetColumns().GetItem(c).SetHeading(headings[c]);
    // Clamped to the size of the arrays; a negative project count gives an empty table.
    m_nFootingCount = std::clamp(theApp.m_nFootings, 0, kMaxFootings);
    for (int n = 0; n < m_nFootingCount; ++n) {
        const auto i = static_cast<std::size_t>(n);
        m_dFootL[i] = theApp.m_dFootingL[i] * F;
        m_dFootB[i] = theApp.m_dFootingB[i] * F;
        m_dFootX[i] = theApp.m_dFootingX[i] * F;
        m_dFootY[i] = theApp.m_dFootingY[i] * F;
        m_dFootQ[i] = theApp.m_dFootingQ[i] * Fq;
        // The five values go in column order, matching the indices of ColumnValues.
        m_pGrid->GetRows().InsertRow(
            -2, {m_dFootL[i], m_dFootB[i], m_dFootX[i], m_dFootY[i], m_dFootQ[i]});
    }
    m_pGrid->GetCells().SetNotApplicableText(" ");
    m_pGrid->SetRedraw(true);
    return CSectionDrawingDlg::OnInitDialog();
}

// Used both by cell edits and by OK to find the array behind a column.
std::array<double, kMaxFootings>* CModifyMultiFootingDlg::ColumnValues(int nColumn) {
    switch (nColumn) {
    case 0:
        return &m_dFootL;
    case 1:
        return &m_dFootB;
    case 2:
        return &m_dFootX;
    case 3:
        return &m_dFootY;
    case 4:
        return &m_dFootQ;
    default:
        return nullptr;
    }
}

void CModifyMultiFootingDlg::OnGridCellChanged(long nRow, long nColumn) {
    auto* pValues = ColumnValues(static_cast<int>(nColumn));
    const auto dValue = GridNumber(*m_pGrid, static_cast<int>(nRow), static_cast<int>(nColumn));
    // A cell that holds no number keeps the footing as it was drawn; OK refuses it.
    if (pValues && dValue && nRow >= 0 && nRow < m_nFootingCount)
        (*pValues)[static_cast<std::size_t>(nRow)] = *dValue;
    Redraw();
}

void CModifyMultiFootingDlg::OnQuestion() {
    CFyi4Dlg dlg(this);
    dlg.DoModal();
}

// The plan's Y is passed as the mapping's Z, so the shared section mapping draws Y upward.
CSectionMapping CModifyMultiFootingDlg::Mapping() const {
    CSectionMapping map;
    map.m_nWidth = m_nClientWidth;
    map.m_nHeight = m_nClientHeight;
    map.m_dZoom = m_dScale;
    map.m_dOriginX = m_dOriginX;
    map.m_dOriginZ = m_dOriginY;
    return map;
}

void CModifyMultiFootingDlg::OnDraw(CDC& dc) {
    const CSectionMapping plan = Mapping();
    const double F = m_factors.m_dLengthFactor;
    // Turns a double pixel coordinate from the mapping into an integer.
    const auto P = [](double d) { return CSectionMapping::Pixel(d); };
    const int x0 = P(plan.X0());
    const int y0 = P(plan.Y0());

    // The previous font, brush and pen are kept to be selected back at the end.
    const CFont oldFont = dc.SelectObject(SectionFont(dc, 8));
    const CBrush oldBrush = dc.SelectObject(CBrush(kDialogGrey));
    const CPen oldPen = dc.SelectObject(CPen(PS_SOLID, 1, kBlack));
    dc.SetTextColor(kBlack);
    dc.SetBkColor(kDialogGrey);

    // The ground surface seen from above.
    dc.FillRect({0, 0, m_nClientWidth, m_nClientHeight},
                CBrush(PaletteColor(theApp.m_nFoundColor[0])));

    // The axes have a fixed length in pixels, whatever the scale.
    const CPen thick(PS_SOLID, 3, kBlack);
    const CPen thin(PS_SOLID, 1, kBlack);
    // Arrowheads: the tip lies 202 pixels from the origin, the base 185 pixels, 5 pixels each side
    // of the axis.
    const CPoint xArrow[] = {{x0 + 185, y0 - 5}, {x0 + 202, y0}, {x0 + 185, y0 + 5}};
    const CPoint yArrow[] = {{x0 - 5, y0 - 185}, {x0, y0 - 202}, {x0 + 5, y0 - 185}};
    dc.SelectObject(thick);
    // Each axis runs 200 pixels both ways from the origin.
    dc.MoveTo(x0 - 200, y0);
    dc.LineTo(x0 + 200, y0);
    dc.SelectObject(thin);
    dc.Polyline(xArrow, 3);
    dc.SelectObject(thick);
    dc.MoveTo(x0, y0 - 200);
    dc.LineTo(x0, y0 + 200);
    dc.SelectObject(thin);
    dc.Polyline(yArrow, 3);
    dc.SetBkMode(TRANSPARENT);
    dc.TextOut(x0 + 200, y0 + 10, "X");
    dc.TextOut(x0 + 10, y0 - 200, "Y");

    // In table order: a later footing covers an earlier one.
    for (int n = 0; n < m_nFootingCount; ++n) {
        const auto i = static_cast<std::size_t>(n);
        // Dividing by F gives stored units, the units of the origin in the mapping.
        const CFootingPlan footing = FootingPlanOutline(plan, m_dFootX[i] / F, m_dFootY[i] / F,
                                                        m_dFootL[i] / F, m_dFootB[i] / F);
        // Footing i takes embankment colour slot i modulo kColorSlots, so the colours repeat after
        // kColorSlots footings.
        dc.SelectObject(CBrush(PaletteColor(theApp.m_nEmbankColor[i % kColorSlots])));
        dc.Rectangle(footing.m_topLeft.x, footing.m_topLeft.y, footing.m_bottomRight.x,
                     footing.m_bottomRight.y);
        // Labels start at 1, matching the footing numbers in the refusal messages.
        dc.TextOut(footing.m_label.x, footing.m_label.y, QString::fromStdString(IntText(n + 1)));
    }

    // The origin's elevation is the ground surface's at the reference point.
    const auto node = static_cast<std::size_t>(std::clamp(m_nOriginNode, 0, kFoundSlots - 1));
    // X and Z are shown in display units; Y is always printed as 0.0.
    dc.TextOut(x0 + 5, y0 + 6,
               QString::fromStdString("( X=" + FixedText(m_dOriginX * F, 2) + ",  Y=0.0,  Z=" +
                                      FixedText(theApp.m_dFoundZWork[0][node] * F, 2) + " )"));
    // Selecting the saved objects back leaves the device context as it was given.
    dc.SelectObject(oldFont);
    dc.SelectObject(oldBrush);
    dc.SelectObject(oldPen);
}

void CModifyMultiFootingDlg::OnOK() {
    if (!UpdateData(true))
        return;
    const auto n = static_cast<std::size_t>(m_nFootingCount);
    // Every cell is read again, since a cell edit that was not a number left its array value
    // unchanged.
    for (std::size_t i = 0; i < n; ++i) {
        for (int c = 0; c < kColumns; ++c) {
            const int nRow = static_cast<int>(i);
            const std::optional<double> dValue = GridNumber(*m_pGrid, nRow, c);
            // The first non-number in row order is refused, and nothing is stored.
            if (!dValue) {
                m_pGrid->RefuseCell(nRow, c);
                return;
            }
            (*ColumnValues(c))[i] = *dValue;
        }
    }
    const double F = m_factors.m_dLengthFactor;
    const double Fq = m_factors.m_dStressFactor;
    // Converts one footing to stored units; for example, with F = 2 a displayed L of 10 becomes 5.
    const auto stored = [&](std::size_t i) -> CFootingValues {
        return {m_dFootL[i] / F, m_dFootB[i] / F, m_dFootX[i] / F, m_dFootY[i] / F,
                m_dFootQ[i] / Fq};
    };
    // What the stress run would refuse is refused here, where it was typed.
    for (std::size_t i = 0; i < n; ++i) {
        // The fault carries the message and the column of the offending value, which is focused;
        // the first bad footing stops OK.
        if (const auto fault = CheckFooting(static_cast<int>(i), stored(i), MessageUnits(theApp))) {
            ShowPolicingMessage(fault->m_message, this);
            m_pGrid->FocusCell(static_cast<int>(i), fault->m_nValue);
            return;
        }
    }
    // Stored only after every footing has passed, so the project gets either the whole table or
    // none of it. The footing count is not changed.
    for (std::size_t i = 0; i < n; ++i) {
        const CFootingValues footing = stored(i);
        theApp.m_dFootingL[i] = footing[0];
        theApp.m_dFootingB[i] = footing[1];
        theApp.m_dFootingX[i] = footing[2];
        theApp.m_dFootingY[i] = footing[3];
        theApp.m_dFootingQ[i] = footing[4];
    }
    // The project changed: closing it must ask whether to save the footings.
    MarkActiveDocumentChanged();
    EndDialog(IDOK);
}

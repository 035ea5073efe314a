#include "settlement/gui/CConDataSingleDlg.h"

#include "app/gui/kit/CPolicingDlg.h"
#include "app/gui/kit/ConsolidatingPicture.h"
#include "app/gui/kit/DataGrid.h"
#include "app/gui/kit/ProjectChanged.h"
#include "platform/Datatbl5.h"
#include "settlement/core/ConsolidationData.h"
#include "settlement/core/SettlementMessages.h"
#include "settlement/gui/CSubLayersCvDlg.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {
constexpr int kGrid = 1108;

enum Column { Consolidates, SubLayers, ModifySubLayers, DrainBoth, DrainTop, DrainBottom, Columns };
} // namespace

CConDataSingleDlg::CConDataSingleDlg(QWidget* pParent)
    : CConsolidationPanelDlg("IDD_CON_DATA_SINGLE", "::/Sub_Layer_Cv.htm", pParent) {
    setWindowTitle("Consolidation Data -- Single Inhomogeneous Layer");

    m_pGrid = AddControl<CDatatbl5>(kGrid);
    m_pGrid->SetColumnCount(Columns);
    const char* const headings[Columns] = {"Single Layer\rUndergoing\rConsolidation",
                                           "Number of\rsub-layers\r(Max. 10)",
                                           "Click to\rmodify\rsub-layers",
                                           "Free\rdraining at :\rTop and\rBottom",
                                           "Free\rdraining at :\rTop",
                                           "Free\rdraining at :\rBottom"};
    for (int c = 0; c < Columns; ++c) {
        CDatatblColumn column = m_pGrid->GetColumns().GetColumn(c);
        column.SetKind(c == SubLayers ? CDatatblColumn::Kind::Number
                                      : CDatatblColumn::Kind::Picture);
        column.SetFormat(c == SubLayers ? "0" : "");
        column.SetReadOnly(c != SubLayers);
        column.SetHeading(headings[c]);
    }
    m_pGrid->TableWidget()->verticalHeader()->setDefaultSectionSize(32);
    m_pGrid->setMinimumSize(720, 250);

    auto* pLayout = new QVBoxLayout(this);
    pLayout->addWidget(m_pGrid, 1);
    pLayout->addLayout(AddSchemeAndNotices(m_input.nFdScheme));
    pLayout->addLayout(AddOkCancel());

    connect(m_pGrid, &CDatatbl5::MouseDown, this,
            [this](short, short, long x, long y) { OnGridMouseDown(x, y); });
    connect(m_pGrid, &CDatatbl5::CellChanged, this, &CConDataSingleDlg::OnGridCellEdited);
}

bool CConDataSingleDlg::OnInitDialog() {
    m_input = ReadSingleLayerInput(theApp);
    RefreshSingleLayerGrid();
    ShowSoilDescription(1);
    CConsolidationPanelDlg::OnInitDialog();
    return true;
}

void CConDataSingleDlg::RefreshSingleLayerGrid() {
    // A click on a layer's pictures refills the table: the counts stay as the user typed them,
    // one that is no number among them, for OK to refuse where it was typed.
    std::vector<CDatatblVariant> typedCounts;
    for (int j = 0; j < m_pGrid->GetRows().GetCount(); ++j)
        typedCounts.push_back(m_pGrid->GetCells().GetCell(j, SubLayers).GetValue());
    CDatatblRows rows = BeginGridFill(*m_pGrid);
    for (int j = 0; j < m_input.nLayers; ++j) {
        const bool bConsolidates = m_input.bConsolidates[j] == 1;
        auto radio = [bConsolidates](bool bSelected) {
            return bConsolidates ? RadioPicture(bSelected) : NotApplicablePicture();
        };
        const auto J = static_cast<std::size_t>(j);
        const CDatatblVariant count =
            J < typedCounts.size() ? typedCounts[J] : CDatatblVariant(m_input.nSubLayers[j]);
        rows.AddRow({ConsolidatingPicture(bConsolidates), count,
                     bConsolidates ? ModifySubLayersPicture() : NotApplicablePicture(),
                     radio(m_input.nDrainage[j] == 0), radio(m_input.nDrainage[j] == 1),
                     radio(m_input.nDrainage[j] == 2)});
    }
    m_pGrid->SetRedraw(true);
    for (int j = 0; j < m_input.nLayers; ++j) {
        if (m_input.bConsolidates[j] != 1)
            m_pGrid->GetCells().GetCell(j, SubLayers).SetNotApplicable(true);
    }
}

int CConDataSingleDlg::TypedSubLayerCount(int nRow) {
    const std::optional<double> dCount = GridNumber(*m_pGrid, nRow, SubLayers);
    if (!dCount || !(std::abs(*dCount) < 1000.0))
        return -1;
    return static_cast<int>(*dCount);
}

void CConDataSingleDlg::OnGridMouseDown(long x, long y) {
    int r = -1;
    int c = -1;
    m_pGrid->GetCells().HitTest(static_cast<int>(x), static_cast<int>(y), &r, &c);
    if (r < 0 || r >= m_input.nLayers)
        return;
    switch (c) {
    case Consolidates:
        m_input.bConsolidates[r] = m_input.bConsolidates[r] == 1 ? 0 : 1;
        RefreshSingleLayerGrid();
        break;
    case ModifySubLayers:
        if (m_input.bConsolidates[r] != 1)
            break;
        // A count that is no number, letters or blanked out, is refused as such on its cell, as
        // OK refuses it, not as a count out of range. The press goes on to make the clicked
        // cell current, so the refusal waits until it has: it leaves the count's cell current.
        if (!GridNumber(*m_pGrid, r, SubLayers)) {
            QMetaObject::invokeMethod(
                this, [this, r] { m_pGrid->RefuseCell(r, SubLayers); }, Qt::QueuedConnection);
            break;
        }
        // The sub-layer dialog shows at most ten rows: a count it cannot show is refused here.
        if (const auto message = CheckSubLayerCount(m_input.nSubLayers[r])) {
            ShowPolicingMessage(*message, this);
            break;
        }
        {
            CSubLayersCvDlg dlg(this);
            dlg.m_nLayer = r + 1;
            dlg.m_nSubLayers = m_input.nSubLayers[r];
            dlg.DoModal();
        }
        break;
    case DrainBoth:
    case DrainTop:
    case DrainBottom:
        m_input.nDrainage[r] = c - DrainBoth;
        RefreshSingleLayerGrid();
        break;
    default:
        break;
    }
    ShowSoilDescription(r + 1);
    UpdateData(false);
}

void CConDataSingleDlg::OnGridCellEdited(long nRow, long nColumn) {
    if (nRow < 0 || nRow >= m_input.nLayers || nColumn != SubLayers)
        return;
    m_input.nSubLayers[nRow] = TypedSubLayerCount(static_cast<int>(nRow));
}

void CConDataSingleDlg::OnOK() {
    CheckSingleLayerData();
}

void CConDataSingleDlg::CheckSingleLayerData() {
    if (!UpdateData(true))
        return;
    // A count that is no number, letters or blanked out, is refused as such on its cell, as in
    // every other table, before the layers are counted: letters are no count out of range. The
    // layers that do not consolidate show none.
    if (!GridCellsHoldNumbers(*m_pGrid, m_input.nLayers, {SubLayers},
                              [this](int j) { return m_input.bConsolidates[j] == 1; }))
        return;
    for (int j = 0; j < m_input.nLayers; ++j) {
        if (m_input.bConsolidates[j] == 1)
            m_input.nSubLayers[j] = TypedSubLayerCount(j);
    }
    if (const auto message = ::CheckSingleLayerData(m_input)) {
        ShowPolicingMessage(*message, this);
        // A refused count is mended in the cell of the one consolidating layer.
        if (*message == NumberedMessage(CSettlementMessage::SubLayerCount)) {
            const auto first = m_input.bConsolidates.begin();
            m_pGrid->FocusCell(
                static_cast<int>(std::find(first, first + m_input.nLayers, 1) - first), SubLayers);
        }
        return;
    }
    if (GetDlgCtrlID(GetFocus()) != IDOK)
        return;
    StoreSingleLayerData(theApp, m_input);
    MarkActiveDocumentChanged();
    EndDialog(IDOK);
}

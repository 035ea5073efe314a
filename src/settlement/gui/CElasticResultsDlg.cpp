/*
 * Shows, for one node of the last immediate settlement run, each foundation layer's E, Poisson's
 * ratio and settlement, together with the node's position, Hi, total settlement and ground
 * elevations. The caller sets m_nNodes before DoModal. OnInitDialog clamps the node index and
 * count and sets the unit labels. ShowNodeResults refills the grid and the texts for m_nNode. The
 * < and > buttons step the node, refill, and push the texts with UpdateData(false). Export writes
 * the node currently shown through ElasticExport.
 */
#include "settlement/gui/CElasticResultsDlg.h"

#include "app/core/NumberText.h"
#include "app/core/UnitFactors.h"
#include "app/core/UnitWords.h"
#include "app/core/VeldoApp.h"
#include "app/gui/kit/DataGrid.h"
#include "platform/Datatbl5.h"
#include "results/core/ResultTableColumns.h"
#include "results/core/SettlementResultTables.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {
constexpr int kModulusUnit = 1021;
constexpr int kSettleUnit = 1022;
constexpr int kHi = 1053;
constexpr int kTotal = 1055;
constexpr int kSection = 1120;
constexpr int kPrevNode = 1160;
constexpr int kNextNode = 1161;
constexpr int kNodesNote = 1162;
constexpr int kGrid = 1200;
constexpr int kInitial = 1264;
constexpr int kFinal = 1265;

// Fresh factors on each call follow theApp.m_nUnits as it stands at that moment.
CUnitFactors ProjectFactors() {
    CUnitFactors factors;
    SetUnitFactors(factors, theApp.m_nUnits);
    return factors;
}
} // namespace

CElasticResultsDlg::CElasticResultsDlg(QWidget* pParent)
    : CResultTableDlg("IDD_ELASTIC_RESULTS", "::/Results_Elastic.htm", 'D', pParent) {
    setWindowTitle("Immediate Settlement Si");
    SetDialogColors(kDialogGrey);
    EnableContextHelp();

    auto* pFormulas = new QLabel(
        "&epsilon;<sub>z</sub> = [&sigma;<sub>z</sub> - &mu;(&sigma;<sub>x</sub> + "
        "&sigma;<sub>y</sub>)] / E &nbsp;&nbsp; (S<sub>i</sub>)<sub>i</sub> = &int; "
        "&epsilon;<sub>z</sub> dz = &Sigma; (&epsilon;<sub>z</sub> &Delta;z)<sub>i</sub> "
        "&nbsp;=====&gt;&nbsp; (S<sub>i</sub>)<sub>k</sub> = &Sigma; (S<sub>i</sub>)<sub>j</sub>",
        this);
    pFormulas->setTextFormat(Qt::RichText);

    auto* pTexts = new QVBoxLayout;
    pTexts->addWidget(AddControl<QLabel>(kSection));
    pTexts->addWidget(new QLabel(
        "Specified the Zf-ordinate at which settlement integration is terminated,  ", this));
    pTexts->addWidget(AddControl<QLabel>(kHi));
    pTexts->addWidget(AddControl<QLabel>(kTotal));
    auto* pGround = new QHBoxLayout;
    pGround->addWidget(new QLabel("Ground elevation:: ", this));
    pGround->addWidget(AddControl<QLabel>(kInitial));
    pGround->addWidget(AddControl<QLabel>(kFinal));
    pGround->addStretch(1);
    pTexts->addLayout(pGround);

    // The headings come from the ElasticColumns table and sit in their own grid layout above the
    // data grid. That grid's own header is hidden.
    const CResultTable& table = ElasticColumns();
    auto* pHeadings = new QGridLayout;
    for (const CBandHeading& heading :
         ScreenHeadings(table, theApp.m_nUnits, theApp.m_bCaretUnitLabels)) {
        pHeadings->addWidget(ColumnHeading(heading.sText, this), heading.nRow, heading.nColumn, 1,
                             heading.nSpan);
        // Column 0 does not stretch; all other heading columns share the extra width equally.
        pHeadings->setColumnStretch(heading.nColumn, heading.nColumn == 0 ? 0 : 1);
    }
    // The two unit labels sit under columns 1 and 3. These are the same indices that OnInitDialog
    // passes to ScreenUnit.
    pHeadings->addWidget(AddControl<QLabel>(kModulusUnit), 1, 1, Qt::AlignCenter);
    pHeadings->addWidget(AddControl<QLabel>(kSettleUnit), 1, 3, Qt::AlignCenter);

    m_pGrid = AddControl<CDatatbl5>(kGrid);
    SetNumberColumns(*m_pGrid, ScreenFormats(table));
    // The header is hidden so that only the headings laid out above show. Stretch spreads the data
    // columns across the width.
    m_pGrid->TableWidget()->horizontalHeader()->hide();
    m_pGrid->TableWidget()->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);

    auto* pStepping = new QGridLayout;
    pStepping->addWidget(AddControl<QPushButton>(kPrevNode, "<"), 0, 0);
    pStepping->addWidget(AddControl<QPushButton>(kNextNode, ">"), 0, 1);
    pStepping->addWidget(new QLabel("Back", this), 1, 0, Qt::AlignHCenter);
    pStepping->addWidget(new QLabel("Next", this), 1, 1, Qt::AlignHCenter);
    pStepping->addWidget(AddControl<QLabel>(kNodesNote, "Display results for different nodes"), 2,
                         0, 1, 2);

    auto* pLeft = new QHBoxLayout;
    pLeft->addWidget(AddDialogIdLabel(), 1, Qt::AlignBottom);
    pLeft->addLayout(pStepping);

    auto* pLayout = new QVBoxLayout(this);
    pLayout->addWidget(pFormulas);
    pLayout->addLayout(pTexts);
    pLayout->addLayout(pHeadings);
    pLayout->addWidget(m_pGrid, 1);
    pLayout->addLayout(ExportAndReturnRow(pLeft));

    OnClicked(kPrevNode, &CElasticResultsDlg::OnPrevNode);
    OnClicked(kNextNode, &CElasticResultsDlg::OnNextNode);
}

void CElasticResultsDlg::DoDataExchange(CDataExchange& dx) {
    DDX_Text(dx, kSection, m_sSection);
    DDX_Text(dx, kHi, m_sHi);
    DDX_Text(dx, kTotal, m_sTotal);
    DDX_Text(dx, kInitial, m_sInitial);
    DDX_Text(dx, kFinal, m_sFinal);
    DDX_Text(dx, kModulusUnit, m_sModulusUnit);
    DDX_Text(dx, kSettleUnit, m_sSettleUnit);
}

bool CElasticResultsDlg::OnInitDialog() {
    // Clamping keeps every index into the node arrays in range. A count of 0 becomes 1, so node 0
    // is shown. With 5 nodes, an m_nNode of 7 becomes 4.
    m_nNodes = std::clamp(m_nNodes, 1, kSettleNodes);
    m_nNode = std::clamp(m_nNode, 0, m_nNodes - 1);
    m_sModulusUnit = ScreenUnit(ElasticColumns(), 1, theApp.m_nUnits, theApp.m_bCaretUnitLabels);
    m_sSettleUnit = ScreenUnit(ElasticColumns(), 3, theApp.m_nUnits, theApp.m_bCaretUnitLabels);
    // The texts are built before the base class initialises the dialog.
    ShowNodeResults();
    CDialog::OnInitDialog();
    return true;
}

void CElasticResultsDlg::ShowNodeResults() {
    const CUnitFactors f = ProjectFactors();
    const int k = m_nNode;
    // The layer count is clamped as in CElasticInputDataDlg, so the rows match the layers that
    // were edited there.
    const int nLayers = std::clamp(theApp.m_nFoundLayers, 0, kMaxFoundLayers);

    CDatatblRows rows = BeginGridFill(*m_pGrid);
    for (int j = 0; j < nLayers; ++j) {
        // Layer settlements are indexed [node][layer] and held in metres; only the settlement is
        // scaled by length, and E by stress.
        rows.AddRow({theApp.m_dYoungModulus[j] * f.m_dStressFactor, theApp.m_dFoundPoisson[j],
                     theApp.m_dElasticLayerSettlement[k][j] * f.m_dLengthFactor});
    }
    m_pGrid->SetRedraw(true);

    const std::string u = LengthSentenceEnd(theApp.m_nUnits);
    auto length = [&f](double dMetres) { return FixedText(dMetres * f.m_dLengthFactor, 2); };
    // ElasticNodeTotal receives the length factor, so dTotal is already in display units. That is
    // why it is printed without length() and subtracted from the scaled ground elevation. For
    // example, a ground of 10.00 and a total of 0.05 give Final = 9.95.
    const double dTotal = ElasticNodeTotal(theApp, k, f.m_dLengthFactor);
    m_sSection = "Settlement is calculated along section (Z-axis) for  X = " +
                 length(theApp.m_dElasticNodeX[k]) +
                 "  and  Y = " + length(theApp.m_dElasticNodeY[k]) + u;
    m_sHi = "Hi = " + length(theApp.m_dElasticNodeHi[k]) + u;
    m_sTotal = "Total settlement at ground surface ( Si )k :  " + FixedText(dTotal, 2) + u;
    m_sInitial = "Inial = " + length(theApp.m_dElasticNodeGroundZ[k]) + u;
    m_sFinal =
        "Final = " + FixedText(theApp.m_dElasticNodeGroundZ[k] * f.m_dLengthFactor - dTotal, 2) + u;
    // The title shows the node number counting from 1.
    setWindowTitle(QString::fromStdString("Immediate Settlement Si -- Node # " + IntText(k + 1)));
}

void CElasticResultsDlg::OnPrevNode() {
    // Stepping back stops at node 0. The > button is re-enabled, and < is disabled once the first
    // node is reached.
    m_nNode = std::max(m_nNode - 1, 0);
    ShowNodeResults();
    UpdateData(false);
    GetDlgItem(kNextNode)->setEnabled(true);
    GetDlgItem(kPrevNode)->setEnabled(m_nNode > 0);
}

void CElasticResultsDlg::OnNextNode() {
    // Stepping forward stops at the last node, m_nNodes - 1. The < button is re-enabled, and > is
    // disabled there.
    m_nNode = std::min(m_nNode + 1, m_nNodes - 1);
    ShowNodeResults();
    UpdateData(false);
    GetDlgItem(kPrevNode)->setEnabled(true);
    GetDlgItem(kNextNode)->setEnabled(m_nNode < m_nNodes - 1);
}

std::vector<std::string> CElasticResultsDlg::ExportLines(CExportKind eKind) const {
    // The export follows m_nNode, so it writes the node on screen.
    return ElasticExport(theApp, m_nNode, eKind);
}

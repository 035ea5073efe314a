/*
 * Builds and runs the "Secondary Compression" dialog. The constructor lays out the formula legend,
 * the extra formula pictures for the case where e0 is not given, the t2/t1 edit, the one-column
 * layer table and the buttons. OnInitDialog takes the layer count, the e0 choice and the stored
 * ratios from theApp. OK goes through CheckCreepInput, which reads t2/t1 by exchange, then the
 * table cells, then runs the core check, and stores only when all three pass.
 */
#include "settlement/gui/CCreepInputDataDlg.h"

#include "app/gui/kit/CPolicingDlg.h"
#include "app/gui/kit/ConsolidatingPicture.h"
#include "app/gui/kit/DataGrid.h"
#include "app/gui/kit/ProjectChanged.h"
#include "platform/Datatbl5.h"
#include "settlement/core/SecondaryCompression.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <span>

namespace {
constexpr int kE0Given = 1120;
constexpr int kGrid = 1244;
constexpr int kT2T1 = 1246;
// The pictures that turn the formula into its form for e0 not given: the bars over the column
// heading (C̄α/C̄c), the formula's continuation and the two definitions.
constexpr int kNotGivenPictures[] = {1502, 1503, 1504, 1505};
// Matches kNotGivenPictures item for item: picture k shows text k, so both arrays must keep the
// same length and order.
const char* const kNotGivenTexts[] = {
    "C&#772;<sub>&alpha;</sub> / C&#772;<sub>c</sub>",
    "= C&#772;<sub>&alpha;</sub> &times; H &times; log(t<sub>2</sub>/t<sub>1</sub>)",
    "C&#772;<sub>&alpha;</sub> = C<sub>&alpha;</sub> / (1 + e<sub>0</sub>)",
    "C&#772;<sub>c</sub> = C<sub>c</sub> / (1 + e<sub>0</sub>)"};
// The table column that holds Cα/Cc; reading the cells and moving focus to a refused cell both use
// it.
constexpr int kRatioColumn = 1;

// Rich text makes the <sub> tags and HTML entities show as subscripts and symbols rather than as
// literal markup.
QLabel* RichLabel(const char* sText, QWidget* pParent) {
    auto* pLabel = new QLabel(sText, pParent);
    pLabel->setTextFormat(Qt::RichText);
    return pLabel;
}
} // namespace

CCreepInputDataDlg::CCreepInputDataDlg(QWidget* pParent)
    : CDialog("IDD_CREEP_INPUT_DATA", "::/Creep.htm", pParent), m_dT2T1(theApp.m_dCreepT2T1) {
    setWindowTitle("Secondary  Compression");
    SetDialogColors(kDialogGrey);
    EnableContextHelp();

    QGridLayout* pLegend = FormulaLegend(
        this,
        "S<sub>s</sub> = C<sub>&alpha;</sub> / (1 + e<sub>0</sub>) &times; H &times; "
        "log(t<sub>2</sub>/t<sub>1</sub>)",
        {{"where :", ""},
         {"S<sub>s</sub>", "= secondary compression of layer n"},
         {"C<sub>&alpha;</sub>", "= coefficient of secondary compression of layer n"},
         {"H, e<sub>0</sub>", "= initial thickness and void ratio of layer n"},
         {"t<sub>1</sub>", "= time needed for \"completion\" of primary consolidation"},
         {"t<sub>2</sub>", "= time at which Ss is to be calculated"}});
    // The pictures go below the legend's last row, one row each, spanning both of its columns.
    int nRow = pLegend->rowCount();
    for (std::size_t k = 0; k < std::size(kNotGivenPictures); ++k) {
        QLabel* pPicture = AddControl<QLabel>(kNotGivenPictures[k], kNotGivenTexts[k]);
        pPicture->setTextFormat(Qt::RichText);
        pLegend->addWidget(pPicture, nRow++, 0, 1, 2);
    }

    auto* pTime = new QHBoxLayout;
    pTime->addWidget(new QLabel("Settlement to be calculated at", this));
    pTime->addWidget(RichLabel("t<sub>2</sub>/t<sub>1</sub> =", this));
    auto* pT2T1 = AddControl<QLineEdit>(kT2T1);
    pT2T1->setFixedWidth(80);
    pTime->addWidget(pT2T1);
    pTime->addStretch(1);

    auto* pHeadings = new QHBoxLayout;
    pHeadings->addWidget(
        new QLabel("Layer Undergoing Consolidation\n(selected in \"Calculate consolidation\")",
                   this),
        1);
    pHeadings->addWidget(RichLabel("C<sub>&alpha;</sub> / C<sub>c</sub>", this), 1,
                         Qt::AlignCenter);

    m_pGrid = AddControl<CDatatbl5>(kGrid);
    SetUpLayerGrid(*m_pGrid, 1, "0.0000");

    auto* pE0 = new QHBoxLayout;
    pE0->addWidget(RichLabel("e<sub>0</sub>", this));
    pE0->addWidget(AddControl<QLabel>(kE0Given));
    pE0->addStretch(1);

    auto* pButtons = new QHBoxLayout;
    pButtons->addWidget(AddDialogIdLabel());
    pButtons->addStretch(1);
    pButtons->addWidget(AddControl<QPushButton>(IDOK, "&OK"));
    pButtons->addWidget(AddControl<QPushButton>(IDCANCEL, "&Cancel"));

    auto* pLayout = new QVBoxLayout(this);
    pLayout->addLayout(pLegend);
    pLayout->addLayout(pTime);
    pLayout->addLayout(pHeadings);
    pLayout->addWidget(m_pGrid, 1);
    pLayout->addLayout(pE0);
    pLayout->addLayout(pButtons);
}

void CCreepInputDataDlg::DoDataExchange(CDataExchange& dx) {
    DDX_Text(dx, kT2T1, m_dT2T1);
    DDX_Text(dx, kE0Given, m_sE0Given);
}

bool CCreepInputDataDlg::OnInitDialog() {
    // Clamped so that the count can never exceed the fixed-size ratio array read in
    // CheckCreepInput; for example, a negative count becomes 0.
    m_nLayers = std::clamp(theApp.m_nFoundLayers, 0, kMaxFoundLayers);
    const bool bE0NotGiven = theApp.m_bE0NotGiven == 1;
    // Set before the base initialisation so that its exchange writes the text into static 1120.
    m_sE0Given = bE0NotGiven ? "is NOT given" : "is given";
    CDialog::OnInitDialog();

    // Each layer j gets a one-value row holding its stored ratio.
    FillLayerGrid(*m_pGrid, m_nLayers,
                  [](int j) { return std::vector<CDatatblVariant>{theApp.m_dCalphaOverCc[j]}; });
    // The not-given form of the formula shows only when the project says e0 is not given;
    // otherwise these pictures stay hidden.
    for (int nId : kNotGivenPictures) {
        GetDlgItem(nId)->setVisible(bE0NotGiven);
    }
    return true;
}

void CCreepInputDataDlg::OnOK() {
    CheckCreepInput();
}

void CCreepInputDataDlg::CheckCreepInput() {
    // This exchange reads t2/t1; text that is not a number is refused here, and the dialog stays
    // open.
    if (!UpdateData(true)) {
        return;
    }
    // A cell that holds no number is refused as such, as in every other table, before any
    // ratio is checked: letters are no ratio below 0. The layers that do not consolidate cannot
    // be edited and hold their stored numbers.
    std::array<double, kMaxFoundLayers> ratios{};
    // Only the first m_nLayers entries are read; the rest of the array stays zero-initialised.
    if (!ReadGridNumbers(*m_pGrid, kRatioColumn,
                         std::span(ratios).first(static_cast<std::size_t>(m_nLayers)))) {
        return;
    }
    // The core check returns a message only when something is refused.
    if (const auto message = ::CheckCreepInput(theApp, ratios, m_dT2T1)) {
        ShowPolicingMessage(*message, this);
        // A refused ratio is mended in its cell.
        if (const int nLayer = RefusedCreepRatioLayer(theApp, ratios))
            m_pGrid->FocusCell(nLayer - 1, kRatioColumn);
        return;
    }
    // Reached only after every check has passed; the document is marked changed and the dialog
    // closes.
    StoreCreepInput(theApp, ratios, m_dT2T1);
    MarkActiveDocumentChanged();
    EndDialog(IDOK);
}

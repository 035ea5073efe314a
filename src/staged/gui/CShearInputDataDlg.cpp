/*
 * Edits the two empirical parameters S and m for each foundation layer in a two-column grid, next
 * to a boxed legend of the relation Su / σ'vc = S·(OCR)^m. OnInitDialog fixes the layer count and
 * fills the grid from the application's stored S and m arrays. OnOK reads the grid into local
 * copies and passes them to CheckShearStrengthInput. Only when that check returns no message are
 * the copies written back and the dialog closed. The layer count taken at initialisation bounds
 * the grid fill, the reads and the write-back, so entries past it are never read from the grid or
 * changed.
 */
#include "staged/gui/CShearInputDataDlg.h"

#include "app/core/VeldoApp.h"
#include "app/gui/kit/CPolicingDlg.h"
#include "app/gui/kit/ConsolidatingPicture.h"
#include "app/gui/kit/DataGrid.h"
#include "app/gui/kit/ProjectChanged.h"
#include "platform/Datatbl5.h"
#include "staged/core/StrengthGain.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <span>

namespace {
// kGrid is the control id under which the grid is added; kSColumn and kMColumn are the grid
// columns that ReadGridNumbers reads S and m from.
constexpr int kGrid = 1200;
constexpr int kSColumn = 1;
constexpr int kMColumn = 2;
} // namespace

CShearInputDataDlg::CShearInputDataDlg(QWidget* pParent)
    : CDialog("IDD_SHEAR_INPUT_DATA", "::/Shear_Strength.htm", pParent) {
    setWindowTitle("Undrained Shear Strength Data");
    SetDialogColors(kDialogGrey);
    EnableContextHelp();

    auto* pHeadings = new QGridLayout;
    auto* pLayerHeading = new QLabel(
        "Layer Undergoing Consolidation (selected in \"Calculate consolidation\")", this);
    pLayerHeading->setWordWrap(true);
    pHeadings->addWidget(pLayerHeading, 0, 0);
    pHeadings->addWidget(new QLabel("S", this), 0, 1, Qt::AlignCenter);
    pHeadings->addWidget(new QLabel("m", this), 0, 2, Qt::AlignCenter);
    // The heading row is split into three equal stretch columns: the layer caption, "S" and "m".
    for (int c = 0; c < 3; ++c) {
        pHeadings->setColumnStretch(c, 1);
    }

    m_pGrid = AddControl<CDatatbl5>(kGrid);
    // Two numeric value columns shown with three decimals, e.g. 0.25 displays as 0.250.
    SetUpLayerGrid(*m_pGrid, 2, "0.000");

    auto* pLeft = new QVBoxLayout;
    pLeft->addLayout(pHeadings);
    pLeft->addWidget(m_pGrid, 1);

    // The relation and its terms.
    auto* pExplanation = new QFrame(this);
    pExplanation->setFrameShape(QFrame::Box);
    QGridLayout* pTerms = FormulaLegend(
        this, "S<sub>u</sub> / &sigma;'<sub>vc</sub> = S &middot; (OCR)<sup>m</sup>",
        {{"S, m", "= Empirical parameters"},
         {"OCR = &sigma;'<sub>p</sub> / &sigma;'<sub>vc</sub>", "= Over Consolidation Ratio"},
         {"&sigma;'<sub>vc</sub>", "= Effective vertical stress at time t"},
         {"S<sub>u</sub>", "= Undrained shear strength at time t"}});
    // An empty stretch row after the last term keeps the legend packed at the top of its box,
    // however tall the box grows.
    pTerms->setRowStretch(pTerms->rowCount(), 1);
    pExplanation->setLayout(pTerms);

    auto* pBody = new QHBoxLayout;
    pBody->addLayout(pLeft, 1);
    pBody->addWidget(pExplanation, 1);

    auto* pButtons = new QHBoxLayout;
    pButtons->addWidget(AddDialogIdLabel());
    pButtons->addStretch(1);
    pButtons->addWidget(AddControl<QPushButton>(IDOK, "&OK"));
    pButtons->addWidget(AddControl<QPushButton>(IDCANCEL, "&Cancel"));

    auto* pLayout = new QVBoxLayout(this);
    pLayout->addLayout(pBody, 1);
    pLayout->addLayout(pButtons);
    resize(640, 340);
}

bool CShearInputDataDlg::OnInitDialog() {
    // The clamp keeps every later index inside the kMaxFoundLayers-sized arrays; a negative count
    // becomes 0, which leaves the grid empty and makes OnOK copy and store nothing.
    m_nLayers = std::clamp(theApp.m_nFoundLayers, 0, kMaxFoundLayers);
    CDialog::OnInitDialog();

    // The lambda supplies row j with the S and m currently stored for layer j.
    FillLayerGrid(*m_pGrid, m_nLayers, [](int j) {
        return std::vector<CDatatblVariant>{theApp.m_dShearS[j], theApp.m_dShearM[j]};
    });
    return true;
}

void CShearInputDataDlg::OnOK() {
    // A failed exchange leaves the dialog open and stores nothing.
    if (!UpdateData(true)) {
        return;
    }
    // The layers that do not consolidate keep their values: their cells cannot be edited.
    std::array<double, kMaxFoundLayers> s{};
    std::array<double, kMaxFoundLayers> m{};
    // Entries past m_nLayers stay zero in the local arrays and are never written back.
    std::copy_n(theApp.m_dShearS.begin(), m_nLayers, s.begin());
    std::copy_n(theApp.m_dShearM.begin(), m_nLayers, m.begin());
    const auto n = static_cast<std::size_t>(m_nLayers);
    // The || short-circuits, so a bad S cell stops the read before the m column is looked at;
    // either failure returns with nothing stored.
    if (!ReadGridNumbers(*m_pGrid, kSColumn, std::span(s.data(), n)) ||
        !ReadGridNumbers(*m_pGrid, kMColumn, std::span(m.data(), n))) {
        return;
    }
    // The project counts as changed even when the values are then refused.
    MarkActiveDocumentChanged();
    // The check sees the consolidation flags of the first n layers together with the candidate
    // values; when it returns a message, the message is shown and the stored values stay as they
    // were.
    if (const auto message = CheckShearStrengthInput(
            m_nLayers, std::span(theApp.m_bLayerConsolidates.data(), n), s, m)) {
        ShowPolicingMessage(*message, this);
        return;
    }
    // Write-back happens only after both reads and the check have passed, so a refused entry never
    // leaves the stored parameters half updated.
    for (int j = 0; j < m_nLayers; ++j) {
        theApp.m_dShearS[j] = s[j];
        theApp.m_dShearM[j] = m[j];
    }
    EndDialog(IDOK);
}

/*
 * Edits Young's modulus and Poisson's ratio of the foundation layers in a two-column grid held in
 * the project. OnInitDialog fills one row per layer from theApp, scaling E from kPa to the display
 * stress unit. OnOK reads both columns back and turns E into kPa again. It then checks the layers
 * with ElasticInputFault and, only when no fault is found, copies both columns into theApp and
 * marks the document changed. The Explanation button opens CElasticExplanationDlg modally.
 */
#include "settlement/gui/CElasticInputDataDlg.h"

#include "app/core/InputChecks.h"
#include "app/core/UnitFactors.h"
#include "app/core/UnitWords.h"
#include "app/core/VeldoApp.h"
#include "app/gui/kit/CPolicingDlg.h"
#include "app/gui/kit/DataGrid.h"
#include "app/gui/kit/ProjectChanged.h"
#include "platform/Datatbl5.h"
#include "settlement/core/ElasticInput.h"
#include "settlement/gui/CElasticExplanationDlg.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

namespace {
constexpr int kGrid = 1244;
constexpr int kExplanation = 1248;
constexpr int kModulusColumn = 0;
constexpr int kPoissonColumn = 1;
} // namespace

CElasticInputDataDlg::CElasticInputDataDlg(QWidget* pParent)
    : CDialog("IDD_ELASTIC_INPUT_DATA", "::/Elastic_Settlement.htm", pParent) {
    setWindowTitle("Immediate Settlement");
    SetDialogColors(kDialogGrey);
    EnableContextHelp();

    m_pGrid = AddControl<CDatatbl5>(kGrid);
    m_pGrid->SetColumnCount(2);
    // E is shown as a whole number and Poisson's ratio with three decimals. The modulus heading is
    // set later in OnInitDialog, because it needs the unit system.
    m_pGrid->GetColumns().GetColumn(kModulusColumn).SetFormat("0");
    m_pGrid->GetColumns().GetColumn(kPoissonColumn).SetFormat("0.000");
    m_pGrid->GetColumns().GetColumn(kPoissonColumn).SetHeading("Poisson's\r\nRatio\r\n");
    m_pGrid->setMinimumSize(360, 220);

    // The label uses rich text so that &mu; renders as a symbol.
    auto* pNote = new QLabel(
        "NOTE:  The second elastic parameter needed to calculate settlement, Poisson's Ratio "
        "&mu;, was input in the \"Geometry\" in the \"Foundation\" section.  If you change it "
        "here, its new value will be used in comptutations.",
        this);
    pNote->setTextFormat(Qt::RichText);
    pNote->setWordWrap(true);

    auto* pButtons = new QHBoxLayout;
    pButtons->addWidget(AddDialogIdLabel());
    pButtons->addStretch(1);
    pButtons->addWidget(AddControl<QPushButton>(kExplanation, "Explanation"));
    pButtons->addWidget(AddControl<QPushButton>(IDOK, "&OK"));
    pButtons->addWidget(AddControl<QPushButton>(IDCANCEL, "&Cancel"));

    auto* pLayout = new QVBoxLayout(this);
    pLayout->addWidget(new QLabel(
        "In calculating the approximate elastic (immediate) settlement for each layer:", this));
    pLayout->addWidget(m_pGrid, 1);
    pLayout->addWidget(pNote);
    pLayout->addLayout(pButtons);

    OnClicked(kExplanation, &CElasticInputDataDlg::OnExplanation);
}

bool CElasticInputDataDlg::OnInitDialog() {
    CUnitFactors f;
    SetUnitFactors(f, theApp.m_nUnits);
    m_dStressFactor = f.m_dStressFactor;
    // Clamping keeps the row count inside the project arrays. With 0 layers the grid stays empty,
    // and OK then stores nothing.
    m_nLayers = std::clamp(theApp.m_nFoundLayers, 0, kMaxFoundLayers);
    CDatatblRows rows = BeginGridFill(*m_pGrid);
    // Only the flag 1 asks this heading for the caret form.
    const std::string sUnit =
        SpacedStressLabel(theApp.m_nUnits, theApp.m_bCaretUnitLabels == 1 ? 1 : 0);
    m_pGrid->GetColumns()
        .GetColumn(kModulusColumn)
        .SetHeading(QString::fromStdString("Young's\r Modulus, E\r" + sUnit));
    // Only E is scaled; Poisson's ratio has no unit. For example, a factor f shows a stored 30000
    // kPa as 30000·f.
    for (int j = 0; j < m_nLayers; ++j)
        rows.AddRow({theApp.m_dYoungModulus[j] * m_dStressFactor, theApp.m_dFoundPoisson[j]});
    // Redraw is switched back on once every row is in.
    m_pGrid->SetRedraw(true);
    CDialog::OnInitDialog();
    return true;
}

void CElasticInputDataDlg::OnExplanation() {
    CElasticExplanationDlg dlg(this);
    dlg.DoModal();
}

void CElasticInputDataDlg::OnOK() {
    if (!UpdateData(true))
        return;
    // The vectors are sized to the layer count read at open, so ReadGridNumbers reads exactly that
    // many rows. A cell that is not a number makes it fail, and the dialog stays open.
    const auto n = static_cast<std::size_t>(m_nLayers);
    std::vector<double> moduli(n);
    std::vector<double> poissons(n);
    if (!ReadGridNumbers(*m_pGrid, kModulusColumn, moduli) ||
        !ReadGridNumbers(*m_pGrid, kPoissonColumn, poissons))
        return;
    // Dividing by the same factor used for display undoes the scaling. A shown 30000·f becomes
    // 30000 again.
    for (double& dModulus : moduli)
        dModulus /= m_dStressFactor; // kPa
    // The check runs on project units. On a fault the message is shown and the offending layer's E
    // or Poisson cell is focused, using the fault's flag. Nothing is stored.
    if (const auto fault = ElasticInputFault(moduli, poissons, MessageUnits(theApp))) {
        ShowPolicingMessage(fault->m_message, this);
        m_pGrid->FocusCell(fault->m_nLayer, fault->m_bPoisson ? kPoissonColumn : kModulusColumn);
        return;
    }
    // Only the first m_nLayers entries are overwritten; any later entries in theApp keep their
    // values.
    std::copy(moduli.begin(), moduli.end(), theApp.m_dYoungModulus.begin());
    std::copy(poissons.begin(), poissons.end(), theApp.m_dFoundPoisson.begin());
    // The document is marked changed before the dialog closes with IDOK. Cancel never reaches this
    // point, so it stores nothing.
    MarkActiveDocumentChanged();
    EndDialog(IDOK);
}

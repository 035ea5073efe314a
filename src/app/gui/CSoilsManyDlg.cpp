/*
 * Lets the user choose one of three blocks of the foundation soil editor. Each button maps through
 * kSheets to an editor. OpenSheet checks that the project has an analysis type, refreshes the
 * footprint nodes, writes the soil count into the project and records what the editor reported in
 * m_result, which the caller reads after DoModal. The caller must set m_nSoilCount first, because
 * OnInitDialog and OpenSheet both rely on it.
 */
#include "app/gui/CSoilsManyDlg.h"

#include "app/core/ProjectModes.h"
#include "app/core/SectionGeometry.h"
#include "app/core/VeldoApp.h"
#include "app/gui/kit/InputEditors.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kSoils1To20 = 1145;
constexpr int kSoils21To40 = 1146;
constexpr int kSoils41To50 = 1147;

struct CSheetButton {
    int nId;
    const char* sCaption;
    CInputEditor eSheet;
};

// A row's position is the index OpenSheet takes: 0, 1 and 2 for the three handlers below.
constexpr CSheetButton kSheets[] = {
    {kSoils1To20, "1 to 20 soils", CInputEditor::Soils01To20},
    {kSoils21To40, "21 to 40 soils", CInputEditor::Soils21To40},
    {kSoils41To50, "41 to 50 soils", CInputEditor::Soils41To50},
};

} // namespace

CSoilsManyDlg::CSoilsManyDlg(QWidget* pParent) : CDialog("IDD_SOILS_MANY", {}, pParent) {
    setWindowTitle("More than 20 Foundation Soils...");
    SetDialogColors(kDialogGrey);
    EnableContextHelp();
    QFont dialogFont("Arial");
    dialogFont.setPointSize(8);
    setFont(dialogFont);

    auto* pLayout = new QVBoxLayout(this);
    pLayout->setSpacing(10);
    pLayout->setContentsMargins(24, 20, 24, 14);
    for (const CSheetButton& sheet : kSheets) {
        auto* pButton = AddControl<QPushButton>(sheet.nId, sheet.sCaption);
        pButton->setMinimumSize(260, 36);
        pLayout->addWidget(pButton);
    }
    pLayout->addSpacing(8);
    auto* pBottom = new QHBoxLayout;
    pBottom->addWidget(AddDialogIdLabel());
    pBottom->addStretch();
    pBottom->addWidget(AddControl<QPushButton>(IDOK, "&RETURN"));
    pLayout->addLayout(pBottom);

    OnClicked(kSoils1To20, &CSoilsManyDlg::OnSoils1To20);
    OnClicked(kSoils21To40, &CSoilsManyDlg::OnSoils21To40);
    OnClicked(kSoils41To50, &CSoilsManyDlg::OnSoils41To50);
}

bool CSoilsManyDlg::OnInitDialog() {
    // The unit factors are fixed when the dialog opens; OpenSheet later passes their length factor
    // to UpdateFootprintNodes.
    SetUnitFactors(m_factors, theApp.m_nUnits);
    CDialog::OnInitDialog();
    // 21 to 40 soils have no block of soils 41 to 50; other counts keep every block offered.
    if (m_nSoilCount >= 21 && m_nSoilCount <= 40)
        GetDlgItem(kSoils41To50)->setEnabled(false);
    return true;
}

void CSoilsManyDlg::OnSoils1To20() {
    OpenSheet(0);
}

void CSoilsManyDlg::OnSoils21To40() {
    OpenSheet(1);
}

void CSoilsManyDlg::OnSoils41To50() {
    OpenSheet(2);
}

void CSoilsManyDlg::OpenSheet(int nSheet) {
    // The sheets draw the section of an analysis type; without one there is nothing to edit.
    if (!IsKnownGeometry(theApp.m_nGeometryType))
        return;
    UpdateFootprintNodes(theApp, m_factors.m_dLengthFactor);
    theApp.m_nGeomFoundationLayers = m_nSoilCount;
    const CEditorResult result = OpenInputEditor(kSheets[nSheet].eSheet);
    // Each sheet overwrites the error code, so after several sheets m_result holds the last one's.
    // A merge count replaces the stored one only when it is positive, so a later sheet that merged
    // nothing keeps an earlier merge.
    m_result.m_nErrorCode = result.m_nErrorCode;
    if (result.m_nMergedCount > 0)
        m_result.m_nMergedCount = result.m_nMergedCount;
}

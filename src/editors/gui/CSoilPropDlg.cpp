/*
 * Edits unit weight and description per layer in one grid, plus Poisson's ratio and a
 * consolidation-data picture column when look.bFoundation selects the foundation. OnInitDialog
 * reads the project's SI arrays through LayerArrays into the grid in display units and fixes the
 * row count. OnOK reads the grid back and refuses the first row that fails the unit-weight or
 * Poisson check. Only when every row passes does it mark the document changed, write all rows back
 * in SI and close.
 */
#include "editors/gui/CSoilPropDlg.h"

#include "app/core/InputChecks.h"
#include "app/core/UnitFactors.h"
#include "app/core/UnitWords.h"
#include "app/core/VeldoApp.h"
#include "app/gui/kit/ButtonFaces.h"
#include "app/gui/kit/CPolicingDlg.h"
#include "app/gui/kit/DataGrid.h"
#include "app/gui/kit/ProjectChanged.h"
#include "platform/Datatbl5.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

namespace {
constexpr int kGrid = 1030;
constexpr int kUnitWeightColumn = 0;
constexpr int kPoissonColumn = 2; // foundation only

// The project's arrays of the layers a grid shows.
struct CLayerArrays {
    // Pointers into the project's arrays, in SI; the grid's rows map to the first nCount entries.
    double* pUnitWeight;
    double* pPoisson; // nullptr for the embankment
    std::string* pDescription;
    // Clamped to 0..the kind's maximum, so a bad stored count never indexes past the arrays.
    int nCount;
};

CLayerArrays LayerArrays(bool bFoundation) {
    if (bFoundation)
        return {theApp.m_dFoundUnitWeight.data(), theApp.m_dFoundPoisson.data(),
                theApp.m_sFoundDescription.data(),
                std::clamp(theApp.m_nFoundLayers, 0, kMaxFoundLayers)};
    return {theApp.m_dEmbankUnitWeight.data(), nullptr, theApp.m_sEmbankDescription.data(),
            std::clamp(theApp.m_nEmbankLayers, 0, kMaxEmbankLayers)};
}

// The unit of the unit weight: the caret form only when the project asks for it with a flag
// other than 0 and -1.
QString UnitWeightUnit(int nUnits, int bCaretUnitLabels) {
    // Example: flags 1 and 2 both give the caret form, while 0 and -1 give the plain one.
    const int bCaret = bCaretUnitLabels == 0 || bCaretUnitLabels == -1 ? 0 : 1;
    return QString::fromStdString(UnitText(EUnit::UnitWeight, nUnits, bCaret));
}

} // namespace

CSoilPropDlg::CSoilPropDlg(const CLook& look, QWidget* pParent)
    : CDialog(look.pszTemplate, {}, pParent), m_look(look) {
    setWindowTitle(look.pszCaption);
    SetDialogColors(kDialogGrey);
    resize(look.nWidth, look.nHeight);

    m_pGrid = AddControl<CDatatbl5>(kGrid);
    CDatatbl5& grid = *m_pGrid;
    // The foundation grid has four columns and the embankment grid two: unit weight and
    // description.
    grid.SetColumnCount(look.bFoundation ? 4 : 2);
    grid.GetColumns().GetItem(kUnitWeightColumn).SetFormat("0.00");
    grid.GetColumns().GetItem(DescriptionColumn()).SetKind(CDatatblColumn::Kind::Text);
    grid.GetColumns().GetItem(DescriptionColumn()).SetWidth(look.bFoundation ? 220 : 300);
    if (look.bFoundation) {
        CDatatblColumn picture = grid.GetColumns().GetItem(kPictureColumn);
        picture.SetKind(CDatatblColumn::Kind::Picture);
        // Picture cells only show the image and cannot be edited.
        picture.SetReadOnly(true);
        picture.SetHeading("Consolidation\r\nData");
        picture.SetWidth(96);
        grid.GetColumns().GetItem(kPoissonColumn).SetFormat("0.000");
        grid.GetColumns().GetItem(kPoissonColumn).SetHeading("Poisson's\r\nRatio");
    }

    auto* pButtons = new QHBoxLayout;
    pButtons->addWidget(AddDialogIdLabel());
    pButtons->addStretch();
    pButtons->addWidget(AddControl<QPushButton>(IDOK, "&OK"));
    pButtons->addWidget(AddControl<QPushButton>(IDCANCEL, "&Cancel"));
    auto* pLayout = new QVBoxLayout(this);
    pLayout->addWidget(m_pGrid, 1);
    pLayout->addLayout(pButtons);
}

bool CSoilPropDlg::OnInitDialog() {
    // Units are read at opening; the same factor divides the values back at OK.
    m_nUnits = theApp.m_nUnits;
    CUnitFactors factors;
    SetUnitFactors(factors, m_nUnits);
    m_dUnitWeightFactor = factors.m_dUnitWeightFactor;
    const CLayerArrays layers = LayerArrays(m_look.bFoundation);
    // Fixed here, so OnOK reads and writes exactly this many rows.
    m_nLayerRows = layers.nCount;

    CDatatbl5& grid = *m_pGrid;
    grid.SetRedraw(false);
    grid.GetRows().ClearRows();
    grid.GetColumns()
        .GetItem(kUnitWeightColumn)
        .SetHeading(QString(m_look.pszWeightLead) + "[ " +
                    UnitWeightUnit(m_nUnits, theApp.m_bCaretUnitLabels) + " ]");
    grid.GetColumns().GetItem(DescriptionColumn()).SetHeading("D E S C R I P T I O N");
    // One image is made and placed in every foundation row.
    const QImage consolidationData = ConsolidationDataPicture();
    for (int i = 0; i < m_nLayerRows; ++i) {
        // SI weight times m_dUnitWeightFactor gives the display value.
        const double dWeight = layers.pUnitWeight[i] * m_dUnitWeightFactor;
        const QString sDescription = QString::fromStdString(layers.pDescription[i]);
        if (m_look.bFoundation)
            grid.GetRows().InsertRow(
                -2, {dWeight, consolidationData, layers.pPoisson[i], sDescription});
        else
            grid.GetRows().InsertRow(-2, {dWeight, sDescription});
    }
    grid.SetRedraw(true);
    return CDialog::OnInitDialog();
}

void CSoilPropDlg::OnOK() {
    // A refused field leaves the dialog open and the project untouched.
    if (!UpdateData(true))
        return;
    const auto n = static_cast<std::size_t>(m_nLayerRows);
    std::vector<double> weights(n);
    // For the embankment, poissons stays zeros and is never read.
    std::vector<double> poissons(n);
    // A cell without a number stops OK here, before any check or write.
    if (!ReadGridNumbers(*m_pGrid, kUnitWeightColumn, weights) ||
        (m_look.bFoundation && !ReadGridNumbers(*m_pGrid, kPoissonColumn, poissons)))
        return;
    // What the stress run would refuse is refused here, where it was typed.
    for (std::size_t i = 0; i < n; ++i) {
        const int nRow = static_cast<int>(i);
        auto fault =
            UnitWeightFault(nRow + 1, weights[i] / m_dUnitWeightFactor, m_look.bFoundation);
        int nColumn = kUnitWeightColumn;
        // Poisson's ratio is checked only when the weight passes, so the focus lands on the row's
        // first fault; a row with both values bad focuses its weight cell.
        if (!fault && m_look.bFoundation) {
            fault = PoissonFault(nRow + 1, poissons[i]);
            nColumn = kPoissonColumn;
        }
        if (fault) {
            // The first faulty row ends OK before anything is written, so a refused OK leaves the
            // project unchanged.
            ShowPolicingMessage(*fault, this);
            m_pGrid->FocusCell(nRow, nColumn);
            return;
        }
    }
    // Reached only when every row passed both checks.
    MarkActiveDocumentChanged();
    const CLayerArrays layers = LayerArrays(m_look.bFoundation);
    for (std::size_t i = 0; i < n; ++i) {
        const int nRow = static_cast<int>(i);
        // Divided back to SI, undoing the display conversion made at opening.
        layers.pUnitWeight[i] = weights[i] / m_dUnitWeightFactor;
        // Null for the embankment, which has no Poisson's ratio.
        if (layers.pPoisson)
            layers.pPoisson[i] = poissons[i];
        // Descriptions are taken as text straight from the grid's cells.
        layers.pDescription[i] = m_pGrid->GetCells()
                                     .GetCell(nRow, DescriptionColumn())
                                     .GetValue()
                                     .ToString()
                                     .toStdString();
    }
    EndDialog(IDOK);
}

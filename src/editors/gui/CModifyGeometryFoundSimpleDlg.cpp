/*
 * Edits the foundation of the simple section: the elevation of each layer's top along the centre
 * line in the inherited grid, and the X of the centre line. The embankment is read from the
 * project and is not edited here. Values are shown in display units (stored times the length
 * factor). OK reads the field and the grid and routes Enter between them. With OK focused it warns
 * about a sunken embankment, rebuilds the section, and writes the tops and centre X back divided
 * by the factor.
 */
#include "editors/gui/CModifyGeometryFoundSimpleDlg.h"

#include "app/core/UnitWords.h"
#include "app/gui/kit/CPolicingDlg.h"
#include "app/gui/kit/ProjectChanged.h"
#include "editors/core/EditorMessages.h"
#include "editors/gui/CSoilPropFoundDlg.h"
#include "platform/Datatbl5.h"

#include <QLabel>
#include <QTableWidget>

#include <algorithm>

namespace {
// Control ids: the initially empty label beside the centre-line field, and that field.
constexpr int kUnitLabel = 1021;
constexpr int kCenterX = 1086;

const CSimpleSectionDlg::CLook kLook{
    "IDD_MODIFY_GEOMETRY_FOUND_SIMPLE",
    "::/Foundation_Geometry_Simple.htm",
    "Geometry of Foundation Soils -- Simple",
    "Foundation\nSoil\nLayers",
    "Elevation of\rRespective Soil Layer\rAlong Center Line :\r",
    true,
    "Correct Foundation's elevation.",
};
} // namespace

// The centre X stays in stored units until OnInitDialog, after InitUnits, multiplies it by the
// length factor.
CModifyGeometryFoundSimpleDlg::CModifyGeometryFoundSimpleDlg(QWidget* pParent)
    : CSimpleSectionDlg(kLook, pParent), m_dCenterX(theApp.m_dCenterLineX) {
    AddFieldRow("X value of Center Line", kCenterX, AddControl<QLabel>(kUnitLabel, QString()));
    OnKillFocus(kCenterX, &CModifyGeometryFoundSimpleDlg::OnKillFocusCenter);
}

bool CModifyGeometryFoundSimpleDlg::OnInitDialog() {
    InitUnits();
    const double F = m_factors.m_dLengthFactor;
    m_dCenterX *= F;
    m_sUnitLabel = Bracketed(UnitWord(EUnit::Length, m_nUnits), false);
    // The count comes from the project's foundation layers, clamped to the size of m_dTop; a
    // negative count gives an empty grid.
    m_nLayerCount = std::clamp(theApp.m_nFoundLayers, 0, kMaxFoundLayers);
    // Every top is converted, so that the ground (top 0) is there whatever the count.
    for (std::size_t i = 0; i < m_dTop.size(); ++i)
        m_dTop[i] = theApp.m_dFoundElevCL[i] * F;
    FillGrid();
    return CSimpleSectionDlg::OnInitDialog();
}

void CModifyGeometryFoundSimpleDlg::DoDataExchange(CDataExchange& dx) {
    DDX_Text(dx, kCenterX, m_dCenterX);
    CSimpleSectionDlg::DoDataExchange(dx);
}

// A view into m_dTop, so the base grid edits the tops in place.
std::span<double> CModifyGeometryFoundSimpleDlg::GridValues() {
    return std::span(m_dTop).first(static_cast<std::size_t>(m_nLayerCount));
}

// The ground is the edited first top, even when the grid is empty; width, slope and crests are the
// project's stored values, unconverted.
CSimpleSection CModifyGeometryFoundSimpleDlg::EditedSection() const {
    const double F = m_factors.m_dLengthFactor;
    CSimpleSection section;
    section.m_dGround = m_dTop[0] / F;
    section.m_dCenterX = m_dCenterX / F;
    section.m_dWidth = theApp.m_dEmbankWidth;
    section.m_dSlope = theApp.m_dEmbankSlope;
    const int n = std::clamp(theApp.m_nEmbankLayers, 0, kMaxEmbankLayers);
    for (int k = 0; k < n; ++k)
        section.m_crests.push_back(theApp.m_dEmbankCrest[static_cast<std::size_t>(k)]);
    for (int i = 0; i < m_nLayerCount; ++i)
        section.m_tops.push_back(m_dTop[static_cast<std::size_t>(i)] / F);
    return section;
}

double CModifyGeometryFoundSimpleDlg::DefaultGridValue(int i) const {
    // 100, 99, 98 ... in the display unit as it stands.
    return 100.0 - i;
}

void CModifyGeometryFoundSimpleDlg::OpenLayerProperties() {
    CSoilPropFoundDlg dlg(this);
    dlg.DoModal();
}

void CModifyGeometryFoundSimpleDlg::OnKillFocusCenter() {
    // The drawing's warning stays: only the layer tops can make it go.
    if (UpdateData(true))
        Redraw();
}

void CModifyGeometryFoundSimpleDlg::OnOK() {
    if (!UpdateData(true) || !ReadGrid())
        return;
    MarkActiveDocumentChanged();

    // Enter moves between the grid and the centre line; only the OK button goes on.
    const QWidget* pFocus = GetFocus();
    if (GridHasFocus()) {
        // The Enter key cycles between the grid and the centre-line field.
        GotoDlgCtrl(kCenterX);
        return;
    }
    if (pFocus == GetDlgItem(kCenterX)) {
        // Focus goes to the table widget inside the grid, the one GridHasFocus tests.
        m_pGrid->TableWidget()->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (pFocus != GetDlgItem(IDOK))
        return;

    const double F = m_factors.m_dLengthFactor;
    // Only a warning. Example with F = 1: first top 12 against a stored first crest 11 warns, and
    // OK still stores.
    if (m_dTop[0] / F >= theApp.m_dEmbankCrest[0])
        ShowPolicingMessage(NumberedMessage(CEditorMessage::SunkenEmbankment));
    // A project whose stored slope the embankment editor would refuse keeps its old tables;
    // that editor asks for a slope before the section can be built.
    RebuildSimpleSection(theApp, EditedSection());
    // This warning, too, does not stop the values being stored.
    if (m_bTopWarning)
        ShowPolicingMessage(NumberedMessage(CEditorMessage::FoundationTopUnreachable));
    // Only the first m_nLayerCount tops are written back; deeper entries in the project keep their
    // values.
    for (int i = 0; i < m_nLayerCount; ++i) {
        const auto k = static_cast<std::size_t>(i);
        theApp.m_dFoundElevCL[k] = m_dTop[k] / F;
    }
    theApp.m_dCenterLineX = m_dCenterX / F;
    EndDialog(IDOK);
}

/*
 * Edits the embankment of the simple section: the crest elevation of each embankment layer in the
 * inherited grid, plus the footprint width and the side slope. Width and slope are copied from the
 * project at construction. OnInitDialog multiplies the width and crests by the length factor; the
 * slope stays in degrees. Leaving the width or slope field rereads the fields and redraws. OK
 * reads fields and grid, then builds a section from the project's foundation and the edited
 * embankment, and writes crests, width and slope back divided by the factor only if that build
 * succeeds.
 */
#include "editors/gui/CModifyGeometryEmbankSimpleDlg.h"

#include "app/core/UnitWords.h"
#include "app/core/VeldoApp.h"
#include "app/gui/kit/CPolicingDlg.h"
#include "app/gui/kit/ProjectChanged.h"
#include "editors/core/EditorMessages.h"
#include "editors/gui/CSoilPropEmbankDlg.h"

#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace {
// Control ids: the width field, the initially empty label placed beside it, and the slope field.
constexpr int kWidth = 1020;
constexpr int kUnitLabel = 1021;
constexpr int kSlope = 1022;

const CSimpleSectionDlg::CLook kLook{
    "IDD_MODIFY_GEOMETRY_EMBANK_SIMPLE",
    "::/Embankment_Geometry_Simple.htm",
    "Geometry of Embankment Soils -- Simple",
    "Embankment\nSoil\nLayers",
    "Elevation of Crest\rfor Respective\rEmbankment \rSoil Layer :\r",
    false,
    "Correct Embankments top layers",
};
} // namespace

// The width stays in stored units here; it is converted in OnInitDialog, after InitUnits has set
// the factors.
CModifyGeometryEmbankSimpleDlg::CModifyGeometryEmbankSimpleDlg(QWidget* pParent)
    : CSimpleSectionDlg(kLook, pParent), m_dWidth(theApp.m_dEmbankWidth),
      m_dSlope(theApp.m_dEmbankSlope) {
    AddFieldRow("Embankment footprint width:", kWidth, AddControl<QLabel>(kUnitLabel, QString()));
    AddFieldRow("Side slope of embankment:  ", kSlope, new QLabel("[degrees]"));
    OnKillFocus(kWidth, &CModifyGeometryEmbankSimpleDlg::OnKillFocusWidth);
    OnKillFocus(kSlope, &CModifyGeometryEmbankSimpleDlg::OnKillFocusSlope);
}

bool CModifyGeometryEmbankSimpleDlg::OnInitDialog() {
    InitUnits();
    // Stored values are multiplied by F for display and divided by it to store: with F = 2, a
    // stored 5 shows as 10, and OK stores 10 / 2 = 5 again.
    const double F = m_factors.m_dLengthFactor;
    m_dWidth *= F;
    m_sUnitLabel = Bracketed(UnitWord(EUnit::Length, m_nUnits), false);
    // m_nLayerCount comes from the opener; clamping keeps it within m_dCrest, and a negative count
    // gives an empty grid.
    m_nLayerCount = std::clamp(m_nLayerCount, 0, kMaxEmbankLayers);
    // The crests shown always rise from layer to layer; raised values reach the project only
    // through OK.
    for (int i = 0; i < m_nLayerCount; ++i) {
        const auto k = static_cast<std::size_t>(i);
        m_dCrest[k] = theApp.m_dEmbankCrest[k] * F;
        // Written as "not greater" so that a NaN crest is raised too. Example with F = 1: stored
        // crests 10, 10, 8 show as 10, 11, 12.
        if (i > 0 && !(m_dCrest[k] > m_dCrest[k - 1]))
            m_dCrest[k] = m_dCrest[k - 1] + 1.0;
    }
    FillGrid();
    return CSimpleSectionDlg::OnInitDialog();
}

void CModifyGeometryEmbankSimpleDlg::DoDataExchange(CDataExchange& dx) {
    DDX_Text(dx, kWidth, m_dWidth);
    DDX_Text(dx, kSlope, m_dSlope);
    CSimpleSectionDlg::DoDataExchange(dx);
}

// A view into m_dCrest, so the base grid reads and writes the crests in place; only the first
// m_nLayerCount are exposed.
std::span<double> CModifyGeometryEmbankSimpleDlg::GridValues() {
    return std::span(m_dCrest).first(static_cast<std::size_t>(m_nLayerCount));
}

// Ground, centre line and foundation tops come from the project in stored units; only the edited
// width and crests are divided by F.
CSimpleSection CModifyGeometryEmbankSimpleDlg::EditedSection() const {
    const double F = m_factors.m_dLengthFactor;
    CSimpleSection section;
    section.m_dGround = theApp.m_dFoundElevCL[0];
    section.m_dCenterX = theApp.m_dCenterLineX;
    section.m_dWidth = m_dWidth / F;
    section.m_dSlope = m_dSlope;
    for (int k = 0; k < m_nLayerCount; ++k)
        section.m_crests.push_back(m_dCrest[static_cast<std::size_t>(k)] / F);
    const int nf = std::clamp(theApp.m_nFoundLayers, 0, kMaxFoundLayers);
    for (int i = 0; i < nf; ++i)
        section.m_tops.push_back(theApp.m_dFoundElevCL[static_cast<std::size_t>(i)]);
    return section;
}

// Example: stored ground 50 with F = 1 gives 51 for row 0 and 52 for row 1.
double CModifyGeometryEmbankSimpleDlg::DefaultGridValue(int i) const {
    // One, two, three ... display units above the ground.
    return theApp.m_dFoundElevCL[0] * m_factors.m_dLengthFactor + i + 1;
}

void CModifyGeometryEmbankSimpleDlg::OpenLayerProperties() {
    CSoilPropEmbankDlg dlg(this);
    dlg.DoModal();
}

void CModifyGeometryEmbankSimpleDlg::OnKillFocusWidth() {
    if (!UpdateData(true))
        return;
    // Cleared before the redraw, so a warning that OK later shows is not one left over from before
    // this edit.
    m_bTopWarning = 0;
    Redraw();
}

void CModifyGeometryEmbankSimpleDlg::OnKillFocusSlope() {
    if (!UpdateData(true))
        return;
    m_bTopWarning = 0;
    Redraw();
    // The check follows the redraw, so the drawing shows the refused slope while the message is
    // up.
    if (!IsSideSlopeAccepted(m_dSlope))
        RefuseSlope();
}

// Shared by the slope field and by OK when the section cannot be built.
void CModifyGeometryEmbankSimpleDlg::RefuseSlope() {
    ShowPolicingMessage(NumberedMessage(CEditorMessage::SideSlopeOutOfRange));
    GotoDlgCtrl(kSlope);
}

void CModifyGeometryEmbankSimpleDlg::OnOK() {
    // The grid is read before anything is decided, so that the crests checked, rebuilt and
    // stored are the ones shown.
    if (!UpdateData(true) || !ReadGrid())
        return;
    const double F = m_factors.m_dLengthFactor;
    // Only a warning; OK goes on. Example: stored ground 10, displayed first crest 20, F = 2: 10
    // >= 10, so it warns.
    if (m_nLayerCount > 0 && theApp.m_dFoundElevCL[0] >= m_dCrest[0] / F)
        ShowPolicingMessage(NumberedMessage(CEditorMessage::SunkenEmbankment));
    // Marked before the focus checks, so an Enter that only moves the focus also marks the
    // document.
    MarkActiveDocumentChanged();

    // Enter moves between the two fields; only the OK button goes on.
    const QWidget* pFocus = GetFocus();
    if (pFocus == GetDlgItem(kWidth)) {
        GotoDlgCtrl(kSlope);
        return;
    }
    if (pFocus == GetDlgItem(kSlope)) {
        GotoDlgCtrl(kWidth);
        return;
    }
    // With any other control focused, OK does nothing more.
    if (pFocus != GetDlgItem(IDOK))
        return;

    // On failure nothing is written back, so the project keeps its old crests, width and slope.
    if (!RebuildSimpleSection(theApp, EditedSection())) {
        RefuseSlope();
        return;
    }
    if (m_bTopWarning)
        ShowPolicingMessage(NumberedMessage(CEditorMessage::EmbankmentTopUnreachable));
    // Only the first m_nLayerCount crests are written; later entries in the project are left as
    // they were.
    for (int i = 0; i < m_nLayerCount; ++i) {
        const auto k = static_cast<std::size_t>(i);
        theApp.m_dEmbankCrest[k] = m_dCrest[k] / F;
    }
    theApp.m_dEmbankWidth = m_dWidth / F;
    theApp.m_dEmbankSlope = m_dSlope;
    EndDialog(IDOK);
}

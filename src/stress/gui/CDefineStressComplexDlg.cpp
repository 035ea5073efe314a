/*
 * Lets the user place the stress nodes on a section drawing, run the stress analysis and show one
 * computed component at a time. Two sets of coordinates are kept: the edit fields (m_view.m_line,
 * m_dFromZ, m_dToZ) and the node points (m_dNodeFromX and the rest), which TakeNodePoints copies
 * across and ties as the node mode asks. OnCalcStress runs RunStressAnalysis on a worker thread
 * and, on success, records the input in m_lastRun. The KeepRunResults check then compares that
 * input with what the fields show and enables or clears the component boxes. On OK, StoreAndClose
 * writes the domain back to the app in metres.
 */
#include "stress/gui/CDefineStressComplexDlg.h"

#include "app/core/ProjectModes.h"
#include "app/core/ResultInput.h"
#include "app/core/RunFormat.h"
#include "app/core/SectionMapping.h"
#include "app/core/UnitWords.h"
#include "app/core/VeldoApp.h"
#include "app/gui/kit/CPolicingDlg.h"
#include "app/gui/kit/DialogRunInterface.h"
#include "app/gui/kit/ProjectChanged.h"
#include "app/gui/kit/WorkerRun.h"
#include "platform/CDC.h"
#include "results/gui/StressResults.h"
#include "stress/core/StressEngine.h"
#include "stress/core/StressPreflight.h"
#include "stress/core/SurchargeSampling.h"
#include "stress/gui/CDefineSearchScopeDlg.h"
#include "stress/gui/StressSectionDrawing.h"

#include <QCheckBox>
#include <QLabel>
#include <algorithm>
#include <array>
#include <optional>
#include <utility>

using namespace section_run;

namespace {

constexpr int kScaleFrame = 1053;
constexpr int kNodeFrame = 1120;
constexpr int kMoveSectionText = 1084;
constexpr int kSectionXLabel = 1089;
constexpr int kSectionX = 1143;
constexpr int kSectionXUnit = 1022;
constexpr int kSectionYLabel = 1141;
constexpr int kSectionY = 1142;
constexpr int kSectionYUnit = 1021;
constexpr int kDefineNodesText = 1055;
constexpr int kPickFrom = 1044;
constexpr int kFromAxis = 1079;
constexpr int kFromX = 1046;
constexpr int kFromZLabel = 1080;
constexpr int kFromZ = 1041;
constexpr int kPickTo = 1045;
constexpr int kToAxis = 1081;
constexpr int kToX = 1042;
constexpr int kToZLabel = 1082;
constexpr int kToZ = 1043;
constexpr int kSeparator1 = 1083;
constexpr int kCalcStress = 1036;
constexpr int kRunStatus = 1060;
constexpr int kSeparator2 = 1086;
constexpr int kPlaneLabelXZ = 1054;
constexpr int kPlaneLabelYZ = 1391;
constexpr int kWaterBox = 1088;

constexpr int kDefineDomain = 32781;
constexpr int kResultsStressIncrease = 32793;
constexpr int kResultsOverburden = 32796;

// The template's size in dialog units; the constructor converts it to pixels for the drawing area,
// and every place in the tables below is in the same units.
constexpr int kTemplateWidth = 550; // dialog units
constexpr int kTemplateHeight = 300;

// The panels over the drawing, in the order of the template; the stress boxes and their
// symbols follow from kComponentBoxes.
constexpr CControlPlace kControls[] = {
    {kScaleFrame, CControlKind::Frame, "", 7, 238, 142, 55},
    {kNodeFrame, CControlKind::Frame, "", 425, 7, 118, 286},
    {kSaveScale, CControlKind::Button, "Save Scale", 16, 242, 51, 14},
    {kZoomOut, CControlKind::Button, "\u2212", 24, 258, 17, 14},
    {kZoomIn, CControlKind::Button, "+", 42, 258, 18, 14},
    {kDefaultScale, CControlKind::Button, "Defa&ult Scale", 16, 274, 51, 14},
    {kBackToSavedScale, CControlKind::Button, "&Back to Saved Scale", 68, 274, 75, 14},
    {kReadoutX, CControlKind::Centred, "", 72, 245, 55, 8},
    {kReadoutZ, CControlKind::Centred, "", 72, 255, 55, 8},
    {kPanelsOnOff, CControlKind::PushCheck, "On/Off", 502, 0, 28, 13},
    {kMoveSectionText, CControlKind::TextTop,
     "Move analyzed vertical section to(relevant in 3D geometry only) :", 440, 16, 90, 24},
    {kSectionXLabel, CControlKind::RightAligned, "@ X =", 445, 47, 21, 8},
    {kSectionX, CControlKind::Edit, "", 470, 45, 35, 12},
    {kSectionXUnit, CControlKind::Text, "", 510, 46, 16, 8},
    {kSectionYLabel, CControlKind::RightAligned, "@ Y =", 443, 61, 23, 8},
    {kSectionY, CControlKind::Edit, "", 470, 58, 35, 12},
    {kSectionYUnit, CControlKind::Text, "", 510, 61, 16, 8},
    {kDefineNodesText, CControlKind::Centred, "Define nod/s at which stress is calculated", 442, 75,
     77, 16},
    {kPickFrom, CControlKind::PushCheck, "From", 442, 97, 25, 15},
    {kFromAxis, CControlKind::Text, "", 473, 94, 12, 8},
    {kFromX, CControlKind::Edit, "", 486, 92, 35, 12},
    {kFromZLabel, CControlKind::Text, "Z =", 473, 107, 12, 8},
    {kFromZ, CControlKind::Edit, "", 486, 106, 35, 12},
    {kPickTo, CControlKind::PushCheck, "To", 442, 125, 25, 15},
    {kToAxis, CControlKind::Text, "", 473, 125, 12, 8},
    {kToX, CControlKind::Edit, "", 486, 122, 35, 12},
    {kToZLabel, CControlKind::Text, "Z =", 473, 138, 12, 8},
    {kToZ, CControlKind::Edit, "", 486, 137, 35, 12},
    {kSeparator1, CControlKind::Box, "", 435, 153, 101, 1},
    {kCalcStress, CControlKind::Button, "CALCULATE  STRESS", 435, 155, 98, 19},
    {kRunStatus, CControlKind::Text, "", 440, 175, 91, 8},
    {kSeparator2, CControlKind::Box, "", 435, 186, 101, 1},
    {kPlaneLabelXZ, CControlKind::Text, "(X-Z)", 466, 222, 18, 8},
    {kPlaneLabelYZ, CControlKind::Text, "(Y-Z)", 521, 222, 19, 8},
    {kWaterBox, CControlKind::Check, "Water Pressure, u  ", 445, 253, 79, 8},
    {kTruncate, CControlKind::Button, "TRUNCATE", 444, 265, 50, 22},
    {IDOK, CControlKind::Button, "&OK", 315, 279, 50, 14},
    {IDCANCEL, CControlKind::Button, "&Cancel", 369, 279, 50, 14},
};

// The nine stress boxes with a symbol: box, black and grey symbol, the member it sets, the
// symbol's picture and where the box and the symbol pair lie.
struct CComponentBox {
    int nBox;
    // nBlack and nGrey are two labels in the same rectangle; visibility decides which one shows.
    // Grey shows while no results are shown or the box is locked.
    int nBlack;
    int nGrey;
    // Pointer to the dialog's int tick flag for this box, written through with this->* by the
    // exchange and by ClearResultDisplay.
    int CDefineStressComplexDlg::*pShown;
    const char* sSymbol;
    // Only the overburden box carries text of its own; the others are bare check boxes beside
    // their symbol.
    const char* sBoxText;
    QRect box;    // dialog units
    QRect symbol; // dialog units
};
using D = CDefineStressComplexDlg;
// The table is in template order, not reading order; the constructor sorts a copy for the tab
// order.
const CComponentBox kComponentBoxes[] = {
    {1061, 1112, 1121, &D::m_bShowDSz, "\u0394\u03c3z", "", {429, 192, 16, 8}, {443, 192, 17, 9}},
    {1062, 1113, 1122, &D::m_bShowDSx, "\u0394\u03c3x", "", {429, 202, 16, 8}, {443, 202, 17, 9}},
    {1063, 1114, 1123, &D::m_bShowDSy, "\u0394\u03c3y", "", {429, 212, 16, 8}, {443, 212, 17, 9}},
    {1070, 1115, 1124, &D::m_bShowTxy, "\u03c4xy", "", {487, 192, 16, 8}, {502, 191, 14, 8}},
    {1072, 1116, 1125, &D::m_bShowTyz, "\u03c4yz", "", {487, 202, 16, 8}, {502, 203, 14, 8}},
    {1071, 1117, 1126, &D::m_bShowTzx, "\u03c4zx", "", {487, 212, 16, 8}, {502, 213, 14, 8}},
    {1389, 1127, 1128, &D::m_bShowTmaxXZ, "\u03c4max", "", {429, 221, 16, 8}, {443, 221, 18, 8}},
    {1390, 1129, 1130, &D::m_bShowTmaxYZ, "\u03c4max", "", {487, 222, 16, 8}, {502, 222, 17, 8}},
    {1087,
     1118,
     1119,
     &D::m_bShowOverburden,
     "\u03c3o,z",
     "Overburden\nTotal Stress,",
     {445, 235, 54, 15},
     {504, 242, 17, 10}},
};
// The one box whose symbol pair LockOtherBoxes swaps along with its enabled state.
constexpr int kOverburdenBox = 1087;

// The member a box's tick is exchanged with.
using CTick = int D::*;
// The ids passed in come from the table or are kWaterBox, through m_nTickedBox and the box
// handlers; the water box has no table row, hence the special case.
CTick TickMember(int nBox) {
    if (nBox == kWaterBox)
        return &D::m_bShowWater;
    return std::find_if(std::begin(kComponentBoxes), std::end(kComponentBoxes),
                        [nBox](const CComponentBox& c) { return c.nBox == nBox; })
        ->pShown;
}

// Which To coordinate the node mode ties to From: a horizontal line or a point fixes To Z, a
// vertical line or a point To X.
bool TiesZ(int nMode) {
    // A horizontal line keeps Z fixed and a point keeps both coordinates fixed; TiesX covers a
    // vertical line and a point.
    return nMode == kNodesHorizontalLine || nMode == kNodesSinglePoint;
}
bool TiesX(int nMode) {
    return nMode == kNodesVerticalLine || nMode == kNodesSinglePoint;
}

} // namespace

// The node points and Z fields start from the stored domain in metres; OnInitDialog scales them to
// display units. From and To X come in through OpenView.
CDefineStressComplexDlg::CDefineStressComplexDlg(QWidget* pParent)
    : CSectionRunDlg("IDD_DEFINE_STRESS_COMPLEX", "::/Stress_Complex,_Define.htm", 'A', pParent),
      m_dNodeFromX(theApp.m_dStressDomain[0]), m_dNodeFromZ(theApp.m_dStressDomain[2]),
      m_dNodeToX(theApp.m_dStressDomain[1]), m_dNodeToZ(theApp.m_dStressDomain[3]),
      m_nNodeMode(theApp.m_nNodeMode), m_dFromZ(theApp.m_dStressDomain[2]),
      m_dToZ(theApp.m_dStressDomain[3]) {
    setWindowTitle("Define Scope of Stress Analysis and Run");

    // The drawing area takes the whole client size of the template.
    const QSize client = FromDialogUnits(0, 0, kTemplateWidth, kTemplateHeight).size();
    MakeDrawingArea(client.width(), client.height());
    PlaceControls(kControls);
    SetSectionEditGroups({kSectionXLabel, kSectionX, kSectionXUnit},
                         {kSectionYLabel, kSectionY, kSectionYUnit});
    for (const CComponentBox& c : kComponentBoxes) {
        // The box's text is empty except for the overburden box.
        auto* pBox = AddControl<QCheckBox>(c.nBox, QString::fromUtf8(c.sBoxText));
        // A row of the template is lower than the box this style draws: the box keeps its
        // middle and grows to show whole; the rows are far enough apart for it.
        QRect box = FromDialogUnits(c.box);
        // Example: a box 16 px high with a size hint of 20 grows by 4, 2 up and 2 down; a growth
        // of 5 goes 2 up and 3 down.
        const int nGrow = std::max(0, pBox->sizeHint().height() - box.height());
        Place(pBox, box.adjusted(0, -nGrow / 2, 0, nGrow - nGrow / 2));
        auto* pBlack = AddControl<QLabel>(c.nBlack, QString::fromUtf8(c.sSymbol));
        auto* pGrey = AddControl<QLabel>(c.nGrey, QString::fromUtf8(c.sSymbol));
        // The grey copy overlays the black one, and only one of the two is made visible at a time.
        pGrey->setStyleSheet("color: #808080;");
        for (QLabel* pSymbol : {pBlack, pGrey}) {
            QFont symbolFont = pSymbol->font();
            symbolFont.setPointSize(7);
            pSymbol->setFont(symbolFont);
        }
        Place(pBlack, FromDialogUnits(c.symbol));
        Place(pGrey, FromDialogUnits(c.symbol));
    }
    // Tab reaches the boxes where they stand, below CALCULATE STRESS and above the water box and
    // TRUNCATE, rather than after Cancel, and walks them as they read, row by row.
    std::vector<const CComponentBox*> reading;
    for (const CComponentBox& c : kComponentBoxes)
        reading.push_back(&c);
    // Sorted by (top, left), with ties kept in table order: Δσz (192, 429) comes before τxy (192,
    // 487), then Δσx and τyz at 202, and τmax X-Z at 221 before τmax Y-Z at 222.
    std::stable_sort(reading.begin(), reading.end(), [](const auto* a, const auto* b) {
        return std::pair(a->box.top(), a->box.left()) < std::pair(b->box.top(), b->box.left());
    });
    // The chain hangs the boxes right after CALCULATE STRESS.
    QWidget* pBefore = GetDlgItem(kCalcStress);
    for (const CComponentBox* c : reading) {
        setTabOrder(pBefore, GetDlgItem(c->nBox));
        pBefore = GetDlgItem(c->nBox);
    }
    QWidget* pIdLabel = AddDialogIdLabel(); // the one text on the drawing itself
    // Filled background, so the label stays readable over the picture drawn beneath it.
    pIdLabel->setAutoFillBackground(true);
    Place(pIdLabel, FromDialogUnits(14, 225, 109, 8));

    BuildMenu();
    WireScaleButtons();
    OnClicked(kPickFrom, &CDefineStressComplexDlg::OnPickFrom);
    OnClicked(kPickTo, &CDefineStressComplexDlg::OnPickTo);
    OnClicked(kCalcStress, &CDefineStressComplexDlg::OnCalcStress);
    for (const CComponentBox& c : kComponentBoxes) {
        connect(GetDlgItem<QAbstractButton>(c.nBox), &QAbstractButton::clicked, this,
                [this, nBox = c.nBox] { OnComponentBox(nBox); });
    }
    connect(GetDlgItem<QAbstractButton>(kWaterBox), &QAbstractButton::clicked, this,
            [this] { OnComponentBox(kWaterBox); });
    // Leaving a node edit rereads the fields and moves the node points; leaving a section edit
    // only redraws.
    for (int nId : {kFromX, kFromZ, kToX, kToZ}) {
        OnKillFocus(nId, &CDefineStressComplexDlg::OnKillFocusNodeEdit);
    }
    OnKillFocus(kSectionX, &CDefineStressComplexDlg::RedrawOnEdit);
    OnKillFocus(kSectionY, &CDefineStressComplexDlg::RedrawOnEdit);
    // The first function decides whether the last run's results still belong to what the fields
    // show. m_lastRun is empty until a run succeeds, a field that does not parse counts as a
    // change, and the comparison is to kCoordinateDecimals digits. The ids are the edits the check
    // is tied to.
    KeepRunResults(
        [this] {
            const std::optional<CStressRunInput> shown = InputOnScreen();
            return m_lastRun && shown && SameNodesShown(*m_lastRun, *shown, kCoordinateDecimals) &&
                   ResultsCurrent(theApp, CResultKind::Stress);
        },
        [this](bool bShown) { ShowRunResults(bShown); },
        {kFromX, kToX, kFromZ, kToZ, kSectionX, kSectionY});
}

void CDefineStressComplexDlg::BuildMenu() {
    using D = CDefineStressComplexDlg;
    CSectionRunDlg::BuildMenu<D>({
        {"&Setting", "Setting of Colors for &Foundation Soils", kColorsFoundation,
         &D::OnColorsFoundation},
        {"&Setting", "Setting of Colors for &Embankment Soils/Footings", kColorsEmbankment,
         &D::OnColorsEmbankment},
        {"&View", "&Birdseye view", kBirdseyeView, &D::OnBirdseyeView},
        {"&Define", "Define domain", kDefineDomain, &D::OnDefineDomain},
        {"&Define", "Define accuracy", kDefineAccuracy, &D::OnDefineAccuracy},
        {"&Define", nullptr, 0, nullptr},
        {"&Define", "&Rotate @ 90 degrees", kRotate, &D::OnRotate},
        {"S&urcharge", "Em&bankment Surcharge approx. -- Proportionate", kSurchargeProportionate,
         &D::OnSurchargeProportionate},
        {"S&urcharge", "Emban&kment Surcharge approx. -- Uniform", kSurchargeUniform,
         &D::OnSurchargeUniform},
        {"&Results", "Stress &Increase Only", kResultsStressIncrease, &D::OnResultsStressIncrease},
        {"&Results", "Vertical Stresses Including &Overburden", kResultsOverburden,
         &D::OnResultsOverburden},
        {"&Plot / Print", "&Capture Screen as &Bitmap File", kCaptureToBitmapFile,
         &D::OnCaptureToBitmapFile},
        {"&Plot / Print", "Print Scr&een", kPrintScreen, &D::OnPrintScreen},
        {"&Plot / Print", nullptr, 0, nullptr},
        {"&Plot / Print", "Print Rep&ort", kPrintReport, &D::OnPrintReport},
    });
    // The surcharge items get both the project check and the sampler; the project's data are
    // checked before a diagram is computed.
    WireSurchargeItems(&SurchargeDiagramFault, &ComputeSurchargeDiagram);
}

// Rotating is offered only for non-2D geometry, and the result tables only while the check finds
// the last run's results shown.
void CDefineStressComplexDlg::OnInitMenuPopup() {
    UpdateSurchargeItems();
    MenuItem(kRotate)->setEnabled(theApp.m_nGeometryType != kGeometry2D);
    m_pResults->Check();
    MenuItem(kResultsStressIncrease)->setEnabled(m_pResults->Shown());
    MenuItem(kResultsOverburden)->setEnabled(m_pResults->Shown());
}

void CDefineStressComplexDlg::DoDataExchange(CDataExchange& dx) {
    CSectionRunDlg::DoDataExchange(dx);
    // Coordinates are exchanged at kCoordinateDecimals, the digits SameNodesShown compares.
    DDX_Text(dx, kFromX, m_view.m_line.dFrom, kCoordinateDecimals);
    DDX_Text(dx, kToX, m_view.m_line.dTo, kCoordinateDecimals);
    DDX_Text(dx, kFromZ, m_dFromZ, kCoordinateDecimals);
    DDX_Text(dx, kToZ, m_dToZ, kCoordinateDecimals);
    DDX_Text(dx, kRunStatus, m_sRunStatus);
    DDX_Check(dx, kPickFrom, m_bPickFrom);
    DDX_Check(dx, kPickTo, m_bPickTo);
    for (const CComponentBox& c : kComponentBoxes) {
        // Each box is exchanged through its member pointer, so the table alone decides which flag
        // a box sets.
        DDX_Check(dx, c.nBox, this->*c.pShown);
    }
    DDX_Check(dx, kWaterBox, m_bShowWater);
    DDX_Text(dx, kFromAxis, m_sFromAxis);
    DDX_Text(dx, kToAxis, m_sToAxis);
    DDX_Text(dx, kSectionX, m_view.m_dSectionX, kCoordinateDecimals);
    DDX_Text(dx, kSectionY, m_view.m_dSectionY, kCoordinateDecimals);
    DDX_Text(dx, kSectionYUnit, m_sUnitLabelY);
    DDX_Text(dx, kSectionXUnit, m_sUnitLabelX);
}

bool CDefineStressComplexDlg::OnInitDialog() {
    const CFixedArray<double, 6>& domain = theApp.m_dStressDomain;
    // The view gets the X line (domain 0 and 1) and the Y line (domain 4 and 5) in metres and
    // handles their display units itself.
    OpenView({domain[0], domain[1]}, {domain[4], domain[5]}, theApp.m_dSectionX,
             theApp.m_dSectionY);
    // Z fields and node points are turned from metres into display units, so every length the
    // dialog holds is in display units.
    const double f = m_units.m_dLengthFactor;
    m_dFromZ *= f;
    m_dToZ *= f;
    m_dNodeFromX *= f;
    m_dNodeFromZ *= f;
    m_dNodeToX *= f;
    m_dNodeToZ *= f;
    m_sUnitLabelY = m_sUnitLabelX = Bracketed(UnitWord(EUnit::Length, m_nUnits), true);
    // Every contour step starts at 5 until a grid run replaces them.
    m_dContourStep.fill(5.0);
    // Tied To values agree with From before the first exchange fills the controls.
    TieToFrom();
    const int nType = theApp.m_nGeometryType;
    if (IsKnownGeometry(nType)) {
        m_sFromAxis = m_sToAxis = "X =";
    }
    if (!IsFootingGeometry(nType)) {
        // For embankments the Y section is forced to 0, whatever was stored.
        m_view.m_dSectionY = 0.0; // the X-Z section of an embankment lies at Y = 0
    }

    CDialog::OnInitDialog();

    move(0, 0); // the capture commands take the screen from its top-left corner
    // The display starts cleared: no run has been made in this dialog yet.
    EnableSectionEdits();
    ClearResultDisplay();
    EnableToControls();
    // The user starts with the nodes: From X, where the Enter chain starts in the X-Z view the
    // dialog opens in, is ready to be typed over.
    GotoDlgCtrl(kFromX);
    return true;
}

// Which To controls the node mode leaves to the user: a horizontal line fixes To Z, a
// vertical line To X, a single point both.
void CDefineStressComplexDlg::EnableToControls() {
    const int nMode = m_nNodeMode;
    GetDlgItem(kToX)->setEnabled(nMode != kNodesVerticalLine && nMode != kNodesSinglePoint);
    GetDlgItem(kToZ)->setEnabled(nMode != kNodesHorizontalLine && nMode != kNodesSinglePoint);
    // Pick To stays usable for a line, which still has one free To coordinate; only a point has
    // none.
    GetDlgItem(kPickTo)->setEnabled(nMode != kNodesSinglePoint);
}

// Ties the node points only; TieToFrom also ties the edit fields.
void CDefineStressComplexDlg::TieNodePoints() {
    if (TiesZ(m_nNodeMode)) {
        m_dNodeToZ = m_dNodeFromZ;
    }
    if (TiesX(m_nNodeMode)) {
        m_dNodeToX = m_dNodeFromX;
    }
}

void CDefineStressComplexDlg::TieToFrom() {
    TieNodePoints();
    if (TiesZ(m_nNodeMode)) {
        m_dToZ = m_dFromZ;
    }
    if (TiesX(m_nNodeMode)) {
        m_view.m_line.dTo = m_view.m_line.dFrom;
    }
}

// Copies the fields into the node points and then ties them, so a tied To that was typed
// differently is overwritten by From.
void CDefineStressComplexDlg::TakeNodePoints() {
    m_dNodeFromX = m_view.m_line.dFrom;
    m_dNodeToX = m_view.m_line.dTo;
    m_dNodeFromZ = m_dFromZ;
    m_dNodeToZ = m_dToZ;
    TieToFrom();
}

// The boxes are unticked on the controls themselves: an exchange would write the edits over what
// the user is typing.
void CDefineStressComplexDlg::ClearResultDisplay() {
    // Ticks are cleared, but m_nTickedBox is kept, so EnableResultDisplay can restore the box when
    // the same results return.
    for (const CComponentBox& c : kComponentBoxes) {
        GetDlgItem(c.nBox)->setEnabled(false);
        GetDlgItem<QAbstractButton>(c.nBox)->setChecked(false);
        GetDlgItem(c.nGrey)->setVisible(true);
        GetDlgItem(c.nBlack)->setVisible(false);
        this->*c.pShown = 0;
    }
    GetDlgItem(kWaterBox)->setEnabled(false);
    GetDlgItem<QAbstractButton>(kWaterBox)->setChecked(false);
    m_bShowWater = 0;
    GetDlgItem(kPlaneLabelXZ)->setEnabled(false);
    GetDlgItem(kPlaneLabelYZ)->setEnabled(false);
}

void CDefineStressComplexDlg::ShowRunResults(bool bShown) {
    if (bShown) {
        EnableResultDisplay();
    } else {
        ClearResultDisplay();
    }
    Repaint();
}

void CDefineStressComplexDlg::EnableResultDisplay() {
    for (const CComponentBox& c : kComponentBoxes) {
        GetDlgItem(c.nBox)->setEnabled(true);
        GetDlgItem(c.nGrey)->setVisible(false);
        // Black symbols show only while the panels are not hidden.
        GetDlgItem(c.nBlack)->setVisible(!m_bHidePanel);
    }
    // The water box is enabled only where the project has a phreatic surface or pore pressures.
    GetDlgItem(kWaterBox)->setEnabled(WaterBoxAllowed());
    GetDlgItem(kPlaneLabelXZ)->setEnabled(true);
    GetDlgItem(kPlaneLabelYZ)->setEnabled(true);
    // The results of the same run come back as the user left them: the box ticked for them
    // shows its component again.
    if (m_nTickedBox != 0) {
        GetDlgItem<QAbstractButton>(m_nTickedBox)->setChecked(true);
        this->*TickMember(m_nTickedBox) = 1;
        LockOtherBoxes(m_nTickedBox, true);
    }
}

bool CDefineStressComplexDlg::WaterBoxAllowed() const {
    return (theApp.m_bWaterPresent == 1 && theApp.m_nWaterMode == kWaterPhreatic) ||
           theApp.m_nWaterMode == kWaterPressures;
}

void CDefineStressComplexDlg::OnPaint(CDC& dc) {
    DrawPicture(dc);
}

void CDefineStressComplexDlg::DrawPicture(CDC& dc) {
    // The members already hold what the controls show: every handler that changes a control
    // the picture depends on reads it in, and a half-typed number is not read here.
    dc.FillSolidRect(CRect{0, 0, m_nClientWidth, m_nClientHeight}, kDialogGrey);
    // The picture is drawn only from the state gathered here, plus the app.
    CStressPictureState state;
    state.nWidth = m_nClientWidth;
    state.nHeight = m_nClientHeight;
    state.dScale = m_dScale;
    // The picture is drawn with the mapping the mouse reads.
    const CSectionMapping map = View().Mapping();
    state.dViewHeight = CSectionMapping::kViewHeightMetres;
    state.dOriginFracX = map.m_dOriginFracX;
    state.dOriginFracY = map.m_dOriginFracY;
    state.dRefX = m_dRefX;
    state.dRefZ = m_dRefZ;
    state.bRotated = m_view.m_bRotated;
    state.nNodeMode = m_nNodeMode;
    state.dNodeFromX = m_dNodeFromX;
    state.dNodeFromZ = m_dNodeFromZ;
    state.dNodeToX = m_dNodeToX;
    state.dNodeToZ = m_dNodeToZ;
    state.dSectionX = m_view.m_dSectionX;
    state.dSectionY = m_view.m_dSectionY;
    state.bPanelsHidden = m_bHidePanel != 0;
    // The legend keeps clear of the node panel while it shows.
    state.nPanelLeft = state.bPanelsHidden ? 0 : GetDlgItem(kNodeFrame)->x();
    state.nUnits = m_nUnits;
    state.units = m_units;
    const std::pair<CStressBox, int> shown[] = {{CStressBox::DSx, m_bShowDSx},
                                                {CStressBox::DSy, m_bShowDSy},
                                                {CStressBox::DSz, m_bShowDSz},
                                                {CStressBox::Txy, m_bShowTxy},
                                                {CStressBox::Tzx, m_bShowTzx},
                                                {CStressBox::Tyz, m_bShowTyz},
                                                {CStressBox::TmaxXZ, m_bShowTmaxXZ},
                                                {CStressBox::TmaxYZ, m_bShowTmaxYZ},
                                                {CStressBox::Overburden, m_bShowOverburden},
                                                {CStressBox::Water, m_bShowWater}};
    for (const auto& [eBox, bShown] : shown) {
        // Only a flag of exactly 1 counts as shown.
        state.bShown[static_cast<std::size_t>(eBox)] = bShown == 1;
    }
    state.dContourStep = m_dContourStep;
    // The picture borrows the dialog's diagram for the draw call only.
    state.pSurcharge = &m_surcharge;
    state.bSurchargeProportionate = m_bSurchargeProportionate == 1;
    state.bSurchargeUniform = m_bSurchargeUniform == 1;
    DrawStressPicture(dc, theApp, state);
}

// Reads the fields first, so a coordinate typed but not yet left is kept for the end that is not
// picked.
void CDefineStressComplexDlg::OnLButtonUp(int x, int y) {
    if (!UpdateData(true)) {
        return;
    }
    TakeNodePoints();
    const CSectionMapping map = View().Mapping();
    const double f = m_units.m_dLengthFactor;
    // The mapping gives metres; the pick is turned into display units and then snapped.
    const double hs = theApp.SnapCoordinate(map.SectionX(x) * f);
    const double zs = theApp.SnapCoordinate(map.SectionZ(y) * f);
    // Target 1 is From, 2 is To; with no pick armed the click only rewrites the fields from the
    // node points.
    const int nTarget = m_nPickTarget;
    if (nTarget == 1) {
        m_dNodeFromX = hs;
        m_dNodeFromZ = zs;
    } else if (nTarget == 2) {
        m_dNodeToX = hs;
        m_dNodeToZ = zs;
    }
    // Picking From of a vertical line also moves To X, since the mode ties it.
    TieNodePoints();
    // The edits show the node points where the pick put them, to the digits the run computes with:
    // the fields are the nodes of the run.
    m_view.m_line.dFrom = m_dNodeFromX;
    m_view.m_line.dTo = m_dNodeToX;
    m_dFromZ = m_dNodeFromZ;
    m_dToZ = m_dNodeToZ;
    // The pick is spent: both pick buttons come up again.
    m_nPickTarget = 0;
    m_bPickFrom = m_bPickTo = 0;
    UpdateData(false);
    Repaint();
}

// Arming a pick moves no node: the results go only once the click in the drawing moves one.
void CDefineStressComplexDlg::OnPickFrom() {
    // Arming From after To, or To after From, re-arms for the last one clicked.
    m_nPickTarget = 1;
    UpdateData(false);
}

void CDefineStressComplexDlg::OnPickTo() {
    m_nPickTarget = 2;
    UpdateData(false);
}

void CDefineStressComplexDlg::OnKillFocusNodeEdit() {
    // When a field does not parse, the node points stay as they were and the text stays for
    // correction.
    if (!UpdateData(true)) {
        return;
    }
    TakeNodePoints();
    UpdateData(false);
    Repaint();
}

void CDefineStressComplexDlg::OnComponentBox(int nBox) {
    if (!UpdateData(true)) {
        return;
    }
    // A box clicked as the field left moves the nodes shows nothing: the check unticks it.
    m_pResults->Check();
    if (!m_pResults->Shown()) {
        return;
    }
    const bool bChecked = GetDlgItem<QAbstractButton>(nBox)->isChecked();
    // Remembered so the box comes back ticked when these results are shown again.
    m_nTickedBox = bChecked ? nBox : 0;
    LockOtherBoxes(nBox, bChecked);
    Repaint();
}

// One component is shown at a time: a ticked box disables the others until it is unticked.
void CDefineStressComplexDlg::LockOtherBoxes(int nBox, bool bChecked) {
    for (const CComponentBox& c : kComponentBoxes) {
        if (c.nBox == nBox) {
            continue;
        }
        GetDlgItem(c.nBox)->setEnabled(!bChecked);
        // Only the overburden box greys its symbol while locked; the other symbols stay black.
        if (c.nBox == kOverburdenBox) {
            GetDlgItem(c.nGrey)->setVisible(bChecked);
            GetDlgItem(c.nBlack)->setVisible(!bChecked);
        }
    }
    // The water box has no table row, so it is handled here: ticking a component disables it, and
    // unticking re-enables it only where it is allowed.
    if (nBox != kWaterBox) {
        if (bChecked) {
            GetDlgItem(kWaterBox)->setEnabled(false);
        } else if (WaterBoxAllowed()) {
            GetDlgItem(kWaterBox)->setEnabled(true);
        }
    }
}

// Grey symbols are always hidden here; the black ones follow bShown.
void CDefineStressComplexDlg::PanelsShown(bool bShown) {
    for (const CComponentBox& c : kComponentBoxes) {
        GetDlgItem(c.nBox)->setVisible(bShown);
        GetDlgItem(c.nBlack)->setVisible(bShown);
        GetDlgItem(c.nGrey)->setVisible(false);
    }
}

// Uses the node points, which TakeNodePoints has already tied.
CStressRunInput CDefineStressComplexDlg::MakeRunInput() const {
    return RunInputAt(m_dNodeFromX, m_dNodeToX, m_dNodeFromZ, m_dNodeToZ, m_view.m_dSectionX,
                      m_view.m_dSectionY);
}

std::optional<CStressRunInput> CDefineStressComplexDlg::InputOnScreen() const {
    // Reads the edit texts without storing them; any one that does not parse gives no input, so
    // the results are taken as not current.
    const auto shown = PeekCoordinates({{kFromX, m_view.m_line.dFrom},
                                        {kToX, m_view.m_line.dTo},
                                        {kFromZ, m_dFromZ},
                                        {kToZ, m_dToZ},
                                        {kSectionX, m_view.m_dSectionX},
                                        {kSectionY, m_view.m_dSectionY}});
    if (!shown)
        return std::nullopt;
    const auto& [dFromX, dToX, dFromZ, dToZ, dAtX, dAtY] = *shown;
    return RunInputAt(dFromX, dToX, dFromZ, dToZ, dAtX, dAtY);
}

// The node points are tied as the node mode asks; in the Y-Z view they are the Y line the run
// places its nodes on.
CStressRunInput CDefineStressComplexDlg::RunInputAt(double dFromX, double dToX, double dFromZ,
                                                    double dToZ, double dSectionX,
                                                    double dSectionY) const {
    const double f = m_units.m_dLengthFactor;
    CStressRunInput in;
    in.nNodeMode = m_nNodeMode;
    // The node counts come from the app, as the search scope dialog stores them.
    in.nNodeCount = theApp.m_nNodeCount;
    in.dNodeFromX = dFromX;
    in.dNodeToX = TiesX(m_nNodeMode) ? dFromX : dToX;
    in.dNodeFromZ = dFromZ;
    in.dNodeToZ = TiesZ(m_nNodeMode) ? dFromZ : dToZ;
    // In the rotated view the horizontal axis is Y, so From and To X are Y in display units and
    // are turned into metres. In the normal view the Y line the view holds is passed on.
    const CViewLine yz = m_view.m_bRotated
                             ? CViewLine{m_view.Metres(in.dNodeFromX), m_view.Metres(in.dNodeToX)}
                             : m_view.YzMetres();
    in.dFromY = yz.dFrom;
    in.dToY = yz.dTo;
    in.dSectionX = dSectionX;
    in.dSectionY = dSectionY;
    in.bRotated = m_view.m_bRotated;
    in.dLengthFactor = f;
    in.dStressFactor = m_units.m_dStressFactor;
    // Only the accuracy is set here; the run sets the engine mode itself.
    in.settings.nIncX = m_accuracy.nIncX;
    in.settings.nIncY = m_accuracy.nIncY;
    in.settings.dTolerance = m_accuracy.dTolerance;
    return in;
}

void CDefineStressComplexDlg::OnCalcStress() {
    // m_bRunning refuses a second run started while the worker runs.
    if (m_bRunning || !UpdateData(true)) {
        return;
    }
    TakeNodePoints();
    UpdateData(false);
    const CStressRunInput in = MakeRunInput();
    // The project and nodes are checked before anything is cleared, so a refused run keeps the
    // results already shown.
    if (const std::optional<CCheckMessage> fault = StressRunFault(theApp, in)) {
        ShowPolicingMessage(*fault, this);
        return;
    }
    // The run writes over the stresses of the last one; its boxes start unticked.
    m_lastRun.reset();
    m_nTickedBox = 0;
    // With m_lastRun reset, the check finds no run, so the boxes are cleared before the worker
    // starts.
    m_pResults->Check(true);

    CStressRunResult result;
    CDialogRunInterface ui(*this, kRunStatus);
    m_bRunning = true;
    // result and ui are captured by reference and result is read straight afterwards, so this call
    // returns only once the run has ended.
    RunOnWorkerThread(*this, [&in, &result, &ui] {
        result = RunStressAnalysis(theApp, in, [&ui](int nDone, int nTotal) {
            ui.SetProgressText(RunningText(nDone - 1, nTotal));
        });
    });
    m_bRunning = false;
    m_sRunStatus = "";
    SetControlText(GetDlgItem(kRunStatus), "");
    // A run that stored nothing leaves m_lastRun empty, so the boxes stay cleared.
    if (result.eStatus != CStressRunStatus::Done) {
        // Nothing was stored; the results shown before the run are gone with their nodes.
        if (result.message) {
            ShowPolicingMessage(*result.message, this);
        }
        return;
    }

    // Only a completed run is recorded; the results check compares the fields against this input.
    m_lastRun = in;
    const CStressValues& last = result.dLastNode;
    std::copy(last.begin(), last.end(), m_dNodeResult.begin());
    // m_dNodeResult holds entries 4 and 5 in the opposite order to the run's values.
    std::swap(m_dNodeResult[4], m_dNodeResult[5]);
    // Only a grid run has maxima and contour steps; the other modes keep the previous steps.
    if (m_nNodeMode == kNodesGrid) {
        m_dComponentMax = result.dComponentMax;
        m_dContourStep = result.dContourStep;
    }
    UpdateData(false);
    // The check now finds m_lastRun matching the fields and shows the results.
    m_pResults->Check(true);
}

void CDefineStressComplexDlg::OnOK() {
    if (!UpdateData(true)) {
        return;
    }
    // The document is marked changed on every Enter, even when Enter only moves the focus.
    MarkActiveDocumentChanged();
    QWidget* pFocus = GetFocus();
    // A focus outside this dialog gives 0, and Enter then does nothing.
    const int nFocus = pFocus && pFocus->window() == this ? GetDlgCtrlID(pFocus) : 0;
    // The chain starts at "@ X =" where a section can be moved, but never in a hidden edit,
    // where the user would type unseen.
    const int nHead = theApp.m_nGeometryType != kGeometry2D && GetDlgItem(kSectionX)->isVisible()
                          ? kSectionX
                          : kFromX;
    int nNext = 0;
    // Enter stores only on OK; elsewhere it walks the free fields. Example chains: a horizontal
    // line goes From X, From Z, To X, head; a vertical line goes From X, From Z, To Z, head; a
    // point goes From X, From Z, head; a grid visits all four before the head.
    switch (nFocus) {
    case IDOK:
        StoreAndClose();
        return;
    case kSectionX:
        nNext = kFromX;
        break;
    case kFromX:
        nNext = kFromZ;
        break;
    case kFromZ:
        nNext = m_nNodeMode == kNodesVerticalLine  ? kToZ
                : m_nNodeMode == kNodesSinglePoint ? nHead
                                                   : kToX;
        break;
    case kToX:
        nNext = m_nNodeMode == kNodesHorizontalLine ? nHead : kToZ;
        break;
    case kToZ:
        nNext = nHead;
        break;
    // Enter in any other control does nothing.
    default:
        return;
    }
    GotoDlgCtrl(nNext);
}

void CDefineStressComplexDlg::StoreAndClose() {
    const double f = m_units.m_dLengthFactor;
    // X goes back to metres through the view, Z by dividing by the length factor.
    const CViewLine xz = m_view.XzMetres();
    theApp.m_dStressDomain[0] = xz.dFrom;
    theApp.m_dStressDomain[1] = xz.dTo;
    theApp.m_dStressDomain[2] = m_dFromZ / f;
    theApp.m_dStressDomain[3] = m_dToZ / f;
    // The sections and the Y line are stored only for footings and 3D; for other geometries the
    // stored values stay.
    if (theApp.m_nGeometryType == kGeometryFootings || theApp.m_nGeometryType == kGeometry3D) {
        const CViewLine yz = m_view.YzMetres();
        theApp.m_dSectionX = m_view.Metres(m_view.m_dSectionX);
        theApp.m_dSectionY = m_view.Metres(m_view.m_dSectionY);
        theApp.m_dStressDomain[4] = yz.dFrom;
        theApp.m_dStressDomain[5] = yz.dTo;
    }
    EndDialog(IDOK);
}

// The fields TRUNCATE cuts; the node points follow them only when TakeNodePoints next runs.
std::vector<double*> CDefineStressComplexDlg::TruncatedFields() {
    return {&m_view.m_line.dFrom, &m_view.m_line.dTo, &m_dFromZ, &m_dToZ,
            &m_view.m_dSectionX,  &m_view.m_dSectionY};
}

void CDefineStressComplexDlg::OnDefineDomain() {
    // The scope dialog stores the counts in the app itself; this dialog takes over only the mode.
    CDefineSearchScopeDlg scope;
    if (scope.DoModal() != IDOK) {
        return;
    }
    m_nNodeMode = scope.m_nMode;
    EnableToControls();
    TieToFrom();
    UpdateData(false);
    // A new mode or new counts no longer match m_lastRun, so the check clears the results.
    m_pResults->Check();
    Repaint();
}

// The nodes along the view's horizontal axis: a line, a point, or the grid's columns.
CViewLine CDefineStressComplexDlg::BirdseyeNodes() const {
    // A vertical line and a single point give one node along the horizontal axis.
    const int nNodes = m_nNodeMode == kNodesHorizontalLine ? theApp.m_nNodeCount[0]
                       : m_nNodeMode == kNodesGrid         ? theApp.m_nNodeCount[2]
                                                           : 1;
    return {m_dNodeFromX, m_dNodeToX, nNodes};
}

void CDefineStressComplexDlg::ViewTurned() {
    m_sFromAxis = m_sToAxis = m_view.m_bRotated ? "Y =" : "X =";
    // A vertical line or a point ties To to From in either view.
    if (m_nNodeMode == kNodesVerticalLine || m_nNodeMode == kNodesSinglePoint) {
        m_view.m_line.dTo = m_view.m_line.dFrom;
    }
    m_dNodeFromX = m_view.m_line.dFrom;
    m_dNodeToX = m_view.m_line.dTo;
    // The diagram belongs to one view's axis, so turning the view drops it.
    m_surcharge = CSurchargeDiagram{};
}

void CDefineStressComplexDlg::OnResultsStressIncrease() {
    OpenResultTable(CStressResultsItem::StressIncrease);
}

void CDefineStressComplexDlg::OnResultsOverburden() {
    OpenResultTable(CStressResultsItem::Overburden);
}

void CDefineStressComplexDlg::OpenResultTable(CStressResultsItem eItem) {
    m_pResults->Check();
    // Shown implies a completed run, so m_lastRun holds a value here.
    if (m_pResults->Shown()) {
        ShowStressResults(eItem, *m_lastRun);
    }
}

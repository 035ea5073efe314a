/*
 * Builds and runs the dialog that sets the node line and vertical section of a settlement analysis
 * and runs it, on top of CSectionRunDlg. The constructor places the controls from the tables
 * below, builds the menu and wires the handlers. It also hands KeepRunResults a test of whether
 * the last completed consolidation run still matches the section in the edits, and a callback that
 * shows or hides that run's results. The line (From, To, node count) and the section position live
 * in m_view; SectionAt turns them into a CSettlementSection in metres with the accuracy settings.
 * The runs execute on a worker thread with m_bRunning set. The last completed run's section,
 * status, largest settlement and node count are kept for drawing, for the 1D results and for the
 * time rate. OK with focus in an edit walks to the next edit, and it stores to theApp only when
 * the OK button has focus.
 */
#include "settlement/gui/CDefineSettlementComplexDlg.h"

#include "app/core/ProjectModes.h"
#include "app/core/ResultInput.h"
#include "app/core/UnitWords.h"
#include "app/core/VeldoApp.h"
#include "app/gui/kit/ButtonFaces.h"
#include "app/gui/kit/CPolicingDlg.h"
#include "app/gui/kit/DialogRunInterface.h"
#include "app/gui/kit/ProjectChanged.h"
#include "app/gui/kit/WorkerRun.h"
#include "platform/CDC.h"
#include "results/core/RunHistory.h"
#include "results/gui/CHistorySettleDlg.h"
#include "results/gui/CResultsSettlement1DDlg.h"
#include "settlement/core/ConsolidationRun.h"
#include "settlement/core/ImmediateSettlementRun.h"
#include "settlement/core/SettlementMessages.h"
#include "settlement/core/SettlementPreflight.h"
#include "settlement/core/StressSource.h"
#include "settlement/gui/CElasticInputDlg.h"
#include "settlement/gui/CElasticResultsDlg.h"
#include "settlement/gui/SettlementSectionDrawing.h"
#include "staged/gui/CTimeRateDlg.h"
#include "stress/core/StressEngine.h"
#include "stress/core/StressPreflight.h"
#include "stress/core/SurchargeSampling.h"

#include <QAbstractButton>
#include <QPushButton>
#include <algorithm>
#include <span>

using namespace section_run;

namespace {

constexpr int kScaleFrame = 1053;
constexpr int kPanelFrame = 1120;
constexpr int kAtXLabel = 1080;
constexpr int kAtX = 1143;
constexpr int kAtYLabel = 1141;
constexpr int kAtY = 1142;
constexpr int kMoveSectionText = 1084;
constexpr int kDefineNodesText = 1055;
constexpr int kDefineNodesText2 = 1089;
constexpr int kPickFrom = 1044;
constexpr int kFromLabel = 1079;
constexpr int kFrom = 1046;
constexpr int kUnitLabel = 1021;
constexpr int kPickTo = 1045;
constexpr int kToLabel = 1081;
constexpr int kTo = 1042;
constexpr int kNodeCountText = 1082;
constexpr int kNodeCount = 1124;
constexpr int kCalcElastic = 1261;
constexpr int kCalcSettle = 1121;
constexpr int kCalcTimeRate = 1122;
constexpr int kStatusText = 1054;
constexpr int kStatus = 1060;
constexpr int kShowExaggerated = 1127;
constexpr int kShowToScale = 1128;
constexpr int kNodeStatus = 1263;
constexpr int kSeparator1 = 1083;
constexpr int kSeparator2 = 1085;
constexpr int kSeparator3 = 1086;
constexpr int kRunFrame = 1262;

// Menu command ids; BuildMenu ties each to its handler.
constexpr int kModifyInfo = 32799;
constexpr int kResults1D = 32798;
constexpr int kResultsElastic = 32795;
constexpr int kHistory = 32805;

// The client size in dialog units; BuildControls converts it to pixels for the drawing area.
constexpr int kClientWidth = 550; // dialog units
constexpr int kClientHeight = 300;

using K = CControlKind;
// The panel, in the order its controls are made: the frames first, so that the controls on them
// lie above them; the immediate run's node status, which the panel's "On/Off" leaves alone,
// follows the statics.
constexpr CControlPlace kPanelBack[] = {
    {kScaleFrame, K::Frame, "", 7, 238, 142, 55},
    {kPanelFrame, K::Frame, "", 425, 7, 118, 286},
    {kSeparator1, K::Line, "", 432, 156, 104, 1},
    {kSeparator2, K::Line, "", 432, 219, 104, 1},
    {kSeparator3, K::Line, "", 432, 243, 104, 1},
    {kRunFrame, K::Line, "", 432, 274, 104, 1},
    {kMoveSectionText, K::Text,
     "Move analyzed vertical section to (relevant in 3D geometry only) :", 432, 12, 106, 26},
    {kAtXLabel, K::RightAligned, "@ X =", 434, 48, 26, 8},
    {kAtYLabel, K::RightAligned, "@ Y =", 434, 62, 26, 8},
    {kDefineNodesText, K::Centred, "Define node/s at which", 432, 77, 106, 8},
    {kDefineNodesText2, K::Centred, "settlement is calculated", 432, 86, 106, 8},
    {kFromLabel, K::Text, "", 466, 101, 16, 8},
    {kUnitLabel, K::Text, "", 524, 101, 16, 8},
    {kToLabel, K::Text, "", 466, 117, 16, 8},
    {kNodeCountText, K::Text, "at the following number of equally spaced nodes :", 432, 131, 82,
     25},
    {kStatusText, K::Text, "Consolidation Settlement :", 434, 199, 104, 8},
    {kStatus, K::Text, "", 434, 208, 104, 8},
    {kReadoutX, K::Text, "", 72, 245, 72, 8},
    {kReadoutZ, K::Text, "", 72, 255, 72, 8},
};
constexpr CControlPlace kNodeStatusRow[] = {{kNodeStatus, K::Text, "", 160, 262, 250, 18}};
// Tab walks them as they read: the section and TRUNCATE beside it, each pick button before its
// edit, the count, the runs, the settlement curve's boxes under Time Rate, then the scale box and
// the buttons at the foot.
constexpr CControlPlace kPanelFront[] = {
    {kAtX, K::Edit, "", 464, 46, 44, 12},
    {kAtY, K::Edit, "", 464, 60, 44, 12},
    {kTruncate, K::Button, "", 512, 46, 26, 26},
    {kPickFrom, K::PushCheck, "From", 436, 98, 26, 14},
    {kFrom, K::Edit, "", 482, 99, 40, 12},
    {kPickTo, K::PushCheck, "To", 436, 114, 26, 14},
    {kTo, K::Edit, "", 482, 115, 40, 12},
    {kNodeCount, K::Edit, "", 514, 137, 24, 12},
    {kCalcElastic, K::Button, "Immediate  Settlement", 436, 161, 98, 16},
    {kCalcSettle, K::Button, "Consolidation  Settlement", 436, 180, 98, 16},
    {kCalcTimeRate, K::Button, "Time  Rate", 436, 223, 98, 16},
    {kShowExaggerated, K::Check, "Show exaggerated scale", 436, 248, 100, 10},
    {kShowToScale, K::Check, "Show to figure scale", 436, 260, 100, 10},
    {kSaveScale, K::Button, "Save Scale", 16, 242, 51, 14},
    {kZoomOut, K::Button, "", 24, 258, 17, 14},
    {kZoomIn, K::Button, "", 42, 258, 18, 14},
    {kDefaultScale, K::Button, "Defa&ult Scale", 16, 274, 51, 14},
    {kBackToSavedScale, K::Button, "&Back to Saved Scale", 68, 274, 75, 14},
    {IDOK, K::Button, "&OK", 315, 279, 50, 14},
    {IDCANCEL, K::Button, "&Cancel", 369, 279, 50, 14},
    {kPanelsOnOff, K::PushCheck, "On/Off", 502, 0, 28, 12},
};

} // namespace

CDefineSettlementComplexDlg::CDefineSettlementComplexDlg(QWidget* pParent)
    : CSectionRunDlg("IDD_DEFINE_SETTLEMENT_COMPLEX", "::/Settlement_Complex.htm", 'B', pParent) {
    setWindowTitle("Define Scope of Settlement Analysis and Run");
    m_bColoursReadFields = true;
    BuildControls();
    BuildMenu();
    WireScaleButtons();
    OnClicked(kPickFrom, &CDefineSettlementComplexDlg::OnPickFrom);
    OnClicked(kPickTo, &CDefineSettlementComplexDlg::OnPickTo);
    OnClicked(kCalcSettle, &CDefineSettlementComplexDlg::OnCalcSettle);
    OnClicked(kCalcElastic, &CDefineSettlementComplexDlg::OnCalcElastic);
    OnClicked(kCalcTimeRate, &CDefineSettlementComplexDlg::OnCalcTimeRate);
    OnClicked(kShowExaggerated, &CDefineSettlementComplexDlg::OnShowProfile);
    OnClicked(kShowToScale, &CDefineSettlementComplexDlg::OnShowProfile);
    OnKillFocus(kFrom, &CDefineSettlementComplexDlg::OnKillfocusFromTo);
    OnKillFocus(kTo, &CDefineSettlementComplexDlg::OnKillfocusFromTo);
    OnKillFocus(kNodeCount, &CDefineSettlementComplexDlg::OnKillfocusNodeCount);
    OnKillFocus(kAtX, &CDefineSettlementComplexDlg::RedrawOnEdit);
    OnKillFocus(kAtY, &CDefineSettlementComplexDlg::RedrawOnEdit);
    // The results stay valid only while there is a completed run, every field on screen parses,
    // the nodes match that run's to kCoordinateDecimals, and the project's ultimate results are
    // still current. The listed ids are the line and section edits.
    KeepRunResults(
        [this] {
            // The text in the controls is read rather than the members, so a value being typed
            // counts; if any field does not parse, the test fails.
            const std::optional<CSettlementSection> shown = SectionOnScreen();
            return m_lastRun && shown && SameNodesShown(*m_lastRun, *shown, kCoordinateDecimals) &&
                   ResultsCurrent(theApp, CResultKind::Ultimate);
        },
        [this](bool bShown) { ShowLineResults(bShown); }, {kFrom, kTo, kNodeCount, kAtX, kAtY});
}

void CDefineSettlementComplexDlg::BuildControls() {
    const QSize client = FromDialogUnits(0, 0, kClientWidth, kClientHeight).size();
    MakeDrawingArea(client.width(), client.height());
    PlaceControls(kPanelBack);
    PlaceControls(kNodeStatusRow, false);
    PlaceControls(kPanelFront);
    SetSectionEditGroups({kAtXLabel, kAtX}, {kAtYLabel, kAtY});
    SetButtonFace(GetDlgItem<QPushButton>(kZoomIn), CButtonFace::ZoomIn);
    SetButtonFace(GetDlgItem<QPushButton>(kZoomOut), CButtonFace::ZoomOut);
    SetButtonFace(GetDlgItem<QPushButton>(kTruncate), CButtonFace::Truncate);
    // The dialog id label is placed in dialog units, like the controls in the tables.
    Place(AddDialogIdLabel(), FromDialogUnits(14, 226, 109, 8));
}

void CDefineSettlementComplexDlg::BuildMenu() {
    using D = CDefineSettlementComplexDlg;
    CSectionRunDlg::BuildMenu<D>({
        {"&Setting", "Setting of Colors for &Foundation Soils", kColorsFoundation,
         &D::OnColorsFoundation},
        {"&Setting", "Setting of Colors for &Embankment Soils/Footings", kColorsEmbankment,
         &D::OnColorsEmbankment},
        {"&Setting", "&Modify Info for Settlement Calculations", kModifyInfo, &D::OnModifyInfo},
        {"&View", "&Birdseye view", kBirdseyeView, &D::OnBirdseyeView},
        {"&Define", "Define &Accuracy", kDefineAccuracy, &D::OnDefineAccuracy},
        {"&Define", "&Rotate @ 90 degrees", kRotate, &D::OnRotate},
        {"S&urcharge", "Em&bankment Surcharge approx. -- &Proportionate", kSurchargeProportionate,
         &D::OnSurchargeProportionate},
        {"S&urcharge", "Emban&kment Surcharge approx. -- &Uniform", kSurchargeUniform,
         &D::OnSurchargeUniform},
        {"&Results", "Settlements -- 1&D", kResults1D, &D::OnResults1D},
        {"&Results", "&Elastic Settlement", kResultsElastic, &D::OnResultsElastic},
        {"&Results", "&History of Runs", kHistory, &D::OnHistory},
        {"&Plot / Print", "&Capture Screen as &Bitmap File", kCaptureToBitmapFile,
         &D::OnCaptureToBitmapFile},
        {"&Plot / Print", "Print Scr&een", kPrintScreen, &D::OnPrintScreen},
        {"&Plot / Print", "Print Rep&ort", kPrintReport, &D::OnPrintReport},
    });
    WireSurchargeItems(&SurchargeDiagramFault, &ComputeSurchargeDiagram);
}

// Before a menu opens: rotation is refused in 2D geometry, and the results items follow the
// current state, with the 1D results checked again first so a stale run is not offered.
void CDefineSettlementComplexDlg::OnInitMenuPopup() {
    UpdateSurchargeItems();
    MenuItem(kRotate)->setEnabled(theApp.m_nGeometryType != kGeometry2D);
    MenuItem(kResultsElastic)->setEnabled(ElasticResultsShown());
    m_pResults->Check();
    MenuItem(kResults1D)->setEnabled(m_pResults->Shown());
}

void CDefineSettlementComplexDlg::DoDataExchange(CDataExchange& dx) {
    CSectionRunDlg::DoDataExchange(dx);
    // Coordinates are exchanged to kCoordinateDecimals, so writing them back rounds what is shown.
    DDX_Text(dx, kFrom, m_view.m_line.dFrom, kCoordinateDecimals);
    DDX_Text(dx, kTo, m_view.m_line.dTo, kCoordinateDecimals);
    DDX_Text(dx, kNodeCount, m_view.m_line.nNodes);
    DDX_Check(dx, kPickFrom, m_bPickFrom);
    DDX_Check(dx, kPickTo, m_bPickTo);
    DDX_Text(dx, kStatus, m_sStatus);
    DDX_Check(dx, kShowToScale, m_bShowToScale);
    DDX_Check(dx, kShowExaggerated, m_bShowExaggerated);
    DDX_Text(dx, kFromLabel, m_sFromLabel);
    DDX_Text(dx, kToLabel, m_sToLabel);
    DDX_Text(dx, kAtX, m_view.m_dSectionX, kCoordinateDecimals);
    DDX_Text(dx, kAtY, m_view.m_dSectionY, kCoordinateDecimals);
    DDX_Text(dx, kUnitLabel, m_sUnitLabel);
    DDX_Text(dx, kNodeStatus, m_sNodeStatus);
}

bool CDefineSettlementComplexDlg::OnInitDialog() {
    OpenView({theApp.m_dSettleFromX, theApp.m_dSettleToX, theApp.m_nSettlePointsX},
             {theApp.m_dSettleFromY, theApp.m_dSettleToY, theApp.m_nSettlePointsY},
             theApp.m_dSectionX, theApp.m_dSectionY);
    // Elastic-only applies only when consolidation is off and elastic settlement is on; for
    // example, m_bCalcConsolidation 0 with m_bCalcElastic 1 gives 1. That disables the
    // consolidation and time-rate buttons below.
    m_bElasticOnly = theApp.m_bCalcConsolidation == 0 && theApp.m_bCalcElastic == 1 ? 1 : 0;
    if (m_bElasticOnly) {
        setWindowTitle("Define Scope of Elastic Settlement Analysis and Run");
    } else {
        SetPvdCaption("Define Scope of Settlement Analysis and Run");
    }
    m_sUnitLabel = Bracketed(UnitWord(EUnit::Length, m_nUnits), true);
    m_sStatus = " ";
    const int nType = theApp.m_nGeometryType;
    if (!IsFootingGeometry(nType)) {
        m_view.m_dSectionY = 0.0; // the X-Z section of an embankment lies at Y = 0
    }
    // For other geometries the From and To labels stay empty.
    if (IsKnownGeometry(nType)) {
        m_sFromLabel = m_sToLabel = "X =";
    }

    // The base initialisation exchanges the members set above into their controls.
    CDialog::OnInitDialog();

    move(0, 0); // the capture commands take the screen from the top-left corner
    // Time rate and the two profile boxes start disabled; ShowLineResults enables them once a
    // matching run's results are shown.
    GetDlgItem(kCalcElastic)->setEnabled(theApp.m_bCalcElastic == 1);
    GetDlgItem(kCalcTimeRate)->setEnabled(false);
    EnableSectionEdits();
    GetDlgItem(kNodeStatus)->hide();
    GetDlgItem(kShowExaggerated)->setEnabled(false);
    GetDlgItem(kShowToScale)->setEnabled(false);
    if (m_bElasticOnly) {
        GetDlgItem(kCalcSettle)->setEnabled(false);
        GetDlgItem(kCalcTimeRate)->setEnabled(false);
    }
    // The user starts with the nodes: From, where the Enter walk starts, ready to be typed over.
    GotoDlgCtrl(kFrom);
    return true;
}

CSettlementSection CDefineSettlementComplexDlg::MakeSection() const {
    // Built from the members, that is, from the values of the last exchange, not from text still
    // being typed.
    return SectionAt(m_view.m_line, m_view.m_dSectionX, m_view.m_dSectionY);
}

std::optional<CSettlementSection> CDefineSettlementComplexDlg::SectionOnScreen() const {
    const auto shown = PeekCoordinates({{kFrom, m_view.m_line.dFrom},
                                        {kTo, m_view.m_line.dTo},
                                        {kAtX, m_view.m_dSectionX},
                                        {kAtY, m_view.m_dSectionY}});
    const std::optional<int> nNodes = PeekInt(GetDlgItem(kNodeCount));
    if (!shown || !nNodes)
        return std::nullopt;
    const auto& [dFrom, dTo, dAtX, dAtY] = *shown;
    return SectionAt({dFrom, dTo, *nNodes}, dAtX, dAtY);
}

CSettlementSection CDefineSettlementComplexDlg::SectionAt(const CViewLine& line, double dSectionX,
                                                          double dSectionY) const {
    // The section is built in metres through m_view; nAlongY is 1 when the view is rotated, so the
    // line runs along Y.
    const double f = m_units.m_dLengthFactor;
    CSettlementSection section;
    section.nAlongY = m_view.m_bRotated ? 1 : 0;
    section.dFrom = m_view.Metres(line.dFrom);
    section.dTo = m_view.Metres(line.dTo);
    section.nNodes = line.nNodes;
    section.dSectionX = m_view.Metres(dSectionX);
    section.dSectionY = m_view.Metres(dSectionY);
    section.dLengthFactor = f;
    section.nIncrements1 = m_accuracy.nIncX;
    section.nIncrements2 = m_accuracy.nIncY;
    section.dTolerance = m_accuracy.dTolerance;
    section.dSliceThickness = m_accuracy.dSubLayerDZ;
    return section;
}

void CDefineSettlementComplexDlg::OnPaint(CDC& dc) {
    // A node count of 0 or less is drawn, and kept in the member, as one node.
    if (m_view.m_line.nNodes <= 1) {
        m_view.m_line.nNodes = 1;
    }
    CSettlementPicture picture;
    picture.m_section = MakeSection();
    picture.m_view = View();
    picture.m_bSectionMarker = m_bHidePanel == 0;
    picture.m_bShowExaggerated = m_bShowExaggerated == 1;
    picture.m_bShowToScale = m_bShowToScale == 1;
    // While a run writes the settlements, none is shown, nor those of a section no longer shown.
    if (!m_bRunning && m_pResults->Shown()) {
        picture.m_nodeSettlements =
            std::span(theApp.m_dNodeSc).first(static_cast<std::size_t>(m_nLastRunNodes));
    }
    picture.m_dLargestSettlement = m_dMaxNodeSc;
    picture.m_pSurcharge = &m_surcharge;
    picture.m_bSurchargeProportionate = m_bSurchargeProportionate == 1;
    picture.m_bSurchargeUniform = m_bSurchargeUniform == 1;
    picture.m_dStressFactor = m_units.m_dStressFactor;

    // The background is cleared over the whole client area before the section is drawn over it.
    dc.FillSolidRect(CRect{0, 0, m_nClientWidth, m_nClientHeight}, kDialogGrey);
    DrawSettlementSection(dc, theApp, picture);
}

// The fields are read first, so a bad entry stops the pick.
void CDefineSettlementComplexDlg::OnLButtonUp(int x, int /*y*/) {
    if (!UpdateData(true)) {
        return;
    }
    if (m_nPickMode != 0) {
        // The clicked x is mapped to a section coordinate, scaled to display units, snapped, and
        // rounded to one decimal (a snapped 12.34 becomes 12.3). Pick mode 1 writes From and mode
        // 2 writes To.
        const double f = m_units.m_dLengthFactor;
        const double v =
            CVeldoApp::RoundToDecimals(theApp.SnapCoordinate(View().Mapping().SectionX(x) * f), 1);
        (m_nPickMode == 1 ? m_view.m_line.dFrom : m_view.m_line.dTo) = v;
    }
    // A click always ends the pick and releases both push-checks, even when no pick was armed.
    m_nPickMode = 0;
    m_bPickFrom = m_bPickTo = 0;
    UpdateData(false);
    Repaint();
}

// Written to their controls one by one: an exchange would write the edits over what the user is
// typing.
void CDefineSettlementComplexDlg::ShowLineResults(bool bShown) {
    // A single space clears the status while keeping the static's text non-empty.
    m_sStatus = bShown ? m_sRunStatus : " ";
    SetControlText(GetDlgItem(kStatus), QString::fromStdString(m_sStatus));
    GetDlgItem(kCalcTimeRate)->setEnabled(bShown && m_bElasticOnly == 0);
    for (const int nId : {kShowExaggerated, kShowToScale}) {
        auto* pBox = GetDlgItem<QAbstractButton>(nId);
        // When results are hidden, both the boxes and their members are cleared, so OnPaint draws
        // no profile.
        if (!bShown)
            pBox->setChecked(false);
        pBox->setEnabled(bShown);
    }
    if (!bShown)
        m_bShowExaggerated = m_bShowToScale = 0;
    Repaint();
}

// A box ticked as the field left moves the line shows nothing: the check unticks it.
void CDefineSettlementComplexDlg::OnShowProfile() {
    if (!UpdateData(true)) {
        return;
    }
    // The check can hide the results, and with them untick the boxes, if the line changed since
    // the run.
    m_pResults->Check();
    Repaint();
}

void CDefineSettlementComplexDlg::OnPickFrom() {
    ArmPick(1);
}

void CDefineSettlementComplexDlg::OnPickTo() {
    ArmPick(2);
}

// The next left click in the drawing sets From (1) or To (2).
void CDefineSettlementComplexDlg::ArmPick(int nPickMode) {
    // A field that does not parse leaves the pick unarmed.
    if (!UpdateData(true)) {
        return;
    }
    m_nPickMode = nPickMode;
    UpdateData(false);
    Repaint();
}

void CDefineSettlementComplexDlg::OnKillfocusFromTo() {
    // Reading and writing back shows the typed value rounded as exchanged, then the drawing
    // follows the new line.
    if (!UpdateData(true)) {
        return;
    }
    UpdateData(false);
    Repaint();
}

// A new count changes the node line as a new From or To does.
void CDefineSettlementComplexDlg::OnKillfocusNodeCount() {
    OnKillfocusFromTo();
}

void CDefineSettlementComplexDlg::OnCalcSettle() {
    // A second press while a run is under way does nothing, and neither does a field that does not
    // parse.
    if (m_bRunning || !UpdateData(true)) {
        return;
    }
    const CSettlementSection section = MakeSection();
    const CEngineStressSource source(theApp);
    // The run writes its progress into the status static, which is read back below.
    CDialogRunInterface ui(*this, kStatus);
    CConsolidationOutcome outcome;
    m_bRunning = true;
    RunOnWorkerThread(*this, [&] {
        CConsolidationRun run(theApp, source, ui);
        outcome = run.Run(section);
    });
    m_bRunning = false;
    // A run that is returned or refused leaves everything as it was.
    if (outcome.eEnd == CRunEnd::Returned || outcome.eEnd == CRunEnd::Refused) {
        return; // nothing of the dialog's changed
    }
    // The run wrote over the last run's settlements: only a completed run has results.
    const std::string sStatus = GetControlText(GetDlgItem(kStatus)).toStdString();
    // The old results are cleared before the outcome is checked, so any other end leaves no
    // results, and only a completed run sets new ones.
    m_lastRun.reset();
    if (outcome.eEnd == CRunEnd::Completed) {
        m_lastRun = section;
        m_sRunStatus = sStatus;
        m_dMaxNodeSc = outcome.dLargestSettlement;
        m_nLastRunNodes = outcome.nNodes;
    }
    m_pResults->Check(true);
    m_sStatus = sStatus;
    UpdateData(false);
    Repaint();
}

void CDefineSettlementComplexDlg::OnCalcElastic() {
    if (m_bRunning || !UpdateData(true)) {
        return;
    }
    const CViewLine& line = m_view.m_line;
    // The node count is checked before asking for Hi, so a bad count never opens the input dialog.
    if (const auto message = CheckNodeCount(line.nNodes)) {
        ShowPolicingMessage(*message, this);
        return;
    }
    // The run integrates down to the project's Hi (m_dElasticHi), asked before every run.
    CElasticInputDlg input(this);
    input.m_bAlongY = m_view.m_bRotated ? 1 : 0;
    input.m_nPoints = std::max(line.nNodes, 1);
    input.m_bElasticResultsReady = ElasticResultsShown() ? 1 : 0;
    // When rotated, the From X passed is the section's X rather than the line's From.
    input.m_dFromX = m_view.Metres(m_view.m_bRotated ? m_view.m_dSectionX : line.dFrom);
    input.m_dToX = m_view.Metres(line.dTo);
    input.m_dFromY = m_view.Metres(line.dFrom);
    input.m_dToY = m_view.Metres(line.dTo);
    input.m_dSectionY = m_view.Metres(m_view.m_dSectionY);
    if (input.DoModal() != IDOK) {
        return;
    }
    const CSettlementSection section = MakeSection();
    const CEngineStressSource source(theApp);
    // Progress goes into the node-status static, which is visible only while the run lasts; its
    // last text is kept in m_sNodeStatus.
    CDialogRunInterface ui(*this, kNodeStatus);
    bool bDone = false;
    GetDlgItem(kNodeStatus)->show();
    m_bRunning = true;
    RunOnWorkerThread(*this, [&] {
        CImmediateSettlementRun run(theApp, source, ui);
        bDone = run.Run(section);
    });
    m_bRunning = false;
    GetDlgItem(kNodeStatus)->hide();
    m_sNodeStatus = GetControlText(GetDlgItem(kNodeStatus)).toStdString();
    // A run that did not finish shows no results and leaves the ready flag as it was.
    if (!bDone) {
        return;
    }
    CElasticResultsDlg results(this);
    results.m_nNodes = theApp.m_nElasticNodes;
    results.DoModal();
    // Set after the results are shown, so the Elastic Settlement menu item is enabled while the
    // immediate results stay current.
    m_bElasticResultsReady = 1;
}

void CDefineSettlementComplexDlg::OnCalcTimeRate() {
    // The time rate goes on from the 1D run at its node: never from a run at another.
    if (!UpdateData(true)) {
        return;
    }
    m_pResults->Check();
    if (!m_pResults->Shown()) {
        return;
    }
    // The time rate needs a single node: with more, the button is disabled and a message is shown.
    if (m_view.m_line.nNodes > 1) {
        GetDlgItem(kCalcTimeRate)->setEnabled(false);
        UpdateData(false);
        ShowPolicingMessage(NumberedMessage(CSettlementMessage::TimeRateSingleSection), this);
        // The button pressed is now disabled: the focus goes to the count to change.
        GotoDlgCtrl(kNodeCount);
        return;
    }
    UpdateData(false);
    // The time rate is computed at the single node, of the line of the view shown.
    CTimeRateHandOver handOver;
    handOver.bAlongY = m_view.m_bRotated ? 1 : 0;
    // The From of both the XZ and the YZ line is passed in metres, with the section point and the
    // accuracy settings.
    handOver.dFromX = m_view.XzMetres().dFrom;
    handOver.dFromY = m_view.YzMetres().dFrom;
    handOver.dAtX = m_view.Metres(m_view.m_dSectionX);
    handOver.dAtY = m_view.Metres(m_view.m_dSectionY);
    handOver.nIncrements1 = m_accuracy.nIncX;
    handOver.nIncrements2 = m_accuracy.nIncY;
    handOver.dTolerance = m_accuracy.dTolerance;
    CTimeRateDlg timeRate(handOver, this);
    timeRate.DoModal();
}

void CDefineSettlementComplexDlg::OnOK() {
    if (!UpdateData(true)) {
        return;
    }
    MarkActiveDocumentChanged();
    QWidget* pFocus = GetFocus();
    // Focus in another window counts as 0, so Enter then does nothing.
    const int nFocus = pFocus && pFocus->window() == this ? GetDlgCtrlID(pFocus) : 0;
    // The cycle goes through the section edit of the view where one can be typed into.
    const int nSectionEdit = m_view.m_bRotated ? kAtX : kAtY;
    // In 2D, or when the section edit is hidden or disabled, the walk skips it.
    const bool bSectionEdit = theApp.m_nGeometryType != kGeometry2D &&
                              GetDlgItem(nSectionEdit)->isVisible() &&
                              GetDlgItem(nSectionEdit)->isEnabled();
    int nNext = 0;
    // From goes to To, To goes to the count, and the count goes to the section edit if it can be
    // used or else back to From; the section edits go to From. Only focus on OK stores.
    switch (nFocus) {
    case IDOK:
        StoreAndClose();
        return;
    case kFrom:
        nNext = kTo;
        break;
    case kTo:
        nNext = kNodeCount;
        break;
    case kNodeCount:
        nNext = bSectionEdit ? nSectionEdit : kFrom;
        break;
    case kAtX:
    case kAtY:
        nNext = kFrom;
        break;
    default:
        return;
    }
    GotoDlgCtrl(nNext);
}

void CDefineSettlementComplexDlg::StoreAndClose() {
    // The XZ line is always stored; the section point and the YZ line only for footings and 3D
    // geometry.
    const CViewLine xz = m_view.XzMetres();
    theApp.m_dSettleFromX = xz.dFrom;
    theApp.m_dSettleToX = xz.dTo;
    theApp.m_nSettlePointsX = xz.nNodes;
    const int nType = theApp.m_nGeometryType;
    if (nType == kGeometryFootings || nType == kGeometry3D) {
        const CViewLine yz = m_view.YzMetres();
        theApp.m_dSectionX = m_view.Metres(m_view.m_dSectionX);
        theApp.m_dSectionY = m_view.Metres(m_view.m_dSectionY);
        theApp.m_dSettleFromY = yz.dFrom;
        theApp.m_dSettleToY = yz.dTo;
        theApp.m_nSettlePointsY = yz.nNodes;
    }
    EndDialog(IDOK);
}

std::vector<double*> CDefineSettlementComplexDlg::TruncatedFields() {
    // Only the four coordinate members are given; the node count is not among them.
    return {&m_view.m_line.dFrom, &m_view.m_line.dTo, &m_view.m_dSectionX, &m_view.m_dSectionY};
}

CViewLine CDefineSettlementComplexDlg::BirdseyeNodes() const {
    return m_view.m_line;
}

void CDefineSettlementComplexDlg::OnModifyInfo() {
    ModifyInfo(0);
    // Data changed there takes away the results computed from it; data put back as it was, or
    // nothing changed, leaves them. The immediate settlement asked for there, or no longer, can
    // be run, or not, at once.
    m_pResults->Check();
    // The immediate-settlement button follows the choice that may have changed in Modify Info.
    GetDlgItem(kCalcElastic)->setEnabled(theApp.m_bCalcElastic == 1);
}

void CDefineSettlementComplexDlg::ViewTurned() {
    // The labels name the axis the line runs along: Y when the view is rotated.
    m_sFromLabel = m_sToLabel = m_view.m_bRotated ? "Y=" : "X=";
}

void CDefineSettlementComplexDlg::OnResults1D() {
    m_pResults->Check();
    if (!m_pResults->Shown()) {
        return;
    }
    CResultsSettlement1DDlg results(this);
    results.m_nNodes = std::max(m_lastRun->nNodes, 1);
    results.DoModal();
}

bool CDefineSettlementComplexDlg::ElasticResultsShown() const {
    // Elastic results count only while the flag is set and the project's immediate results are
    // still current.
    return m_bElasticResultsReady == 1 && ResultsCurrent(theApp, CResultKind::Immediate);
}

void CDefineSettlementComplexDlg::OnResultsElastic() {
    if (!ElasticResultsShown())
        return;
    CElasticResultsDlg results(this);
    results.m_nNodes = theApp.m_nElasticNodes;
    results.DoModal();
}

void CDefineSettlementComplexDlg::OnHistory() {
    // The case is the first node of the project's last one-dimensional run, with its settlement,
    // whatever the fields show since, and while that run's results are current only. The degrees
    // are those of the time rate that went on from that run, while its results are current.
    CHistorySettleDlg history(this);
    // The degrees are copied, and their minimum over the consolidating layers taken, only while
    // the time-rate results are current.
    if (ResultsCurrent(theApp, CResultKind::TimeRate)) {
        std::copy(theApp.m_dTimeRateLayerU.begin(), theApp.m_dTimeRateLayerU.end(),
                  history.m_dLayerU.begin());
        history.m_dMinLayerU = MinConsolidatingLayerU(theApp, history.m_dLayerU);
        history.m_dCaseDays = theApp.m_dTimeRateResultDays;
    }
    // Saving the last run is offered only while the ultimate results are current.
    history.m_bCanSaveLastRun = ResultsCurrent(theApp, CResultKind::Ultimate) ? 1 : 0;
    history.DoModal();
}

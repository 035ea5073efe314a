#include "settlement/gui/CDefineSettlementComplexDlg.h"

#include "app/core/VeldoApp.h"
#include "app/gui/kit/ButtonFaces.h"
#include "app/gui/kit/CBirdEyeDlg.h"
#include "app/gui/kit/CColorSoilsEmbankDlg.h"
#include "app/gui/kit/CColorSoilsFoundDlg.h"
#include "app/gui/kit/CDefineAccuracyDlg.h"
#include "app/gui/kit/CModifyFoundSoilsDlg.h"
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

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <span>

using namespace section_run;

namespace {

constexpr int kScaleFrame = 1053;
constexpr int kPanelFrame = 1120;
constexpr int kHidePanel = 1078;
constexpr int kTruncate = 1058;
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

constexpr int kColorsFoundation = 32777;
constexpr int kColorsEmbankment = 32778;
constexpr int kModifyInfo = 32799;
constexpr int kBirdsEye = 32780;
constexpr int kDefineAccuracy = 32779;
constexpr int kRotate = 32800;
constexpr int kResults1D = 32798;
constexpr int kResultsElastic = 32795;
constexpr int kHistory = 32805;

// The layout is given in dialog units of Arial 8: 6 x 13 pixels per 4 x 8 units.
QRect Pixels(int l, int t, int w, int h) {
    return {l * 3 / 2, t * 13 / 8, w * 3 / 2, h * 13 / 8};
}
constexpr int kClientWidth = 550;
constexpr int kClientHeight = 300;

struct CPlace {
    int nId;
    const char* pszText;
    int l, t, w, h;
};
// The statics: Qt::AlignLeft unless centred below; several lines where they are high.
constexpr CPlace kStatics[] = {
    {kMoveSectionText, "Move analyzed vertical section to (relevant in 3D geometry only) :", 432,
     12, 106, 26},
    {kAtXLabel, "@ X =", 434, 48, 26, 8},
    {kAtYLabel, "@ Y =", 434, 62, 26, 8},
    {kDefineNodesText, "Define node/s at which", 432, 77, 106, 8},
    {kDefineNodesText2, "settlement is calculated", 432, 86, 106, 8},
    {kFromLabel, "", 466, 101, 16, 8},
    {kUnitLabel, "", 524, 101, 16, 8},
    {kToLabel, "", 466, 117, 16, 8},
    {kNodeCountText, "at the following number of equally spaced nodes :", 432, 131, 82, 25},
    {kStatusText, "Consolidation Settlement :", 434, 199, 104, 8},
    {kStatus, "", 434, 208, 104, 8},
    {kReadoutX, "", 72, 245, 72, 8},
    {kReadoutZ, "", 72, 255, 72, 8},
    {kNodeStatus, "", 160, 262, 250, 18},
};
constexpr CPlace kEdits[] = {
    {kAtX, "", 464, 46, 44, 12}, {kAtY, "", 464, 60, 44, 12},        {kFrom, "", 482, 99, 40, 12},
    {kTo, "", 482, 115, 40, 12}, {kNodeCount, "", 514, 137, 24, 12},
};
constexpr CPlace kButtons[] = {
    {kTruncate, "", 512, 46, 26, 26},
    {kPickFrom, "From", 436, 98, 26, 14},
    {kPickTo, "To", 436, 114, 26, 14},
    {kCalcElastic, "Immediate  Settlement", 436, 161, 98, 16},
    {kCalcSettle, "Consolidation  Settlement", 436, 180, 98, 16},
    {kCalcTimeRate, "Time  Rate", 436, 223, 98, 16},
    {kSaveScale, "Save Scale", 16, 242, 51, 14},
    {kZoomOut, "", 24, 258, 17, 14},
    {kZoomIn, "", 42, 258, 18, 14},
    {kDefaultScale, "Defa&ult Scale", 16, 274, 51, 14},
    {kBackToSavedScale, "&Back to Saved Scale", 68, 274, 75, 14},
    {IDOK, "&OK", 315, 279, 50, 14},
    {IDCANCEL, "&Cancel", 369, 279, 50, 14},
};
constexpr CPlace kChecks[] = {
    {kShowExaggerated, "Show exaggerated scale", 436, 248, 100, 10},
    {kShowToScale, "Show to figure scale", 436, 260, 100, 10},
};
constexpr CPlace kLines[] = {
    {kSeparator1, "", 432, 156, 104, 1},
    {kSeparator2, "", 432, 219, 104, 1},
    {kSeparator3, "", 432, 243, 104, 1},
    {kRunFrame, "", 432, 274, 104, 1},
};

// Everything that "On/Off" hides: the panel and the scale box.
constexpr int kPanelControls[] = {
    kMoveSectionText,
    kScaleFrame,
    kSaveScale,
    kBackToSavedScale,
    kZoomOut,
    kZoomIn,
    kDefaultScale,
    kReadoutX,
    kReadoutZ,
    kCalcElastic,
    kPanelFrame,
    kDefineNodesText,
    kDefineNodesText2,
    kFromLabel,
    kToLabel,
    kNodeCountText,
    kSeparator1,
    kSeparator2,
    kSeparator3,
    kRunFrame,
    kStatusText,
    kPickFrom,
    kPickTo,
    kFrom,
    kTo,
    kNodeCount,
    kCalcSettle,
    kStatus,
    kShowExaggerated,
    kShowToScale,
    kCalcTimeRate,
    kAtXLabel,
    kAtX,
    kAtYLabel,
    kAtY,
    kUnitLabel,
    kTruncate,
    IDOK,
    IDCANCEL,
};

} // namespace

CDefineSettlementComplexDlg::CDefineSettlementComplexDlg(QWidget* pParent)
    : CSectionRunDlg("IDD_DEFINE_SETTLEMENT_COMPLEX", "::/Settlement_Complex.htm", 'B', pParent),
      m_dFrom(theApp.m_dSettleFromX), m_dTo(theApp.m_dSettleToX),
      m_nSettleNodeCount(theApp.m_nSettlePointsX), m_dAtX(theApp.m_dSectionX),
      m_dAtY(theApp.m_dSectionY) {
    setWindowTitle("Define Scope of Settlement Analysis and Run");
    BuildControls();
    BuildMenu();
    WireScaleButtons();
    OnClicked(kPickFrom, &CDefineSettlementComplexDlg::OnPickFrom);
    OnClicked(kPickTo, &CDefineSettlementComplexDlg::OnPickTo);
    OnClicked(kCalcSettle, &CDefineSettlementComplexDlg::OnCalcSettle);
    OnClicked(kCalcElastic, &CDefineSettlementComplexDlg::OnCalcElastic);
    OnClicked(kCalcTimeRate, &CDefineSettlementComplexDlg::OnCalcTimeRate);
    OnClicked(kShowExaggerated, &CDefineSettlementComplexDlg::RedrawOnEdit);
    OnClicked(kShowToScale, &CDefineSettlementComplexDlg::RedrawOnEdit);
    OnClicked(kHidePanel, &CDefineSettlementComplexDlg::OnHidePanel);
    OnClicked(kTruncate, &CDefineSettlementComplexDlg::OnTruncate);
    OnKillFocus(kFrom, &CDefineSettlementComplexDlg::OnKillfocusFromTo);
    OnKillFocus(kTo, &CDefineSettlementComplexDlg::OnKillfocusFromTo);
    OnKillFocus(kNodeCount, &CDefineSettlementComplexDlg::OnKillfocusNodeCount);
    OnKillFocus(kAtX, &CDefineSettlementComplexDlg::RedrawOnEdit);
    OnKillFocus(kAtY, &CDefineSettlementComplexDlg::RedrawOnEdit);
}

void CDefineSettlementComplexDlg::BuildControls() {
    const QSize client = Pixels(0, 0, kClientWidth, kClientHeight).size();
    CDrawingArea* pDrawing = MakeDrawingArea(client.width(), client.height());
    pDrawing->m_paint = [this](CDC& dc) { OnPaint(dc); };
    pDrawing->m_mouseMove = [this](int x, int y) { OnMouseMove(x, y); };
    pDrawing->m_leftButtonUp = [this](int x, int y) { OnLButtonUp(x, y); };
    m_nDrawWidth = pDrawing->width();
    m_nDrawHeight = pDrawing->height();
    auto place = [pDrawing](QWidget* pControl, const CPlace& at) {
        pControl->setParent(pDrawing);
        pControl->setGeometry(Pixels(at.l, at.t, at.w, at.h));
    };

    // The frames first, so that the controls on them lie above them.
    for (const CPlace& at :
         {CPlace{kScaleFrame, "", 7, 238, 142, 55}, CPlace{kPanelFrame, "", 425, 7, 118, 286}}) {
        auto* pFrame = AddControl<QFrame>(at.nId);
        pFrame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        // The panels are grey ground for their controls, which the drawing would make unreadable.
        pFrame->setAutoFillBackground(true);
        place(pFrame, at);
    }
    for (const CPlace& at : kLines) {
        auto* pLine = AddControl<QFrame>(at.nId);
        pLine->setFrameStyle(QFrame::HLine | QFrame::Sunken);
        place(pLine, at);
    }
    for (const CPlace& at : kStatics) {
        auto* pLabel = AddControl<QLabel>(at.nId, QString::fromUtf8(at.pszText));
        pLabel->setWordWrap(at.h > 8);
        place(pLabel, at);
    }
    for (const int nId : {kAtXLabel, kAtYLabel}) {
        GetDlgItem<QLabel>(nId)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    for (const int nId : {kDefineNodesText, kDefineNodesText2}) {
        GetDlgItem<QLabel>(nId)->setAlignment(Qt::AlignCenter);
    }
    for (const CPlace& at : kEdits) {
        place(AddControl<QLineEdit>(at.nId), at);
    }
    for (const CPlace& at : kButtons) {
        place(AddControl<QPushButton>(at.nId, QString::fromUtf8(at.pszText)), at);
    }
    for (const int nId : {kPickFrom, kPickTo}) {
        GetDlgItem<QPushButton>(nId)->setCheckable(true);
    }
    SetButtonFace(GetDlgItem<QPushButton>(kZoomIn), CButtonFace::ZoomIn);
    SetButtonFace(GetDlgItem<QPushButton>(kZoomOut), CButtonFace::ZoomOut);
    SetButtonFace(GetDlgItem<QPushButton>(kTruncate), CButtonFace::Truncate);
    for (const CPlace& at : kChecks) {
        place(AddControl<QCheckBox>(at.nId, QString::fromUtf8(at.pszText)), at);
    }
    auto* pHide = AddControl<QPushButton>(kHidePanel, "On/Off");
    pHide->setCheckable(true);
    place(pHide, {kHidePanel, "", 502, 0, 28, 12});
    place(AddDialogIdLabel(), {kDialogIdLabel, "", 14, 226, 109, 8});
    GetDlgItem(kAtY)->setEnabled(false); // enabled for footings only
}

void CDefineSettlementComplexDlg::BuildMenu() {
    using D = CDefineSettlementComplexDlg;
    CSectionRunDlg::BuildMenu<D>({
        {"&Setting", "Setting of Colors for &Foundation Soils", kColorsFoundation,
         &D::OnColorsFoundation},
        {"&Setting", "Setting of Colors for &Embankment Soils/Footings", kColorsEmbankment,
         &D::OnColorsEmbankment},
        {"&Setting", "&Modify Info for Settlement Calculations", kModifyInfo, &D::OnModifyInfo},
        {"&View", "&Birdseye view", kBirdsEye, &D::OnBirdsEye},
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
    WireSurchargeItems(
        [this] {
            return CSurchargeSection{m_bRotated != 0, m_dRefZ, m_dAtX / m_units.m_dLengthFactor};
        },
        &SurchargeDiagramFault, &ComputeSurchargeDiagram);
}

void CDefineSettlementComplexDlg::OnInitMenuPopup() {
    UpdateSurchargeItems();
    MenuItem(kRotate)->setEnabled(theApp.m_nGeometryType != 1);
    MenuItem(kResultsElastic)->setEnabled(m_bElasticResultsReady == 1);
    MenuItem(kResults1D)->setEnabled(m_b1DResultsReady == 1);
}

void CDefineSettlementComplexDlg::DoDataExchange(CDataExchange& dx) {
    DDX_Text(dx, kReadoutX, m_sReadoutX);
    DDX_Text(dx, kReadoutZ, m_sReadoutZ);
    DDX_Text(dx, kFrom, m_dFrom, kCoordinateDecimals);
    DDX_Text(dx, kTo, m_dTo, kCoordinateDecimals);
    DDX_Text(dx, kNodeCount, m_nSettleNodeCount);
    DDX_Check(dx, kPickFrom, m_bPickFrom);
    DDX_Check(dx, kPickTo, m_bPickTo);
    DDX_Text(dx, kStatus, m_sStatus);
    DDX_Check(dx, kShowToScale, m_bShowToScale);
    DDX_Check(dx, kShowExaggerated, m_bShowExaggerated);
    DDX_Check(dx, kHidePanel, m_bHidePanel);
    DDX_Text(dx, kFromLabel, m_sFromLabel);
    DDX_Text(dx, kToLabel, m_sToLabel);
    DDX_Text(dx, kAtX, m_dAtX, kCoordinateDecimals);
    DDX_Text(dx, kAtY, m_dAtY, kCoordinateDecimals);
    DDX_Text(dx, kUnitLabel, m_sUnitLabel);
    DDX_Text(dx, kNodeStatus, m_sNodeStatus);
}

bool CDefineSettlementComplexDlg::OnInitDialog() {
    m_nUnits = theApp.m_nUnits;
    SetUnitFactors(m_units, m_nUnits);
    const double f = m_units.m_dLengthFactor;
    m_dFrom *= f;
    m_dTo *= f;
    m_dLineFromX = m_dFrom;
    m_dLineToX = m_dTo;
    m_nLineNodesX = m_nSettleNodeCount;
    m_dLineFromY = theApp.m_dSettleFromY * f;
    m_dLineToY = theApp.m_dSettleToY * f;
    m_nLineNodesY = theApp.m_nSettlePointsY;
    m_dAtX *= f;
    m_dAtY *= f;
    m_bElasticOnly = theApp.m_bCalcConsolidation == 0 && theApp.m_bCalcElastic == 1 ? 1 : 0;
    m_dRefX = theApp.m_dRefX;
    m_dRefZ = theApp.m_dRefZ;
    if (m_bElasticOnly) {
        setWindowTitle("Define Scope of Elastic Settlement Analysis and Run");
    } else {
        SetCaption("Define Scope of Settlement Analysis and Run");
    }
    m_sUnitLabel = m_nUnits == 0 ? "[ m ]" : "[ ft ]";
    m_accuracy = AccuracyFromSliders(theApp.m_nAccuracy);
    m_sStatus = " ";
    m_b1DResultsReady = 0;
    const int nType = theApp.m_nGeometryType;
    if (nType != 0) {
        m_dAtY = 0.0; // the X-Z section of an embankment lies at Y = 0
    }
    if (nType >= 0 && nType <= 2) {
        m_sFromLabel = m_sToLabel = "X =";
    }

    CDialog::OnInitDialog();

    move(0, 0); // the capture commands take the screen from the top-left corner
    GetDlgItem(kCalcElastic)->setEnabled(theApp.m_bCalcElastic == 1);
    GetDlgItem(kCalcTimeRate)->setEnabled(false);
    GetDlgItem(kAtXLabel)->hide(); // "@ X =" shows only in the Y-Z view
    GetDlgItem(kAtX)->hide();
    GetDlgItem(kNodeStatus)->hide();
    GetDlgItem(kShowExaggerated)->setEnabled(false);
    GetDlgItem(kShowToScale)->setEnabled(false);
    if (nType == 0) {
        GetDlgItem(kAtY)->setEnabled(true);
    }
    if (nType >= 0 && nType <= 2) {
        for (const int nId : {kAtXLabel, kAtX, kAtYLabel}) {
            GetDlgItem(nId)->setEnabled(nType != 1);
        }
    }
    if (m_bElasticOnly) {
        GetDlgItem(kCalcSettle)->setEnabled(false);
        GetDlgItem(kCalcTimeRate)->setEnabled(false);
    }
    return true;
}

void CDefineSettlementComplexDlg::SetCaption(const char* pszWithoutElastic) {
    setWindowTitle(QString::fromLatin1(pszWithoutElastic) +
                   (theApp.m_bCalcPvd == 1 ? " -- With PVD's" : " -- No PVD's"));
}

CSettlementSection CDefineSettlementComplexDlg::MakeSection() const {
    const double f = m_units.m_dLengthFactor;
    CSettlementSection section;
    section.nAlongY = m_bRotated;
    section.dFrom = m_dFrom / f;
    section.dTo = m_dTo / f;
    section.nNodes = m_nSettleNodeCount;
    section.dSectionX = m_dAtX / f;
    section.dSectionY = m_dAtY / f;
    section.dLengthFactor = f;
    section.nIncrements1 = m_accuracy.nIncX;
    section.nIncrements2 = m_accuracy.nIncY;
    section.dTolerance = m_accuracy.dTolerance;
    section.dSliceThickness = m_accuracy.dSubLayerDZ;
    return section;
}

void CDefineSettlementComplexDlg::OnPaint(CDC& dc) {
    m_nDrawWidth = Drawing()->width();
    m_nDrawHeight = Drawing()->height();
    if (m_nSettleNodeCount <= 1) {
        m_nSettleNodeCount = 1;
    }
    CSettlementPicture picture;
    picture.m_section = MakeSection();
    picture.m_view.m_nWidth = m_nDrawWidth;
    picture.m_view.m_nHeight = m_nDrawHeight;
    picture.m_view.m_dZoom = m_dScale;
    picture.m_view.m_dRefX = m_dRefX;
    picture.m_view.m_dRefZ = m_dRefZ;
    picture.m_view.m_bRotated = m_bRotated != 0;
    picture.m_view.m_dSectionX = picture.m_section.dSectionX;
    picture.m_bSectionMarker = m_bHidePanel == 0;
    picture.m_bShowExaggerated = m_bShowExaggerated == 1;
    picture.m_bShowToScale = m_bShowToScale == 1;
    // While a run writes the settlements, none is shown.
    if (!m_bRunning) {
        picture.m_nodeSettlements =
            std::span(theApp.m_dNodeSc).first(static_cast<std::size_t>(m_nLastRunNodes));
    }
    picture.m_dLargestSettlement = m_dMaxNodeSc;
    picture.m_pSurcharge = &m_surcharge;
    picture.m_bSurchargeProportionate = m_bSurchargeProportionate == 1;
    picture.m_bSurchargeUniform = m_bSurchargeUniform == 1;
    picture.m_dStressFactor = m_units.m_dStressFactor;

    dc.FillSolidRect(CRect{0, 0, m_nDrawWidth, m_nDrawHeight}, RGB(192, 192, 192));
    DrawSettlementSection(dc, theApp, picture);
}

void CDefineSettlementComplexDlg::OnMouseMove(int x, int y) {
    // Only the readouts change: reading the edits on every move would complain about a field
    // the user is still typing.
    const CSectionView view{m_nDrawWidth, m_nDrawHeight, m_dScale,
                            m_dRefX,      m_dRefZ,       m_bRotated != 0};
    ShowReadouts(x, y, view.Mapping(), m_bRotated ? "Y" : "X", m_units.m_dLengthFactor, m_nUnits);
}

void CDefineSettlementComplexDlg::OnLButtonUp(int x, int /*y*/) {
    if (!UpdateData(true)) {
        return;
    }
    if (m_nPickMode != 0) {
        const CSectionView view{m_nDrawWidth, m_nDrawHeight, m_dScale,
                                m_dRefX,      m_dRefZ,       m_bRotated != 0};
        const double f = m_units.m_dLengthFactor;
        const double v =
            CVeldoApp::RoundToDecimals(theApp.SnapCoordinate(view.Mapping().SectionX(x) * f), 1);
        (m_nPickMode == 1 ? m_dFrom : m_dTo) = v;
    }
    m_nPickMode = 0;
    m_bPickFrom = m_bPickTo = 0;
    UpdateData(false);
    Repaint();
}

void CDefineSettlementComplexDlg::ClearLineResults() {
    GetDlgItem(kCalcTimeRate)->setEnabled(false);
    m_sStatus = " ";
    m_b1DResultsReady = 0;
    m_bShowExaggerated = m_bShowToScale = 0;
    GetDlgItem(kShowExaggerated)->setEnabled(false);
    GetDlgItem(kShowToScale)->setEnabled(false);
}

void CDefineSettlementComplexDlg::OnPickFrom() {
    ArmPick(1);
}

void CDefineSettlementComplexDlg::OnPickTo() {
    ArmPick(2);
}

// The next left click in the drawing sets From (1) or To (2).
void CDefineSettlementComplexDlg::ArmPick(int nPickMode) {
    if (!UpdateData(true)) {
        return;
    }
    ClearLineResults();
    m_nPickMode = nPickMode;
    UpdateData(false);
    Repaint();
}

void CDefineSettlementComplexDlg::OnKillfocusFromTo() {
    if (!UpdateData(true)) {
        return;
    }
    ClearLineResults();
    UpdateData(false);
    Repaint();
}

// A new count changes the node line as a new From or To does.
void CDefineSettlementComplexDlg::OnKillfocusNodeCount() {
    OnKillfocusFromTo();
}

void CDefineSettlementComplexDlg::RedrawOnEdit() {
    if (!UpdateData(true)) {
        return;
    }
    Repaint();
}

// Of the section pair only the one of the view: "@ X =" in the Y-Z view, "@ Y =" in the X-Z
// view.
void CDefineSettlementComplexDlg::ShowSectionEdits() {
    const bool bShown = m_bHidePanel == 0;
    for (const int nId : {kAtXLabel, kAtX}) {
        GetDlgItem(nId)->setVisible(bShown && m_bRotated != 0);
    }
    for (const int nId : {kAtYLabel, kAtY}) {
        GetDlgItem(nId)->setVisible(bShown && m_bRotated == 0);
    }
}

void CDefineSettlementComplexDlg::OnHidePanel() {
    if (!UpdateData(true)) {
        return;
    }
    for (const int nId : kPanelControls) {
        GetDlgItem(nId)->setVisible(m_bHidePanel == 0);
    }
    ShowSectionEdits();
    UpdateData(false);
    Repaint();
}

void CDefineSettlementComplexDlg::OnCalcSettle() {
    if (m_bRunning || !UpdateData(true)) {
        return;
    }
    const CSettlementSection section = MakeSection();
    const CEngineStressSource source(theApp);
    CDialogRunInterface ui(*this, kStatus);
    CConsolidationOutcome outcome;
    m_bRunning = true;
    RunOnWorkerThread(*this, [&] {
        CConsolidationRun run(theApp, source, ui);
        outcome = run.Run(section);
    });
    m_bRunning = false;
    if (outcome.eEnd == CRunEnd::Returned || outcome.eEnd == CRunEnd::Refused) {
        return; // nothing of the dialog's changed
    }
    ClearLineResults();
    m_sStatus = GetControlText(GetDlgItem(kStatus)).toStdString();
    if (outcome.eEnd == CRunEnd::Completed) {
        m_dMaxNodeSc = outcome.dLargestSettlement;
        m_nLastRunNodes = outcome.nNodes;
        m_b1DResultsReady = 1;
        GetDlgItem(kShowExaggerated)->setEnabled(true);
        GetDlgItem(kShowToScale)->setEnabled(true);
        GetDlgItem(kCalcTimeRate)->setEnabled(true);
        m_bRunDone = 1;
    }
    UpdateData(false);
    Repaint();
}

void CDefineSettlementComplexDlg::OnCalcElastic() {
    if (m_bRunning || !UpdateData(true)) {
        return;
    }
    if (const auto message = BeginImmediateSettlement(theApp, m_nSettleNodeCount)) {
        ShowPolicingMessage(*message, this);
        return;
    }
    // The run integrates down to the project's Hi (m_dElasticHi), asked before every run.
    const double f = m_units.m_dLengthFactor;
    CElasticInputDlg input(this);
    input.m_bAlongY = m_bRotated;
    input.m_nPoints = std::max(m_nSettleNodeCount, 1);
    input.m_bElasticResultsReady = m_bElasticResultsReady;
    input.m_dFromX = (m_bRotated ? m_dAtX : m_dFrom) / f;
    input.m_dToX = m_dTo / f;
    input.m_dFromY = m_dFrom / f;
    input.m_dToY = m_dTo / f;
    if (input.DoModal() != IDOK) {
        return;
    }
    const CSettlementSection section = MakeSection();
    const CEngineStressSource source(theApp);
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
    if (!bDone) {
        return;
    }
    CElasticResultsDlg results(this);
    results.m_nNodes = theApp.m_nElasticNodes;
    results.DoModal();
    m_bElasticResultsReady = 1;
    m_bRunDone = 1;
}

void CDefineSettlementComplexDlg::OnCalcTimeRate() {
    if (!UpdateData(true)) {
        return;
    }
    m_sStatus = " ";
    if (m_nSettleNodeCount > 1) {
        GetDlgItem(kCalcTimeRate)->setEnabled(false);
        UpdateData(false);
        ShowPolicingMessage(NumberedMessage(CSettlementMessage::TimeRateSingleSection), this);
        return;
    }
    UpdateData(false);
    // The time rate is computed at the single node, of the line of the view shown.
    const double f = m_units.m_dLengthFactor;
    const bool bRotated = m_bRotated != 0;
    CTimeRateHandOver handOver;
    handOver.bAlongY = m_bRotated;
    handOver.dFromX = (bRotated ? m_dLineFromX : m_dFrom) / f;
    handOver.dFromY = (bRotated ? m_dFrom : m_dLineFromY) / f;
    handOver.dAtX = m_dAtX / f;
    handOver.dAtY = m_dAtY / f;
    handOver.nIncrements1 = m_accuracy.nIncX;
    handOver.nIncrements2 = m_accuracy.nIncY;
    handOver.dTolerance = m_accuracy.dTolerance;
    CTimeRateDlg timeRate(handOver, this);
    timeRate.DoModal();
    // The degrees of the last run there, whatever the button, for the history of runs.
    std::copy(timeRate.m_run.m_dUCombined.begin(), timeRate.m_run.m_dUCombined.end(),
              m_dLayerUave.begin());
}

void CDefineSettlementComplexDlg::OnOK() {
    if (!UpdateData(true)) {
        return;
    }
    MarkActiveDocumentChanged();
    QWidget* pFocus = GetFocus();
    const int nFocus = pFocus && pFocus->window() == this ? GetDlgCtrlID(pFocus) : 0;
    // The cycle goes through the section edit of the view where one can be typed into.
    const int nSectionEdit = m_bRotated ? kAtX : kAtY;
    const bool bSectionEdit = theApp.m_nGeometryType != 1 &&
                              GetDlgItem(nSectionEdit)->isVisible() &&
                              GetDlgItem(nSectionEdit)->isEnabled();
    int nNext = 0;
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
    GetDlgItem(nNext)->setFocus();
}

void CDefineSettlementComplexDlg::StoreAndClose() {
    const double f = m_units.m_dLengthFactor;
    const bool bRotated = m_bRotated != 0;
    theApp.m_dSettleFromX = (bRotated ? m_dLineFromX : m_dFrom) / f;
    theApp.m_dSettleToX = (bRotated ? m_dLineToX : m_dTo) / f;
    theApp.m_nSettlePointsX = bRotated ? m_nLineNodesX : m_nSettleNodeCount;
    const int nType = theApp.m_nGeometryType;
    if (nType == 0 || nType == 2) {
        theApp.m_dSectionX = m_dAtX / f;
        theApp.m_dSectionY = m_dAtY / f;
        theApp.m_dSettleFromY = (bRotated ? m_dFrom : m_dLineFromY) / f;
        theApp.m_dSettleToY = (bRotated ? m_dTo : m_dLineToY) / f;
        theApp.m_nSettlePointsY = bRotated ? m_nSettleNodeCount : m_nLineNodesY;
    }
    EndDialog(IDOK);
}

void CDefineSettlementComplexDlg::OnTruncate() {
    if (!UpdateData(true)) {
        return;
    }
    for (double* pValue : {&m_dFrom, &m_dTo, &m_dAtX, &m_dAtY}) {
        *pValue = CVeldoApp::RoundToDecimals(*pValue, 3);
    }
    UpdateData(false);
}

void CDefineSettlementComplexDlg::OnColorsFoundation() {
    CColorSoilsFoundDlg colors(this);
    colors.DoModal();
    RedrawOnEdit();
}

void CDefineSettlementComplexDlg::OnColorsEmbankment() {
    CColorSoilsEmbankDlg colors(this);
    colors.DoModal();
    RedrawOnEdit();
}

void CDefineSettlementComplexDlg::OnBirdsEye() {
    if (!UpdateData(true)) {
        return;
    }
    const double f = m_units.m_dLengthFactor;
    CBirdEyeDlg birdsEye(this);
    birdsEye.m_nNodeLineDir = m_bRotated;
    birdsEye.m_dSectionLineX = m_dAtX / f;
    birdsEye.m_dSectionLineY = m_dAtY / f;
    if (m_bRotated) {
        birdsEye.m_dNodeXFrom = birdsEye.m_dNodeXTo = m_dAtX / f;
        birdsEye.m_dNodeYFrom = m_dFrom / f;
        birdsEye.m_dNodeYTo = m_dTo / f;
        birdsEye.m_nNodesX = 1;
        birdsEye.m_nNodesY = m_nSettleNodeCount;
    } else {
        birdsEye.m_dNodeXFrom = m_dFrom / f;
        birdsEye.m_dNodeXTo = m_dTo / f;
        birdsEye.m_dNodeYFrom = birdsEye.m_dNodeYTo = m_dAtY / f;
        birdsEye.m_nNodesX = m_nSettleNodeCount;
        birdsEye.m_nNodesY = 1;
    }
    birdsEye.DoModal();
}

void CDefineSettlementComplexDlg::OnDefineAccuracy() {
    CDefineAccuracyDlg accuracy(this);
    accuracy.DoModal();
    // After Cancel too: the sliders in the project are the truth.
    m_accuracy = AccuracyFromSliders(theApp.m_nAccuracy);
}

void CDefineSettlementComplexDlg::OnModifyInfo() {
    CModifyFoundSoilsDlg manager(this);
    manager.m_nOpenedFrom = 0;
    manager.DoModal();
    SetCaption("Define Scope of Consolidating Settlement Analysis and Run");
}

void CDefineSettlementComplexDlg::OnRotate() {
    if (!UpdateData(true)) {
        return;
    }
    if (m_bRotated == 0) {
        m_dLineFromX = m_dFrom;
        m_dLineToX = m_dTo;
        m_nLineNodesX = m_nSettleNodeCount;
        m_dFrom = m_dLineFromY;
        m_dTo = m_dLineToY;
        m_nSettleNodeCount = m_nLineNodesY;
        m_bRotated = 1;
        m_sFromLabel = m_sToLabel = "Y=";
    } else {
        m_dLineFromY = m_dFrom;
        m_dLineToY = m_dTo;
        m_nLineNodesY = m_nSettleNodeCount;
        m_dFrom = m_dLineFromX;
        m_dTo = m_dLineToX;
        m_nSettleNodeCount = m_nLineNodesX;
        m_bRotated = 0;
        m_sFromLabel = m_sToLabel = "X=";
    }
    ShowSectionEdits();
    m_bSurchargeProportionate = m_bSurchargeUniform = 0;
    // The edits now hold the other view's line: the last run's settlements are not its own.
    ClearLineResults();
    UpdateData(false);
    Repaint();
}

void CDefineSettlementComplexDlg::OnResults1D() {
    CResultsSettlement1DDlg results(this);
    results.m_nNodes = std::max(m_nSettleNodeCount, 1);
    results.DoModal();
}

void CDefineSettlementComplexDlg::OnResultsElastic() {
    CElasticResultsDlg results(this);
    results.m_nNodes = theApp.m_nElasticNodes;
    results.DoModal();
}

void CDefineSettlementComplexDlg::OnHistory() {
    // The case is the first node of the run: From along the line of the view shown, on the
    // section it lies in (an embankment's X-Z section lies at Y = 0, a footing's where it is set).
    CHistorySettleDlg history(this);
    history.m_dCaseX = m_bRotated ? m_dAtX : m_dFrom;
    history.m_dCaseY = m_bRotated ? m_dFrom : m_dAtY;
    history.m_dLayerU = m_dLayerUave;
    history.m_dMinLayerU = MinConsolidatingLayerU(theApp, m_dLayerUave);
    history.DoModal();
}

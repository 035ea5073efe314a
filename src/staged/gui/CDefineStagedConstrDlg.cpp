/*
 * Runs the staged-construction dialog: a section drawing, plus a right-hand panel for placing the
 * analysed vertical, a grid of loading layers and the stage buttons. Its state lives in a
 * CStagedSession made by the constructor. DoDataExchange moves the section position, X and stage
 * days between the edits and the session, then copies the position into the view. The user presses
 * START, adds or removes layers, presses CALCULATE and then NEXT STEP, and each handler enables
 * the controls for the following step. A Restarted outcome brings everything back to the start
 * state through StartedOver.
 */
#include "staged/gui/CDefineStagedConstrDlg.h"

#include "app/core/NumberText.h"
#include "app/core/ProjectModes.h"
#include "app/core/ResultInput.h"
#include "app/core/UnitWords.h"
#include "app/core/VeldoApp.h"
#include "app/gui/kit/CPolicingDlg.h"
#include "app/gui/kit/ProjectChanged.h"
#include "platform/CDC.h"
#include "platform/Datatbl5.h"
#include "results/core/RunHistory.h"
#include "results/gui/CHistoryStageDlg.h"
#include "staged/core/StagedLabels.h"
#include "staged/gui/CPvdProblemDlg.h"
#include "staged/gui/CPvdResultsTimeRateDlg.h"
#include "staged/gui/CStagedResultsDlg.h"
#include "staged/gui/CViewStagesDlg.h"
#include "staged/gui/StageStressSource.h"
#include "staged/gui/StagedSectionDrawing.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <numeric>
#include <span>

using namespace section_run;

namespace {
// Control identifiers passed to AddControl, GetDlgItem and OnClicked; each widget is looked up
// again by its number.
constexpr int kSectionUnit = 1021;
constexpr int kSectionPos = 1046;
constexpr int kDaysFrame = 1054;
constexpr int kSectionLabel = 1079;
constexpr int kAtXLabel = 1080;
constexpr int kComputeHeading = 1082;
constexpr int kMove = 1083;
constexpr int kPanelHeading = 1084;
constexpr int kAtYLabel = 1141;
constexpr int kAtY = 1142;
constexpr int kAtX = 1143;
constexpr int kNextStep = 1186;
constexpr int kAddLayer = 1187;
constexpr int kRemoveLayer = 1188;
constexpr int kStart = 1189;
constexpr int kCalculate = 1190;
constexpr int kResults = 1191;
constexpr int kDays = 1192;
constexpr int kDaysLabel = 1193;
constexpr int kGrid = 1233;
constexpr int kPlusOne = 1393;
constexpr int kMinusOne = 1394;
// Menu 175.
constexpr int kStagedResultsItem = 32788;
// Menu command identifiers that BuildMenu attaches to handlers and OnInitMenuPopup enables or
// disables.
constexpr int kModifyInfo = 32799;
constexpr int kHistoryOfStagedLoading = 32803;
constexpr int kHistoryOfRuns = 32805;
constexpr int kCompleteConsolidation = 32806;

// What "On/Off" hides and shows again (the "@" pairs and the stage controls by their rules).
constexpr int kPanelControls[] = {kTruncate,    kPanelHeading, kComputeHeading, kMove,
                                  kPlusOne,     kMinusOne,     kSectionLabel,   kSectionPos,
                                  kSectionUnit, kStart,        kNextStep,       kCalculate,
                                  kResults,     kSaveScale,    kDefaultScale,   kBackToSavedScale,
                                  kZoomIn,      kZoomOut,      kReadoutX,       kReadoutZ,
                                  IDOK,         IDCANCEL};
// Controls that ShowStageControls shows only after START and while the panel is not hidden.
constexpr int kStageControls[] = {kGrid, kAddLayer, kRemoveLayer, kDaysFrame};
} // namespace

CDefineStagedConstrDlg::CDefineStagedConstrDlg(QWidget* pParent)
    : CSectionRunDlg("IDD_DEFINE_STAGED_CONSTR", "::/Staged_Construction_Define.htm", 'C', pParent),
      m_runInterface(*this, kReadoutX),
      m_pSession(std::make_unique<CStagedSession>(theApp, StageStressSource(), m_runInterface)) {
    setWindowTitle("Staged Construction");
    CDrawingArea* pDrawing = MakeDrawingArea(1100, 600);

    // The panel is a child of the drawing area, so it lies over the drawing at its right edge.
    auto* pPanel = m_pPanel = new QFrame(pDrawing);
    pPanel->setFrameShape(QFrame::StyledPanel);
    // Grey ground for the panel's controls, which the drawing would make unreadable.
    pPanel->setAutoFillBackground(true);
    pPanel->setFixedWidth(270);
    auto* pRight = new QVBoxLayout(pPanel);
    pRight->addWidget(AddControl<QLabel>(kPanelHeading, "Move analyzed vertical section to :"));
    auto* pAt = new QGridLayout;
    pAt->addWidget(AddControl<QLabel>(kAtXLabel, "@ X ="), 0, 0);
    pAt->addWidget(AddControl<QLineEdit>(kAtX), 0, 1);
    pAt->addWidget(AddControl<QLabel>(kAtYLabel, "@ Y ="), 1, 0);
    pAt->addWidget(AddControl<QLineEdit>(kAtY), 1, 1);
    pRight->addLayout(pAt);
    pRight->addWidget(
        AddControl<QLabel>(kComputeHeading, "Compute Sc along \nvertical section at :"));
    auto* pMove = new QHBoxLayout;
    pMove->addWidget(AddControl<QLabel>(kMove, "Move :"));
    pMove->addWidget(AddControl<QPushButton>(kPlusOne, "+1"));
    pMove->addWidget(AddControl<QPushButton>(kMinusOne, "-1"));
    pMove->addWidget(AddControl<QPushButton>(kTruncate, "TRUNCATE"));
    pRight->addLayout(pMove);
    auto* pSection = new QHBoxLayout;
    pSection->addWidget(AddControl<QLabel>(kSectionLabel));
    pSection->addWidget(AddControl<QLineEdit>(kSectionPos), 1);
    pSection->addWidget(AddControl<QLabel>(kSectionUnit));
    pRight->addLayout(pSection);
    auto* pSteps = new QHBoxLayout;
    pSteps->addWidget(AddControl<QPushButton>(kStart, "START"));
    pSteps->addWidget(AddControl<QPushButton>(kNextStep), 1);
    pRight->addLayout(pSteps);

    // One read-only text column lists the loading layers; FillLoadingGrid and the add and remove
    // handlers keep its rows in step with the session's top loading layer.
    m_pGrid = AddControl<CDatatbl5>(kGrid);
    m_pGrid->SetColumnCount(1);
    CDatatblColumn column = m_pGrid->GetColumns().GetColumn(0);
    column.SetKind(CDatatblColumn::Kind::Text);
    column.SetReadOnly(true);
    m_pGrid->TableWidget()->setHorizontalHeaderLabels({"Layer\nNumber"});
    m_pGrid->TableWidget()->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_pGrid->TableWidget()->verticalHeader()->hide();
    pRight->addWidget(m_pGrid, 1);
    auto* pLayers = new QHBoxLayout;
    pLayers->addWidget(AddControl<QPushButton>(kAddLayer, "Add  Layer"));
    pLayers->addWidget(AddControl<QPushButton>(kRemoveLayer, "Remove  Layer"));
    pRight->addLayout(pLayers);
    auto* pDaysFrame = AddControl<QFrame>(kDaysFrame);
    pDaysFrame->setFrameShape(QFrame::Box);
    auto* pDays = new QHBoxLayout(pDaysFrame);
    auto* pDaysLabel = AddControl<QLabel>(kDaysLabel, "Consolidation days for this stage:");
    pDaysLabel->setWordWrap(true);
    pDays->addWidget(pDaysLabel, 1);
    auto* pDaysEdit = AddControl<QLineEdit>(kDays);
    pDaysEdit->setFixedWidth(70);
    pDays->addWidget(pDaysEdit);
    pRight->addWidget(pDaysFrame);
    auto* pRun = new QHBoxLayout;
    pRun->addWidget(AddControl<QPushButton>(kCalculate, "CALCULATE"));
    pRun->addWidget(AddControl<QPushButton>(kResults), 1);
    pRight->addLayout(pRun);
    auto* pClose = new QHBoxLayout;
    pClose->addWidget(AddControl<QPushButton>(IDOK, "&OK"));
    pClose->addWidget(AddControl<QPushButton>(IDCANCEL, "&Cancel"));
    pRight->addLayout(pClose);

    auto* pScale = new QHBoxLayout;
    pScale->addWidget(AddControl<QCheckBox>(kPanelsOnOff, "On/Off"));
    pScale->addWidget(AddControl<QPushButton>(kZoomIn, "ZOOM IN"));
    pScale->addWidget(AddControl<QPushButton>(kZoomOut, "ZOOM OUT"));
    pScale->addWidget(AddControl<QPushButton>(kSaveScale, "Save Scale"));
    pScale->addWidget(AddControl<QPushButton>(kDefaultScale, "Defa&ult Scale"));
    pScale->addWidget(AddControl<QPushButton>(kBackToSavedScale, "&Back to Saved Scale"));
    pScale->addStretch(1);
    auto* pReadouts = new QVBoxLayout;
    pReadouts->addWidget(AddControl<QLabel>(kReadoutX));
    pReadouts->addWidget(AddControl<QLabel>(kReadoutZ));
    pScale->addLayout(pReadouts);
    pScale->addWidget(AddDialogIdLabel());
    auto* pLeft = new QVBoxLayout;
    pLeft->addStretch(1);
    pLeft->addLayout(pScale);

    // The scale row takes the stretching width on the left, and the fixed-width panel sits on the
    // right.
    auto* pLayout = new QHBoxLayout(pDrawing);
    pLayout->addLayout(pLeft, 1);
    pLayout->addWidget(pPanel);
    BuildMenu();
    WireScaleButtons();
    AddPanelControls(kPanelControls);
    SetSectionEditGroups({kAtXLabel, kAtX}, {kAtYLabel, kAtY});

    // Hidden controls keep their places, so that neither the panel nor the scale row moves.
    for (const auto& ids :
         {std::span<const int>(kStageControls), std::span<const int>(kPanelControls)}) {
        // Applied to both the stage controls and the panel controls, so hiding either group by
        // On/Off or before START leaves the layout unchanged.
        for (int nId : ids) {
            QSizePolicy policy = GetDlgItem(nId)->sizePolicy();
            policy.setRetainSizeWhenHidden(true);
            GetDlgItem(nId)->setSizePolicy(policy);
        }
    }

    OnClicked(kStart, &CDefineStagedConstrDlg::OnStart);
    OnClicked(kAddLayer, &CDefineStagedConstrDlg::OnAddLayer);
    OnClicked(kRemoveLayer, &CDefineStagedConstrDlg::OnRemoveLayer);
    OnClicked(kCalculate, &CDefineStagedConstrDlg::OnCalculate);
    OnClicked(kNextStep, &CDefineStagedConstrDlg::OnNextStep);
    OnClicked(kResults, &CDefineStagedConstrDlg::OnResults);
    OnClicked(kPlusOne, &CDefineStagedConstrDlg::OnPlusOne);
    OnClicked(kMinusOne, &CDefineStagedConstrDlg::OnMinusOne);
    // Leaving the section position or X edit redraws the section at the value just typed.
    OnKillFocus(kSectionPos, &CDefineStagedConstrDlg::RedrawOnEdit);
    OnKillFocus(kAtX, &CDefineStagedConstrDlg::RedrawOnEdit);
}

CDefineStagedConstrDlg::~CDefineStagedConstrDlg() = default;

void CDefineStagedConstrDlg::BuildMenu() {
    using D = CDefineStagedConstrDlg;
    CSectionRunDlg::BuildMenu<D>({
        {"&Setting", "Setting of Colors for &Foundation Soils", kColorsFoundation,
         &D::OnColorsFoundation},
        {"&Setting", "Setting of Colors for &Embankment Soils", kColorsEmbankment,
         &D::OnColorsEmbankment},
        {"&Setting", nullptr, 0, nullptr},
        {"&Setting", "&Modify Info for Settlement Calculations", kModifyInfo, &D::OnModifyInfo},
        {"&View", "&Birdseye view", kBirdseyeView, &D::OnBirdseyeView},
        {"&View", "History of &Staged Loading", kHistoryOfStagedLoading,
         &D::OnHistoryOfStagedLoading},
        {"&Define", "Define &Accuracy", kDefineAccuracy, &D::OnDefineAccuracy},
        {"&Define", nullptr, 0, nullptr},
        {"&Define", "&Rotate @ 90 degrees", kRotate, &D::OnRotate},
        {"&Define", nullptr, 0, nullptr},
        {"&Define", "\"&Complete Consolidation\"", kCompleteConsolidation,
         &D::OnCompleteConsolidation},
        {"&Results", "&Staged Results", kStagedResultsItem, &D::OnResults},
        {"&Results", nullptr, 0, nullptr},
        {"&Results", "&History of Runs", kHistoryOfRuns, &D::OnHistoryOfRuns},
        {"&Plot / Print", "&Capture Screen as &Bitmap File", kCaptureToBitmapFile,
         &D::OnCaptureToBitmapFile},
        {"&Plot / Print", "Print Scr&een", kPrintScreen, &D::OnPrintScreen},
        {"&Plot / Print", nullptr, 0, nullptr},
        {"&Plot / Print", "Print Rep&ort", kPrintReport, &D::OnPrintReport},
    });
}

// Rotate is offered only in 3D and before START, Modify Info only before START, the staged results
// only while they are current, and Complete Consolidation only when PVD calculation is on.
void CDefineStagedConstrDlg::OnInitMenuPopup() {
    MenuItem(kRotate)->setEnabled(theApp.m_nGeometryType == kGeometry3D && m_bStarted == 0);
    MenuItem(kModifyInfo)->setEnabled(m_bStarted == 0);
    MenuItem(kStagedResultsItem)->setEnabled(StageResultsCurrent());
    MenuItem(kCompleteConsolidation)->setEnabled(theApp.m_bCalcPvd == 1);
}

bool CDefineStagedConstrDlg::OnInitDialog() {
    // The view opens at the project's saved settlement position and section, and
    // TakeSessionPosition then puts the session's vertical into it.
    OpenView({theApp.m_dSettleFromX}, {theApp.m_dSettleFromY}, theApp.m_dSectionX,
             theApp.m_dSectionY);
    TakeSessionPosition();
    m_sUnitLabel = Bracketed(UnitWord(EUnit::Length, m_nUnits), true);
    m_sSectionLabel = "X =";
    FillLoadingGrid();
    CDialog::OnInitDialog();

    // The X pair starts hidden; EnableStartControls only sets whether it is enabled, not whether
    // it is shown.
    GetDlgItem(kAtXLabel)->hide();
    GetDlgItem(kAtX)->hide();
    EnableStartControls();
    // The first field, the section's position, rather than the first button met, "+1".
    GotoDlgCtrl(kSectionPos);
    return true;
}

void CDefineStagedConstrDlg::EnableStartControls() {
    // OnInitMenuPopup reads m_bStarted, so resetting it here offers Rotate and Modify Info again.
    m_bStarted = 0;
    const bool b3D = theApp.m_nGeometryType == kGeometry3D;
    // The X pair and the Y label are usable only for 3D geometry.
    for (int nId : {kAtXLabel, kAtX, kAtYLabel}) {
        GetDlgItem(nId)->setEnabled(b3D);
    }
    // The Y of the X-Z section is shown, not edited.
    GetDlgItem(kAtY)->setEnabled(false);
    for (int nId : {kStart, kTruncate, kMove, kPlusOne, kMinusOne, kSectionLabel, kSectionPos,
                    kSectionUnit}) {
        GetDlgItem(nId)->setEnabled(true);
    }
    for (int nId : {kNextStep, kCalculate, kResults}) {
        GetDlgItem(nId)->setEnabled(false);
    }
    // The layer grid, layer buttons and days frame stay hidden until START.
    ShowStageControls(false);
}

// Resets the captions, rebuilds the grid from the session's top loading layer, and returns the
// controls to their start state. UpdateData(false) then writes the captions into the buttons
// before focus goes to START.
void CDefineStagedConstrDlg::StartedOver() {
    m_sResultsCaption = kNoStageResultsCaption;
    m_sNextStepCaption = kNextStepCaption;
    FillLoadingGrid();
    EnableStartControls();
    UpdateData(false);
    Repaint();
    GotoDlgCtrl(kStart);
}

void CDefineStagedConstrDlg::DoDataExchange(CDataExchange& dx) {
    CSectionRunDlg::DoDataExchange(dx);
    CStagedSession& s = *m_pSession;
    DDX_Text(dx, kSectionPos, s.m_dSectionPos, kCoordinateDecimals);
    DDX_Text(dx, kAtX, s.m_dAtX, kCoordinateDecimals);
    // The Y edit is bound to the view, not the session, which has no Y field here.
    DDX_Text(dx, kAtY, m_view.m_dSectionY, kCoordinateDecimals);
    DDX_Text(dx, kDays, s.m_dStageDaysEdit);
    DDX_Text(dx, kSectionLabel, m_sSectionLabel);
    DDX_Text(dx, kSectionUnit, m_sUnitLabel);
    DDX_Text(dx, kResults, m_sResultsCaption);
    DDX_Text(dx, kNextStep, m_sNextStepCaption);
    // Runs after every exchange, so that after the edits are read the drawn vertical follows the
    // new position.
    TakeSessionPosition();
}

void CDefineStagedConstrDlg::TakeSessionPosition() {
    const CStagedSession& s = *m_pSession;
    // Both ends sit at the section position, giving the vertical a line of no length.
    m_view.m_line = {s.m_dSectionPos, s.m_dSectionPos, 1};
    m_view.m_dSectionX = s.m_dAtX;
}

void CDefineStagedConstrDlg::FillLoadingGrid() {
    m_pGrid->SetRedraw(false);
    CDatatblRows rows = m_pGrid->GetRows();
    rows.ClearRows();
    m_pGrid->GetOptions().SetFillOption(true);
    // Rows run from 0 to the top loading layer inclusive: a top layer of 2 gives "Layer #1" to
    // "Layer #3".
    for (int i = 0; i <= m_pSession->m_nTopLoadLayer; ++i) {
        rows.AddRow({QString::fromStdString("Layer #" + IntText(i + 1))});
    }
    m_pGrid->SetRedraw(true);
}

void CDefineStagedConstrDlg::ShowStageControls(bool bShown) {
    for (int nId : kStageControls) {
        // Hiding the panel with On/Off also hides these controls after START; PanelsShown calls
        // this again to restore them.
        GetDlgItem(nId)->setVisible(bShown && m_bHidePanel == 0);
    }
}

void CDefineStagedConstrDlg::OnStart() {
    // If an edit is not accepted, nothing changes and the start controls stay as they were.
    if (!UpdateData(true)) {
        return;
    }
    m_bStarted = 1;
    GetDlgItem(kStart)->setEnabled(false);
    GetDlgItem(kNextStep)->setEnabled(false);
    ShowStageControls(true);
    GetDlgItem(kCalculate)->setEnabled(true);
    GetDlgItem(kResults)->setEnabled(false);
    GetDlgItem(kTruncate)->setEnabled(false);
    // In the Y-Z view the X pair is frozen; otherwise the Y label is.
    if (m_pSession->m_bRotated == 1) {
        GetDlgItem(kAtXLabel)->setEnabled(false);
        GetDlgItem(kAtX)->setEnabled(false);
    } else {
        GetDlgItem(kAtYLabel)->setEnabled(false);
    }
    for (int nId : {kMove, kPlusOne, kMinusOne, kSectionLabel, kSectionPos, kSectionUnit}) {
        GetDlgItem(nId)->setEnabled(false);
    }
    // Remove Layer is enabled only when the first entry of the stage top-layer list is nonzero.
    GetDlgItem(kRemoveLayer)->setEnabled(m_pSession->m_nStageTopLayerList[0] != 0);
    UpdateData(false);
    FocusNextStep({kAddLayer, kCalculate});
}

void CDefineStagedConstrDlg::FocusNextStep(std::initializer_list<int> candidates) {
    // The button pressed has just been disabled: the focus goes on to what the user does next,
    // not to OK, where Enter would close the dialog.
    for (const int nId : candidates) {
        // Focus goes to the first enabled candidate; if none is enabled, focus stays where it was.
        if (GetDlgItem(nId)->isEnabled()) {
            GotoDlgCtrl(nId);
            return;
        }
    }
}

void CDefineStagedConstrDlg::OnAddLayer() {
    // A refused addition shows the session's message and leaves the grid untouched.
    if (const auto message = m_pSession->AddLoadingLayer()) {
        ShowPolicingMessage(*message, this);
        return;
    }
    // The session has already raised the top layer, so a top layer that becomes 3 adds the row
    // "Layer #4".
    m_pGrid->GetRows().AddRow(
        {QString::fromStdString("Layer #" + IntText(m_pSession->m_nTopLoadLayer + 1))});
    Repaint();
}

void CDefineStagedConstrDlg::OnRemoveLayer() {
    if (const auto message = m_pSession->RemoveLoadingLayer()) {
        ShowPolicingMessage(*message, this);
        return;
    }
    // The session has already lowered the top layer, so going from 3 to 2 removes row 3, "Layer
    // #4".
    m_pGrid->GetRows().RemoveRow(m_pSession->m_nTopLoadLayer + 1);
    Repaint();
}

void CDefineStagedConstrDlg::OnCalculate() {
    if (!UpdateData(true)) {
        return;
    }
    // The wait cursor covers only the stage calculation, and it is restored before any control
    // changes.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto eOutcome = m_pSession->OnCalculateStage();
    QApplication::restoreOverrideCursor();
    // A refused stage (its message told why) leaves every control as it was.
    if (eOutcome == CStagedSession::EStageOutcome::Restarted) {
        StartedOver();
        return;
    }
    if (eOutcome != CStagedSession::EStageOutcome::Computed) {
        return;
    }
    // The results caption names the stage just computed, and the next-step caption names the one
    // after it: after stage 2, the captions name stages 2 and 3.
    const int s = m_pSession->m_nStageCount;
    m_sResultsCaption = StageResultsCaption(s);
    m_sNextStepCaption = NextStageCaption(s + 1);
    GetDlgItem(kStart)->setEnabled(false);
    GetDlgItem(kNextStep)->setEnabled(m_pSession->NextStepAvailable());
    ShowStageControls(true);
    // Once a stage is computed, its loading can no longer be changed; only Results and, if the
    // session allows, Next Step stay active.
    GetDlgItem(kAddLayer)->setEnabled(false);
    GetDlgItem(kRemoveLayer)->setEnabled(false);
    GetDlgItem(kCalculate)->setEnabled(false);
    GetDlgItem(kResults)->setEnabled(true);
    UpdateData(false);
    FocusNextStep({kResults});
}

void CDefineStagedConstrDlg::OnNextStep() {
    // Before a rerun the user may relax what counts as complete consolidation.
    const auto eStep = m_pSession->OnNextStep([this] { OnCompleteConsolidation(); });
    switch (eStep) {
    case CStagedSession::ENextStep::Rerun:
        // A rerun keeps the stage count, so the caption names the same next stage again.
        m_sNextStepCaption = RerunStageCaption(m_pSession->m_nStageCount + 1);
        break;
    case CStagedSession::ENextStep::NextStage:
        FillLoadingGrid();
        GetDlgItem(kStart)->setEnabled(false);
        GetDlgItem(kNextStep)->setEnabled(false);
        for (int nId : {kAddLayer, kRemoveLayer, kCalculate}) {
            GetDlgItem(nId)->setEnabled(true);
        }
        GetDlgItem(kResults)->setEnabled(StageResultsCurrent());
        ShowStageControls(true);
        // Overrides the enabling in the loop above: layers can be added only while the top loading
        // layer is below the embankment layer count.
        GetDlgItem(kAddLayer)->setEnabled(m_pSession->m_nTopLoadLayer < theApp.m_nEmbankLayers);
        Repaint();
        FocusNextStep({kAddLayer, kCalculate});
        break;
    case CStagedSession::ENextStep::NoMoreStages:
        GetDlgItem(kNextStep)->setEnabled(false);
        break;
    case CStagedSession::ENextStep::Restarted:
        StartedOver();
        // Returns before UpdateData, which StartedOver has already called.
        return;
    }
    UpdateData(false);
}

void CDefineStagedConstrDlg::OnHistoryOfRuns() {
    // The case: the section in display units, the degrees the last stage reached and the days
    // of all stages computed.
    const CStagedSession& s = *m_pSession;
    CHistoryStageDlg history(this);
    // In the Y-Z view, X is the fixed X and Y is the section position; otherwise X is the section
    // position and Y is 0.
    history.m_dCaseX = s.m_bRotated == 1 ? s.m_dAtX : s.m_dSectionPos;
    history.m_dCaseY = s.m_bRotated == 1 ? s.m_dSectionPos : 0.0;
    std::copy(s.m_dUCombined.begin(), s.m_dUCombined.end(), history.m_dLayerU.begin());
    history.m_dMinLayerU = MinConsolidatingLayerU(theApp, history.m_dLayerU);
    // The count is clamped so the sum reads only within the days list: 3 stages sum the first
    // three entries, and a negative count gives 0 days.
    const auto nStages =
        static_cast<std::ptrdiff_t>(std::clamp(s.m_nStageCount, 0, kHistoryStages));
    history.m_dCaseDays =
        std::accumulate(s.m_dStageDaysList.begin(), s.m_dStageDaysList.begin() + nStages, 0.0);
    history.m_bCanSaveLastRun = StageResultsCurrent() ? 1 : 0;
    history.DoModal();
}

bool CDefineStagedConstrDlg::StageResultsCurrent() const {
    // Results count as current only when the session holds stage results and the project reports
    // its staged results as current.
    return m_pSession->m_bStageResults == 1 && ResultsCurrent(theApp, CResultKind::Staged);
}

void CDefineStagedConstrDlg::OnResults() {
    // The menu item can also reach this handler, so it returns without a dialog when the results
    // are not current.
    if (!StageResultsCurrent())
        return;
    const CStagedSession& s = *m_pSession;
    // The views are given the X of the analysed vertical, also in the Y-Z view.
    const double dResultX = s.SectionX() * m_units.m_dLengthFactor;
    // Without PVD calculation the staged results dialog opens; with it, the time-rate dialog opens
    // with the session's degrees of consolidation and end-of-stage settlements copied in.
    if (theApp.m_bCalcPvd == 0) {
        CStagedResultsDlg dlg(this);
        dlg.m_dResultX = dResultX;
        dlg.m_nResultStage = s.ResultStage();
        dlg.m_dUeMax = s.m_dUeMax;
        dlg.m_dSuMax = s.m_dSuMax;
        dlg.DoModal();
        return;
    }
    CPvdResultsTimeRateDlg dlg(this);
    CPvdResults& results = dlg.m_results;
    results.m_shown = {1, s.ResultStage(), 0};
    results.m_dDays = s.m_dElapsedDays;
    std::copy(s.m_dUh.begin(), s.m_dUh.end(), results.m_dUh.begin());
    std::copy(s.m_dUCombined.begin(), s.m_dUCombined.end(), results.m_dUCombined.begin());
    std::copy(s.m_dScAtStageEnd.begin(), s.m_dScAtStageEnd.end(), results.m_dScAtTime.begin());
    dlg.m_dSuMax = s.m_dSuMax;
    dlg.m_dResultX = dResultX;
    dlg.DoModal();
}

void CDefineStagedConstrDlg::MoveSection(double dStep) {
    // Accepts any typed position first, so the step is added to what the user sees.
    if (!UpdateData(true)) {
        return;
    }
    m_pSession->m_dSectionPos += dStep;
    // Arms a pick, so the next left-button release in the drawing sets the position instead of
    // just repainting.
    m_bPickArmed = 1;
    UpdateData(false);
    Repaint();
}

void CDefineStagedConstrDlg::OnPlusOne() {
    MoveSection(1.0);
}

void CDefineStagedConstrDlg::OnMinusOne() {
    MoveSection(-1.0);
}

std::vector<double*> CDefineStagedConstrDlg::TruncatedFields() {
    CStagedSession& s = *m_pSession;
    // The pointers stay valid as long as the dialog exists, because the session and the view live
    // with it.
    return {&s.m_dSectionPos, &s.m_dAtX, &m_view.m_dSectionY};
}

void CDefineStagedConstrDlg::ViewTurned() {
    CStagedSession& s = *m_pSession;
    // After the view turns, the section position takes the start of the view's line, and the label
    // switches between X= and Y=.
    s.m_dSectionPos = m_view.m_line.dFrom;
    s.m_bRotated = m_view.m_bRotated ? 1 : 0;
    m_sSectionLabel = m_view.m_bRotated ? "Y=" : "X=";
    GetDlgItem(kSectionPos)->setFocus();
}

void CDefineStagedConstrDlg::PanelsShown(bool bShown) {
    m_pPanel->setVisible(bShown);
    // Re-applies the stage controls' visibility from m_bStarted, because ShowStageControls also
    // reads the panel's hidden state.
    ShowStageControls(m_bStarted == 1);
}

void CDefineStagedConstrDlg::OnModifyInfo() {
    ModifyInfo(2);
}

void CDefineStagedConstrDlg::AccuracyTaken() {
    m_pSession->TakeAccuracy();
    // The stages computed so far were computed with the accuracy they had: their results are
    // offered while it is the same again.
    GetDlgItem(kResults)->setEnabled(StageResultsCurrent());
}

void CDefineStagedConstrDlg::OnCompleteConsolidation() {
    CPvdProblemDlg dlg(this);
    dlg.DoModal();
}

void CDefineStagedConstrDlg::OnHistoryOfStagedLoading() {
    const CStagedSession& s = *m_pSession;
    CViewStagesDlg dlg(s.m_nStageTopLayerList, s.m_dStageDaysList, this);
    dlg.DoModal();
    // The project's history is gone: close without recording this dialog's stages over it.
    if (dlg.m_bHistoryDeleted == 1) {
        // Closing with EndDialog rather than OnOK also skips marking the document changed.
        EndDialog(IDOK);
    }
}

// The analysed vertical, a line of no length.
CViewLine CDefineStagedConstrDlg::BirdseyeNodes() const {
    return m_view.m_line;
}

void CDefineStagedConstrDlg::OnOK() {
    // Enter in the position edit moves focus to X in the Y-Z view, or to "+1" otherwise; Enter in
    // X returns to the position edit. Only the OK button itself, with every edit accepted, saves
    // and closes.
    QWidget* pFocus = GetFocus();
    const bool bYZ = m_pSession->m_bRotated == 1;
    if (pFocus == GetDlgItem(kSectionPos)) {
        GotoDlgCtrl(bYZ ? kAtX : kPlusOne);
        return;
    }
    if (pFocus == GetDlgItem(kAtX)) {
        GotoDlgCtrl(kSectionPos);
        return;
    }
    if (pFocus != GetDlgItem(IDOK) || !UpdateData(true)) {
        return;
    }
    const CStagedSession& s = *m_pSession;
    // The settlement position is stored in metres; its Y is stored only for 3D geometry.
    theApp.m_dSettleFromX = m_view.XzMetres().dFrom;
    if (theApp.m_nGeometryType == kGeometry3D) {
        theApp.m_dSettleFromY = m_view.YzMetres().dFrom;
    }
    s.RecordLoadingHistory();
    MarkActiveDocumentChanged();
    EndDialog(IDOK);
}

void CDefineStagedConstrDlg::OnPaint(CDC& dc) {
    DrawSection(dc);
}

void CDefineStagedConstrDlg::DrawSection(CDC& dc) const {
    const CStagedSession& s = *m_pSession;
    // The whole client area is filled grey before the section is drawn over it.
    dc.FillSolidRect(CRect{0, 0, m_nClientWidth, m_nClientHeight}, kDialogGrey);
    // The view is drawn at the analysed vertical: its X in the X-Z view too.
    CSectionView view = View();
    view.m_dSectionX = s.SectionX();
    // The section is drawn at the session's Y in the Y-Z view, and at its X otherwise.
    DrawStagedSection(dc, theApp, view, s.m_nTopLoadLayer,
                      s.m_bRotated == 1 ? s.SectionY() : s.SectionX());
}

void CDefineStagedConstrDlg::OnLButtonUp(int x, int /*y*/) {
    // The pixel column maps to a section X, which is converted by the length factor, snapped by
    // the project, and rounded to one decimal. The pick then disarms, so later clicks only
    // repaint.
    if (m_bPickArmed == 1) {
        const double dSnapped =
            theApp.SnapCoordinate(View().Mapping().SectionX(x) * m_units.m_dLengthFactor);
        m_pSession->m_dSectionPos = CVeldoApp::RoundToDecimals(dSnapped, 1);
        m_bPickArmed = 0;
        UpdateData(false);
    }
    Repaint();
}

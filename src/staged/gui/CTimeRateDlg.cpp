/*
 * Collects the inputs of a time-rate consolidation run (days, target degree U, source of the
 * initial Ue), runs CTimeRateRun::Calculate on a worker thread, and plots the resulting Ue
 * isochrones against elevation with readouts under the cursor. The constructor copies the handover
 * into m_run and places every control from kControls. OnInitDialog locates the point and takes its
 * layer tops. OnCalculate snapshots the run's outputs into dialog members, and ShowRunResults
 * enables the result buttons only while RunResultsShown finds those results current for the Ue
 * source used. Painting and mouse tracking both go through Frame, so drawing and hit testing share
 * one scale. OnOK writes the days, target and Ue choice back to the application.
 */
#include "staged/gui/CTimeRateDlg.h"

#include "app/core/InfoFlags.h"
#include "app/core/NumberText.h"
#include "app/core/ResultInput.h"
#include "app/core/UnitWords.h"
#include "app/core/VeldoApp.h"
#include "app/gui/kit/CPolicingDlg.h"
#include "app/gui/kit/CShowEquation3Dlg.h"
#include "app/gui/kit/PrintScreen.h"
#include "app/gui/kit/ProjectChanged.h"
#include "app/gui/kit/WorkerRun.h"
#include "platform/CDC.h"
#include "results/core/StagedResultTables.h"
#include "results/gui/CCreepResultsDlg.h"
#include "results/gui/CResultsTimeRateTableDlg.h"
#include "settlement/core/ConsolidationSoil.h"
#include "staged/core/TimeRatePlots.h"
#include "staged/gui/CDisplayUTimeDlg.h"
#include "staged/gui/CPvdResultsTimeRateDlg.h"
#include "staged/gui/CShearResultsDlg.h"
#include "staged/gui/CShowNoShowWaitDlg.h"
#include "staged/gui/CUserUe0Dlg.h"
#include "staged/gui/PlotDrawing.h"

#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

namespace {
constexpr int kDays = 1156;
constexpr int kUTarget = 1170;
constexpr int kOrWhen = 1238;
constexpr int kDegreeReaches = 1239;
constexpr int kWhicheverLast = 1240;
constexpr int kDrainsIncluded = 1241;
constexpr int kUe0Calculated = 1172;
constexpr int kUe0UserInput = 1173;
constexpr int kModifyUe0Input = 1179;
constexpr int kCalculate = 1155;
constexpr int kTabulatedResults = 1157;
constexpr int kShearResults = 1201;
constexpr int kCreepResults = 1247;
constexpr int kDisplayUTime = 1386;
constexpr int kTimeRateEquation = 1389;
constexpr int kPrintScreen = 1387;
constexpr int kUeReadout = 1178;
constexpr int kZReadout = 1177;
constexpr int kStressUnit = 1168;
constexpr int kIsochroneReadout = 1169;
constexpr int kDefault = 1004;
// kNoId marks labels created without a control id; they cannot be looked up later.
constexpr int kNoId = 0;

// The caption of both result buttons until a run's results are current.
constexpr const char* kNotTabulated = "Not Tabulated, yet";

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kTan = RGB(233, 197, 143);
constexpr COLORREF kLightYellow = RGB(255, 255, 204);
constexpr COLORREF kLightCyan = RGB(204, 255, 255);

// The client area of the template, 470 x 324 dialog units.
constexpr int kClientWidth = 705;
constexpr int kClientHeight = 527;

// The constructor loop turns Static, Edit, Radio and Button rows into QLabel, QLineEdit,
// QRadioButton and QPushButton.
enum class CKind { Static, Edit, Radio, Button };
// One row per control: its id, kind, text and absolute geometry in client pixels.
struct CControlRow {
    int nId;
    CKind eKind;
    const char* sText;
    int x, y, w, h; // client pixels
};
// Inputs along the top, commands and readouts to the right of the plot, which takes the left
// part of the client area from 0.13 to 0.63 of its width and 0.15 to 0.9 of its height.
const CControlRow kControls[] = {
    {kNoId, CKind::Static, "Assess consolidation", 10, 8, 115, 18},
    {kDays, CKind::Edit, "", 128, 6, 70, 22},
    {kNoId, CKind::Static, "days after loading  ", 204, 8, 110, 18},
    {kOrWhen, CKind::Static, "OR  when the  average ", 316, 8, 135, 18},
    {kDegreeReaches, CKind::Static, "degree of consolidation,  U,  reaches ", 10, 34, 215, 18},
    {kUTarget, CKind::Edit, "", 226, 32, 60, 22},
    {kWhicheverLast, CKind::Static, "%,  whichever happens LAST", 292, 34, 160, 18},
    // Under the target it explains, clear of the "Top of Section" the plot writes at the left.
    {kDrainsIncluded, CKind::Static, "( PVD strips are included)", 226, 56, 220, 18},
    {kNoId, CKind::Static,
     "  NOTE:  Veldo calculates U of each \n  consolidating layer.  If U controls the final \n  "
     "time step, its value in all layers will equal or \n  exceed the prescribed value.",
     452, 4, 253, 62},
    {kNoId, CKind::Static, "Initial excess porewater pressure is :", 462, 72, 240, 18},
    {kUe0Calculated, CKind::Radio, "Calculated by Veldo", 472, 92, 140, 20},
    {kUe0UserInput, CKind::Radio, "User Input", 472, 114, 110, 20},
    {kModifyUe0Input, CKind::Button, "Modify Input", 590, 112, 104, 24},
    {kCalculate, CKind::Button, "Calculate", 472, 142, 222, 30},
    {kTabulatedResults, CKind::Button, kNotTabulated, 472, 178, 108, 56},
    {kShearResults, CKind::Button, kNotTabulated, 586, 178, 108, 56},
    {kCreepResults, CKind::Button, "Secondary (creep)\nsettlement", 472, 240, 108, 40},
    {kDisplayUTime, CKind::Button, "Display/Print\nSc/U vs. Time", 586, 240, 108, 40},
    {kTimeRateEquation, CKind::Button, "Time Rate Equation", 472, 286, 108, 26},
    {kPrintScreen, CKind::Button, "PRINT SCREEN", 586, 286, 108, 26},
    {kNoId, CKind::Static, "Place mouse on line for details", 472, 322, 222, 18},
    {kUeReadout, CKind::Static, "", 472, 340, 222, 18},
    {kZReadout, CKind::Static, "", 472, 358, 222, 18},
    {kIsochroneReadout, CKind::Static, "", 472, 376, 222, 36},
    {kNoId, CKind::Static, "Excess Pore Pressure,  Ue", 170, 502, 150, 18},
    {kStressUnit, CKind::Static, "", 322, 502, 100, 18},
    {IDOK, CKind::Button, "&RETURN", 472, 470, 108, 28},
    {IDCANCEL, CKind::Button, "&Cancel", 586, 470, 108, 28},
    {kDefault, CKind::Button, "&DEFAULT", 472, 436, 108, 26},
};

// A negative index becomes 0, so no array is ever indexed below zero; with no layers, LayerCount()
// - 1 = -1 reads slot 0.
std::size_t Slot(int i) {
    return static_cast<std::size_t>(std::max(i, 0));
}

} // namespace

CTimeRateDlg::CTimeRateDlg(const CTimeRateHandOver& handOver, QWidget* pParent)
    : CDialog("IDD_TIME_RATE", "::/Results_Time_Rate.htm", pParent), m_stress(theApp),
      m_ui(*this, 0), m_run(theApp, m_stress, m_ui) {
    // The handover is copied into m_run before any control exists, so OnInitDialog's LocatePoint
    // works on these values.
    m_run.m_dFromX = handOver.dFromX;
    m_run.m_dAtX = handOver.dAtX;
    m_run.m_dAtY = handOver.dAtY;
    m_run.m_dFromY = handOver.dFromY;
    m_run.m_bAlongY = handOver.bAlongY;
    m_run.m_nIncrements1 = handOver.nIncrements1;
    m_run.m_nIncrements2 = handOver.nIncrements2;
    m_run.m_dTolerance = handOver.dTolerance;
    // The shown layer tops hold kNoLayerTop until OnInitDialog copies the located ones.
    m_dLayerTopShown.fill(kNoLayerTop);

    setWindowTitle("Time Rate Calculations");
    SetDialogColors(kDialogGrey);
    EnableContextHelp();
    setMouseTracking(true);
    // The size is fixed because every control has an absolute position taken from kControls.
    setFixedSize(kClientWidth, kClientHeight);
    QFont dialogFont("MS Sans Serif");
    dialogFont.setPointSize(8);
    setFont(dialogFont);

    for (const CControlRow& row : kControls) {
        const QString sText = QString::fromUtf8(row.sText);
        QWidget* pControl = nullptr;
        switch (row.eKind) {
        case CKind::Static: {
            auto* pLabel =
                row.nId == kNoId ? new QLabel(sText, this) : AddControl<QLabel>(row.nId, sText);
            // Texts with their own line breaks keep them as they are.
            pLabel->setWordWrap(row.h > 20 && !sText.contains('\n'));
            pControl = pLabel;
            break;
        }
        case CKind::Edit:
            pControl = AddControl<QLineEdit>(row.nId);
            break;
        case CKind::Radio:
            pControl = AddControl<QRadioButton>(row.nId, sText);
            break;
        case CKind::Button:
            pControl = AddControl<QPushButton>(row.nId, sText);
            break;
        }
        pControl->setGeometry(row.x, row.y, row.w, row.h);
    }
    auto* pFormula = new QLabel("u<sub>eo</sub> = &Delta;&sigma;", this);
    pFormula->setTextFormat(Qt::RichText);
    pFormula->setGeometry(616, 92, 80, 20);
    // The id label goes near the bottom-left corner, at y = 4 + 527 − 22 = 509.
    AddDialogIdLabel()->setGeometry(10, 4 + kClientHeight - 22, 120, 16);
    // The Default button is created with the others but stays hidden.
    GetDlgItem(kDefault)->hide();

    OnClicked(kCalculate, &CTimeRateDlg::OnCalculate);
    OnClicked(kUe0Calculated, &CTimeRateDlg::OnUe0Calculated);
    OnClicked(kUe0UserInput, &CTimeRateDlg::OnUe0UserInput);
    OnClicked(kModifyUe0Input, &CTimeRateDlg::OnModifyUe0Input);
    OnClicked(kDisplayUTime, &CTimeRateDlg::OnDisplayUTime);
    OnClicked(kTimeRateEquation, &CTimeRateDlg::OnTimeRateEquation);
    OnClicked(kPrintScreen, &CTimeRateDlg::OnPrintScreen);
    OnClicked(kCreepResults, &CTimeRateDlg::OnCreepResults);
    OnClicked(kTabulatedResults, &CTimeRateDlg::OnTabulatedResults);
    OnClicked(kShearResults, &CTimeRateDlg::OnShearResults);
}

bool CTimeRateDlg::OnInitDialog() {
    // The unit factors are set first because every readout, label and axis later scales with them.
    SetUnitFactors(m_units, theApp.m_nUnits);
    m_sStressUnit = SpacedStressLabel(theApp.m_nUnits, theApp.m_bCaretUnitLabels);
    m_sTabulatedCaption = kNotTabulated;
    m_sShearCaption = kNotTabulated;
    m_bShearRequested = theApp.m_bCalcShearStrength;
    // With drains the target degree is forced to 0, and its controls are disabled further down.
    if (DrainsOn())
        m_run.m_dUTarget = 0.0;
    // LocatePoint produces the layer tops the plot needs; they are copied before the base
    // initialisation so the first paint already has them.
    m_run.LocatePoint();
    m_dLayerTopShown = m_run.m_dLayerTop;
    CDialog::OnInitDialog();

    // The result buttons start disabled; only ShowRunResults enables them after a current run.
    GetDlgItem(kTabulatedResults)->setEnabled(false);
    GetDlgItem(kDisplayUTime)->setEnabled(false);
    // Modify Input is usable only when the user-input radio (1) is selected.
    GetDlgItem(kModifyUe0Input)->setEnabled(m_run.m_nUe0Radio == 1);
    GetDlgItem(kShearResults)->setEnabled(false);
    // The strength button is visible only when strengths were requested; its enabled state follows
    // the run.
    GetDlgItem(kShearResults)->setVisible(m_bShearRequested == 1);
    GetDlgItem(kCreepResults)->setEnabled(theApp.m_bCalcCreep != 0);
    GetDlgItem(kCreepResults)->setVisible(theApp.m_nConsolLayerModel != 1);
    // With drains the run is not controlled by a target degree, so the four controls around it are
    // disabled.
    for (const int nId : {kOrWhen, kUTarget, kDegreeReaches, kWhicheverLast})
        GetDlgItem(nId)->setEnabled(!DrainsOn());
    GetDlgItem(kDrainsIncluded)->setVisible(DrainsOn());
    return true;
}

void CTimeRateDlg::DoDataExchange(CDataExchange& dx) {
    // The readouts and captions also take part in the exchange, so every UpdateData(false)
    // rewrites them from these members.
    DDX_Text(dx, kDays, m_run.m_dDays);
    DDX_Text(dx, kUTarget, m_run.m_dUTarget);
    DDX_Radio(dx, kUe0Calculated, m_run.m_nUe0Radio);
    DDX_Text(dx, kUeReadout, m_sUeUnderCursor);
    DDX_Text(dx, kZReadout, m_sZUnderCursor);
    DDX_Text(dx, kStressUnit, m_sStressUnit);
    DDX_Text(dx, kIsochroneReadout, m_sIsochrone);
    DDX_Text(dx, kTabulatedResults, m_sTabulatedCaption);
    DDX_Text(dx, kShearResults, m_sShearCaption);
}

int CTimeRateDlg::LayerCount() const {
    return FoundationLayerCount(theApp);
}

bool CTimeRateDlg::DrainsOn() const {
    return theApp.m_bCalcPvd == 1;
}

bool CTimeRateDlg::TargetRefused() {
    // A returned message means the target is refused: it is shown, and true is returned so the
    // caller stops.
    const std::optional<CCheckMessage> message = CheckTargetDegree(m_run.m_dUTarget);
    if (message)
        ShowPolicingMessage(*message, this);
    return message.has_value();
}

void CTimeRateDlg::OnCalculate() {
    // Under sub-layer model 1 the wait notice comes first, unless the user has turned it off.
    if (theApp.m_nConsolLayerModel == 1 && ShouldShowNotice(theApp.m_sShowWaitNote)) {
        CShowNoShowWaitDlg notice(this);
        notice.DoModal();
    }
    // A click while a run is under way returns at once, as does a failed exchange or a refused
    // target.
    if (m_bRunning || !UpdateData(true) || TargetRefused())
        return;

    // The point coordinates are read on this thread before the worker starts. The lambda writes
    // calculation by reference, which this function reads once RunOnWorkerThread has returned.
    const double x = m_run.PointX();
    const double y = m_run.PointY();
    CTimeRateRun::CCalculation calculation;
    m_bRunning = true;
    RunOnWorkerThread(*this, [&] { calculation = m_run.Calculate(x, y); });
    m_bRunning = false;
    // A refused run keeps the previously shown results and buttons as they are.
    if (calculation.eOutcome == CTimeRateRun::EOutcome::Refused)
        return;

    // The run's outputs are copied into dialog members, so later edits of the days or the radio do
    // not change what is plotted or tabulated.
    m_dLayerTopShown = m_run.m_dLayerTop;
    m_dRunUeMax = m_run.m_dUeMax;
    m_nRunUe0Source = m_run.m_nUe0SourceUsed;
    m_bRunResults = m_run.m_bResultsComputed;
    m_dRunDays = m_run.m_dDaysAssessed;
    UpdateData(false);
    ShowRunResults();
}

void CTimeRateDlg::OnUe0Calculated() {
    if (!UpdateData(true))
        return;
    GetDlgItem(kModifyUe0Input)->setEnabled(false);
    m_run.InvalidateProfile();
    UpdateData(false);
}

void CTimeRateDlg::OnUe0UserInput() {
    if (!UpdateData(true))
        return;
    GetDlgItem(kModifyUe0Input)->setEnabled(true);
    m_run.InvalidateProfile();
    UpdateData(false);
}

void CTimeRateDlg::OnModifyUe0Input() {
    CUserUe0Dlg dlg(m_run.m_dPointX, this);
    dlg.DoModal();
    m_run.InvalidateProfile();
    // Pressures changed there take away the results of the last run; put back as they were, or
    // left alone, they leave them.
    ShowRunResults();
}

// Three conditions must all hold: no run is under way, a run has finished (m_nRunUe0Source >= 0),
// and the recorded time-rate state for that Ue source is Current.
bool CTimeRateDlg::RunResultsShown() const {
    // While a run is under way the worker writes the results and their record.
    return !m_bRunning && m_nRunUe0Source >= 0 &&
           ResultState(theApp, CResultKind::TimeRate, {m_nRunUe0Source}) == CResultState::Current;
}

void CTimeRateDlg::ShowRunResults() {
    const bool bShown = RunResultsShown();
    // Both captions and all three buttons follow the single test, so they switch together.
    m_sTabulatedCaption = bShown ? TabulatedResultsCaption(m_dRunDays) : kNotTabulated;
    m_sShearCaption = bShown ? ShearResultsCaption(DrainsOn()) : kNotTabulated;
    GetDlgItem(kTabulatedResults)->setEnabled(bShown);
    GetDlgItem(kDisplayUTime)->setEnabled(bShown);
    GetDlgItem(kShearResults)->setEnabled(bShown && m_bShearRequested == 1);
    // The captions only: what is typed in the edits stays as it is.
    SetControlText(GetDlgItem(kTabulatedResults), QString::fromStdString(m_sTabulatedCaption));
    SetControlText(GetDlgItem(kShearResults), QString::fromStdString(m_sShearCaption));
    update();
}

void CTimeRateDlg::OnDisplayUTime() {
    CDisplayUTimeDlg dlg(this);
    dlg.m_nUe0Choice = m_run.m_nUe0Radio;
    dlg.DoModal();
}

void CTimeRateDlg::OnTabulatedResults() {
    // The tables show the pressures of the last run, whatever the radio says since.
    if (!DrainsOn()) {
        CResultsTimeRateTableDlg dlg(this);
        // Mode 0 is the time-rate table; it receives the Ue source the last run actually used.
        dlg.m_nTableMode = 0;
        dlg.m_bUserUe0 = m_nRunUe0Source;
        dlg.DoModal();
        return;
    }
    // Likewise the period the run reached, not the days typed since.
    CPvdResultsTimeRateDlg dlg(this);
    // The drain table receives the period, degrees and settlements of the last run as held in
    // m_run.
    dlg.m_results = {{0, 1, m_nRunUe0Source},
                     m_run.m_dPeriod,
                     m_run.m_dUh,
                     m_run.m_dUCombined,
                     m_run.m_dScAtTime};
    dlg.DoModal();
}

void CTimeRateDlg::OnShearResults() {
    CShearResultsDlg dlg(this);
    // The point x is converted to display units, and stage -1 marks a time-rate run; with drains
    // the note uses m_dUMin and the per-layer degrees.
    dlg.m_dResultX = m_run.m_dPointX * m_units.m_dLengthFactor;
    dlg.m_nResultStage = -1;
    dlg.m_dSuMax = m_run.m_dSuMax;
    dlg.m_dUMin = m_run.m_dUMin;
    dlg.m_dUCombined = m_run.m_dUCombined;
    dlg.DoModal();
}

void CTimeRateDlg::OnTimeRateEquation() {
    CShowEquation3Dlg dlg(this);
    dlg.DoModal();
}

void CTimeRateDlg::OnCreepResults() {
    const auto nLayers = static_cast<std::size_t>(LayerCount());
    // The creep at this node goes with the one-dimensional run the time rate went on from.
    if (OpenCreepResults(m_run.m_dPointX, std::span(m_run.m_dLayerTop).first(nLayers), true, this))
        KeepResults(theApp, CResultKind::Creep);
}

void CTimeRateDlg::OnPrintScreen() {
    PrintScreen(*this, 'E', m_nClientWidth, m_nClientHeight);
}

void CTimeRateDlg::OnOK() {
    // Only the inputs are stored: days, target and radio choice. A refused target keeps the dialog
    // open with nothing written.
    if (!UpdateData(true) || TargetRefused())
        return;
    theApp.m_dTimeRateDays = m_run.m_dDays;
    theApp.m_dTimeRateU = m_run.m_dUTarget;
    theApp.m_nUe0Source = m_run.m_nUe0Radio;
    MarkActiveDocumentChanged();
    EndDialog(IDOK);
}

// ---- The plot ---------------------------------------------------------------------------------

double CTimeRateDlg::CPlotFrame::Y(double dElevation) const {
    // Elevation to pixel row, growing downward from the top: with dTop 10, elevation 4, 20 px/m
    // and y0 79, the row is 79 + 6·20 = 199.
    return y0 + (dTop - dElevation) * dPixelsPerMetre;
}

CTimeRateDlg::CPlotFrame CTimeRateDlg::Frame(int nWidth, int nHeight) const {
    CPlotFrame f{};
    // The plot takes 13–63 % of the width and 15–90 % of the height; at 705 x 527 that gives x0 ≈
    // 91.7, width 352.5, y0 ≈ 79.1 and height ≈ 395.3.
    f.x0 = 0.13 * nWidth;
    f.y0 = 0.15 * nHeight;
    f.dWidth = 0.5 * nWidth;
    f.dHeight = 0.75 * nHeight;
    // With one layer, or a lowest top at the ground, the section has no height to scale: the
    // plot stays an empty frame.
    f.dTop = m_dLayerTopShown[0];
    f.dBottom = m_dLayerTopShown[Slot(LayerCount() - 1)];
    const double dSection = f.dTop - f.dBottom;
    // A section from 0 down to −8 m gives 395.25 / 8 ≈ 49.4 px/m.
    f.dPixelsPerMetre = dSection > 0.0 ? f.dHeight / dSection : 0.0;
    // With drains no Ue distribution is computed: the axis keeps its smallest ladder.
    const double dUeMax = !RunResultsShown() || DrainsOn() ? 0.0 : m_dRunUeMax;
    // The axis is chosen from the largest Ue in display units and the plot width.
    f.axis = UeAxisFor(dUeMax * m_units.m_dStressFactor, f.dWidth);
    return f;
}

void CTimeRateDlg::paintEvent(QPaintEvent*) {
    CDC dc(this);
    DrawIsochrones(dc, width(), height());
}

void CTimeRateDlg::DrawIsochrones(CDC& dc, int nWidth, int nHeight) {
    // The client size is stored for PrintScreen and for Frame in the mouse handler.
    m_nClientWidth = nWidth;
    m_nClientHeight = nHeight;
    const bool bShown = RunResultsShown();
    const CPlotFrame f = Frame(nWidth, nHeight);
    const int n = LayerCount();
    const double x1 = f.x0 + f.dWidth;
    const double y1 = f.y0 + f.dHeight;
    const auto elevation = [&](double dZ) {
        return ElevationText(dZ * m_units.m_dLengthFactor, theApp.m_nUnits);
    };

    // The old font, pen and brush are kept and put back at the end of the paint.
    const CFont oldFont = dc.SelectObject(PlotFont(dc, 8));
    const CPen oldPen = dc.SelectObject(CPen(PS_SOLID, 1, kBlack));
    const CBrush oldBrush = dc.SelectObject(CBrush(kDialogGrey));
    // A white plot area is painted first; the layer bands are drawn over it.
    dc.FillRect(CRect{Pix(f.x0), Pix(f.y0), Pix(x1), Pix(y1)}, CBrush(kWhite));
    dc.SetTextColor(kBlack);
    dc.SetBkMode(TRANSPARENT);
    if (f.dPixelsPerMetre > 0.0)
        DrawBands(dc, f);

    DrawSectionLabels(dc, f.x0, f.y0, y1, elevation(f.dTop), elevation(f.dBottom));

    // The frame's top and bottom are the ground and the lowest layer's top.
    dc.SelectObject(CPen(PS_SOLID, 1, kBlack));
    PlotLine(dc, f.x0, f.y0, x1, f.y0);
    PlotLine(dc, f.x0, y1, x1, y1);
    if (f.dPixelsPerMetre > 0.0) {
        // Only inner boundaries are drawn here, because the frame already draws the top and the
        // bottom; with n = 4 the lines are the tops of layers 1 and 2.
        for (int j = 1; j + 1 < n; ++j) {
            const double y = f.Y(m_dLayerTopShown[Slot(j)]);
            PlotLine(dc, f.x0, y, x1, y);
            dc.TextOut(Pix(f.x0 - 70), Pix(y - 10),
                       QString::fromStdString(elevation(m_dLayerTopShown[Slot(j)])));
        }
        // The drainage mid-plane of layers drained at top and bottom.
        DrawMidPlanes(dc, theApp, f.x0, x1, std::span(m_dLayerTopShown).first(Slot(n)),
                      [&f](double dZ) { return f.Y(dZ); });
    }

    dc.SelectObject(CPen(PS_SOLID, 1, kBlack));
    DrawValueGrid(dc, f.x0, f.y0, y1, f.axis.nDivisions, f.axis.dDivision, f.axis.dStep);

    // With drains the text replaces the isochrones, which are drawn only for shown results without
    // drains.
    if (DrainsOn()) {
        // On the light bands the red note reads without a box of its own, and a box would cut
        // the mid-plane or boundary line the note happens to sit on.
        dc.SetTextColor(kRed);
        dc.TextOut(Pix(f.x0 + 0.11 * nWidth), Pix(f.y0 + 0.3 * nHeight),
                   "   When PVD strips are invoked, distribution   ");
        dc.TextOut(Pix(f.x0 + 0.11 * nWidth), Pix(f.y0 + 0.35 * nHeight),
                   "                    of Ue is not computed.              ");
    } else if (f.dPixelsPerMetre > 0.0 && bShown) {
        DrawIsochroneLines(dc, f);
    }

    dc.SetTextColor(kRed);
    dc.SetBkMode(TRANSPARENT);
    // The label names the Ue source the last run used (0 or 1), not the radio's current state.
    if (bShown && m_nRunUe0Source == 0)
        dc.TextOut(Pix(0.7 * nWidth), Pix(0.845 * nHeight),
                   "Results displayed for Veldo calculated Ue");
    else if (bShown && m_nRunUe0Source == 1)
        dc.TextOut(Pix(0.75 * nWidth), Pix(0.845 * nHeight), "Results displayed for User Input Ue");

    dc.SelectObject(oldFont);
    dc.SelectObject(oldPen);
    dc.SelectObject(oldBrush);
}

void CTimeRateDlg::DrawBands(CDC& dc, const CPlotFrame& f) {
    const double x1 = f.x0 + f.dWidth;
    // Consolidating bands and sub-layers alternate between light yellow and light cyan;
    // non-consolidating layers are tan and do not advance the alternation.
    bool bYellow = true;
    const auto fill = [&](double dTop, double dBottom, COLORREF color) {
        dc.FillRect(CRect{Pix(f.x0), Pix(f.Y(dTop)), Pix(x1), Pix(f.Y(dBottom))}, CBrush(color));
    };
    const auto nextColour = [&bYellow] {
        const COLORREF color = bYellow ? kLightYellow : kLightCyan;
        bYellow = !bYellow;
        return color;
    };
    for (int j = 0; j + 1 < LayerCount(); ++j) {
        const double dTop = m_dLayerTopShown[Slot(j)];
        const double dBottom = m_dLayerTopShown[Slot(j + 1)];
        if (!LayerConsolidates(theApp, j)) {
            fill(dTop, dBottom, kTan);
            continue;
        }
        if (theApp.m_nConsolLayerModel != 1) {
            fill(dTop, dBottom, nextColour());
            continue;
        }
        // Sub-layers from the deepest up, each from its base to the base of the one above.
        const auto bases = ComputeSubLayerBounds(theApp, j, dTop, dBottom);
        // The sub-layer count is clamped into the array bounds; a count of 0 draws nothing for
        // that layer.
        const int nSubLayers = std::clamp(theApp.m_nSubLayerCount[Slot(j)], 0, kSubLayers);
        for (int s = nSubLayers - 1; s >= 0; --s)
            fill(s > 0 ? dBottom + bases[Slot(s - 1)] : dTop, dBottom + bases[Slot(s)],
                 nextColour());
    }
}

void CTimeRateDlg::DrawIsochroneLines(CDC& dc, const CPlotFrame& f) {
    const double dFactor = m_units.m_dStressFactor;
    // The peaks are rings.
    dc.SelectObject(CBrush::Null());
    for (int j = 0; j + 1 < LayerCount(); ++j) {
        if (!LayerConsolidates(theApp, j))
            continue;
        // The point count is clamped into the array bounds, and a layer with no points is skipped.
        const int nPoints = std::clamp(theApp.m_nDepthPoints[Slot(j)], 0, kDepthPoints);
        if (nPoints == 0)
            continue;
        for (int k = 0; k < kTimes; ++k) {
            const auto& ue = theApp.m_dUe[Slot(j)][Slot(k)];
            std::vector<CPoint> line;
            // nMax tracks the largest Ue along this time's profile; the strict > keeps the
            // earliest point on ties.
            int nMax = 0;
            for (int p = 0; p < nPoints; ++p) {
                line.push_back({Pix(f.X(ue[Slot(p)] * dFactor)),
                                Pix(f.Y(theApp.m_dDepthZ[Slot(j)][Slot(p)]))});
                if (ue[Slot(p)] > ue[Slot(nMax)])
                    nMax = p;
            }
            // The peak is marked only when the run flagged results, the peak is not negative, and
            // its x offset lies within the client width; otherwise -1 means no mark.
            const bool bShowsPeak = m_bRunResults == 1 && ue[Slot(nMax)] >= 0.0 &&
                                    line[Slot(nMax)].x - f.x0 < m_nClientWidth;
            DrawTimeProfile(dc, k, line, bShowsPeak ? nMax : -1);
        }
    }
}

void CTimeRateDlg::mouseMoveEvent(QMouseEvent* pEvent) {
    const QPoint at = pEvent->position().toPoint();
    // The readouts are updated before the base class handles the event.
    OnMouseMove(at.x(), at.y());
    CDialog::mouseMoveEvent(pEvent);
}

void CTimeRateDlg::OnMouseMove(int x, int y) {
    const CPlotFrame f = Frame(m_nClientWidth, m_nClientHeight);
    // The comparisons are strict, so the frame edges count as outside.
    const bool bInside = x > f.x0 && x < f.x0 + f.dWidth && y > f.y0 && y < f.y0 + f.dHeight;
    if (bInside) {
        setCursor(Qt::CrossCursor);
        // This inverts Y: with y0 79 and 49.4 px/m, y = 178 gives dTop − 2.0 m. Without a scale
        // the elevation stays at the top.
        const double e = f.dPixelsPerMetre > 0.0 ? f.dTop - (y - f.y0) / f.dPixelsPerMetre : f.dTop;
        m_sUeUnderCursor = "Excess Ue = N/A";
        if (m_bRunResults == 1 && RunResultsShown() && !DrainsOn()) {
            for (int j = 0; j + 1 < LayerCount(); ++j) {
                // The Ue text appears only over a consolidating layer's band, and its value is
                // read from the axis at the cursor x, not from the results.
                if (e <= m_dLayerTopShown[Slot(j)] && e > m_dLayerTopShown[Slot(j + 1)] &&
                    LayerConsolidates(theApp, j))
                    m_sUeUnderCursor = ExcessUeText(f.axis.ValueAt(x - f.x0), theApp.m_nUnits);
            }
        }
        m_sZUnderCursor = ElevationText(e * m_units.m_dLengthFactor, theApp.m_nUnits, ".");
    } else {
        setCursor(Qt::ArrowCursor);
        m_sUeUnderCursor = m_sZUnderCursor = " ";
    }
    // Hit testing takes the first point within 10 px in both x and y and stops every loop there.
    // When the test is skipped, the last isochrone text stays.
    if (!DrainsOn() && f.dPixelsPerMetre > 0.0 && RunResultsShown()) {
        m_sIsochrone.clear();
        const double dFactor = m_units.m_dStressFactor;
        bool bHit = false;
        for (int j = 0; j + 1 < LayerCount() && !bHit; ++j) {
            if (!LayerConsolidates(theApp, j))
                continue;
            const int nPoints = std::clamp(theApp.m_nDepthPoints[Slot(j)], 0, kDepthPoints);
            for (int k = 0; k < kTimes && !bHit; ++k) {
                for (int p = 0; p < nPoints && !bHit; ++p) {
                    const double px = f.X(theApp.m_dUe[Slot(j)][Slot(k)][Slot(p)] * dFactor);
                    const double py = f.Y(theApp.m_dDepthZ[Slot(j)][Slot(p)]);
                    bHit = std::fabs(x - px) < 10.0 && std::fabs(y - py) < 10.0;
                    if (bHit)
                        m_sIsochrone =
                            IsochroneTimeText(TabulatedDays(theApp, j, -1)[Slot(k)], j + 1);
                }
            }
        }
    }
    ShowReadouts();
}

void CTimeRateDlg::ShowReadouts() {
    // Only the readouts: a half-typed entry in an edit stays as it is.
    SetControlText(GetDlgItem(kUeReadout), QString::fromStdString(m_sUeUnderCursor));
    SetControlText(GetDlgItem(kZReadout), QString::fromStdString(m_sZUnderCursor));
    SetControlText(GetDlgItem(kIsochroneReadout), QString::fromStdString(m_sIsochrone));
}

#pragma once
// IDD_DEFINE_SETTLEMENT_COMPLEX, "Define Scope of Settlement Analysis and Run": the settlement
// analysis dialog. The section is drawn over the whole client area (SettlementSectionDrawing.h)
// with the control panel on top; the user sets the analysed vertical section and the line of
// equally spaced nodes (From, To and their count) in the edits or by picking in the drawing,
// runs the ultimate one-dimensional consolidation settlement (CALC_SETTLE) or the immediate
// settlement (CALC_ELASTIC) along it, opens the time-rate analysis at its single node
// (CALC_TIMERATE) and the settings, result and capture commands of its menu bar.
//
// Coordinates in the dialog are display units (m or ft); the project holds metres. The node line
// of the view shown is in the edits (m_view.m_line); the other view's line waits in
// m_view.m_kept.
//
// The runs go on a worker thread: the dialog keeps painting and shows their progress, takes no
// input meanwhile, and shows their messages and questions in front of itself.
//
// The 1D run's results (its status, Time Rate, the settlement curve, Results / "Settlements --
// 1D") are shown only while the fields show the section the run computed (CRunResultsRule) and
// the project holds the input it was computed from (ResultInput.h); the immediate run's only
// while the project does.

#include "app/core/VeldoApp.h"
#include "app/gui/kit/CSectionRunDlg.h"
#include "settlement/core/SettlementSection.h"
#include "stress/core/StressEngine.h"

#include <array>
#include <optional>
#include <string>

class CDC;
class QWidget;

class CDefineSettlementComplexDlg : public CSectionRunDlg {
public:
    explicit CDefineSettlementComplexDlg(QWidget* pParent = nullptr);

    // The run's section as the members stand, in m.
    CSettlementSection MakeSection() const;
    // The section the fields show now, as a run would take it once they are read in; nothing
    // while one of them holds no number.
    std::optional<CSettlementSection> SectionOnScreen() const;
    // Paints the section, the node line and the profiles of the last run on the drawing area
    // (the paint handler, also used by tests with a recorder).
    void OnPaint(CDC& dc) override;

    int m_nPickMode = 0;              // 0 none, 1 the next click sets From, 2 it sets To
    double m_dMaxNodeSc = -1000000.0; // m, largest node settlement of the last 1D run
    int m_nLastRunNodes = 0;          // nodes of the last 1D run, whose m_dNodeSc are shown
    int m_bElasticResultsReady = 0;   // an immediate-settlement run was made
    int m_bElasticOnly = 0;           // consolidation off, immediate settlement on

    // Exchanged with the controls, besides the view's line and section.
    int m_bPickFrom = 0;
    int m_bPickTo = 0;
    std::string m_sStatus;
    int m_bShowToScale = 0;
    int m_bShowExaggerated = 0;
    std::string m_sFromLabel;
    std::string m_sToLabel;
    std::string m_sUnitLabel;
    std::string m_sNodeStatus;

protected:
    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;
    void OnOK() override;

private:
    void BuildControls();
    void BuildMenu();
    void OnInitMenuPopup() override;
    CSettlementSection SectionAt(const CViewLine& line, double dSectionX, double dSectionY) const;
    // Shows or hides what the last 1D run gives: its status, Time Rate, the settlement curve's
    // boxes (unticked as they hide) and Results / "Settlements -- 1D".
    void ShowLineResults(bool bShown);

    void OnLButtonUp(int x, int y) override;
    CViewLine BirdseyeNodes() const override;
    void ViewTurned() override;
    std::vector<double*> TruncatedFields() override;
    void OnShowProfile();
    void OnPickFrom();
    void OnPickTo();
    void ArmPick(int nPickMode);
    void OnKillfocusFromTo();
    void OnKillfocusNodeCount();
    void OnCalcSettle();
    void OnCalcElastic();
    void OnCalcTimeRate();
    void StoreAndClose();

    void OnModifyInfo();
    // Whether Results / "Elastic Settlement" shows the immediate run made here: while its results
    // are current.
    bool ElasticResultsShown() const;
    void OnResults1D();
    void OnResultsElastic();
    void OnHistory();

    bool m_bRunning = false;
    // The section of the last completed 1D run, and the status it ended with.
    std::optional<CSettlementSection> m_lastRun;
    std::string m_sRunStatus;
};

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

#include "app/core/VeldoApp.h"
#include "app/gui/kit/CSectionRunDlg.h"
#include "settlement/core/SettlementSection.h"
#include "stress/core/StressEngine.h"

#include <array>
#include <string>

class CDC;
class QWidget;

class CDefineSettlementComplexDlg : public CSectionRunDlg {
public:
    explicit CDefineSettlementComplexDlg(QWidget* pParent = nullptr);

    // The run's section as the edits stand, in m.
    CSettlementSection MakeSection() const;
    // Paints the section, the node line and the profiles of the last run on the drawing area
    // (the paint handler, also used by tests with a recorder).
    void OnPaint(CDC& dc) override;

    int m_nPickMode = 0;              // 0 none, 1 the next click sets From, 2 it sets To
    double m_dMaxNodeSc = -1000000.0; // m, largest node settlement of the last 1D run
    int m_nLastRunNodes = 0;          // nodes of the last 1D run, whose m_dNodeSc are shown
    int m_bElasticResultsReady = 0;   // an immediate-settlement run was made
    int m_b1DResultsReady = 0;        // a 1D run was made and the node line is unchanged since
    int m_bElasticOnly = 0;           // consolidation off, immediate settlement on
    int m_bRunDone = 0;               // a run finished here: the main menu enables printing
    // Combined average degree of consolidation (%) of each layer from the last time-rate dialog
    // opened here; 0 before.
    std::array<double, kMaxFoundLayers> m_dLayerUave{};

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
    // What editing or picking the node line clears: time rate, status, the 1D results and the
    // profile checks.
    void ClearLineResults();

    void OnLButtonUp(int x, int y) override;
    CViewLine BirdseyeNodes() const override;
    void ViewTurned() override;
    std::vector<double*> TruncatedFields() override;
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
    void OnResults1D();
    void OnResultsElastic();
    void OnHistory();

    bool m_bRunning = false;
};

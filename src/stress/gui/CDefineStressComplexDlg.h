#pragma once
// IDD_DEFINE_STRESS_COMPLEX, "Define Scope of Stress Analysis and Run": the stress analysis
// dialog. The section is drawn over the whole client area with the control panels on top; the
// user places the analysis nodes (a From and a To point, spread by the node mode) with the
// mouse or in the edits, runs the stress engine over them, picks one stress component to show
// and opens the settings, result and capture commands of its menu bar.
//
// Coordinates in the dialog are display units (m or ft); the project holds metres. The
// horizontal coordinate is X in the X-Z view and Y in the rotated Y-Z view: the From/To X edits
// show the line of the view's axis (m_view.m_line), the other view's waits in m_view.m_kept.
//
// The run goes on a worker thread: the dialog keeps painting and shows the progress, takes no
// input meanwhile, and takes the results when the run ends. They are shown (the component boxes,
// the plane labels, the result items) only while the fields show the nodes the run computed
// (CRunResultsRule) and the project holds the input it was computed from (ResultInput.h); shown
// again, they come back with the box the user had ticked over them.

#include "app/gui/kit/CSectionRunDlg.h"
#include "stress/core/StressEngine.h"
#include "stress/core/StressRun.h"

#include <array>
#include <optional>
#include <string>

class CDC;
class QWidget;
enum class CStressResultsItem;

class CDefineStressComplexDlg : public CSectionRunDlg {
public:
    explicit CDefineStressComplexDlg(QWidget* pParent = nullptr);

    // The run's input as the members stand: node mode and counts, node points, view, sections.
    CStressRunInput MakeRunInput() const;
    // The run's input the fields show now, as a run would take it once they are read in; nothing
    // while one of them holds no number.
    std::optional<CStressRunInput> InputOnScreen() const;
    // What a paint of the client area draws, from the members as they stand.
    void DrawPicture(CDC& dc);

    std::array<double, kContouredComponents> m_dComponentMax{};
    double m_dNodeFromX = 0.0;
    double m_dNodeFromZ = 0.0;
    double m_dNodeToX = 0.0;
    double m_dNodeToZ = 0.0;
    int m_nPickTarget = 0; // 0 none, 1 From, 2 To
    int m_nNodeMode = 0;
    std::array<double, 12> m_dNodeResult{}; // τzx at 4, τyz at 5
    std::array<double, kContouredComponents> m_dContourStep{};

    // Exchanged with the controls, besides the view's line and section.
    double m_dFromZ = 0.0;
    double m_dToZ = 0.0;
    std::string m_sRunStatus;
    int m_bPickFrom = 0;
    int m_bPickTo = 0;
    int m_bShowDSz = 0;
    int m_bShowDSx = 0;
    int m_bShowDSy = 0;
    int m_bShowTxy = 0;
    int m_bShowTzx = 0;
    int m_bShowTyz = 0;
    int m_bShowTmaxXZ = 0;
    int m_bShowTmaxYZ = 0;
    int m_bShowOverburden = 0;
    int m_bShowWater = 0;
    std::string m_sFromAxis;
    std::string m_sToAxis;
    std::string m_sUnitLabelY;
    std::string m_sUnitLabelX;

protected:
    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;
    void OnOK() override;

private:
    void BuildMenu();
    void OnInitMenuPopup() override;
    void EnableToControls();
    void TieNodePoints();
    void TieToFrom();
    // The node points of the edits, tied as the node mode asks.
    void TakeNodePoints();
    CStressRunInput RunInputAt(double dFromX, double dToX, double dFromZ, double dToZ,
                               double dSectionX, double dSectionY) const;
    void ShowRunResults(bool bShown);
    void ClearResultDisplay();
    void EnableResultDisplay();
    void LockOtherBoxes(int nBox, bool bChecked);
    bool WaterBoxAllowed() const;

    void OnPaint(CDC& dc) override;
    void OnLButtonUp(int x, int y) override;
    CViewLine BirdseyeNodes() const override;
    void ViewTurned() override;
    void PanelsShown(bool bShown) override;
    std::vector<double*> TruncatedFields() override;
    void OnPickFrom();
    void OnPickTo();
    void OnKillFocusNodeEdit();
    void OnComponentBox(int nBox);
    void OnCalcStress();
    void StoreAndClose();

    void OnDefineDomain();
    void OnResultsStressIncrease();
    void OnResultsOverburden();
    void OpenResultTable(CStressResultsItem eItem);

    bool m_bRunning = false;
    std::optional<CStressRunInput> m_lastRun; // the input of the last completed run
    int m_nTickedBox = 0; // the box ticked over the results of m_lastRun; 0 none
};

#pragma once
// IDD_DEFINE_STRESS_COMPLEX, "Define Scope of Stress Analysis and Run": the stress analysis
// dialog. The section is drawn over the whole client area with the control panels on top; the
// user places the analysis nodes (a From and a To point, spread by the node mode) with the
// mouse or in the edits, runs the stress engine over them, picks one stress component to show
// and opens the settings, result and capture commands of its menu bar.
//
// Coordinates in the dialog are display units (m or ft); the project holds metres. The
// horizontal coordinate is X in the X-Z view and Y in the rotated Y-Z view; the X values of the
// X-Z view wait in m_dXzFromX/m_dXzToX while the Y-Z view is shown and the Y values in
// m_dFromY/m_dToY while the X-Z view is shown.
//
// The run goes on a worker thread: the dialog keeps painting and shows the progress, takes no
// input meanwhile, and takes the results when the run ends.

#include "app/core/UnitFactors.h"
#include "app/gui/kit/CSectionRunDlg.h"
#include "stress/core/StressEngine.h"
#include "stress/core/StressRun.h"

#include <array>
#include <string>

class CDC;
struct CSectionView;
class QWidget;

class CDefineStressComplexDlg : public CSectionRunDlg {
public:
    explicit CDefineStressComplexDlg(QWidget* pParent = nullptr);

    // The run's input as the fields stand: node mode and counts, node points, view, sections.
    CStressRunInput MakeRunInput() const;
    // What a paint of the client area draws, from the members as they stand.
    void DrawPicture(CDC& dc);

    int m_nUnitSystem = 0;
    CUnitFactors m_units;
    int m_nClientWidth = 0;
    int m_nClientHeight = 0;
    std::array<double, kContouredComponents> m_dComponentMax{};
    double m_dRefX = 0.0; // m
    double m_dRefZ = 0.0; // m
    double m_dNodeFromX = 0.0;
    double m_dNodeFromZ = 0.0;
    double m_dNodeToX = 0.0;
    double m_dNodeToZ = 0.0;
    int m_nPickTarget = 0; // 0 none, 1 From, 2 To
    int m_nNodeMode = 0;
    std::array<double, 12> m_dNodeResult{}; // τzx at 4, τyz at 5
    std::array<double, kContouredComponents> m_dContourStep{};
    CAccuracySettings m_accuracy; // the integration of the stress runs, from the accuracy sliders
    int m_bRotated = 0;
    double m_dXzFromX = 0.0;
    double m_dXzToX = 0.0;
    double m_dFromY = 0.0;
    double m_dToY = 0.0;
    int m_bResultsValid = 0;
    int m_bRunDone = 0;

    // Exchanged with the controls.
    double m_dFromX = 0.0;
    double m_dToX = 0.0;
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
    int m_bPanelsHidden = 0;
    int m_bShowOverburden = 0;
    int m_bShowWater = 0;
    std::string m_sFromAxis;
    std::string m_sToAxis;
    double m_dSectionX = 0.0;
    double m_dSectionY = 0.0;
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
    void ClearResultDisplay(bool bPlaneLabels);
    void EnableResultDisplay();
    bool WaterBoxAllowed() const;

    // The drawing's scale and origin, for the mouse and the picture.
    CSectionView View() const;

    void OnPaint(CDC& dc);
    void OnMouseMove(int x, int y);
    void OnLButtonUp(int x, int y);
    void OnPickFrom();
    void OnPickTo();
    void OnKillFocusNodeEdit();
    void RedrawOnEdit();
    void OnComponentBox(int nBox);
    void OnPanelsOnOff();
    void OnCalcStress();
    void StoreAndClose();

    void OnTruncate();
    void OnColorsFoundation();
    void OnColorsEmbankment();
    void OnBirdseyeView();
    void OnDefineDomain();
    void OnDefineAccuracy();
    void OnRotate();
    void OnResultsStressIncrease();
    void OnResultsOverburden();

    bool m_bRunning = false;
    CStressRunInput m_lastRun; // the nodes of the results shown, for the result tables
};

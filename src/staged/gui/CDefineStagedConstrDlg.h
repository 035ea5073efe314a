#pragma once
// "Staged Construction": the embankment placed in stages at one vertical section. The user fixes
// the section (edits, +1 / -1 and a click in the drawing, rotation of the approximate 3D view,
// TRUNCATE), presses START, then defines each stage (the embankment layers loaded, Add Layer /
// Remove Layer, and its consolidation days) and calculates it; Next Step goes on to the next
// stage, or with drains steps back to rerun a stage whose layers fell short of complete
// consolidation; a stage goes on only from stages of the input as it stands, or the construction
// starts again. RESULTS opens the staged results view (without drains) or the drain results
// (with drains) of the last stage. OK stores the section and the stages computed as the loading
// history; Cancel keeps the history. The stage results stay in the project either way.
//
// The stage state and the runs are CStagedSession's; the stresses come from
// StageStressSource().

#include "app/core/SectionMapping.h"
#include "app/gui/kit/CSectionRunDlg.h"
#include "app/gui/kit/DialogRunInterface.h"
#include "staged/core/StagedSession.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

class CDatatbl5;
class QFrame;

// The captions of the results and next-step buttons before any stage is computed.
inline constexpr const char* kNoStageResultsCaption = "No Results Yet";
inline constexpr const char* kNextStepCaption = "Next Stage";

class CDefineStagedConstrDlg : public CSectionRunDlg {
public:
    explicit CDefineStagedConstrDlg(QWidget* pParent = nullptr);
    ~CDefineStagedConstrDlg() override;

    const CStagedSession& Session() const { return *m_pSession; }
    // Draws the section on the client rectangle of the last paint: the layers loaded in the
    // stage being defined filled, the others outlined, the analysed vertical marked.
    void DrawSection(CDC& dc) const;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;
    void OnOK() override;
    void OnInitMenuPopup() override;

private:
    void BuildMenu();
    void OnPaint(CDC& dc) override;
    void OnLButtonUp(int x, int y) override;
    CViewLine BirdseyeNodes() const override;
    void AccuracyTaken() override;
    void ViewTurned() override;
    void PanelsShown(bool bShown) override;
    std::vector<double*> TruncatedFields() override;
    // Gives the focus to the first enabled button of the list.
    void FocusNextStep(std::initializer_list<int> candidates);
    void OnStart();
    void OnAddLayer();
    void OnRemoveLayer();
    void OnCalculate();
    void OnNextStep();
    void OnHistoryOfRuns();
    void OnResults();
    // Whether a stage was computed here and the project holds the input it was computed from.
    bool StageResultsCurrent() const;
    void OnPlusOne();
    void OnMinusOne();
    void OnModifyInfo();
    void OnCompleteConsolidation();
    void OnHistoryOfStagedLoading();

    // Nudges the section by dStep length units and arms the pick.
    void MoveSection(double dStep);
    // The grid rows "Layer #1" to "Layer #" + (top loading layer + 1).
    void FillLoadingGrid();
    // The stage controls after START, CALCULATE or Next Step.
    void ShowStageControls(bool bShown);
    // The controls before START: the section may be moved, the stage controls wait.
    void EnableStartControls();
    // The session started over, its stages being of input changed since: the dialog as it
    // opened, the section where it stands.
    void StartedOver();
    // The view's line is the analysed vertical, which the session holds: the two follow each
    // other at every exchange and turn.
    void TakeSessionPosition();

    CDialogRunInterface m_runInterface;
    std::unique_ptr<CStagedSession> m_pSession;
    CDatatbl5* m_pGrid;
    QFrame* m_pPanel;

    int m_bStarted = 0;
    int m_bPickArmed = 0;
    std::string m_sSectionLabel = "X =";
    std::string m_sUnitLabel;
    std::string m_sResultsCaption = kNoStageResultsCaption;
    std::string m_sNextStepCaption = kNextStepCaption;
};

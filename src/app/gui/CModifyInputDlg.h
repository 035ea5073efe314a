#pragma once
// IDD_MODIFY_INPUT, the input-data menu: the counts of the problem (foundation soil layers N-fs,
// embankment layers N-es, footings N-ft), simple or complex geometry, the kind of water input,
// and the door to every input editor. A count is checked when the user leaves its edit and
// again before any editor opens, so no editor sees a count the project cannot hold. What an
// editor reports is shown when it closes. Enter runs the checks of the section and moves between
// the count edits; only the OK button confirms the input. Cancel restores the counts, while the
// editors' data stay as they wrote them.

#include "app/core/InputChecks.h"
#include "app/core/UnitFactors.h"
#include "platform/CDialog.h"

#include <vector>

class QLineEdit;

class CModifyInputDlg : public CDialog {
public:
    explicit CModifyInputDlg(QWidget* pParent = nullptr);

    int m_nFoundLayers;     // edit 1012, N-fs
    int m_nEmbankLayers;    // edit 1013, N-es
    int m_nFootings;        // edit 1014, N-ft
    int m_bComplexGeometry; // radios 1269 (0, simple) and 1268 (1, complex)
    int m_nWaterMode;       // radios 1419 (0, water table) and 1420 (1, water pressure)
    // The counts and water mode at opening, which Cancel puts back.
    int m_nSavedFoundLayers;
    int m_nSavedEmbankLayers;
    int m_nSavedWaterMode;
    int m_nSavedFootings;
    // The geometry counts at opening (m_nGeomFoundationLayers, m_nGeomEmbankLayers,
    // m_nGeomFootings): a geometry button sets them to the menu's counts for its editor, and
    // Cancel puts them back with the counts above.
    CInputCounts m_savedGeometryCounts;

protected:
    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    void OnKillFocusCount(CInputCount eCount);
    void OnUnits();
    void OnGeneralInformation();
    void OnComputationsManager();
    void OnFoundationGeometry();
    void OnEmbankmentGeometry();
    void OnSimpleGeometry();
    void OnComplexGeometry();
    void OnWaterTable();
    void OnWaterPressure();

    void OnGeometryChoice(int bComplexGeometry);
    void OnWaterMode(int nWaterMode);
    // Reads the controls and checks the three counts; a refused count is reported and gets the
    // focus. False when the handler must stop.
    bool ReadCounts();
    CInputCounts Counts() const;
    // The dialog's counts and choices into the project.
    void CommitCounts();
    void SetGeometryCounts(bool bFootings);
    void ShowMessages(const std::vector<CCheckMessage>& messages);
    QLineEdit* CountEdit(CInputCount eCount) const;

    CUnitFactors m_factors;
    bool m_bInKillFocus = false;
};

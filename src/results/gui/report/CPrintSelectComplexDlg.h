#pragma once
// IDD_PRINT_SELECT_COMPLEX, "Print Selection": the sections of the printed report, colour or
// black and white, and the logo. Only the sections for which the project holds the input or
// the analysis are offered; the others are unticked and disabled, also after "&DEFAULT" and
// after the boxes that govern sub-sections are clicked. A result section greyed for want of
// current results says why after its caption. OK stores the choices, but for the sections greyed
// for their results, whose stored choice waits for them; Escape keeps the stored ones.

#include "app/core/PrintSelection.h"
#include "platform/CDialog.h"

class CPrintSelectComplexDlg : public CDialog {
public:
    explicit CPrintSelectComplexDlg(QWidget* pParent = nullptr);

    CPrintSelectionState m_state; // ticks of entries 0-15 and which boxes are offered
    int m_bPrintBlackWhite;       // radios 1235 (0, colour) and 1236 (1)
    int m_bPrintLogo;             // radios 1333 (0, no) and 1334 (1)

protected:
    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;
    void OnOK() override;

private:
    void OnDefault();
    void OnConsolidationDataClicked();
    void OnUltimateSettlementClicked();
    // Re-reads the ticks, applies the rules and shows the result.
    void ApplyRules();
    void ShowEnabled();
};

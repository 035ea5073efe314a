#pragma once
// Define "Complete Consolidation": the average degree of consolidation (%) that staged
// construction with drains counts as complete. The stage run shows it when a layer with drains
// falls short of it, and the staged-construction dialog opens it on request. OK stores a value
// from 60 to 100 only; Escape closes without storing.

#include "platform/CDialog.h"

class CPvdProblemDlg : public CDialog {
public:
    // Takes the project's value; one below 60 is offered as 99.
    explicit CPvdProblemDlg(QWidget* pParent = nullptr);

    double m_dUaveComplete; // edit 1392, %

protected:
    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;
    void OnOK() override;

private:
    void OnDefault();
};

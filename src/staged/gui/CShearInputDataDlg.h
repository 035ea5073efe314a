#pragma once
// "Undrained Shear Strength Data": the empirical parameters S and m of Su / σ'vc = S (OCR)^m for
// every foundation layer that consolidates. The computations manager opens it. OK stores the
// values of all layers only when no consolidating layer has a negative S or m (Error No.1329,
// naming the last such layer, and the dialog stays open; the project counts as changed all the
// same) and every cell holds a number ("Please enter a number." on the first that does not). A
// layer that does not consolidate shows "N/A" and keeps its values. Cancel stores nothing.

#include "platform/CDialog.h"

class CDatatbl5;

class CShearInputDataDlg : public CDialog {
public:
    explicit CShearInputDataDlg(QWidget* pParent = nullptr);

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    CDatatbl5* m_pGrid;
    int m_nLayers = 0;
};

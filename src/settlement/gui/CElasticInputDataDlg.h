#pragma once
// "Immediate Settlement": Young's modulus E and Poisson's ratio of every foundation layer, in
// one table. The computations manager opens it. OK stores both columns when every E is above 0
// (Error No.1341 names the last layer that is not); Cancel stores nothing.

#include "platform/CDialog.h"

class CDatatbl5;

class CElasticInputDataDlg : public CDialog {
public:
    explicit CElasticInputDataDlg(QWidget* pParent = nullptr);

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    void OnExplanation();

    CDatatbl5* m_pGrid;
    int m_nLayers = 0;
    double m_dStressFactor = 1.0;
};

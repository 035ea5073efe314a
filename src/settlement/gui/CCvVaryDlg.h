#pragma once
// "Variation of CV ...": the Cv of one foundation layer at each tabulated time t0..t10 of a
// single-stage time-rate computation and during each of the 100 loading stages of a staged
// construction. The consolidation data dialog opens it for a consolidating layer while Cv varies,
// handing over the layer (1-based) and its constant Cv in display units. OK stores both tables
// when every value is above 0 (Error No.2901); Enter in the edit of a time moves on to the next.

#include "platform/CDialog.h"

#include <array>

class CDatatbl5;

class CCvVaryDlg : public CDialog {
public:
    explicit CCvVaryDlg(QWidget* pParent = nullptr);

    int m_nLayer = 1;               // 1-based
    double m_dLayerCv = 0.0;        // display units
    std::array<double, 11> m_dCv{}; // edits of t0..t10, display units

protected:
    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;
    void OnOK() override;

private:
    void OnDefaultCv();
    void OnTruncateCv();
    void CheckCvVariation();

    CDatatbl5* m_pGrid;
    double m_dAreaFactor = 1.0;
};

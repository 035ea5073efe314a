#pragma once
// IDD_DEFINE_ACCURACY: the four accuracy sliders m_nAccuracy of the analyses: the stress
// engine's increments along X and Y, the tolerance that ends its mirrored integration, and the
// largest sub-layer thickness dZ of the consolidation runs. OK stores the positions; Cancel
// stores nothing. The stress, settlement and staged-construction dialogs open it.

#include "app/core/UnitFactors.h"
#include "platform/CDialog.h"

#include <array>
#include <string>

class CDefineAccuracyDlg : public CDialog {
public:
    explicit CDefineAccuracyDlg(QWidget* pParent = nullptr);

    std::array<int, 4> m_nSliderPos{}; // sliders 1069, 1070, 1071, 1075
    std::array<int, 3> m_nPercentShown{};
    double m_dSubLayerDZ = 0.0; // display units
    std::string m_sUnitLabel;   // 1021
    std::string m_sLeftDZ;      // 1022
    std::string m_sRightDZ;     // 1025

protected:
    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;
    void OnOK() override;

private:
    void ReadSliders();
    void OnSliderMoved();
    void OnDefault();
    void OnShowEquations();
    void OnShowEquation();

    CUnitFactors m_units;
};

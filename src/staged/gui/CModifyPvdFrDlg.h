#pragma once
// "Fr -- Factor for Drainage Resistance": Fr' of a layer as a fraction of F(n), or from kh (m/day,
// ft/day in English units) and qw (m3/day, ft3/day). OK stores both and the coefficients of Fr'
// (1/m2) that the runs multiply by the layer thickness squared; a qw not above 0 or a kh below 0
// gives no finite coefficient, and a fraction or a kh/qw of the method chosen that the runs
// refuse (CheckDrainResistanceData) is refused here too: the dialog stays open with the focus on
// the field.

#include "staged/gui/DrainDialogParts.h"

#include <string>

class CModifyPvdFrDlg : public CDrainFactorDlg {
public:
    explicit CModifyPvdFrDlg(QWidget* pParent = nullptr);

    double m_dFn; // F(n) shown in static 1226; the project's unless the opener sets it

    int m_nFrMethod;      // radios 1228 (fraction of F(n)), 1229 (from kh and qw)
    double m_dFrFraction; // edit 1231
    double m_dKh;         // edit 1232, display units
    double m_dQw;         // edit 1233, display units

protected:
    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;
    void OnOK() override;
    void EnableMethodControls() override;
    void OnTruncate() override;

private:
    double m_dKhFactor = 1.0; // display units per m/day
    double m_dQwFactor = 1.0; // display units per m3/day
    std::string m_sKhUnit;
    std::string m_sQwUnit;
    std::string m_sFnShown;
};

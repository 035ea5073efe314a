#pragma once
// "Fs": the smear factor, typed or from the smear zone: Fs = (kh/ks - 1) ln(ds/dw), ds being the
// ratio ds/rm times the mandrel's rm (mm, inch in English units). ds and Fs follow the smear data
// as it is typed. OK warns about a typed Fs below 0 (Warning No.1311) and a kh/ks below 1 (Warning
// No.1312) and, with Fs from the smear zone, refuses data that give it no value; both keep the
// dialog open. The opener computes the Fs in use from what OK stores.

#include "staged/gui/DrainDialogParts.h"

#include <string>

class CModifyPvdFsDlg : public CDrainFactorDlg {
public:
    explicit CModifyPvdFsDlg(QWidget* pParent = nullptr);

    double m_dDrainDiameter; // dw (m); the project's unless the opener sets it

    int m_nFsMethod;               // radios 1218 (typed), 1219 (smear zone)
    double m_dFsEntered;           // edit 1221
    double m_dKhOverKs;            // edit 1220
    double m_dDsOverRm;            // edit 1222
    double m_dMandrelRadius;       // rm, edit 1225, display units
    double m_dSmearDiameter = 0.0; // ds, read-only edit 1223, display units
    double m_dFsSmear = 0.0;       // Fs from the smear zone, read-only edit 1224

protected:
    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;
    void OnOK() override;
    void EnableMethodControls() override;
    void OnTruncate() override;

private:
    void OnSmearDataChanged();

    std::string m_sDwShown; // static 1226
};

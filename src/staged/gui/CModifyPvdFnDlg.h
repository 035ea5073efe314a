#pragma once
// "F(n) -- Selecting dw": the equivalent diameter dw of the band-shaped drain, from its width a
// and thickness b (2(a+b)/π or (a+b)/2) or typed. Sizes show in mm (inch in English units). OK
// refuses sizes not above 0 (Error No.1211) and sizes or a dw in use that the runs refuse (Error
// No.2167), then stores the method, a, b, the typed dw and the dw in use; a D over dw not above 0
// (Error No.1212) then keeps the dialog open with them stored.

#include "staged/gui/DrainDialogParts.h"

class CModifyPvdFnDlg : public CDrainFactorDlg {
public:
    explicit CModifyPvdFnDlg(QWidget* pParent = nullptr);

    double m_dInfluenceDiameter = 0.0; // D of the chosen pattern, display units; set by the opener

    int m_nDwMethod;          // radios 1209, 1210, 1211
    double m_dDrainWidth;     // a, edit 1212
    double m_dDrainThickness; // b, edit 1213
    double m_dDwEntered;      // edit 1216
    double m_dDwByPi = 0.0;   // 2(a+b)/π, read-only edit 1227
    double m_dDwByHalf = 0.0; // (a+b)/2, read-only edit 1176

protected:
    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;
    void OnOK() override;
    void EnableMethodControls() override;
    void OnTruncate() override;

private:
    void OnBandSizeChanged();
    void ComputeDwByFormulas();
};

#pragma once
// IDD_MODIFY_FOUND_SOILS, "Information needed for settlement calculations": the computations
// manager. Yes or No for consolidation, drains (PVDs), undrained shear strength gain, creep and
// immediate settlement, the layer model of consolidation, and a "Modify Input" button that opens
// the input of each chosen computation. The rules of ComputationChoices.h are applied after every
// click, so a choice the rules forbid is never shown or stored. OK stores the choices; the inputs
// store their own data on their own OK.

#include "app/core/ComputationChoices.h"
#include "platform/CDialog.h"

class CModifyFoundSoilsDlg : public CDialog {
public:
    explicit CModifyFoundSoilsDlg(QWidget* pParent = nullptr);

    CComputationChoices m_choices; // the project's choices at construction
    // Set by the caller before DoModal: 0 the settlement dialog, 1 the input-data menu, 2 staged
    // construction (which keeps the elastic choice as stored).
    int m_nOpenedFrom = 0;

protected:
    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;
    void OnOK() override;

private:
    void OnChoiceClicked();
    void OnDefault();
    void OnConsolidationInput();
    void OnPvdInput();
    void OnShearInput();
    void OnCreepInput();
    void OnElasticInput();

    bool ElasticFixed() const { return m_nOpenedFrom == 2; }
    // Applies the rules to the choices and shows both.
    void ShowChoices();
    void ShowEnabled(const CComputationControls& controls);
};

#pragma once
// What the consolidation input dialogs share, each part built by the dialog that shows it:
// - the choice of the time-rate finite-difference parameter (radios 1153 / 1155), the soil
//   description of the current layer (static 1425) and the buttons that open the notices
//   (1129 "IMPORTANT", 1388 "Ultimate Settlement", 1389 "Time Rate Equation");
// - the choice whether e0 is given (radios 1441 / 1442) and the Cv units label (static 1021);
// - the preconsolidation panel of the current layer or sub-layer: "by OCR" or "by (Pc-Po)"
//   (radios 1395 / 1396) with the formula pictures of the mode drawn normally and the others
//   greyed, the OCR edit 1399 and the (Pc-Po) edits 1397 (top) and 1398 (bottom).
// Values are in display units: (Pc-Po) times the stress factor, Cv times the area factor.

#include "app/core/UnitFactors.h"
#include "platform/CDialog.h"

#include <string>

class QLayout;
class QWidget;
struct CSoilState;

// The unit of Cv in the project's units: "m ² / day" or "ft ²/day" (or their caret forms).
std::string CvUnitLabel();

class CConsolidationPanelDlg : public CDialog {
public:
    double m_dPanelOcr = 1.0;    // edit 1399
    double m_dPanelTop = 0.0;    // edit 1397, display units
    double m_dPanelBottom = 0.0; // edit 1398, display units

protected:
    CConsolidationPanelDlg(std::string sTemplateName, std::string sHelpTopic, QWidget* pParent);

    // Each part exchanges its radios with the dialog's own member that it is given.
    QLayout* AddSchemeAndNotices(int& nFdScheme);
    // The label 1154 left, OK and Cancel right.
    QLayout* AddOkCancel();
    // The e0 radios; also makes the Cv units label, m_pCvUnit, for the dialog to place.
    QWidget* AddE0Choice(int& bE0NotGiven);
    // sCurrentNote is the hint under the current layer's number (static 1080).
    QLayout* AddPreconsolidationPanel(const char* sCurrentNote, const char* sDefinedBy,
                                      int& bPreconsolidationByPop);

    void DoDataExchange(CDataExchange& dx) override;
    // The unit factors and labels of the project.
    void SetUnits();
    // Enables and shows the panel's controls by the preconsolidation mode.
    void ShowPreconsolidationMode();
    // Shows the edits 1397, 1398 and 1399, or hides them for a layer that does not consolidate.
    void ShowPanelEdits(bool bShown);
    // "Soil description:  " and the description of foundation layer nLayer (1-based).
    void ShowSoilDescription(int nLayer);

    // Moves the panel's values alone between members and controls (the other controls keep
    // what they show); false when an edit does not convert.
    bool ExchangePanel(bool bSaveAndValidate);

    // The layer or sub-layer whose preconsolidation the panel shows, nullptr for none.
    virtual CSoilState* PanelSoil() { return nullptr; }
    // Moves the preconsolidation of PanelSoil() into the panel's members, or back from them.
    void LoadPanelValues();
    void StorePanelValues();
    // Reads the panel's edits and stores them to PanelSoil(), as the panel is about to show
    // another layer or sub-layer; false, storing and saying nothing, while an edit holds no
    // number: leaving that edit refuses it, once.
    bool StorePanelEdits();
    // The e0 choice changed (controls read).
    virtual void OnE0ModeChanged() {}

    CUnitFactors m_factors;
    std::string m_sCurrent; // static 1080
    QWidget* m_pCvUnit = nullptr;

private:
    void OnPreconsolidationByOcr();
    void OnPreconsolidationByPop();
    void OnE0Given();
    void OnE0NotGiven();
    void OnPanelKillFocus();
    void ExchangePanelValues(CDataExchange& dx);
    void OnImportant();
    void OnUltimateSettlementEquation();
    void OnTimeRateEquation();

    int* m_pFdScheme = nullptr;              // radios 1153 / 1155
    int* m_pE0NotGiven = nullptr;            // radios 1441 / 1442
    int* m_pPreconsolidationByPop = nullptr; // radios 1395 / 1396
    std::string m_sDescription;              // static 1425
    std::string m_sCvUnit;                   // static 1021
    std::string m_sTopUnit;                  // static 1022
    std::string m_sBottomUnit;               // static 1025
};

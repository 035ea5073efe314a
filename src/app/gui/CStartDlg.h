#pragma once
// IDD_START, "MAIN MENU": the modeless hub of an open project. The user chooses the analysis
// type, opens the input-data menu and starts the stress, settlement and staged-construction
// analyses. The analyses are offered only after the input-data menu was confirmed. Whether the
// report can be printed is not the menu's to say: the main window asks whether results of a run
// are current for the input as it stands (ReportCanBePrinted).

#include "app/core/MainMenuRules.h"
#include "platform/CDialog.h"

#include <string>

class CStartDlg : public CDialog {
public:
    explicit CStartDlg(QWidget* pParent = nullptr);

    // Initialises and shows the modeless dialog.
    void Create();

    int m_nGeometryRadio;     // radio group 1015: 0 footings, 1 2D, 2 approximate 3D, -1 none
    std::string m_sUpdateTag; // static 1122

protected:
    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;
    // The main menu lives as long as the project: Enter and Escape never close it.
    void OnOK() override;
    void OnCancel() override;

private:
    void OnInputData();
    void OnFootings();
    void On2D();
    void On3D();
    void OnStressAnalysis();
    void OnSettlementAnalysis();
    void OnStagedConstruction();
    void OnToggleDialogIds();

    void OnGeometryChosen(int nType);
    void ShowButtons();

    CMainMenuButtons m_buttons;
};

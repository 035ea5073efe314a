#pragma once
// Which buttons of the main menu are available. The analysis buttons are offered only after the
// user has confirmed the input-data menu, and staged construction only where its engine can run
// (an embankment analysed with consolidation of independent layers).

class CVeldoApp;

struct CMainMenuButtons {
    bool bInput = false;      // "&Input Data" (1003)
    bool bStress = false;     // 1000
    bool bSettlement = false; // 1001
    bool bStaged = false;     // 1184
    bool operator==(const CMainMenuButtons&) const = default;
};

// When the main menu opens: nothing to analyse yet; input only once an analysis type is chosen
// (nGeometryRadio -1 is none).
CMainMenuButtons MainMenuButtonsAtOpening(int nGeometryRadio);
// After an analysis type was chosen: input again, analyses only after the next confirmed input.
void ApplyGeometryChosen(CMainMenuButtons& buttons);
// After the input-data menu ended, with OK (bConfirmed) or any other way.
void ApplyInputDataEnded(CMainMenuButtons& buttons, bool bConfirmed, const CVeldoApp& app);
// After the settlement dialog closed: staged construction follows the layer model alone.
void ApplySettlementDialogClosed(CMainMenuButtons& buttons, const CVeldoApp& app);

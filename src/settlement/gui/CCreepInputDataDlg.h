#pragma once
// "Secondary  Compression": the ratio Cα/Cc of every consolidating foundation layer and the time
// ratio t2/t1 at which the creep is wanted. The computations manager opens it. OK checks the
// typed values (Errors 1331 and 1332) and stores them only when they pass; an entry of t2/t1 or
// a cell of the table that is not a number is refused first ("Please enter a number.") and
// keeps the dialog open, as does a refused check. Cancel stores nothing.

#include "app/core/VeldoApp.h"
#include "platform/CDialog.h"

#include <string>

class CDatatbl5;

class CCreepInputDataDlg : public CDialog {
public:
    explicit CCreepInputDataDlg(QWidget* pParent = nullptr);

    double m_dT2T1; // edit 1246

protected:
    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;
    void OnOK() override;

private:
    // Refuses or stores the typed input; the dialog closes only when it is stored.
    void CheckCreepInput();

    CDatatbl5* m_pGrid;
    int m_nLayers = 0;
    std::string m_sE0Given; // static 1120: "is given" or "is NOT given"
};

#pragma once
// CFoundSoilsDlg: a foundation soil editor as the input-data menu and the chooser open it (the
// hosts CSoils01To20Dlg, CSoils21To40Dlg and CSoils41To50Dlg). DoModal runs one editing cycle:
// the working copy of the soils, the sheet, on OK the write-back and merge (CFoundationSession),
// and on every path the check of the soil properties. The cycle has no window of its own.

#include "foundation/core/FoundationSession.h"

class CFoundSoilsDlg {
public:
    explicit CFoundSoilsDlg(CFoundationSheet eSheet) : m_eSheet(eSheet) {}

    // Always IDOK; the outcome is in the members.
    int DoModal();

    int m_nErrorCode = 0;   // 0, 101 + L (unit weight) or 201 + L (Poisson's ratio)
    int m_nMergedCount = 0; // the merged list's length without its cap after OK; 0 after Cancel

private:
    CFoundationSheet m_eSheet;
};

#pragma once
// CEmbanks01To20Dlg: the embankment soil editor as the input-data menu opens it. DoModal runs
// one editing pass: the working copy of the layers, the sheet, on OK the write-back and merge
// (CEmbankSession), and on every path the unit-weight check. The pass has no window of its own.

class CEmbanks01To20Dlg {
public:
    // Always IDOK; the outcome is in the members.
    int DoModal();

    int m_nErrorCode = 0;   // 0, or 301 + the last layer whose unit weight is below 0.1 kN/m3
    int m_nMergedCount = 0; // distinct abscissae the merge found after OK; 0 after Cancel
};

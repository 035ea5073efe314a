#pragma once
// IDD_DEFINE_SEARCH_SCOOP: the node mode of the stress run (horizontal line, vertical line,
// single point, grid) and the node counts of every mode. Each count must lie in 2..50, also
// those of the modes not chosen, before OK stores the mode and all four counts.

#include "platform/CDialog.h"

#include <array>

class CDefineSearchScopeDlg : public CDialog {
public:
    explicit CDefineSearchScopeDlg(QWidget* pParent = nullptr);

    int m_nMode = 0;
    std::array<int, 4> m_nCount{}; // horizontal line, vertical line, grid X, grid Z

protected:
    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;
    void OnOK() override;

private:
    void EnableForMode();
    // Reads the controls with the range checks; false, with the refused edit focused, when a
    // count lies outside 2..50.
    bool ReadControls();
    void OnModeClicked();
};

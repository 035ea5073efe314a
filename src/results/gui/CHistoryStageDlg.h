#pragma once
// "History -- Stage Construction": the run history of the staged-construction analyses
// (CRunHistoryDlg). Its opener also sets m_dCaseDays.

#include "results/gui/CRunHistoryDlg.h"

class CHistoryStageDlg : public CRunHistoryDlg {
public:
    explicit CHistoryStageDlg(QWidget* pParent = nullptr)
        : CRunHistoryDlg(CRunHistoryKind::Staged, pParent) {}
};

#pragma once
// "History -- Settlement Analysis": the run history of the settlement analyses (CRunHistoryDlg).

#include "results/gui/CRunHistoryDlg.h"

class CHistorySettleDlg : public CRunHistoryDlg {
public:
    explicit CHistorySettleDlg(QWidget* pParent = nullptr)
        : CRunHistoryDlg(CRunHistoryKind::Settlement, pParent) {}
};

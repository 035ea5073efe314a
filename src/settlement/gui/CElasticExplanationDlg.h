#pragma once
// IDD_ELASTIC_EXPLANATION: how the approximate elastic (immediate) settlement is computed.
#include "app/gui/kit/NoticeDlg.h"
class CElasticExplanationDlg : public CNoticeDlg {
public:
    explicit CElasticExplanationDlg(QWidget* pParent = nullptr);
};

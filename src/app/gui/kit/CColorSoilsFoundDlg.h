#pragma once
// IDD_COLOR_SOILS_FOUND, "Setting Colors for Foundation Soil Layer": the colours of the
// foundation layers; row k colours the layers k, k + 10, k + 20 ...

#include "app/gui/kit/CColorSoilsDlg.h"

class CColorSoilsFoundDlg : public CColorSoilsDlg {
public:
    explicit CColorSoilsFoundDlg(QWidget* pParent = nullptr);
};

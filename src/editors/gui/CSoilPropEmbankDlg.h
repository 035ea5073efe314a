#pragma once
// IDD_SOIL_PROP_EMBANK, "Soil Properties of Embankment": unit weight and description of every
// embankment layer in one grid.

#include "editors/gui/CSoilPropDlg.h"

class CSoilPropEmbankDlg : public CSoilPropDlg {
public:
    explicit CSoilPropEmbankDlg(QWidget* pParent = nullptr);
};

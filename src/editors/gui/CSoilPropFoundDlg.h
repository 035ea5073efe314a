#pragma once
// IDD_SOIL_PROP_FOUND, "Soil Properties of Foundation": wet unit weight, Poisson's ratio and
// description of every foundation layer in one grid. A press on a row's "Consolidation Data"
// picture opens the consolidation data with that layer highlighted.

#include "editors/gui/CSoilPropDlg.h"

class CSoilPropFoundDlg : public CSoilPropDlg {
public:
    explicit CSoilPropFoundDlg(QWidget* pParent = nullptr);

private:
    void OnGridMouseDown(long x, long y);
};

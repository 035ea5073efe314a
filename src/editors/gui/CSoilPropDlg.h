#pragma once
// CSoilPropDlg: the soil property grids, one table of the per-layer properties that the layer
// editors otherwise keep page by page: CSoilPropEmbankDlg (unit weight and description of each
// embankment layer) and CSoilPropFoundDlg (wet unit weight, a "Consolidation Data" picture,
// Poisson's ratio and description of each foundation layer). One row per layer; unit weights in
// display units; OK writes every row back, unchecked (the layer editors and the input-data menu
// check them), once every number cell holds a number.

#include "platform/CDialog.h"

#include <string>

class CDatatbl5;

class CSoilPropDlg : public CDialog {
public:
    // The layers of one kind in the project, and the grid's columns for them.
    struct CLook {
        const char* pszTemplate;
        const char* pszCaption;
        int nWidth, nHeight;       // pixels
        const char* pszWeightLead; // the unit-weight heading before the unit
        bool bFoundation;          // adds the picture and Poisson's ratio columns
    };

protected:
    // The foundation grid's column of the consolidation pictures.
    static constexpr int kPictureColumn = 1;

    CSoilPropDlg(const CLook& look, QWidget* pParent);

    bool OnInitDialog() override;
    void OnOK() override;

    CDatatbl5* m_pGrid;
    const CLook m_look;
    // The number of rows, taken from the project's layer count at opening; OK writes back these.
    int m_nLayerRows = 0;

private:
    // Columns of the grid.
    int DescriptionColumn() const { return m_look.bFoundation ? 3 : 1; }

    int m_nUnits = 0;
    double m_dUnitWeightFactor = 1.0;
};

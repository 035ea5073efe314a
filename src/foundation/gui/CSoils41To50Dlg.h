#pragma once
// CSoils41To50Dlg: the editor of foundation soils 41 to 50.

#include "foundation/gui/CFoundSoilsDlg.h"

class CSoils41To50Dlg : public CFoundSoilsDlg {
public:
    CSoils41To50Dlg() : CFoundSoilsDlg(CFoundationSheet::Soils41To50) {}
};

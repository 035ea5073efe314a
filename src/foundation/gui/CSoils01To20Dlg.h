#pragma once
// CSoils01To20Dlg: the editor of foundation soils 1 to 20.

#include "foundation/gui/CFoundSoilsDlg.h"

class CSoils01To20Dlg : public CFoundSoilsDlg {
public:
    CSoils01To20Dlg() : CFoundSoilsDlg(CFoundationSheet::Soils01To20) {}
};

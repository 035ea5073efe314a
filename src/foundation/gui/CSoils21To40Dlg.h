#pragma once
// CSoils21To40Dlg: the editor of foundation soils 21 to 40.

#include "foundation/gui/CFoundSoilsDlg.h"

class CSoils21To40Dlg : public CFoundSoilsDlg {
public:
    CSoils21To40Dlg() : CFoundSoilsDlg(CFoundationSheet::Soils21To40) {}
};

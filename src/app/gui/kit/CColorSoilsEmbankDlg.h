#pragma once
// IDD_COLOR_SOILS_EMBANK: the colours of the embankment layers, or of the footings in a footing
// project, whose wording the dialog takes at opening.

#include "app/gui/kit/CColorSoilsDlg.h"

#include <string>

class CColorSoilsEmbankDlg : public CColorSoilsDlg {
public:
    explicit CColorSoilsEmbankDlg(QWidget* pParent = nullptr);

    std::array<std::string, kColorSlots> m_sRowLabel; // the texts of the row labels

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;
};

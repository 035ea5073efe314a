/*
 * Sets up the embankment colour dialog on the shared soil-colour base, handing it this dialog's
 * look and the application's embankment colour set. At opening it picks embankment or footing
 * wording for the title and for every row label. The data exchange then writes those labels into
 * the label controls listed in kLook.
 */
#include "app/gui/kit/CColorSoilsEmbankDlg.h"

#include "app/core/NumberText.h"
#include "app/core/ProjectModes.h"
#include "app/core/VeldoApp.h"

namespace {
const CColorSoilsDlg::CLook kLook{"IDD_COLOR_SOILS_EMBANK",
                                  "::/Embankment_Soil_Colors.htm",
                                  "Setting Colors of Embankment Soil Layer",
                                  CColorSet::Embankment,
                                  {1086, 1262, 1089, 1121, 1054, 1122, 1123, 1391, 1423, 1424}};
} // namespace

CColorSoilsEmbankDlg::CColorSoilsEmbankDlg(QWidget* pParent)
    : CColorSoilsDlg(kLook, theApp.m_nEmbankColor, pParent) {}

bool CColorSoilsEmbankDlg::OnInitDialog() {
    // The same slots colour the footings of a footing project, and the wording says so.
    const bool bEmbankment = IsEmbankmentGeometry(theApp.m_nGeometryType);
    setWindowTitle(bEmbankment ? "Setting Colors of Embankment Soil Layer"
                               : "Setting Colors of Footings");
    for (int k = 0; k < kColorSlots; ++k) {
        // Row k names two numbers, k + 1 and k + 11. For example, row 0 reads "Embankment layer
        // #1,11", or "Footings number #1,11" in a footing project.
        m_sRowLabel[k] = (bEmbankment ? "Embankment layer #" : "Footings number #") +
                         IntText(k + 1) + "," + IntText(k + 11);
    }
    return CColorSoilsDlg::OnInitDialog();
}

void CColorSoilsEmbankDlg::DoDataExchange(CDataExchange& dx) {
    for (int k = 0; k < kColorSlots; ++k)
        DDX_Text(dx, kLook.labelIds[k], m_sRowLabel[k]);
}

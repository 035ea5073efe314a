/*
 * Sets up the embankment grid with a look that has no picture or Poisson's ratio column, so each
 * row holds only a unit weight and a description.
 */
#include "editors/gui/CSoilPropEmbankDlg.h"

namespace {
const CSoilPropDlg::CLook kLook{"IDD_SOIL_PROP_EMBANK",
                                "Soil Properties of Embankment",
                                486,
                                320,
                                "Unit\rWeight ,\rGamma\r",
                                false};
} // namespace

CSoilPropEmbankDlg::CSoilPropEmbankDlg(QWidget* pParent) : CSoilPropDlg(kLook, pParent) {}

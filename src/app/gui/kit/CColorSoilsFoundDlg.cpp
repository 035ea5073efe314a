/*
 * Binds the foundation colour dialog to the shared soil-colour base with its look and the
 * application's foundation colour set. Its label list is empty, and it adds no data exchange of
 * its own.
 */
#include "app/gui/kit/CColorSoilsFoundDlg.h"

#include "app/core/VeldoApp.h"

namespace {
const CColorSoilsDlg::CLook kLook{"IDD_COLOR_SOILS_FOUND",
                                  "::/Foundation_Soil_Colors.htm",
                                  "Setting Colors for Foundation Soil Layer",
                                  CColorSet::Foundation,
                                  {}};
} // namespace

CColorSoilsFoundDlg::CColorSoilsFoundDlg(QWidget* pParent)
    : CColorSoilsDlg(kLook, theApp.m_nFoundColor, pParent) {}

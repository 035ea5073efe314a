#pragma once
// The sampling of the embankment surcharge diagram (SurchargeDiagram.h) on the stress engine's
// surcharge functions. The project's data are checked first by SurchargeDiagramFault
// (StressPreflight.h). Lengths in m, surcharges in kPa.

#include "app/core/SurchargeDiagram.h"

class CVeldoApp;

// Steps before a diagram gives up: the steps grow with the distance from the focus, so a base
// of 40,000 km takes some thousands.
inline constexpr int kMaxSurchargeSteps = 100000;

// The diagram of the view: along X for the normal view (focus at m_dRefX), along Y at section
// X dSectionX (m) for the rotated view (focus at Y 0). The focus lies 5 m or a seventh of the
// base width below dRefZ, whichever is lower. Without an embankment layer the diagram is empty.
CSurchargeDiagram ComputeSurchargeDiagram(const CVeldoApp& app, bool bRotated, double dRefZ,
                                          double dSectionX);

// Along X from the left to the right toe of the last embankment layer, focus (xf, zf). Steps
// are at least 0.05 m, so that a sample on the focus point still advances.
CSurchargeDiagram ComputeSurchargeDiagramX(const CVeldoApp& app, double xf, double zf);

// Along Y at section X xs over the base of the approximate 3D embankment, which runs beyond
// the crest length by the end-slope run on either side of Y 0; focus (yf, zf). Steps are at
// least 0.05 m.
CSurchargeDiagram ComputeSurchargeDiagramY(const CVeldoApp& app, double yf, double zf, double xs);

#pragma once
// Generation of the polyline (complex) geometry from the simple 2D geometry.

#include "app/core/InputChecks.h"

#include <optional>

class CVeldoApp;

// Builds the committed, working and merged embankment and foundation arrays of the complex
// geometry from the simple geometry (m_nEmbankLayers layers of crest m_dEmbankCrest on a
// footprint m_dEmbankWidth wide, centred on m_dCenterLineX, with side slope m_dEmbankSlope in
// degrees, over horizontal soils with tops m_dFoundElevCL). Each layer's crest corners become
// merged abscissae; upper layers lie on the lower ones outside their own crest (zero
// thickness). Every soil becomes a single point at the centre line; m_nFoundMergedX is left for
// the next foundation merge.
//
// All or nothing: when CheckSimpleEmbankmentFits refuses the geometry, its message is returned
// and nothing is written.
std::optional<CCheckMessage> GenerateComplexGeometry(CVeldoApp& app);

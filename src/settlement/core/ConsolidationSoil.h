#pragma once
// Consolidation properties of a foundation layer at a point: the preconsolidation stress (from
// OCR or POP) and, for the single inhomogeneous layer, the sub-layer that holds the point. Shared
// by the ultimate settlement, time-rate and stage runs. Elevations in m, stresses in kPa; the
// caller passes the layer's top and bottom at its vertical, so these functions read only the
// consolidation data of the project.

#include "app/core/NumberedMessage.h"
#include "app/core/VeldoApp.h"

#include <array>
#include <optional>

// Cc, Cr, e0 and the over-consolidation flag that govern a point.
struct CCompressionProperties {
    double dCc = 0.0;
    double dCr = 0.0;
    double dE0 = 0.0;
    bool bOverConsolidated = false;
};

// Heights (m) of the bases of the ten sub-layers of layer nLayer above the layer's base, for a
// layer from dTop down to dBottom: (1 - 0.01 × cumulative percentage) × thickness.
std::array<double, kSubLayers> ComputeSubLayerBounds(const CVeldoApp& app, int nLayer, double dTop,
                                                     double dBottom);

// The sub-layer (0-based) of layer nLayer that holds elevation z: the first whose base lies at
// or below z; sub-layer 0 for a point outside the layer.
int SubLayerAt(const CVeldoApp& app, int nLayer, double z, double dTop, double dBottom);

// The parts into which the sub-layer boundaries of the single inhomogeneous layer cut a slice
// of layer nLayer (from dTop down to dBottom): the slice from dSliceTop down to dSliceBottom
// settles as the sum of its parts, each at its middle with the properties of its own sub-layer.
// No part at all when the slice lies within one sub-layer, or in the model of independent
// layers: the slice is then computed whole at its own point. A boundary closer than 1e-6 m to
// a slice's edge counts as lying on it.
struct CSlicePart {
    double dPoint = 0.0;     // m, the middle of the part
    double dThickness = 0.0; // m
};
struct CSliceParts {
    int nCount = 0;
    std::array<CSlicePart, kSubLayers> parts{}; // top first
};
CSliceParts SubLayerSliceParts(const CVeldoApp& app, int nLayer, double dTop, double dBottom,
                               double dSliceTop, double dSliceBottom);

// Cc, Cr, e0 and the flag at elevation z of layer nLayer: the layer's own values in the model
// of independent layers, those of the sub-layer that holds z in the single-layer model.
CCompressionProperties CompressionPropertiesAt(const CVeldoApp& app, int nLayer, double z,
                                               double dTop, double dBottom);

// σ'p (kPa) at elevation z of layer nLayer, given σ'o there: σ'o × OCR, or, when
// m_bPreconsolidationByPop is set, σ'o plus the POP interpolated linearly from its top value at
// dTop to its bottom value at dBottom (the top value alone in a layer thinner than 1 mm). In the
// single-layer model the OCR or POP pair is that of the sub-layer found by depth percentage (the
// last one below the layer), while the POP still runs over the whole layer. dBottom of the
// lowest layer is -1,000,000.
double ComputePreconsolidationStress(const CVeldoApp& app, int nLayer, double z, double dTop,
                                     double dBottom, double dSigmaO);
// The same rule with the layer's own OCR or POP in either model, as the stage runs apply it.
double ComputeLayerPreconsolidationStress(const CVeldoApp& app, int nLayer, double z, double dTop,
                                          double dBottom, double dSigmaO);

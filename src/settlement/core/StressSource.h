#pragma once
// The seam between the settlement engines and the stress engine.
//
// The stress engine leaves its answer in CVeldoApp::m_dStressResult, one shared slot, so two
// threads asking for two points would overwrite each other. The settlement, time-rate and stage
// runs therefore ask through this interface, which returns the twelve values instead. Every
// implementation must be safe to call from several threads at once on the same object: the
// runs compute their nodes in parallel.
//
// Coordinates in m, stresses in kPa. The twelve values are in the order of m_dStressResult:
// [0] ΔσZ, [1] Δσx, [2] Δσy, [3] Txy, [4] Tyz, [5] Tzx, [6] and [7] maximum shear in the X-Z and
// Y-Z planes, [8] total overburden stress σ0, [9] pore water pressure u, [10] and [11] copies
// of [8].

#include "stress/core/StressEngine.h"

// Indices of the values the settlement runs read.
inline constexpr int kStressDSz = 0;
inline constexpr int kStressDSx = 1;
inline constexpr int kStressDSy = 2;
inline constexpr int kStressOverburden = 8;
inline constexpr int kStressPorePressure = 9;

class CStressSource {
public:
    virtual ~CStressSource() = default;

    // Multiple flexible footings: the full stress state at (x, y, z).
    virtual CStressValues FootingStressAt(double x, double y, double z, int nMode, int nCount1,
                                          int nCount2, double dTolerance) const = 0;
    // Embankment (2D or approximate 3D): the full stress state at (x, y, z); nAlongY is 1 when
    // the analysed section runs along Y.
    virtual CStressValues EmbankmentStressAt(double x, double y, double z, int nAlongY, int nCount1,
                                             int nCount2, double dTolerance) const = 0;
    // Embankment reduced to what the settlement runs read: ΔσZ from embankment layers
    // 1..nLayers in [0], σ0 in [8], u in [9]; the other entries are 0.
    virtual CStressValues EmbankmentStressForSettlement(double x, double y, double z, int nAlongY,
                                                        int nCount1, int nCount2, double dTolerance,
                                                        int nLayers) const = 0;
    // User-defined initial excess pore pressure at z in [0], σ0 of the foundation layers above
    // z in [8], u in [9]; y is not used.
    virtual CStressValues InitialStressAt(double x, double y, double z, int nMode, int nCount1,
                                          int nCount2, double dTolerance) const = 0;
    // Elevation (m) of the upper boundary of foundation layer nBoundary at x; boundary 0 is the
    // ground surface.
    virtual double GetBoundaryElevation(double x, int nBoundary) const = 0;
};

// The stress engine itself, on its re-entrant functions of one project.
class CEngineStressSource : public CStressSource {
public:
    explicit CEngineStressSource(const CVeldoApp& app) : m_app(app) {}

    CStressValues FootingStressAt(double x, double y, double z, int nMode, int nCount1, int nCount2,
                                  double dTolerance) const override;
    CStressValues EmbankmentStressAt(double x, double y, double z, int nAlongY, int nCount1,
                                     int nCount2, double dTolerance) const override;
    CStressValues EmbankmentStressForSettlement(double x, double y, double z, int nAlongY,
                                                int nCount1, int nCount2, double dTolerance,
                                                int nLayers) const override;
    CStressValues InitialStressAt(double x, double y, double z, int nMode, int nCount1, int nCount2,
                                  double dTolerance) const override;
    double GetBoundaryElevation(double x, int nBoundary) const override;

private:
    const CVeldoApp& m_app;
};

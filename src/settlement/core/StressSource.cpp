/*
 * Implements the stress-source interface by forwarding each query with its integration settings to
 * a stress engine function on the held project, returning the values instead of using a shared
 * slot.
 */
#include "settlement/core/StressSource.h"

CStressValues CEngineStressSource::FootingStressAt(double x, double y, double z, int nMode,
                                                   int nCount1, int nCount2,
                                                   double dTolerance) const {
    return FootingStress(m_app, x, y, z, {nMode, nCount1, nCount2, dTolerance});
}

CStressValues CEngineStressSource::EmbankmentStressAt(double x, double y, double z, int nAlongY,
                                                      int nCount1, int nCount2,
                                                      double dTolerance) const {
    return EmbankmentStress(m_app, x, y, z, {nAlongY, nCount1, nCount2, dTolerance});
}

CStressValues CEngineStressSource::EmbankmentStressForSettlement(double x, double y, double z,
                                                                 int nAlongY, int nCount1,
                                                                 int nCount2, double dTolerance,
                                                                 int nLayers) const {
    // The settlement-only embankment result is repacked into the twelve-slot layout with only ΔσZ,
    // σ0 and u set; the rest stay 0 from the value-initialized array.
    const CSettlementStress s = EmbankmentSettlementStress(
        m_app, x, y, z, {nAlongY, nCount1, nCount2, dTolerance}, nLayers);
    CStressValues v{};
    v[kStressDSz] = s.dSz;
    v[kStressOverburden] = s.dSigma0;
    v[kStressPorePressure] = s.dU;
    return v;
}

CStressValues CEngineStressSource::InitialStressAt(double x, double, double z, int, int, int,
                                                   double) const {
    // y and the integration arguments are ignored, and the initial excess pore pressure dUe0 goes
    // into the ΔσZ slot.
    const CInitialStress s = InitialStress(m_app, x, z);
    CStressValues v{};
    v[kStressDSz] = s.dUe0;
    v[kStressOverburden] = s.dSigma0;
    v[kStressPorePressure] = s.dU;
    return v;
}

double CEngineStressSource::GetBoundaryElevation(double x, int nBoundary) const {
    // The global-scope qualifier calls the free engine function; unqualified, the name would find
    // this member and recurse.
    return ::GetBoundaryElevation(m_app, x, nBoundary);
}

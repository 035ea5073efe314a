#pragma once
// A stress source for engine tests: flat, horizontal foundation layers with a phreatic surface
// give the overburden and the pore pressure in closed form, the stress increases are injected,
// and every call is counted and its point recorded. Safe to call from several threads.

#include "settlement/core/StressSource.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <mutex>
#include <vector>

struct CFakeLayer {
    double dTop;        // m
    double dUnitWeight; // kN/m3
};

struct CFakePoint {
    double x, y, z;
};

class CFakeStressSource : public CStressSource {
public:
    // Layers top first; the lowest one has no bottom.
    std::vector<CFakeLayer> m_layers;
    double m_dWaterZ = -1.0e9; // phreatic surface, m (default: no water)
    double m_dGammaWater = 9.81;
    // Injected increases at (x, y, z), kPa.
    std::function<double(double, double, double)> m_fnDSz = [](double, double, double) {
        return 0.0;
    };
    double m_dDSx = 0.0;
    double m_dDSy = 0.0;
    // Replaces the hydrostatic pore pressure when set (prescribed pressures, artesian water).
    std::function<double(double)> m_fnPorePressure;
    // Replaces the flat layer tops of GetBoundaryElevation when set: (x, boundary) -> m.
    std::function<double(double, int)> m_fnBoundary;
    // Initial excess pore pressure returned by InitialStressAt in [0].
    std::function<double(double)> m_fnInitialUe = [](double) { return 0.0; };

    mutable std::atomic<int> m_nFootingCalls{0};
    mutable std::atomic<int> m_nEmbankmentCalls{0};
    mutable std::atomic<int> m_nSettlementCalls{0};
    mutable std::atomic<int> m_nInitialCalls{0};
    mutable std::atomic<int> m_nLastAlongY{-1};
    mutable std::atomic<int> m_nLastLayers{-1};

    int StressCalls() const {
        return m_nFootingCalls + m_nEmbankmentCalls + m_nSettlementCalls + m_nInitialCalls;
    }
    std::vector<CFakePoint> Points() const {
        std::lock_guard lock(m_mutex);
        return m_points;
    }

    // Total overburden of the flat layers above z (kPa).
    double Overburden(double z) const {
        double dSigma = 0.0;
        for (std::size_t b = 0; b < m_layers.size(); ++b) {
            const double dTop = m_layers[b].dTop;
            const double dBottom = b + 1 < m_layers.size() ? m_layers[b + 1].dTop : -1.0e9;
            const double dLow = std::max(dBottom, z);
            if (dTop > dLow)
                dSigma += m_layers[b].dUnitWeight * (dTop - dLow);
        }
        return dSigma;
    }
    double PorePressure(double z) const {
        if (m_fnPorePressure)
            return m_fnPorePressure(z);
        return z < m_dWaterZ ? m_dGammaWater * (m_dWaterZ - z) : 0.0;
    }

    CStressValues FootingStressAt(double x, double y, double z, int, int, int,
                                  double) const override {
        ++m_nFootingCalls;
        return Full(x, y, z);
    }
    CStressValues EmbankmentStressAt(double x, double y, double z, int nAlongY, int, int,
                                     double) const override {
        ++m_nEmbankmentCalls;
        m_nLastAlongY = nAlongY;
        return Full(x, y, z);
    }
    CStressValues EmbankmentStressForSettlement(double x, double y, double z, int nAlongY, int, int,
                                                double, int nLayers) const override {
        ++m_nSettlementCalls;
        m_nLastAlongY = nAlongY;
        m_nLastLayers = nLayers;
        Record(x, y, z);
        CStressValues v{};
        v[kStressDSz] = m_fnDSz(x, y, z);
        v[kStressOverburden] = Overburden(z);
        v[kStressPorePressure] = PorePressure(z);
        return v;
    }
    CStressValues InitialStressAt(double x, double y, double z, int, int, int,
                                  double) const override {
        ++m_nInitialCalls;
        Record(x, y, z);
        CStressValues v{};
        v[kStressDSz] = m_fnInitialUe(z);
        v[kStressOverburden] = Overburden(z);
        v[kStressPorePressure] = PorePressure(z);
        return v;
    }
    double GetBoundaryElevation(double x, int nBoundary) const override {
        if (m_fnBoundary)
            return m_fnBoundary(x, nBoundary);
        return m_layers.at(static_cast<std::size_t>(nBoundary)).dTop;
    }

private:
    void Record(double x, double y, double z) const {
        std::lock_guard lock(m_mutex);
        m_points.push_back({x, y, z});
    }
    CStressValues Full(double x, double y, double z) const {
        Record(x, y, z);
        CStressValues v{};
        v[kStressDSz] = m_fnDSz(x, y, z);
        v[kStressDSx] = m_dDSx;
        v[kStressDSy] = m_dDSy;
        v[kStressOverburden] = v[10] = v[11] = Overburden(z);
        v[kStressPorePressure] = PorePressure(z);
        return v;
    }

    mutable std::mutex m_mutex;
    mutable std::vector<CFakePoint> m_points;
};

#include "app/core/ComplexGeometry.h"

#include "app/core/SectionGeometry.h"
#include "app/core/VeldoApp.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

std::optional<CCheckMessage> GenerateComplexGeometry(CVeldoApp& app) {
    // Every layer is checked before anything is written, so a refused geometry never leaves a
    // half-built section behind.
    if (auto refusal = CheckSimpleEmbankmentFits(app))
        return refusal;

    const auto n = static_cast<std::size_t>(std::clamp(app.m_nEmbankLayers, 0, kMaxEmbankLayers));
    const double w = app.m_dEmbankWidth;
    const double cl = app.m_dCenterLineX;
    const double f = app.m_dFoundElevCL[0];
    const double t = std::tan(app.m_dEmbankSlope * kRadiansPerDegree);

    // Embankment, lowest layer first: the crest corners of layer k are merged entries k and
    // 2n - 1 - k; every row from k up lies on crest k between them, so a higher layer has zero
    // thickness outside its own crest.
    for (std::size_t k = 0; k < n; ++k) {
        const double c = app.m_dEmbankCrest[k];
        const double r = (c - f) / t;
        app.m_dEmbMergedX[k] = cl - w / 2 + r;
        app.m_dEmbMergedX[2 * n - 1 - k] = cl + w / 2 - r;
        for (std::size_t j = k; j <= 2 * n - 1 - k; ++j) {
            for (std::size_t L = k; L < kMaxEmbankLayers; ++L)
                app.m_dEmbZAtMergedX[L][j] = c;
        }
    }
    app.m_nEmbMergedX = static_cast<int>(2 * n);
    for (std::size_t L = 0; L < n; ++L) {
        for (std::size_t j = 0; j < 2 * n; ++j)
            app.m_dEmbZWork[L][j] = app.m_dEmbZAtMergedX[L][j];
    }
    for (std::size_t L = 0; L < kMaxEmbankLayers; ++L) {
        app.m_dEmbX1[L] = cl - w / 2;
        app.m_dEmbX2[L] = cl + w / 2;
        app.m_dEmbZ1[L] = f;
        app.m_dEmbZ2[L] = f;
    }
    for (std::size_t L = 0; L < n; ++L) {
        app.m_nEmbPtsSaved[L] = static_cast<int>(2 * n);
        app.m_nEmbPtsWork[L] = static_cast<int>(2 * n);
        for (std::size_t j = 0; j < 2 * n; ++j) {
            app.m_dEmbXSaved[L][j] = app.m_dEmbMergedX[j];
            app.m_dEmbXWork[L][j] = app.m_dEmbMergedX[j];
            app.m_dEmbZSaved[L][j] = app.m_dEmbZAtMergedX[L][j];
        }
    }

    // Foundation: every soil becomes one point at the centre line, the rest rising padding.
    for (std::size_t s = 0; s < kMaxFoundLayers; ++s) {
        const double e = app.m_dFoundElevCL[s];
        for (std::size_t j = 0; j < kFoundSlots; ++j) {
            app.m_dFoundMergedX[j] = 10000 + 10 * static_cast<double>(j);
            app.m_dFoundXWork[s][j] = 10000 + 10 * static_cast<double>(j);
            app.m_dFoundZAtMergedX[s][j] = e;
        }
        app.m_dFoundXWork[s][0] = cl;
        app.m_dFoundXSaved[s][0] = -10000;
        app.m_dFoundXSaved[s][1] = cl;
        for (std::size_t k = 2; k < 100; ++k)
            app.m_dFoundXSaved[s][k] = cl + 10000 + 10 * static_cast<double>(k);
        app.m_nFoundPtsSaved[s] = 1;
        app.m_nFoundPtsWork[s] = 1;
        for (std::size_t k = 0; k < 100; ++k) {
            app.m_dFoundZSaved[s][k] = e;
            app.m_dFoundZWork[s][k] = e;
        }
    }
    app.m_dFoundMergedX[1] = cl;
    app.m_dFoundMergedX[0] = -10000;
    app.m_dRefX = cl;
    app.m_dRefZ = f;
    app.m_nRefNode = 0;
    return std::nullopt;
}

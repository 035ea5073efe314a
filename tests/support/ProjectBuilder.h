#pragma once
// Sets a test's project up on the data model, a named step at a time, instead of member by
// member:
//
//     CProjectBuilder(a).Units(1).FoundationLayers(2).Consolidates(0).Compressibility(0, ...);
//
// Each step writes only the members it names, so a set-up built with it holds exactly what the
// same assignments would; members no step names keep what the project holds. Lengths in m,
// stresses in kPa, unit weights in kN/m3, as the project stores them. Layer indices count from 0.

#include "app/core/ProjectModes.h"
#include "app/core/VeldoApp.h"

#include <array>
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <utility>

class CProjectBuilder {
public:
    using CXZ = std::pair<double, double>; // a point (X, Z) of the section, m
    explicit CProjectBuilder(CVeldoApp& a) : m_a(a) {}

    // ---- Units and geometry
    // Display units: 0 SI, 1 English.
    CProjectBuilder& Units(int nUnits) {
        m_a.m_nUnits = nUnits;
        return *this;
    }
    // Powers in unit labels written with a caret ("ft^2") or a superscript.
    CProjectBuilder& CaretLabels(int bCaret) {
        m_a.m_bCaretUnitLabels = bCaret;
        return *this;
    }
    CProjectBuilder& Geometry(int nGeometryType) {
        m_a.m_nGeometryType = nGeometryType;
        return *this;
    }
    CProjectBuilder& ReferenceZ(double dZ) {
        m_a.m_dRefZ = dZ;
        return *this;
    }

    // ---- Foundation layers and their soils
    CProjectBuilder& FoundationLayers(int n) {
        m_a.m_nFoundLayers = n;
        return *this;
    }
    CProjectBuilder& UnitWeight(int j, double dGamma) {
        m_a.m_dFoundUnitWeight[Slot(j)] = dGamma;
        return *this;
    }
    CProjectBuilder& Poisson(int j, double dNu) {
        m_a.m_dFoundPoisson[Slot(j)] = dNu;
        return *this;
    }
    // The merged abscissae of the layer boundaries: entry 0 the -100000 sentinel, then xs,
    // then entries far beyond any section (1e6 + index) up to the last slot.
    CProjectBuilder& MergedX(std::initializer_list<double> xs) {
        m_a.m_nFoundMergedX = static_cast<int>(xs.size());
        m_a.m_dFoundMergedX[0] = -100000.0;
        std::size_t i = 1;
        for (const double x : xs)
            m_a.m_dFoundMergedX[i++] = x;
        for (; i < m_a.m_dFoundMergedX.size(); ++i)
            m_a.m_dFoundMergedX[i] = 1.0e6 + static_cast<double>(i);
        return *this;
    }
    // The upper boundary of layer j flat at elevation dZ at every merged abscissa.
    CProjectBuilder& FlatTop(int j, double dZ) {
        m_a.m_dFoundZAtMergedX[Slot(j)].fill(dZ);
        return *this;
    }

    // ---- Water
    // A phreatic surface flat at dZ, water of unit weight dGammaWater.
    CProjectBuilder& Phreatic(double dZ, double dGammaWater) {
        m_a.m_bWaterPresent = 1;
        m_a.m_nWaterMode = kWaterPhreatic;
        m_a.m_dWaterZAtMergedX.fill(dZ);
        m_a.m_dGammaWater = dGammaWater;
        return *this;
    }
    // No water: no phreatic surface and no pressure rows.
    CProjectBuilder& Dry() {
        m_a.m_bWaterPresent = 0;
        m_a.m_nWaterMode = kWaterPhreatic;
        m_a.m_nPressurePoints = 0;
        return *this;
    }

    // ---- Loads
    CProjectBuilder& EmbankmentLayers(int n) {
        m_a.m_nEmbankLayers = n;
        return *this;
    }
    CProjectBuilder& EmbankmentUnitWeight(int j, double dGamma) {
        m_a.m_dEmbankUnitWeight[Slot(j)] = dGamma;
        return *this;
    }
    // Embankment layer j as its editor holds it: the ends (X1, Z1) and (X2, Z2) and the points
    // (X, Z) of its upper boundary between them, left to right.
    CProjectBuilder& EmbankmentLayer(int j, CXZ end1, CXZ end2, std::initializer_list<CXZ> points) {
        const std::size_t i = Slot(j);
        m_a.m_dEmbX1[i] = end1.first;
        m_a.m_dEmbZ1[i] = end1.second;
        m_a.m_dEmbX2[i] = end2.first;
        m_a.m_dEmbZ2[i] = end2.second;
        m_a.m_nEmbPtsWork[i] = static_cast<int>(points.size());
        std::size_t k = 0;
        for (const auto& [dX, dZ] : points) {
            m_a.m_dEmbXWork[i][k] = dX;
            m_a.m_dEmbZWork[i][k] = dZ;
            ++k;
        }
        return *this;
    }
    CProjectBuilder& NoFootings() {
        m_a.m_nFootings = 0;
        return *this;
    }
    // One more footing L x B (m) centred at (x, y) with load q (kPa); the geometry becomes
    // footings.
    CProjectBuilder& Footing(double dL, double dB, double dX, double dY, double dQ) {
        const std::size_t i = Slot(m_a.m_nFootings++);
        m_a.m_nGeometryType = kGeometryFootings;
        m_a.m_dFootingL[i] = dL;
        m_a.m_dFootingB[i] = dB;
        m_a.m_dFootingX[i] = dX;
        m_a.m_dFootingY[i] = dY;
        m_a.m_dFootingQ[i] = dQ;
        return *this;
    }

    // ---- Consolidation
    // Layers consolidate independently (multiple-layer model).
    CProjectBuilder& MultipleLayerModel() {
        m_a.m_nConsolLayerModel = 0;
        return *this;
    }
    // Layer j split into sub-layers of the given thickness percentages, top first (single-layer
    // model).
    CProjectBuilder& SubLayers(int j, std::initializer_list<int> percents) {
        m_a.m_nConsolLayerModel = 1;
        m_a.m_nSubLayerCount[Slot(j)] = static_cast<int>(percents.size());
        std::size_t k = 0;
        for (const int nPercent : percents)
            m_a.m_nSubLayerPercent[Slot(j)][k++] = nPercent;
        return *this;
    }
    // Preconsolidation given as OCR (false) or as (Pc-Po) at the layer boundaries (true).
    CProjectBuilder& PreconsolidationByPop(bool bPop) {
        m_a.m_bPreconsolidationByPop = bPop ? 1 : 0;
        return *this;
    }
    CProjectBuilder& E0Given(bool bGiven) {
        m_a.m_bE0NotGiven = bGiven ? 0 : 1;
        return *this;
    }
    CProjectBuilder& Consolidates(int j, bool bConsolidates = true) {
        m_a.m_bLayerConsolidates[Slot(j)] = bConsolidates ? 1 : 0;
        return *this;
    }
    CProjectBuilder& OverConsolidated(int j, bool bOver) {
        m_a.m_bLayerOverConsolidated[Slot(j)] = bOver ? 1 : 0;
        return *this;
    }
    CProjectBuilder& Compressibility(int j, double dCc, double dCr, double dE0) {
        m_a.m_dCc[Slot(j)] = dCc;
        m_a.m_dCr[Slot(j)] = dCr;
        m_a.m_dE0[Slot(j)] = dE0;
        return *this;
    }
    CProjectBuilder& Ocr(int j, double dOcr) {
        m_a.m_dOcr[Slot(j)] = dOcr;
        return *this;
    }
    // Cv (m2/day) and drainage (0 top and bottom, 1 top only, 2 bottom only) of layer j.
    CProjectBuilder& Cv(int j, double dCv, int nDrainage) {
        m_a.m_dCv[Slot(j)] = dCv;
        m_a.m_nDrainage[Slot(j)] = nDrainage;
        return *this;
    }
    // Young's modulus (kPa) and Poisson's ratio of layer j, for the immediate settlement.
    CProjectBuilder& Elastic(int j, double dE, double dNu) {
        m_a.m_dYoungModulus[Slot(j)] = dE;
        return Poisson(j, dNu);
    }

    // ---- Accuracy
    CProjectBuilder& Accuracy(const std::array<int, 4>& sliders) {
        m_a.m_nAccuracy = sliders;
        return *this;
    }

private:
    static std::size_t Slot(int j) { return static_cast<std::size_t>(j); }

    CVeldoApp& m_a;
};

// A new project of the program's defaults to build on (too large for the stack).
inline std::unique_ptr<CVeldoApp> NewProject() {
    return std::make_unique<CVeldoApp>();
}

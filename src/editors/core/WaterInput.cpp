/*
 * Checks and commits the tables of the two water editors and computes what their pictures and
 * mouse picks use. A commit takes a table in display units and refuses it, if it must, before
 * writing anything. Otherwise it sorts the table and converts each value with StoredValue against
 * the points the project already held. It then fills every remaining slot and writes the water
 * flag or the unit weight along with it. HydrostaticPressure, LastRowWithin, LastPointWithin and
 * PressureDiagram are plain computations the editors call while drawing and picking.
 */
#include "editors/core/WaterInput.h"

#include "app/core/AppMessages.h"
#include "app/core/UnitFactors.h"
#include "app/core/VeldoApp.h"
#include "editors/core/EditorMessages.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <vector>

void SortWaterRows(std::vector<CWaterRow>& rows) {
    std::stable_sort(rows.begin(), rows.end(), [](const CWaterRow& a, const CWaterRow& b) {
        return a.m_dFirst < b.m_dFirst;
    });
}

std::optional<CCheckMessage> CheckGammaWater(double dGammaShown, int nUnits, int bCaretUnitLabels) {
    CUnitFactors factors;
    SetUnitFactors(factors, nUnits);
    const double f = factors.m_dUnitWeightFactor;
    if (dGammaShown >= 5.0 * f && dGammaShown <= 15.0 * f)
        return std::nullopt;
    return WaterUnitWeightMessage(nUnits, bCaretUnitLabels != 0);
}

namespace {

// The points a water table stored shows, from slot nFirst on, for a table given back unchanged.
template <std::size_t N>
std::vector<double> StoredPoints(const std::array<double, N>& values, int nPoints, int nFirst) {
    // nEnd is clamped into nFirst..N, so a negative stored count yields no points and a count
    // running past the last slot stops at the array's end.
    const int nEnd = std::clamp(nFirst + nPoints, nFirst, static_cast<int>(N));
    return {values.begin() + nFirst, values.begin() + nEnd};
}

double StoredGamma(const CVeldoApp& app, double dGammaShown, const CUnitFactors& factors) {
    // The stored unit weight is passed as a one-value table, the same way the point tables are
    // passed.
    return StoredValue(dGammaShown, factors.m_dUnitWeightFactor, std::span(&app.m_dGammaWater, 1));
}

} // namespace

std::optional<CCheckMessage> CommitPhreaticSurface(CVeldoApp& app, bool bWaterPresent,
                                                   std::vector<CWaterRow> rows, double dGammaShown,
                                                   const CUnitFactors& factors) {
    // Both refusals come before the first write, so a refused table leaves the flag, unit weight
    // and points as they were.
    if (rows.empty() && bWaterPresent)
        return NumberedMessage(CEditorMessage::NoPhreaticPoints);
    if (rows.size() > static_cast<std::size_t>(kMaxPhreaticPoints))
        return NumberedMessage(CEditorMessage::WaterTableFull, {kMaxPhreaticPoints});
    app.m_bWaterPresent = bWaterPresent ? 1 : 0;
    app.m_dGammaWater = StoredGamma(app, dGammaShown, factors);
    // An empty table can only get here without water; the flag and unit weight are written, but
    // the points and their count stay.
    if (rows.empty())
        return std::nullopt;
    SortWaterRows(rows);
    const int m = static_cast<int>(rows.size());
    const double F = factors.m_dLengthFactor;
    // The old tables are copied before the loop because the loop overwrites the same slots they
    // are read from.
    const auto xs = StoredPoints(app.m_dPhreaticX, app.m_nPhreaticPoints, 1);
    const auto zs = StoredPoints(app.m_dPhreaticZ, app.m_nPhreaticPoints, 1);
    // Every slot from 1 to 114 is written. With m = 3, slots 4 to 114 get X = kWaterSlotFiller and
    // the Z of row 3.
    for (int k = 1; k <= kMaxPhreaticPoints; ++k) {
        const CWaterRow& row = rows[std::min(k, m) - 1];
        app.m_dPhreaticX[k] = k <= m ? StoredValue(row.m_dFirst, F, xs) : kWaterSlotFiller;
        app.m_dPhreaticZ[k] = StoredValue(row.m_dSecond, F, zs);
    }
    app.m_nPhreaticPoints = m;
    return std::nullopt;
}

std::optional<CCheckMessage> CheckNegativePressure(std::span<const CWaterRow> rows) {
    if (std::any_of(rows.begin(), rows.end(), [](const CWaterRow& r) { return r.m_dSecond < 0.0; }))
        return NumberedMessage(CAppMessage::NegativeWaterPressure);
    return std::nullopt;
}

std::optional<CCheckMessage> CommitWaterPressure(CVeldoApp& app, std::vector<CWaterRow> rows,
                                                 double dGammaShown, const CUnitFactors& factors) {
    if (rows.empty())
        return NumberedMessage(CEditorMessage::NoPressureRows);
    if (rows.size() > static_cast<std::size_t>(kMaxPressureRows))
        return NumberedMessage(CEditorMessage::WaterTableFull, {kMaxPressureRows});
    SortWaterRows(rows);
    const int m = static_cast<int>(rows.size());
    const auto zs = StoredPoints(app.m_dPressureZ, app.m_nPressurePoints, 0);
    const auto us = StoredPoints(app.m_dPressureU, app.m_nPressurePoints, 0);
    // Slot 114 is written only by a full table.
    for (int i = 0; i < std::max(m, kMaxPressureRows - 1); ++i) {
        const CWaterRow& row = rows[std::min(i, m - 1)];
        app.m_dPressureZ[i] =
            i < m ? StoredValue(row.m_dFirst, factors.m_dLengthFactor, zs) : kWaterSlotFiller;
        app.m_dPressureU[i] = StoredValue(row.m_dSecond, factors.m_dStressFactor, us);
    }
    app.m_nPressurePoints = m;
    app.m_dGammaWater = StoredGamma(app, dGammaShown, factors);
    return std::nullopt;
}

// With Zo = 5, Z = 2, a shown gamma of 10 and a factor of 1, the result is 30. Any Z above Zo
// gives a negative product, which max turns into 0.
double HydrostaticPressure(double Z, double Zo, double dGammaShown, double dLengthFactor) {
    return std::max(0.0, (Zo - Z) * dGammaShown * dLengthFactor);
}

int LastRowWithin(const std::vector<double>& values, double dValue, double dTolerance) {
    int nHit = -1;
    // The loop keeps scanning after a hit, so each later hit replaces the earlier one; an empty
    // list gives -1.
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (std::fabs(values[i] - dValue) < dTolerance)
            nHit = static_cast<int>(i);
    }
    return nHit;
}

int LastPointWithin(std::span<const CDrawPoint> points, CDrawPoint at, int nTolerance) {
    int nHit = -1;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (std::abs(points[i].x - at.x) < nTolerance && std::abs(points[i].y - at.y) < nTolerance)
            nHit = static_cast<int>(i);
    }
    return nHit;
}

CPressureDiagram PressureDiagram(int nWidth, int nHeight, double y0, std::span<const double> ys,
                                 std::span<const double> us) {
    CPressureDiagram diagram;
    // The largest U over all of us, not only the first n, sets the scale, with a floor of 10. A
    // largest U of 50 gives 3 pixels per unit; a largest U of 4 gives 15.
    const double dMaxU = std::max(10.0, us.empty() ? 0.0 : *std::max_element(us.begin(), us.end()));
    diagram.m_dPixelsPerUnit = 150.0 / dMaxU;
    const double xAxis = nWidth - 20.0;
    const auto point = [&diagram, xAxis](double u, double y) {
        return CDrawPoint{CSectionMapping::Pixel(xAxis - u * diagram.m_dPixelsPerUnit),
                          CSectionMapping::Pixel(y)};
    };
    // Only as many rows as both spans hold are drawn. With none, the outline stays empty while the
    // scale is still set.
    const std::size_t n = std::min(ys.size(), us.size());
    for (std::size_t i = 0; i < n; ++i)
        diagram.m_rowPoints.push_back(point(us[i], ys[i]));
    if (n == 0)
        return diagram;
    diagram.m_outline = diagram.m_rowPoints;
    diagram.m_outline.push_back(point(us[n - 1], y0));
    diagram.m_outline.push_back(point(0.0, y0));
    diagram.m_outline.push_back(point(0.0, nHeight));
    diagram.m_outline.push_back(point(us[0], nHeight));
    return diagram;
}

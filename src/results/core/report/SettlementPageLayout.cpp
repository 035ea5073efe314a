#include "results/core/report/SettlementPageLayout.h"

#include "app/core/PrintSelection.h"
#include "app/core/ResultInput.h"
#include "app/core/VeldoApp.h"
#include "results/core/report/ReportPlan.h"

namespace {

// Offsets from the series' first position of the drain, strength and creep columns when all
// three are printed: "Ch=Coeff." ends before the strength heading, "Shear Strength Data" before
// the right rule, the strength values before the creep column, from any first position the
// page can have (8020 at most).
constexpr int kAllExtrasCh = 600;
constexpr int kAllExtrasShearS = 1400;
constexpr int kAllExtrasShearM = 1950;
constexpr int kAllExtrasCreep = 2450;
// Positions of the extra columns' series c = 30 + s, 35 + s, ...
constexpr int kSeriesStart = 30;
constexpr int kSeriesStep = 5;

} // namespace

CConsolidationColumns ConsolidationPageColumns(const CVeldoApp& app) {
    CConsolidationColumns col;
    const bool bPop = app.m_bPreconsolidationByPop != 0;
    col.nStep = bPop ? 180 : 200;
    col.nOffset = bPop ? 5 : 0;
    col.nShift = app.m_bCvVaries != 0 ? 4 : 0;
    const int u = col.nStep;
    const int s = col.nShift;
    col.nNumber = 2 * (500 - u);
    col.nYesNo = 1000 + u;
    col.nPrecon = 1000 + 5 * u;
    col.nCc = col.X(9);
    col.nCr = col.X(13);
    col.nE0 = col.X(17);
    col.nCv = col.X(21);
    col.nCvStaged = app.m_bCvVaries != 0 ? col.X(25) : -1;
    col.nDrainage = col.X(25 + s);

    const auto series = [&](int k) { return col.X(kSeriesStart + s + kSeriesStep * k); };
    const bool bShear = IsPrintSectionTicked(app, kPrintShearStrength);
    if (app.m_nConsolLayerModel == 1) {
        if (bShear) {
            col.nShearS = series(0);
            col.nShearM = series(1);
        }
        // The elevations are those the one-dimensional run walked.
        if (ResultsCurrent(app, CResultKind::Ultimate)) {
            col.nUpper = series(2);
            col.nLower = series(3);
        }
        return col;
    }

    const bool bPvd = IsPrintSectionTicked(app, kPrintPvd);
    const bool bCreep = IsPrintSectionTicked(app, kPrintCreepInput);
    if (bPvd && bShear && bCreep) {
        // Five steps of the series would run past the right rule: the columns take the room
        // their texts need, and the creep heading moves below the strength heading's line.
        col.nPvd = series(0);
        col.nCh = series(0) + kAllExtrasCh;
        col.nShearS = series(0) + kAllExtrasShearS;
        col.nShearM = series(0) + kAllExtrasShearM;
        col.nCreep = series(0) + kAllExtrasCreep;
        col.nCreepHeadingRow = 2;
        return col;
    }
    int k = 0;
    if (bPvd) {
        col.nPvd = series(k++);
        col.nCh = series(k++);
    }
    if (bShear) {
        col.nShearS = series(k++);
        col.nShearM = series(k++);
    }
    if (bCreep) {
        col.nCreep = series(k++);
    }
    return col;
}

int CConsolidationColumns::NextColumnAfter(int x, int nEnd) const {
    int nNext = nEnd;
    for (const int c : {nNumber, nYesNo, nPrecon, nCc, nCr, nE0, nCv, nCvStaged, nDrainage, nPvd,
                        nCh, nShearS, nShearM, nCreep, nUpper, nLower}) {
        if (c > x && c < nNext)
            nNext = c;
    }
    return nNext;
}

int ConsolidationFirstLine(const CVeldoApp& app) {
    return app.m_nConsolLayerModel == 1 ? 6 : 5;
}

int ReportInhomogeneousLayer(const CVeldoApp& app) {
    if (app.m_nConsolLayerModel != 1) {
        return -1;
    }
    const int n = app.m_nInhomogeneousLayer;
    return n >= 1 && n <= ReportFoundLayerCount(app) ? n - 1 : -1;
}

int UltimateFirstLine(const CVeldoApp& app, bool bCreepTable) {
    return bCreepTable && ReportFoundLayerCount(app) > 47 ? 3 : 5;
}

int CreepTitleLineBelowNodes(int d, int nNodes) {
    // The note follows the double-spaced nodes; the creep title comes three lines below it.
    return d + 5 + 2 * nNodes + 3;
}

int CreepTableLastLine(const CVeldoApp& app, int w) {
    const int nLayers = ReportFoundLayerCount(app);
    // Headings on w + 2 to w + 4, layers from w + 6.
    return nLayers == 0 ? w + 4 : w + 5 + nLayers;
}

bool CreepTableFitsBelowNodes(const CVeldoApp& app, int nNodes) {
    const int w = CreepTitleLineBelowNodes(UltimateFirstLine(app, true), nNodes);
    return CreepTableLastLine(app, w) <= kLastTextLine;
}

/*
 * Plans the report's pages once from the print ticks and the project's counts, and places the rows
 * of one geometry-table page. PlanReportPages appends pages section by section in printing order,
 * calling a planner per section that splits its items into ranges from m_nFirst to m_nEnd; the
 * chosen input layout decides whether the water points get pages of their own. The geometry tables
 * are planned and later laid out from the same point counts (TablePoints) and the same lines per
 * layer (TableLayerLines), so a page's layers land where the plan counted them. Counts read from
 * the project are clamped to the data model's limits first.
 */
#include "results/core/report/ReportPlan.h"

#include "app/core/PrintSelection.h"
#include "app/core/ProjectModes.h"
#include "app/core/VeldoApp.h"
#include "results/core/RunHistory.h"
#include "results/core/report/SettlementPageLayout.h"

#include <algorithm>

namespace {

// Lines of tabulated geometry that one page takes before a further layer starts a new page.
constexpr int kTableLinesPerPage = 55;
constexpr int kSingleInputPageCounts = 38;
constexpr int kLayerTablePageCounts = 45;
constexpr int kWaterPointsOnFirstPage = 50;
constexpr int kFootingsPerPage = 50;
constexpr int kUltimateNodesPerPage = 25;
// The immediate settlement page holds this many layer-node values.
constexpr int kImmediateValuesPerPage = 50;

// Negative counts become 0, counts above nMax become nMax.
int Clamped(int n, int nMax) {
    return std::clamp(n, 0, nMax);
}

// Boundary points of every layer of a table, as the table lists them.
std::vector<int> TablePoints(const CVeldoApp& app, CGeometryTable eTable) {
    std::vector<int> points;
    if (eTable == CGeometryTable::Foundation) {
        for (int a = 0; a < ReportFoundLayerCount(app); ++a) {
            points.push_back(Clamped(app.m_nFoundPtsSaved[a], kFoundSlots - 1));
        }
    } else {
        for (int a = 0; a < ReportEmbankLayerCount(app); ++a) {
            points.push_back(Clamped(app.m_nEmbPtsSaved[a], kEmbankPoints));
        }
    }
    return points;
}

// The 55-line rule: a layer after the first of a page starts a new page when the page's lines
// would exceed 55. A layer too long for one page goes on in pages of its own.
void PlanTablePages(std::vector<CPlannedPage>& pages, CReportPage ePage, const CVeldoApp& app,
                    CGeometryTable eTable) {
    const std::vector<int> points = TablePoints(app, eTable);
    const int nLayers = static_cast<int>(points.size());
    int nFirst = 0;
    // E.g. three foundation layers of 20 points take 21 lines each: the first 21, with the second
    // 21 + 21 - 1 = 41 fits and makes 42, with the third 42 + 21 - 1 = 62 passes 55, so the third
    // starts the next page.
    while (nFirst < nLayers) {
        int nLines = TableLayerLines(eTable, points[nFirst]);
        int nEnd = nFirst + 1;
        // The last layer of a page needs no empty line after it.
        while (nEnd < nLayers &&
               nLines + TableLayerLines(eTable, points[nEnd]) - 1 <= kTableLinesPerPage) {
            nLines += TableLayerLines(eTable, points[nEnd]);
            ++nEnd;
        }
        pages.push_back({ePage, nFirst, nEnd, 0});
        // A layer alone on its page may hold more rows than a page; its further pages restart at
        // row nRow of the same layer, e.g. 130 points give pages starting at rows 0, 58 and 116.
        if (nEnd == nFirst + 1) {
            const int nRows = TableLayerLines(eTable, points[nFirst]) - 1;
            for (int nRow = kTableRowsPerPage; nRow < nRows; nRow += kTableRowsPerPage) {
                pages.push_back({ePage, nFirst, nEnd, nRow});
            }
        }
        nFirst = nEnd;
    }
}

// Phreatic points 1 to 50 on the first water page, the rest on further pages as they fit.
void PlanWaterPages(std::vector<CPlannedPage>& pages, const CVeldoApp& app) {
    const int nPoints = ReportPhreaticPointCount(app);
    // Points count from 1 here, so with no points the first water page is still planned, holding
    // the empty range 1 to 1; 114 points give 1-50, 51-108 and 109-114.
    pages.push_back({CReportPage::WaterInput, 1, std::min(nPoints, kWaterPointsOnFirstPage) + 1});
    for (int nFirst = kWaterPointsOnFirstPage + 1; nFirst <= nPoints; nFirst += kTableRowsPerPage) {
        pages.push_back(
            {CReportPage::WaterInput, nFirst, std::min(nPoints + 1, nFirst + kTableRowsPerPage)});
    }
}

void PlanImmediatePages(std::vector<CPlannedPage>& pages, const CVeldoApp& app) {
    // A page's values are shared among the layers: with 4 layers a page takes 50 / 4 = 12 nodes;
    // max(1, ...) keeps the division defined with no layers.
    const int nPerPage = kImmediateValuesPerPage / std::max(1, ReportFoundLayerCount(app));
    const int nNodes = Clamped(app.m_nElasticNodes, kSettleNodes);
    for (int nFirst = 0; nFirst < nNodes; nFirst += nPerPage) {
        pages.push_back(
            {CReportPage::ImmediateSettlement, nFirst, std::min(nFirst + nPerPage, nNodes)});
    }
}

// The nodes of the last one-dimensional run, as many as it computed. The creep table is printed
// once, below the nodes of the last page when it fits there, else on a page of its own after it.
void PlanUltimatePages(std::vector<CPlannedPage>& pages, const CVeldoApp& app) {
    const int nNodes = Clamped(app.m_nSettleRunNodes, kSettleNodes);
    // At most two pages: the first 25 nodes, then all the remaining nodes together.
    if (nNodes <= kUltimateNodesPerPage) {
        pages.push_back({CReportPage::UltimateSettlement, 0, nNodes});
    } else {
        pages.push_back({CReportPage::UltimateSettlement, 0, kUltimateNodesPerPage});
        pages.push_back({CReportPage::UltimateSettlement, kUltimateNodesPerPage, nNodes});
    }
    if (!PrintsResultSection(app, kPrintCreepResults)) {
        return;
    }
    // The node pages above always leave an ultimate page at the back, so last is the one whose
    // node count decides the creep table's place.
    CPlannedPage& last = pages.back();
    if (CreepTableFitsBelowNodes(app, last.m_nEnd - last.m_nFirst)) {
        last.m_bCreepTable = true;
    } else {
        pages.push_back({CReportPage::CreepResults});
    }
}

void PlanEmbankmentTablePages(std::vector<CPlannedPage>& pages, const CVeldoApp& app) {
    // Footings take the first 50 on one page and all the rest on a second; with no footings one
    // empty page is still planned.
    if (IsFootingGeometry(app.m_nGeometryType)) {
        const int nFootings = ReportFootingCount(app);
        pages.push_back({CReportPage::FootingsTable, 0, std::min(nFootings, kFootingsPerPage)});
        if (nFootings > kFootingsPerPage) {
            pages.push_back({CReportPage::FootingsTable, kFootingsPerPage, nFootings});
        }
    } else if (EmbankmentTabulatedByPoints(app)) {
        PlanTablePages(pages, CReportPage::EmbankmentGeometryTable, app,
                       CGeometryTable::Embankment);
    } else {
        // A simple embankment lists all its layers on one page.
        pages.push_back({CReportPage::EmbankmentGeometryTable, 0, ReportEmbankLayerCount(app)});
    }
}

// A history's cases fill a page line by line, a case with values taking the lines of its remark,
// and go on on the next page when the next case would pass the page's last line.
void PlanHistoryPages(std::vector<CPlannedPage>& pages, CReportPage ePage, const CVeldoApp& app,
                      CRunHistoryKind eKind, const CRemarkLines& remarkLines) {
    const CHistoryRows rows = LoadHistory(app, eKind, 1.0);
    int nFirst = 0;
    int nLines = 0;
    for (int r = 0; r < kHistoryRows; ++r) {
        const int nCaseLines = IsEmptyCase(rows[r]) ? 1
                                                    : std::clamp(remarkLines(rows[r].sRemark), 1,
                                                                 kHistoryLinesPerPage);
        // A page closes before case r when r would pass its last line: after 56 used lines a case
        // of 2 lines starts the next page; the last range is pushed after the loop in any case.
        if (nLines + nCaseLines > kHistoryLinesPerPage) {
            pages.push_back({ePage, nFirst, r});
            nFirst = r;
            nLines = 0;
        }
        nLines += nCaseLines;
    }
    pages.push_back({ePage, nFirst, kHistoryRows});
}

} // namespace

bool EmbankmentTabulatedByPoints(const CVeldoApp& app) {
    return app.m_nGeometryType == kGeometry3D ||
           (app.m_nGeometryType == kGeometry2D && app.m_bComplexGeometry == 1);
}

int ReportFoundLayerCount(const CVeldoApp& app) {
    return Clamped(app.m_nFoundLayers, kMaxFoundLayers);
}

int ReportEmbankLayerCount(const CVeldoApp& app) {
    return Clamped(app.m_nEmbankLayers, kMaxEmbankLayers);
}

int ReportFootingCount(const CVeldoApp& app) {
    return Clamped(app.m_nFootings, kMaxFootings);
}

int ReportPhreaticPointCount(const CVeldoApp& app) {
    return Clamped(app.m_nPhreaticPoints, kFoundSlots - 1);
}

CInputLayout ChooseInputLayout(const CVeldoApp& app) {
    // E.g. 30 foundation layers, footings (b = 1) and 10 phreatic points give 41, above 38, but a
    // + b = 31 is within 45, so the layer tables share one page.
    const int a = IsPrintSectionTicked(app, kPrintFoundationInput) ? ReportFoundLayerCount(app) : 0;
    const int b = !IsPrintSectionTicked(app, kPrintEmbankmentInput) ? 0
                  : IsFootingGeometry(app.m_nGeometryType)          ? 1
                                                                    : ReportEmbankLayerCount(app);
    const int c = IsPrintSectionTicked(app, kPrintWater) ? ReportPhreaticPointCount(app) : 0;
    if (a + b + c <= kSingleInputPageCounts) {
        return CInputLayout::SingleInputPage;
    }
    if (a + b <= kLayerTablePageCounts) {
        return CInputLayout::LayerTablePage;
    }
    return CInputLayout::SeparatePages;
}

std::vector<CPlannedPage> PlanReportPages(const CVeldoApp& app, const CRemarkLines& remarkLines) {
    std::vector<CPlannedPage> pages;
    if (IsPrintSectionTicked(app, kPrintCover)) {
        pages.push_back({CReportPage::ProjectIdentification});
    }
    const CInputLayout eLayout = ChooseInputLayout(app);
    switch (eLayout) {
    case CInputLayout::SingleInputPage:
        pages.push_back({CReportPage::InputTables});
        break;
    case CInputLayout::LayerTablePage:
        pages.push_back({CReportPage::LayerTables});
        break;
    // Separate pages print only the layer tables whose sections are ticked.
    case CInputLayout::SeparatePages:
        if (IsPrintSectionTicked(app, kPrintFoundationInput)) {
            pages.push_back({CReportPage::FoundationLayers});
        }
        if (IsPrintSectionTicked(app, kPrintEmbankmentInput)) {
            pages.push_back({CReportPage::EmbankmentLayers});
        }
        break;
    }
    // The single input page carries the water table along with the layer tables, so water pages
    // are planned only in the other two layouts.
    if (eLayout != CInputLayout::SingleInputPage && IsPrintSectionTicked(app, kPrintWater)) {
        PlanWaterPages(pages, app);
    }
    if (IsPrintSectionTicked(app, kPrintGeometryDrawing)) {
        pages.push_back({CReportPage::Geometry});
    }
    if (IsPrintSectionTicked(app, kPrintConsolidationData)) {
        pages.push_back({CReportPage::ConsolidationInput});
    }
    if (PrintsResultSection(app, kPrintElasticResults)) {
        PlanImmediatePages(pages, app);
    }
    if (PrintsResultSection(app, kPrintUltimateResults)) {
        PlanUltimatePages(pages, app);
    }
    if (IsPrintSectionTicked(app, kPrintFoundationTable)) {
        PlanTablePages(pages, CReportPage::FoundationGeometryTable, app,
                       CGeometryTable::Foundation);
    }
    if (IsPrintSectionTicked(app, kPrintEmbankmentTable)) {
        PlanEmbankmentTablePages(pages, app);
    }
    if (IsPrintSectionTicked(app, kPrintSettlementHistory)) {
        PlanHistoryPages(pages, CReportPage::SettlementHistory, app, CRunHistoryKind::Settlement,
                         remarkLines);
    }
    if (IsPrintSectionTicked(app, kPrintStagedHistory)) {
        PlanHistoryPages(pages, CReportPage::StagedHistory, app, CRunHistoryKind::Staged,
                         remarkLines);
    }
    return pages;
}

int TableLayerLines(CGeometryTable eTable, int nPoints) {
    // A foundation layer of 0 points still takes 1 line, an embankment layer of 0 or 1 points
    // takes 3.
    const int nRows = eTable == CGeometryTable::Embankment ? std::max(nPoints, 2) : nPoints;
    return nRows + 1;
}

std::vector<CTableLayerRows> LayOutTablePage(const CVeldoApp& app, CGeometryTable eTable,
                                             const CPlannedPage& page) {
    const std::vector<int> points = TablePoints(app, eTable);
    std::vector<CTableLayerRows> layers;
    int nLine = kTableFirstLine;
    const int nEnd = std::min(page.m_nEnd, static_cast<int>(points.size()));
    for (int nLayer = std::max(0, page.m_nFirst); nLayer < nEnd; ++nLayer) {
        // Only the page's first layer can continue rows begun on an earlier page.
        const int nFirstRow = nLayer == page.m_nFirst ? page.m_nFirstRow : 0;
        // Rows stop at the layer's point count or after 58 rows: 130 points continued from row 58
        // draw rows 58 to 115.
        const int nEndRow = std::min(points[nLayer], nFirstRow + kTableRowsPerPage);
        layers.push_back({nLayer, nLine, nFirstRow, nEndRow});
        nLine += TableLayerLines(eTable, points[nLayer]);
    }
    return layers;
}

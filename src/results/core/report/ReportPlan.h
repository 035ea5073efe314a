#pragma once
// The page plan of the printed report: which sections are printed, on how many pages, what
// each page holds (nodes, layers, points or footings) and in which order. The plan is made
// once when a print or preview starts and kept for the whole job, so every page of one job
// follows one plan even when the pages are drawn again later (a preview repaints).
//
// The sections follow the ticks of m_bPrintSection; a result section is left out while its
// results are not current (PrintSelection.h), and lists the nodes its run computed. The three
// input tables share one page when their counts allow, else the two layer tables share one, else
// each gets its own. The tabulated geometry lists one line per boundary point and fills its pages
// by the 55-line rule; a layer whose rows do not fit on one page goes on in pages of its own. A
// run history takes as many pages as its rows, remarks wrapped, fill.
//
// The report reads counts held to the data model's limits (Report...Count below), so that a
// damaged project file can neither index beyond an array nor ask for endless pages.

#include <functional>
#include <string>
#include <vector>

class CVeldoApp;

// The report's pages, each drawn by its own routine of the view.
enum class CReportPage {
    ProjectIdentification,
    InputTables,
    LayerTables,
    FoundationLayers,
    EmbankmentLayers,
    WaterInput,
    Geometry,
    ConsolidationInput,
    ImmediateSettlement,
    UltimateSettlement,
    CreepResults, // the creep table when it does not fit below the last ultimate page's nodes
    FoundationGeometryTable,
    EmbankmentGeometryTable,
    FootingsTable,
    SettlementHistory,
    StagedHistory,
};

struct CPlannedPage {
    CReportPage m_ePage = CReportPage::ProjectIdentification;
    // What the page holds, from m_nFirst to m_nEnd - 1: nodes (immediate and ultimate
    // settlements), layers (geometry tables), footings (footings table), phreatic points
    // counted from 1 (water input) or cases (run histories).
    int m_nFirst = 0;
    int m_nEnd = 0;
    // Geometry tables: the first row (0-based point) of layer m_nFirst on this page; above 0 on
    // a page that continues a layer.
    int m_nFirstRow = 0;
    // Ultimate settlement: the page carries the creep table below its nodes (the last such page
    // only, and only where the table fits above the footer).
    bool m_bCreepTable = false;
    bool operator==(const CPlannedPage&) const = default;
};

// How the input tables of layers and water are spread over pages.
enum class CInputLayout { SingleInputPage, LayerTablePage, SeparatePages };

// The layout by the ticked counts a (foundation layers), b (embankment layers, or 1 for
// footings) and c (phreatic points): a + b + c <= 38 one page, a + b <= 45 the layer tables
// on one page, else a page each.
CInputLayout ChooseInputLayout(const CVeldoApp& app);

// The lines a remark of a run history takes when its page prints it, or more: the plan is made
// before a printer is chosen, so it cannot measure the texts as the printer will.
using CRemarkLines = std::function<int(const std::string&)>;

// The pages of the report in printing order; page n of the report is element n - 1.
std::vector<CPlannedPage> PlanReportPages(const CVeldoApp& app, const CRemarkLines& remarkLines);

// ---- Tabulated geometry ----------------------------------------------------------------------

enum class CGeometryTable { Foundation, Embankment };

// Rows of a geometry table start on line 11 (y = -210 x line, twips) and may use lines up to
// 68 (y -14280), above the footer.
inline constexpr int kTableFirstLine = 11;
inline constexpr int kTableRowsPerPage = 58;

// Lines that a layer of nPoints boundary points takes in its table, the empty line after it
// included: one per point and one more; a foundation soil without points still takes the
// line that names it, an embankment layer at least the two lines of its X1 and X2. The plan
// and the page routines both count with this.
int TableLayerLines(CGeometryTable eTable, int nPoints);

// The place of one layer on a table page: its first line, and the rows (0-based points) drawn
// there, m_nFirstRow to m_nEndRow - 1, row r on line m_nLine + r - m_nFirstRow.
struct CTableLayerRows {
    int m_nLayer = 0;
    int m_nLine = 0;
    int m_nFirstRow = 0;
    int m_nEndRow = 0;
    bool operator==(const CTableLayerRows&) const = default;
};

// The layers of a planned geometry-table page and where they go.
std::vector<CTableLayerRows> LayOutTablePage(const CVeldoApp& app, CGeometryTable eTable,
                                             const CPlannedPage& page);

// Whether the embankment's table lists its layers point by point: an approximate 3D geometry, or
// a 2D one given as a complex geometry. Otherwise it gives the simple embankment's dimensions.
bool EmbankmentTabulatedByPoints(const CVeldoApp& app);

// ---- Run histories --------------------------------------------------------------------------

// A history's cases start on line 12 and may use lines up to 68, the tables' last above the
// footer; a remark prints in at most as many lines as a page holds, so that every case fits on
// one page.
inline constexpr int kHistoryFirstLine = 12;
inline constexpr int kHistoryLinesPerPage = kTableFirstLine + kTableRowsPerPage - kHistoryFirstLine;

// ---- Counts as the report reads them ---------------------------------------------------------

int ReportFoundLayerCount(const CVeldoApp& app);    // 0..50
int ReportEmbankLayerCount(const CVeldoApp& app);   // 0..20
int ReportFootingCount(const CVeldoApp& app);       // 0..100
int ReportPhreaticPointCount(const CVeldoApp& app); // 0..114

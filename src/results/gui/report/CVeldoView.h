#pragma once
// CVeldoView: the printed report. It has no window: File/Print and Print Preview come to it
// through the main frame. Each print or preview fills the view's unit factors, runs the print
// selection, plans the pages (ReportPlan.h) and keeps that plan for the whole job; every page
// is then drawn in twips (MM_TWIPS, 1440 a inch, y growing upwards from the top of the
// printable area), a quarter inch in from the paper's top-left corner on every paper: the page
// frame, the header, the page's section and the footer.
//
// The report uses x from 500 to 11200 and y from 0 to -15120: the header takes y 0 to -620, the
// footer -14480 to -15120, and the page routines draw between them. A page routine creates
// and selects its own fonts and pens and selects the font it found again before it returns;
// it prints stored SI values times the view's factors and reads the project only. Right-
// aligned texts end at x 11100 (11400 - m_nRightMargin - width).

#include "app/core/SectionScene.h"
#include "platform/CDC.h"
#include "results/core/report/ReportPlan.h"

#include <QPageLayout>
#include <QPageSize>
#include <QString>

#include <string>
#include <vector>

class CVeldoApp;
class QPrinter;
class QWidget;

// The papers File/Print Setup offers for the report: those it fits on, Letter first.
std::vector<QPageSize> ReportPapers();
// Whether the report fits on the paper in portrait: its frame of at least 11205 x 15120 twips a
// quarter inch in from the top-left corner, with a sixth of an inch left on the right and at
// the bottom, which printers commonly cannot print. A4 and Letter fit; A5 does not.
bool ReportPaperFits(const QPageSize& paper);
// The report's page on a paper it fits: portrait, a quarter inch from the left and top edges,
// and a printable area of 11520 x 15120 twips (that of Letter with quarter-inch margins), or as
// wide as a narrower paper allows (11300 twips on A4). The texts and rules therefore lie at the
// same places on every paper; only the frame's right edge follows a paper narrower than Letter.
QPageLayout ReportPageLayout(const QPageSize& paper = QPageSize(QPageSize::Letter));
// What the user is told when the paper chosen for the report is too small for it.
std::string ReportPaperTooSmallText(const QPageSize& paper);

// Where the geometry page draws the section: the reference point at (5800, -8000) twips,
// 650 twips a metre at a saved scale of 1, soils from x 0 to 11600 and down to -13000.
CSceneFrame ReportDrawingFrame(const CVeldoApp& app);

// What the print loop tells the page drawing: the page being drawn, the number of pages and
// the printable area of the page in twips.
struct CPrintInfo {
    int m_nCurPage = 1;
    int m_nMaxPage = 0;
    CRect m_rectDraw;
    void SetMaxPage(int nMaxPage) { m_nMaxPage = nMaxPage; }
};

class CVeldoView {
public:
    CVeldoView() = default;

    // File/Print: selection, plan, the printer dialog with the page range on the setup's paper,
    // then the pages chosen, printed on the printer and paper the dialog left, in portrait
    // (carrying over the setup's printer). The paper chosen in the dialog becomes the setup's.
    // A paper too small for the report is reported and nothing is printed. Returns the line
    // that tells the user that a landscape choice was printed in portrait, else "".
    std::string OnFilePrint(QWidget* pParent, QPrinter& setup, const QString& sDocName);
    // The command line's print: every page on the printer named sPrinterName, or the default
    // printer when it is empty, on Letter, without a dialog: the sections printed are those the
    // project holds ticked, as when the print selection is left with Escape, less the result
    // sections, whose results a project just opened does not have. A missing printer, or a job
    // that cannot be printed, is reported; false then.
    bool OnFilePrintDirect(const std::string& sPrinterName, const QString& sDocName);
    // File/Print Preview: selection and plan, then the preview of every page on the setup's
    // paper.
    void OnFilePrintPreview(QWidget* pParent, const QPrinter& setup);

    // Fills the factors, runs the print selection (its answer is not consulted: the ticks the
    // project holds afterwards decide), plans the pages and sets the page count. Without
    // bAskSelection the selection is not shown, and the ticks the project holds decide.
    void OnPreparePrinting(CPrintInfo& info, bool bAskSelection = true);
    // Prints pages nFrom to nTo of the plan as one document; false when the document could not
    // be started or finished on the printer.
    bool PrintPages(CDC& dc, CPrintInfo& info, int nFrom, int nTo, const QString& sDocName);
    // One page: the frame, the header, the planned section and the footer.
    void OnPrint(CDC& dc, CPrintInfo& info);

    void DrawPageHeader(CDC& dc);
    void DrawPageFooter(CDC& dc);

    // The page routines.
    void DrawProjectIdentificationPage(CDC& dc);
    void DrawInputTablesPage(CDC& dc);
    void DrawLayerTablesPage(CDC& dc);
    void DrawFoundationLayersPage(CDC& dc);
    void DrawEmbankmentLayersPage(CDC& dc);
    // Phreatic points nFirst to nEnd - 1, counted from 1.
    void DrawWaterInputPage(CDC& dc, int nFirst, int nEnd);
    // The layers of a planned geometry-table page.
    void DrawFoundationGeometryTablePage(CDC& dc, const CPlannedPage& page);
    void DrawEmbankmentGeometryTablePage(CDC& dc, const CPlannedPage& page);
    // Footings nFirst to nEnd - 1 (50 a page; the second page continues the first).
    void DrawFootingsTablePage(CDC& dc, int nFirst, int nEnd);
    // The specified geometry drawn to the saved scale, the reference point at (5800, -8000);
    // smaller about that point, with a line that gives the scale, when the section would not
    // fit the page at it. Cut to the page frame between header and footer.
    void DrawGeometryPage(CDC& dc);
    void DrawConsolidationInputPage(CDC& dc);
    // Nodes nFirst to nEnd - 1 of the last immediate or ultimate settlement run; an ultimate page
    // may carry the creep table below its nodes.
    void DrawImmediateSettlementPage(CDC& dc, int nFirst, int nEnd);
    void DrawUltimateSettlementPage(CDC& dc, int nFirst, int nEnd, bool bCreepTable);
    // The creep table on a page of its own, when it does not fit below the nodes.
    void DrawCreepResultsPage(CDC& dc);
    // Cases nFirst to nEnd - 1 of a run history, each remark wrapped below its case.
    void DrawSettlementHistoryPage(CDC& dc, int nFirst, int nEnd);
    void DrawStagedHistoryPage(CDC& dc, int nFirst, int nEnd);

    const std::vector<CPlannedPage>& Plan() const { return m_plan; }

    int m_nUnits = 0; // the project's m_nUnits when printing started
    // Display factors, all 1.0 in SI.
    double m_dLengthFactor = 1.0;     // ft per m
    double m_dStressFactor = 1.0;     // lb/ft2 per kPa
    double m_dLineLoadFactor = 1.0;   // lb/ft per kN/m
    double m_dForceFactor = 1.0;      // lbf per kN
    double m_dUnitWeightFactor = 1.0; // lb/ft3 per kN/m3
    double m_dMmToInFactor = 1.0;     // in per mm, short form
    double m_dKpaToPsiFactor = 1.0;   // psi per kPa
    double m_dMm2ToIn2Factor = 1.0;   // in2 per mm2
    double m_dAreaFactor = 1.0;       // ft2 per m2
    double m_dDrainSizeFactor = 1.0;  // in per mm, after m_dMmPerM
    double m_dMmPerM = 1000.0;
    int m_nPageCount = 0;
    int m_nCurPage = 0;
    const int m_nRightMargin = 300;
    CRect m_rectPage{0, 0, 11205, -15105};

private:
    void SetFactors();
    // The two combined input pages; the water section only on the first.
    void DrawCombinedInputPage(CDC& dc, bool bWater);
    // Foundation layers table (title at y -1050, rows from -2310).
    void DrawFoundationLayersTable(CDC& dc);
    // Embankment layers table (or the footings count) with its title at y nTop - 420; returns
    // the lines it takes.
    int DrawEmbankmentLayersTable(CDC& dc, int nTop);
    // The unit label of the unit weight columns.
    std::string UnitWeightLabel() const;
    std::string CoordinateUnitLabel() const;
    std::string StressUnitLabel() const;
    std::string CvUnitLabel() const;
    // The creep of each layer with its title on line w.
    void DrawCreepTable(CDC& dc, int w);
    // The lines the plan gives a history's remark (ReportPlannedLines in the remarks' column).
    int PlannedRemarkLines(const std::string& sRemark) const;

    // The plan of the job under way, made when it started.
    std::vector<CPlannedPage> m_plan;
};

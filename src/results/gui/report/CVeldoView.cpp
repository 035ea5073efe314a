/*
 * Lays out the printed report in twips and drives printing, direct printing and preview through
 * one path. OnPreparePrinting fills the unit factors, optionally shows the print selection, and
 * stores the page plan in m_plan. PrintPages then calls OnPrint for each page, and OnPrint draws
 * the frame, header, the section the plan names and the footer. ReportPaperFits and
 * ReportPageLayout decide which papers are accepted and where the frame lies on them. The plan and
 * m_nPageCount must be set before any page is drawn, because the footer and the page dispatch read
 * them.
 */
#include "results/gui/report/CVeldoView.h"

#include "app/core/AscTime.h"
#include "app/core/NumberText.h"
#include "app/core/UnitFactors.h"
#include "app/core/UnitWords.h"
#include "app/core/VeldoApp.h"
#include "platform/MessageBox.h"
#include "platform/PrintJob.h"
#include "platform/Services.h"
#include "results/core/ResultColumns.h"
#include "results/core/report/ReportText.h"
#include "results/gui/report/CPrintSelectComplexDlg.h"
#include "results/gui/report/ReportPage.h"

#include <QMarginsF>
#include <QPageSize>
#include <QPrinter>

#include <algorithm>
#include <chrono>
#include <ctime>

namespace {

// Horizontal rules run from x 500 to 11200; the header and footer texts start at x 600.
constexpr int kRuleLeft = 500;
constexpr int kRuleRight = 11200;
constexpr int kHeaderTextX = 600;

// The fine print of the header and footer bands.
std::string VersionBand() {
    // The result is 12 + 21 × 18 = 390 characters long.
    std::string sBand = "Version 2.0 ";
    for (int i = 0; i < 21; ++i) {
        sBand += "Veldo Version 2.0 ";
    }
    return sBand;
}

// Draws a horizontal rule at height y with the currently selected pen.
void Rule(CDC& dc, int y) {
    dc.MoveTo(kRuleLeft, y);
    dc.LineTo(kRuleRight, y);
}

// Takes the time from the clock in Services(), converts it to local time and formats it with
// AscTimeText.
std::string PresentDateTime() {
    const std::time_t now = std::chrono::system_clock::to_time_t(Services().m_pClock->Now());
    std::tm local{};
    localtime_r(&now, &local);
    return AscTimeText(local);
}

// The report's frame and where it lies on the paper, in twips.
constexpr int kPaperMargin = 360;       // a quarter inch, left and top
constexpr int kNarrowestFrame = 11205;  // the rules end at 11200
constexpr int kWidestFrame = 11520;     // that of Letter
constexpr int kFrameHeight = 15120;     // the footer's last rule
constexpr int kUnprintableMargin = 240; // a sixth of an inch, right and bottom

// In the points a PDF file gives the page (A4: 595 x 842), 20 twips each.
QSizeF PaperTwips(const QPageSize& paper) {
    // A point is 1/72 inch and a twip is 1/1440 inch, so a point is 20 twips; for A4, 595 × 842
    // points becomes 11900 × 16840 twips.
    return QSizeF(paper.size(QPageSize::Point)) * 20.0;
}

} // namespace

// Six sizes in a fixed order, not filtered through ReportPaperFits here.
std::vector<QPageSize> ReportPapers() {
    std::vector<QPageSize> papers;
    for (QPageSize::PageSizeId eId : {QPageSize::Letter, QPageSize::Legal, QPageSize::Tabloid,
                                      QPageSize::A4, QPageSize::A3, QPageSize::B4}) {
        papers.emplace_back(eId);
    }
    return papers;
}

// The paper needs at least 360 + 11205 + 240 = 11805 twips of width and 360 + 15120 + 240 = 15720
// of height. Letter (12240 × 15840) and A4 (11900 × 16840) pass; an invalid size fails.
bool ReportPaperFits(const QPageSize& paper) {
    const QSizeF twips = PaperTwips(paper);
    return paper.isValid() &&
           twips.width() >= kPaperMargin + kNarrowestFrame + kUnprintableMargin &&
           twips.height() >= kPaperMargin + kFrameHeight + kUnprintableMargin;
}

// Frame width is the smaller of 11520 and the paper width less 600. On Letter this gives 11520 and
// a right margin of 12240 − 360 − 11520 = 360; on A4 it gives 11300 and a right margin of 240. The
// margins are divided by 1440 to give inches. The result is meaningful only on a paper
// ReportPaperFits accepts.
QPageLayout ReportPageLayout(const QPageSize& paper) {
    const QSizeF twips = PaperTwips(paper);
    const double dFrameWidth =
        std::min<double>(kWidestFrame, twips.width() - kPaperMargin - kUnprintableMargin);
    return QPageLayout(paper, QPageLayout::Portrait,
                       QMarginsF(kPaperMargin, kPaperMargin,
                                 twips.width() - kPaperMargin - dFrameWidth,
                                 twips.height() - kPaperMargin - kFrameHeight) /
                           1440.0,
                       QPageLayout::Inch);
}

std::string ReportPaperTooSmallText(const QPageSize& paper) {
    return "The report does not fit on " + paper.name().toStdString() +
           " paper. It needs paper at least 208 mm (8.2 in) wide and 278 mm (10.9 in) high, such "
           "as A4 or Letter. Nothing was printed.";
}

// m_nUnits is copied from theApp, so the whole job keeps the units that were in force when
// printing started.
void CVeldoView::SetFactors() {
    m_nUnits = theApp.m_nUnits;
    CUnitFactors factors;
    SetUnitFactors(factors, m_nUnits);
    m_dLengthFactor = factors.m_dLengthFactor;
    m_dStressFactor = factors.m_dStressFactor;
    m_dLineLoadFactor = factors.m_dLineLoadFactor;
    m_dForceFactor = factors.m_dForceFactor;
    m_dUnitWeightFactor = factors.m_dUnitWeightFactor;
    m_dAreaFactor = factors.m_dAreaFactor;
    m_dDrainSizeFactor = factors.m_dMillimetreFactor;
    // The report's own short forms.
    const bool bEnglish = m_nUnits != 0;
    m_dMmToInFactor = bEnglish ? 0.03937 : 1.0;
    m_dKpaToPsiFactor = bEnglish ? 0.145032 : 1.0;
    m_dMm2ToIn2Factor = bEnglish ? 0.00155 : 1.0;
    m_dMmPerM = 1000.0;
}

// m_nPageCount is reset before the dialog, so it never carries an old count while the plan is
// rebuilt.
void CVeldoView::OnPreparePrinting(CPrintInfo& info, bool bAskSelection) {
    SetFactors();
    m_nPageCount = 0;
    if (bAskSelection) {
        CPrintSelectComplexDlg selection;
        // The result of DoModal is ignored: OK has already written theApp, and Escape leaves
        // theApp as it was.
        selection.DoModal();
    }
    // The callback measures each history remark with this view's fonts, so the plan knows how many
    // lines each remark takes.
    m_plan = PlanReportPages(
        theApp, [this](const std::string& sRemark) { return PlannedRemarkLines(sRemark); });
    m_nPageCount = static_cast<int>(m_plan.size());
    info.SetMaxPage(m_nPageCount);
}

// An empty return means nothing was printed, either because the dialog was cancelled or the paper
// was too small, or that the report was printed in portrait as laid out.
std::string CVeldoView::OnFilePrint(QWidget* pParent, QPrinter& setup, const QString& sDocName) {
    CPrintInfo info;
    OnPreparePrinting(info);
    // The dialog's range and its initial page layout both come from the plan and from the setup's
    // paper.
    const std::unique_ptr<CPrintJob> pJob =
        CPrintJob::Ask(pParent, {1, info.m_nMaxPage, 1, info.m_nMaxPage},
                       ReportPageLayout(setup.pageLayout().pageSize()), &setup);
    if (!pJob) {
        return {};
    }
    // The desktop's print dialog offers every paper and both orientations.
    const QPageLayout chosen = pJob->Printer().pageLayout();
    if (!ReportPaperFits(chosen.pageSize())) {
        AfxMessageBox(ReportPaperTooSmallText(chosen.pageSize()), MB_ICONEXCLAMATION);
        return {};
    }
    // The report's portrait layout replaces whatever orientation the dialog chose, and the chosen
    // paper is written back to the setup.
    pJob->Printer().setPageLayout(ReportPageLayout(chosen.pageSize()));
    setup.setPageSize(chosen.pageSize());
    // Both 0: every page.
    const int nFrom = pJob->FromPage() > 0 ? std::max(1, pJob->FromPage()) : 1;
    const int nTo =
        pJob->ToPage() > 0 ? std::min(info.m_nMaxPage, pJob->ToPage()) : info.m_nMaxPage;
    PrintPages(pJob->DC(), info, nFrom, nTo, sDocName);
    return chosen.orientation() == QPageLayout::Portrait
               ? std::string()
               : "The report is laid out for portrait paper only, so it was printed in portrait.";
}

// With no paper given, ReportPageLayout uses Letter; a null job means the printer was not found or
// no default printer exists.
bool CVeldoView::OnFilePrintDirect(const std::string& sPrinterName, const QString& sDocName) {
    const std::unique_ptr<CPrintJob> pJob = CPrintJob::Direct(sPrinterName, ReportPageLayout());
    if (!pJob) {
        AfxMessageBox(sPrinterName.empty()
                          ? "No default printer is set up. Name a printer with /pt (veldo /pt "
                            "file printer), or set a default printer in the desktop's printer "
                            "settings."
                          : "The printer \"" + sPrinterName + "\" is not found.",
                      MB_ICONERROR);
        return false;
    }
    CPrintInfo info;
    // The selection dialog is skipped, so the ticks held in theApp decide which sections print.
    OnPreparePrinting(info, false);
    if (!PrintPages(pJob->DC(), info, 1, info.m_nMaxPage, sDocName)) {
        AfxMessageBox("The report could not be printed.", MB_ICONERROR);
        return false;
    }
    return true;
}

// The callback holds info by reference, so it may only run while this call lasts.
void CVeldoView::OnFilePrintPreview(QWidget* pParent, const QPrinter& setup) {
    CPrintInfo info;
    OnPreparePrinting(info);
    CPrintJob::Preview(
        pParent, [this, &info](CDC& dc) { PrintPages(dc, info, 1, info.m_nMaxPage, {}); },
        ReportPageLayout(setup.pageLayout().pageSize()), &setup);
}

// The document fails if StartDoc returns a negative value, and succeeds only if EndDoc returns a
// positive one.
bool CVeldoView::PrintPages(CDC& dc, CPrintInfo& info, int nFrom, int nTo,
                            const QString& sDocName) {
    if (dc.StartDoc(sDocName) < 0) {
        return false;
    }
    for (int nPage = nFrom; nPage <= nTo; ++nPage) {
        dc.StartPage();
        // The twips mapping is set again on every page, right after StartPage.
        dc.SetMapMode(MM_TWIPS);
        info.m_nCurPage = nPage;
        // The printable area is converted from device pixels to twips, with the bottom negated
        // because y grows upwards.
        info.m_rectDraw = {0, 0, dc.DeviceToLengthX(dc.GetDeviceCaps(HORZRES)),
                           -dc.DeviceToLengthY(dc.GetDeviceCaps(VERTRES))};
        OnPrint(dc, info);
        dc.EndPage();
    }
    return dc.EndDoc() > 0;
}

// A page number outside the plan still gets its frame, header and footer, with nothing between
// them.
void CVeldoView::OnPrint(CDC& dc, CPrintInfo& info) {
    m_rectPage = info.m_rectDraw;
    dc.SetMapMode(MM_TWIPS);
    // The frame spans the whole printable area given for the page.
    dc.Rectangle(m_rectPage.left, m_rectPage.top, m_rectPage.right, m_rectPage.bottom);
    m_nCurPage = info.m_nCurPage;
    DrawPageHeader(dc);
    if (m_nCurPage >= 1 && m_nCurPage <= static_cast<int>(m_plan.size())) {
        const CPlannedPage& page = m_plan[static_cast<std::size_t>(m_nCurPage - 1)];
        switch (page.m_ePage) {
        case CReportPage::ProjectIdentification:
            DrawProjectIdentificationPage(dc);
            break;
        case CReportPage::InputTables:
            DrawInputTablesPage(dc);
            break;
        case CReportPage::LayerTables:
            DrawLayerTablesPage(dc);
            break;
        case CReportPage::FoundationLayers:
            DrawFoundationLayersPage(dc);
            break;
        case CReportPage::EmbankmentLayers:
            DrawEmbankmentLayersPage(dc);
            break;
        case CReportPage::WaterInput:
            DrawWaterInputPage(dc, page.m_nFirst, page.m_nEnd);
            break;
        case CReportPage::FoundationGeometryTable:
            DrawFoundationGeometryTablePage(dc, page);
            break;
        case CReportPage::EmbankmentGeometryTable:
            DrawEmbankmentGeometryTablePage(dc, page);
            break;
        case CReportPage::FootingsTable:
            DrawFootingsTablePage(dc, page.m_nFirst, page.m_nEnd);
            break;
        case CReportPage::SettlementHistory:
            DrawSettlementHistoryPage(dc, page.m_nFirst, page.m_nEnd);
            break;
        case CReportPage::StagedHistory:
            DrawStagedHistoryPage(dc, page.m_nFirst, page.m_nEnd);
            break;
        case CReportPage::Geometry:
            DrawGeometryPage(dc);
            break;
        case CReportPage::ConsolidationInput:
            DrawConsolidationInputPage(dc);
            break;
        case CReportPage::ImmediateSettlement:
            DrawImmediateSettlementPage(dc, page.m_nFirst, page.m_nEnd);
            break;
        case CReportPage::UltimateSettlement:
            DrawUltimateSettlementPage(dc, page.m_nFirst, page.m_nEnd, page.m_bCreepTable);
            break;
        case CReportPage::CreepResults:
            DrawCreepResultsPage(dc);
            break;
        }
    }
    DrawPageFooter(dc);
}

void CVeldoView::DrawPageHeader(CDC& dc) {
    // CKeepDrawingObjects restores the drawing objects that were selected before this call.
    const CKeepDrawingObjects keep(dc);
    const CFont large = ReportFont("Times New Roman", 200);
    const CFont medium = ReportFont("Times New Roman", 120);
    const CFont small = ReportFont("Times New Roman", 60);
    dc.SelectObject(large);
    dc.SelectObject(CPen(PS_SOLID, 1, RGB(0, 0, 0)));
    dc.SelectObject(small);
    ReportText(dc, kRuleLeft, -20, VersionBand());
    Rule(dc, 0);
    Rule(dc, -10);
    dc.SelectObject(large);
    ReportText(dc, kHeaderTextX, -180,
               "Veldo -- Stress and Settlement Analysis under Embankment Loading");
    // The project title and file path are right-aligned against m_nRightMargin, on the same
    // baselines as the left-hand texts.
    ReportTextRight(dc, m_nRightMargin, -180, theApp.m_sProjectTitle);
    dc.SelectObject(medium);
    ReportText(dc, kHeaderTextX, -400, "Present Date/Time:  " + PresentDateTime());
    ReportTextRight(dc, m_nRightMargin, -400, ShortenText(theApp.m_sFilePath, 100, 3, ".....", 90));
    // Double rules at y −610 and −620 close the header band above the area the page routines use.
    Rule(dc, -610);
    Rule(dc, -620);
    dc.SelectObject(small);
    ReportText(dc, kRuleLeft, -550, VersionBand());
}

void CVeldoView::DrawPageFooter(CDC& dc) {
    const CKeepDrawingObjects keep(dc);
    const CFont small = ReportFont("Times New Roman", 60);
    const CFont text = ReportFont("Times New Roman", 160);
    dc.SelectObject(text);
    dc.SelectObject(CPen(PS_SOLID, 1, RGB(0, 0, 0)));
    // The footer band opens with double rules at y −14480 and −14490, and closes with three rules
    // at −15100, −15110 and −15120.
    Rule(dc, -14490);
    Rule(dc, -14480);
    dc.SelectObject(small);
    ReportText(dc, kRuleLeft, -14500, VersionBand());
    dc.SelectObject(text);
    ReportText(dc, kHeaderTextX, -14650, theApp.m_sProjectTitle);
    // The total comes from m_nPageCount, which OnPreparePrinting sets from the plan.
    ReportTextRight(dc, m_nRightMargin, -14650,
                    "Page " + IntText(m_nCurPage) + " of  " + IntText(m_nPageCount));
    dc.SelectObject(small);
    ReportText(dc, kRuleLeft, -15050, VersionBand());
    for (int y : {-15100, -15110, -15120}) {
        Rule(dc, y);
    }
}

std::string CVeldoView::UnitWeightLabel() const {
    // The report's input page writes the cube without the blank the other labels put before it.
    return Bracketed(TightUnitText(EUnit::UnitWeight, m_nUnits, theApp.m_bCaretUnitLabels), false);
}

// The unit label comes from ReportUnitLabel, which is given the view's units and theApp's
// caret-label setting.
std::string CVeldoView::CoordinateUnitLabel() const {
    return ReportUnitLabel(EUnit::Length, m_nUnits, theApp.m_bCaretUnitLabels);
}

// The two run histories of the report, 15 rows each: settlement runs and staged-construction
// runs.
#include "app/core/NumberText.h"
#include "app/core/VeldoApp.h"
#include "results/core/ResultTableColumns.h"
#include "results/gui/report/CVeldoView.h"
#include "results/gui/report/ReportPage.h"

namespace {

using CHistoryColumn = CFixedArray<double, kHistoryRows>;

// The rows of one history.
struct CHistoryRows {
    const CHistoryColumn& m_dX;      // m
    const CHistoryColumn& m_dY;      // m
    const CHistoryColumn& m_dSc;     // m
    const CHistoryColumn& m_dDays;   // days
    const CHistoryColumn& m_dActual; // m
    const CHistoryColumn& m_dUave;   // %
    const CFixedArray<std::string, kHistoryRows>& m_sDesc;
};

void DrawHistoryPage(CDC& dc, const std::string& sTitle, const CHistoryRows& rows,
                     double dLengthFactor, int nUnits, int nRuleEnd) {
    CReportPageFonts fonts(dc);
    fonts.Title();
    ReportText(dc, 1200, -1050, sTitle);
    fonts.Body();
    const CResultTable& table = RunHistoryColumns();
    ReportColumnHeadings(dc, table, 7, nUnits, theApp.m_bCaretUnitLabels);
    for (int r = 0; r < kHistoryRows; ++r) {
        const int y = -2520 - kReportLineHeight * r;
        ReportText(dc, 600, y, IntText(r + 1));
        const double values[] = {rows.m_dX[r] * dLengthFactor,      rows.m_dY[r] * dLengthFactor,
                                 rows.m_dSc[r] * dLengthFactor,     rows.m_dDays[r],
                                 rows.m_dActual[r] * dLengthFactor, rows.m_dUave[r]};
        const double stored[] = {rows.m_dX[r],    rows.m_dY[r],      rows.m_dSc[r],
                                 rows.m_dDays[r], rows.m_dActual[r], rows.m_dUave[r]};
        bool bFilled = false;
        for (double dValue : stored) {
            bFilled = bFilled || dValue > 0;
        }
        // A settlement or a time of a run keeps to its column, however large the run found it.
        for (int c = 1; c <= 6; ++c) {
            if (bFilled) {
                ReportColumnValue(dc, table, c, y, values[c - 1], nRuleEnd);
            } else {
                ReportText(dc, table.columns[c].nReportX, y, "---");
            }
        }
        if (bFilled) {
            ReportText(dc, table.columns[7].nReportX, y, rows.m_sDesc[r]);
        }
    }
}

} // namespace

void CVeldoView::DrawSettlementHistoryPage(CDC& dc) {
    DrawHistoryPage(dc,
                    std::string("HISTORY OF SETTLEMENT ANALYSES") +
                        (theApp.m_nUe0Source == 1 ? " -- User input of Ue values" : ""),
                    {theApp.m_dSettleHistX, theApp.m_dSettleHistY, theApp.m_dSettleHistSc,
                     theApp.m_dSettleHistDays, theApp.m_dSettleHistActual, theApp.m_dSettleHistUave,
                     theApp.m_sSettleHistDesc},
                    m_dLengthFactor, m_nUnits, ReportRuleEnd(m_nRightMargin));
}

void CVeldoView::DrawStagedHistoryPage(CDC& dc) {
    DrawHistoryPage(dc, "HISTORY OF STAGED CONSTRUCTION",
                    {theApp.m_dStageHistX, theApp.m_dStageHistY, theApp.m_dStageHistSc,
                     theApp.m_dStageHistDays, theApp.m_dStageHistActual, theApp.m_dStageHistUave,
                     theApp.m_sStageHistDesc},
                    m_dLengthFactor, m_nUnits, ReportRuleEnd(m_nRightMargin));
}

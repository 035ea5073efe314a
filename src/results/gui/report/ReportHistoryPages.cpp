// The two run histories of the report, 15 rows each: settlement runs and staged-construction
// runs.
#include "app/core/NumberText.h"
#include "app/core/VeldoApp.h"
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
                     double dLengthFactor, const std::string& sLengthUnit) {
    CReportPageFonts fonts(dc);
    fonts.Title();
    ReportText(dc, 1200, -1050, sTitle);
    fonts.Body();
    const struct {
        int x;
        const char* sRows[4]; // y -1470, -1680, -1890, -2100; nullptr: nothing
    } headings[] = {
        {600, {"Case", "  #", nullptr, nullptr}},
        {1800, {"Location of 1D", "    Section :", nullptr, nullptr}},
        {1600, {nullptr, nullptr, "(X)", ""}},
        {2600, {nullptr, nullptr, "(Y)", ""}},
        {3400, {"Ultimate", "Settlement,", "      Sc", ""}},
        {4400, {"After...", nullptr, nullptr, "[ days ]"}},
        {5400, {"Actual", "Settlement,", nullptr, ""}},
        {6400, {"U-ave", "(min.for all", " consol.layers)", "[ % ]"}},
        {7400, {"       U S E R ' S ", "D E S C R I P T I O N ", nullptr, nullptr}},
    };
    for (const auto& heading : headings) {
        for (int nRow = 0; nRow < 4; ++nRow) {
            const char* sText = heading.sRows[nRow];
            if (sText != nullptr) {
                // An empty entry stands for the length unit.
                ReportText(dc, heading.x, -1470 - kReportLineHeight * nRow,
                           *sText != '\0' ? std::string(sText) : sLengthUnit);
            }
        }
    }
    for (int r = 0; r < kHistoryRows; ++r) {
        const int y = -2520 - kReportLineHeight * r;
        ReportText(dc, 600, y, IntText(r + 1));
        const double values[] = {rows.m_dX[r],    rows.m_dY[r],      rows.m_dSc[r],
                                 rows.m_dDays[r], rows.m_dActual[r], rows.m_dUave[r]};
        bool bFilled = false;
        for (double dValue : values) {
            bFilled = bFilled || dValue > 0;
        }
        if (!bFilled) {
            for (int x : {1400, 2400, 3400, 4400, 5400, 6400}) {
                ReportText(dc, x, y, "---");
            }
            continue;
        }
        ReportText(dc, 1400, y, FixedText(rows.m_dX[r] * dLengthFactor, 2));
        ReportText(dc, 2400, y, FixedText(rows.m_dY[r] * dLengthFactor, 2));
        ReportText(dc, 3400, y, FixedText(rows.m_dSc[r] * dLengthFactor, 3));
        ReportText(dc, 4400, y, FixedText(rows.m_dDays[r], 1));
        // Settled so far to the same three decimals as the ultimate settlement beside it.
        ReportText(dc, 5400, y, FixedText(rows.m_dActual[r] * dLengthFactor, 3));
        ReportText(dc, 6400, y, FixedText(rows.m_dUave[r], 1));
        ReportText(dc, 7400, y, rows.m_sDesc[r]);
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
                    m_dLengthFactor, CoordinateUnitLabel());
}

void CVeldoView::DrawStagedHistoryPage(CDC& dc) {
    DrawHistoryPage(dc, "HISTORY OF STAGED CONSTRUCTION",
                    {theApp.m_dStageHistX, theApp.m_dStageHistY, theApp.m_dStageHistSc,
                     theApp.m_dStageHistDays, theApp.m_dStageHistActual, theApp.m_dStageHistUave,
                     theApp.m_sStageHistDesc},
                    m_dLengthFactor, CoordinateUnitLabel());
}

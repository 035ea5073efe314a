// The two run histories of the report, 15 cases each: settlement runs and staged-construction
// runs. A remark too long for its column goes on, wrapped, on the lines below its case, and the
// cases after it move down; the cases that no longer fit go on on the next page.
#include "app/core/NumberText.h"
#include "app/core/VeldoApp.h"
#include "results/core/ResultTableColumns.h"
#include "results/core/RunHistory.h"
#include "results/gui/report/CVeldoView.h"
#include "results/gui/report/ReportPage.h"

#include <algorithm>

namespace {

// The column of the remarks, after the six numbers.
constexpr int kRemarkColumn = 7;

int RemarkX() {
    return RunHistoryColumns().columns[kRemarkColumn].nReportX;
}

// Cases nFirst to nEnd - 1 of a history, lengths times dLengthFactor.
void DrawHistoryPage(CDC& dc, const std::string& sTitle, CRunHistoryKind eKind, int nFirst,
                     int nEnd, double dLengthFactor, int nUnits, int nRuleEnd) {
    CReportPageFonts fonts(dc);
    fonts.Title();
    ReportText(dc, 1200, -1050, ReportContinuedTitle(sTitle, nFirst > 0));
    fonts.Body();
    const CResultTable& table = RunHistoryColumns();
    ReportColumnHeadings(dc, table, 7, nUnits, theApp.m_bCaretUnitLabels);
    const CHistoryRows rows = LoadHistory(theApp, eKind, dLengthFactor);
    int nLine = kHistoryFirstLine;
    for (int r = std::max(nFirst, 0); r < std::min(nEnd, kHistoryRows); ++r) {
        const CHistoryCase& row = rows[r];
        const int y = ReportLineY(nLine);
        ReportText(dc, 600, y, IntText(r + 1));
        if (IsEmptyCase(row)) {
            for (int c = 1; c < kRemarkColumn; ++c) {
                ReportText(dc, table.columns[c].nReportX, y, "---");
            }
            ++nLine;
            continue;
        }
        // A settlement or a time of a run keeps to its column, however large the run found it.
        const double values[] = {row.dX, row.dY, row.dSc, row.dDays, row.dActual, row.dUave};
        for (int c = 1; c < kRemarkColumn; ++c) {
            ReportColumnValue(dc, table, c, y, values[c - 1], nRuleEnd);
        }
        const std::vector<std::string> remark =
            ReportWrappedText(dc, row.sRemark, RemarkX(), nRuleEnd, kHistoryLinesPerPage);
        for (std::size_t i = 0; i < remark.size(); ++i) {
            ReportText(dc, RemarkX(), y - kReportLineHeight * static_cast<int>(i), remark[i]);
        }
        nLine += std::max(static_cast<int>(remark.size()), 1);
    }
}

} // namespace

int CVeldoView::PlannedRemarkLines(const std::string& sRemark) const {
    return ReportPlannedLines(sRemark, RemarkX(), ReportRuleEnd(m_nRightMargin),
                              kHistoryLinesPerPage);
}

void CVeldoView::DrawSettlementHistoryPage(CDC& dc, int nFirst, int nEnd) {
    DrawHistoryPage(dc,
                    std::string("HISTORY OF SETTLEMENT ANALYSES") +
                        (theApp.m_nUe0Source == 1 ? " -- User input of Ue values" : ""),
                    CRunHistoryKind::Settlement, nFirst, nEnd, m_dLengthFactor, m_nUnits,
                    ReportRuleEnd(m_nRightMargin));
}

void CVeldoView::DrawStagedHistoryPage(CDC& dc, int nFirst, int nEnd) {
    DrawHistoryPage(dc, "HISTORY OF STAGED CONSTRUCTION", CRunHistoryKind::Staged, nFirst, nEnd,
                    m_dLengthFactor, m_nUnits, ReportRuleEnd(m_nRightMargin));
}

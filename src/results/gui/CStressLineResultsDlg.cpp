/*
 * Base for tables that show one line of stress-result nodes. The constructor sizes its columns
 * from the table it is given and builds the heading band, the unit statics and the stepping
 * buttons. FillGridForLine asks the subclass's RowValues for each node and then calls MarkCells.
 * Every step goes through StepTo, which updates m_nLine, the title, the grid and the button
 * states, then writes them to the controls. m_nLine counts from 1, while FillGridForLine,
 * NodeLineSubject and the export writer take the 0-based line.
 */
#include "results/gui/CStressLineResultsDlg.h"

#include "app/core/VeldoApp.h"
#include "app/gui/kit/DataGrid.h"
#include "app/gui/kit/ProjectChanged.h"
#include "platform/Datatbl5.h"
#include "platform/ReadOnlyEdit.h"
#include "results/core/ResultColumns.h"
#include "results/core/StressResultTables.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cassert>
#include <iterator>

namespace {
constexpr int kGrid = 1062;
constexpr int kNextLine = 1064;
constexpr int kPreviousLine = 1065;
constexpr int kLineNumber = 1066;
constexpr int kTitle = 1067;
constexpr int kNextLabel = 1255;
constexpr int kBackLabel = 1256;
// The statics under the column headings that show the units: Z, X and Y, then the stresses.
constexpr int kUnitStatics[] = {1021, 1022, 1025, 1024, 1026, 1027, 1028, 1029, 1030, 1031, 1032};
// Width of the node numbers down the table's left side, and of the band's column over them.
constexpr int kNumberColumnWidth = 36;
} // namespace

// m_nColumns drops the table's first column, the node numbers. It is initialised before
// m_sUnitLabels because it is declared first, and that vector is sized from it.
CStressLineResultsDlg::CStressLineResultsDlg(std::string sTemplateName, std::string sHelpTopic,
                                             const char* sCaption, char cLetter,
                                             CExportWriter writer, const CResultTable& table,
                                             QWidget* pParent)
    : CResultTableDlg(std::move(sTemplateName), std::move(sHelpTopic), cLetter, pParent),
      m_writer(writer), m_table(table), m_nColumns(static_cast<int>(table.columns.size()) - 1),
      m_sUnitLabels(m_nColumns) {
    // Each value column needs a unit static; a table with more value columns than kUnitStatics
    // would index past the array.
    assert(m_nColumns <= static_cast<int>(std::size(kUnitStatics)));
    setWindowTitle(sCaption);
    SetDialogColors(kDialogGrey);
    EnableContextHelp();
    const int nColumns = m_nColumns;

    m_pGrid = AddControl<CDatatbl5>(kGrid);
    SetNumberColumns(*m_pGrid, ScreenFormats(table));
    // The band above names the columns; the table keeps only the node numbers down its side,
    // in a column as wide as the band's first one.
    QGridLayout* pBandGrid = nullptr;
    QFrame* pBand = HeadingBand(*m_pGrid, kNumberColumnWidth, &pBandGrid);

    // The heading band: the texts over the columns, then the unit statics.
    int nUnitRow = 0;
    for (const CBandHeading& heading :
         ScreenHeadings(table, theApp.m_nUnits, theApp.m_bCaretUnitLabels)) {
        pBandGrid->addWidget(ColumnHeading(heading.sText, pBand, true), heading.nRow,
                             heading.nColumn, 1, heading.nSpan);
        // The unit row sits one below the lowest heading row; for example, headings in rows 0 and
        // 1 put the units in row 2.
        nUnitRow = std::max(nUnitRow, heading.nRow + 1);
    }
    for (int c = 0; c < nColumns; ++c) {
        auto* pUnit = AddControl<QLabel>(kUnitStatics[c]);
        pUnit->setAlignment(Qt::AlignCenter);
        // c + 1 skips the band column over the node numbers.
        pBandGrid->addWidget(pUnit, nUnitRow, c + 1);
    }

    auto* pStepping = new QGridLayout;
    pStepping->addWidget(AddControl<QPushButton>(kPreviousLine, "<<"), 0, 0);
    auto* pLineNumber = AddControl<QLineEdit>(kLineNumber);
    // The line number is only shown here; it changes only through the stepping buttons.
    SetReadOnly(pLineNumber);
    pLineNumber->setAlignment(Qt::AlignCenter);
    pLineNumber->setFixedWidth(40);
    pStepping->addWidget(pLineNumber, 0, 1);
    pStepping->addWidget(AddControl<QPushButton>(kNextLine, ">>"), 0, 2);
    pStepping->addWidget(AddControl<QLabel>(kBackLabel, "Back"), 1, 0, Qt::AlignHCenter);
    pStepping->addWidget(AddControl<QLabel>(kNextLabel, "Next"), 1, 2, Qt::AlignHCenter);

    auto* pLeft = new QHBoxLayout;
    auto* pTitleColumn = new QVBoxLayout;
    pTitleColumn->addWidget(AddControl<QLabel>(kTitle));
    pTitleColumn->addWidget(AddDialogIdLabel());
    pLeft->addLayout(pTitleColumn, 1);
    pLeft->addLayout(pStepping);
    pLeft->addSpacing(24);

    auto* pLayout = new QVBoxLayout(this);
    pLayout->setSpacing(0);
    pLayout->addWidget(pBand);
    pLayout->addWidget(m_pGrid, 1);
    pLayout->addSpacing(8);
    pLayout->addLayout(ExportAndReturnRow(pLeft));

    OnClicked(kNextLine, &CStressLineResultsDlg::OnNextLine);
    OnClicked(kPreviousLine, &CStressLineResultsDlg::OnPreviousLine);
}

void CStressLineResultsDlg::DoDataExchange(CDataExchange& dx) {
    DDX_Text(dx, kLineNumber, m_nLine);
    DDX_Text(dx, kTitle, m_sTitle);
    // Only the first m_nColumns statics are bound, matching the labels created in the constructor.
    for (int c = 0; c < m_nColumns; ++c) {
        DDX_Text(dx, kUnitStatics[c], m_sUnitLabels[c]);
    }
}

bool CStressLineResultsDlg::OnInitDialog() {
    for (int c = 0; c < m_nColumns; ++c) {
        // c + 1 skips the node-number column of m_table.
        m_sUnitLabels[c] = ScreenUnit(m_table, c + 1, theApp.m_nUnits, theApp.m_bCaretUnitLabels);
    }
    // The line must be set before LineTitle, which reads m_nLine - 1.
    m_nLine = 1;
    m_sTitle = LineTitle();
    CDialog::OnInitDialog();
    ShowLineControls();
    if (m_nDisplayMode != kNodesGrid) {
        for (int nId : {kPreviousLine, kNextLine, kLineNumber, kBackLabel, kNextLabel}) {
            GetDlgItem(nId)->hide();
        }
    }
    return true;
}

std::string CStressLineResultsDlg::LineTitle() const {
    return "View results for " + NodeLineSubject(*this, m_nLine - 1, theApp.m_nUnits);
}

void CStressLineResultsDlg::ShowLineControls() {
    FillGridForLine(m_nLine - 1);
    GetDlgItem(kPreviousLine)->setEnabled(m_nLine > 1);
    GetDlgItem(kNextLine)->setEnabled(m_nLine < LinesToShow(*this, theApp.m_nNodeCount));
}

// UpdateData(false) comes last, so the new line number and title reach their controls after the
// grid is refilled.
void CStressLineResultsDlg::StepTo(int nLine) {
    m_nLine = nLine;
    m_sTitle = LineTitle();
    ShowLineControls();
    UpdateData(false);
}

void CStressLineResultsDlg::OnNextLine() {
    // The button is disabled on the last line; the test keeps the line inside the grid anyway.
    if (m_nLine < LinesToShow(*this, theApp.m_nNodeCount)) {
        StepTo(m_nLine + 1);
    }
}

void CStressLineResultsDlg::OnPreviousLine() {
    if (m_nLine > 1) {
        StepTo(m_nLine - 1);
    }
}

void CStressLineResultsDlg::FillGridForLine(int nLine) {
    m_pGrid->SetRedraw(false);
    CDatatblRows rows = m_pGrid->GetRows();
    rows.ClearRows();
    // The fill option is set on each refill, before the rows are added.
    m_pGrid->GetOptions().SetFillOption(true);
    for (int i = 0; i < NodesPerLine(*this); ++i) {
        const std::vector<double> values = RowValues(nLine, i);
        // Each double becomes one cell variant, in RowValues' column order.
        rows.AddRow(std::vector<CDatatblVariant>(values.begin(), values.end()));
    }
    m_pGrid->SetRedraw(true);
    // Called after redraw is back on, so an override marks the rows just added.
    MarkCells(nLine);
}

// The default marks nothing; the line number goes unused.
void CStressLineResultsDlg::MarkCells(int) {}

std::vector<std::string> CStressLineResultsDlg::ExportLines(CExportKind eKind) const {
    // The writer gets the 0-based line on screen, as FillGridForLine does.
    return m_writer(*this, m_nLine - 1, theApp, eKind);
}

void CStressLineResultsDlg::keyPressEvent(QKeyEvent* pEvent) {
    // Enter reaches OnOK whichever button has the focus: it is how the user moves between the
    // stepping buttons without stepping.
    if (pEvent->key() == Qt::Key_Return || pEvent->key() == Qt::Key_Enter) {
        OnOK();
        return;
    }
    CDialog::keyPressEvent(pEvent);
}

void CStressLineResultsDlg::OnOK() {
    // If validation fails, the dialog stays open and the project is not marked.
    if (!UpdateData(true)) {
        return;
    }
    // Every Enter that passes validation marks the project, including the stepping-button cases
    // that do not close the dialog.
    MarkActiveDocumentChanged();
    QWidget* pFocus = GetFocus();
    // No focus, or focus in another window, gives 0 and falls to the default case, which does
    // nothing.
    switch (pFocus && pFocus->window() == this ? GetDlgCtrlID(pFocus) : 0) {
    case IDOK:
        EndDialog(IDOK);
        break;
    // Focus swaps between the two stepping buttons; neither steps the line.
    case kNextLine:
        GetDlgItem(kPreviousLine)->setFocus();
        break;
    case kPreviousLine:
        GetDlgItem(kNextLine)->setFocus();
        break;
    default:
        break;
    }
}

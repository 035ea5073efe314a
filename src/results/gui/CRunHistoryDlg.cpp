/*
 * Shows the saved cases of the settlement or staged-construction history in a grid, where the user
 * can save the last run into a case, move, delete or clear cases, and edit remarks. OnInitDialog
 * loads the cases into m_rows, and the buttons edit only that copy. Save, move and delete first
 * pull the remark texts back from the grid (ReadRemarks), change m_rows and then rebuild the grid
 * from it (RefillHistoryGrid). Only OK, with focus on the OK button, writes m_rows back to the
 * project and marks the document changed.
 */
#include "results/gui/CRunHistoryDlg.h"

#include "app/core/UnitFactors.h"
#include "app/gui/kit/ProjectChanged.h"
#include "platform/Datatbl5.h"
#include "results/core/ResultTableColumns.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
constexpr int kMoveFrom = 1318;
constexpr int kMoveTo = 1342;
constexpr int kDeleteCase = 1348;
constexpr int kSaveCase = 1363;
constexpr int kOkToSave = 1364;
constexpr int kClearAllData = 1381;
constexpr int kMove = 1382;
constexpr int kDelete = 1383;
constexpr int kGrid = 1164;
// Columns 0 to 5 hold the read-only numbers X, Y, Sc, days, actual and Uave. Column 6, the remark,
// is the only editable column and the only one read back.
constexpr int kRemarkColumn = 6;
constexpr COLORREF kBackground = 0xDEDEDE;
constexpr COLORREF kNumberColumns = 0xDCDCDC;
constexpr int kCaseColumnWidth = 40;
constexpr int kNumberColumnWidth = 88;
constexpr int kRowHeight = 22;
constexpr int kHeadingHeight = 80; // five heading lines

// What tells the twins apart on screen.
struct CHistoryLook {
    const char* sTemplate;
    const char* sCaption;
    const char* sHelpTopic;
};

// Any kind other than Settlement gets the staged-construction template, caption and help topic.
CHistoryLook LookOf(CRunHistoryKind eKind) {
    return eKind == CRunHistoryKind::Settlement
               ? CHistoryLook{"IDD_HISTORY_SETTLE", "History -- Settlement Analysis",
                              "::/History_Settlements.htm"}
               : CHistoryLook{"IDD_HISTORY_STAGE", "History -- Stage Construction",
                              "::/History_Staged_Construction.htm"};
}

// Enter in a number field moves on to the next field of this cycle.
constexpr std::pair<int, int> kEnterCycle[] = {
    {kMoveFrom, kMoveTo}, {kMoveTo, kDeleteCase}, {kDeleteCase, kSaveCase}, {kSaveCase, kMoveFrom}};
} // namespace

// The kind is fixed at construction. It chooses the look here and, through m_eKind, which history
// is loaded, saved and committed.
CRunHistoryDlg::CRunHistoryDlg(CRunHistoryKind eKind, QWidget* pParent)
    : CDialog(LookOf(eKind).sTemplate, LookOf(eKind).sHelpTopic, pParent), m_eKind(eKind) {
    setWindowTitle(LookOf(eKind).sCaption);
    SetDialogColors(kBackground);
    EnableContextHelp();

    m_pGrid = AddControl<CDatatbl5>(kGrid);
    m_pGrid->SetColumnCount(7);
    const std::vector<std::string> formats = ScreenFormats(RunHistoryColumns());
    // Formats come from the shared history column list, so formats must hold at least six entries
    // for this loop.
    for (int c = 0; c < kRemarkColumn; ++c) {
        CDatatblColumn column = m_pGrid->GetColumns().GetColumn(c);
        column.SetKind(CDatatblColumn::Kind::Number);
        column.SetFormat(QString::fromStdString(formats[c]));
        column.SetReadOnly(true); // only the remarks are read back
    }
    CDatatblColumn remarks = m_pGrid->GetColumns().GetColumn(kRemarkColumn);
    remarks.SetKind(CDatatblColumn::Kind::Text);
    // All fifteen cases show at once, under statics that group the columns.
    QTableWidget* pTable = m_pGrid->TableWidget();
    for (int c = 0; c < kRemarkColumn; ++c) {
        pTable->horizontalHeader()->resizeSection(c, kNumberColumnWidth);
    }
    pTable->horizontalHeader()->setStretchLastSection(true);
    pTable->verticalHeader()->setFixedWidth(kCaseColumnWidth);
    pTable->verticalHeader()->setDefaultSectionSize(kRowHeight);
    pTable->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The grid is as high as the heading band, every case row and the frame above and below, so
    // all cases show with vertical scrolling off. For example, 15 rows give 80 + 15 × 22 = 410
    // pixels plus twice the frame width.
    m_pGrid->setFixedHeight(kHeadingHeight + kHistoryRows * kRowHeight + 2 * pTable->frameWidth());

    auto* pHeadings = new QHBoxLayout;
    pHeadings->setSpacing(0);
    // Each group label is as wide as the grid columns below it: the case-number header, the X and
    // Y columns, and the four time-rate columns. The stretch after them stands over the remark
    // column.
    const struct {
        const char* sText;
        int nWidth;
    } groups[] = {{"Case\n#", kCaseColumnWidth},
                  {"Location of 1D Section", 2 * kNumberColumnWidth},
                  {"-------Time Rate Consolidation -------", 4 * kNumberColumnWidth}};
    for (const auto& group : groups) {
        auto* pGroup = new QLabel(group.sText, this);
        pGroup->setAlignment(Qt::AlignCenter);
        pGroup->setFixedWidth(group.nWidth);
        pHeadings->addWidget(pGroup, 0, Qt::AlignBottom);
    }
    pHeadings->addStretch(1);

    auto numberField = [this](int nId) {
        auto* pEdit = AddControl<QLineEdit>(nId);
        pEdit->setFixedWidth(40);
        pEdit->setAlignment(Qt::AlignRight);
        return pEdit;
    };
    // Labels created without a parent are reparented to the frame here, so the frame owns them.
    auto framedLine = [this](std::initializer_list<QWidget*> widgets) {
        auto* pFrame = new QFrame(this);
        pFrame->setFrameShape(QFrame::Box);
        auto* pLine = new QHBoxLayout(pFrame);
        for (QWidget* pWidget : widgets) {
            pWidget->setParent(pFrame);
            pLine->addWidget(pWidget);
        }
        pLine->addStretch(1);
        return pFrame;
    };
    auto* pLines = new QVBoxLayout;
    pLines->addWidget(framedLine({new QLabel("Save last run as case #"), numberField(kSaveCase),
                                  AddControl<QPushButton>(kOkToSave, "OK to Save")}));
    pLines->addWidget(
        framedLine({new QLabel("Move Case #"), numberField(kMoveFrom), new QLabel("to case #"),
                    numberField(kMoveTo), AddControl<QPushButton>(kMove, "Move")}));
    pLines->addWidget(framedLine({new QLabel("Delete case #"), numberField(kDeleteCase),
                                  AddControl<QPushButton>(kDelete, "Delete")}));

    auto* pButtons = new QVBoxLayout;
    pButtons->addWidget(AddControl<QPushButton>(kClearAllData, "Clear &All Data"));
    pButtons->addStretch(1);
    pButtons->addWidget(AddControl<QPushButton>(IDOK, "&OK"));
    pButtons->addWidget(AddControl<QPushButton>(IDCANCEL, "&Cancel"));

    auto* pBottom = new QHBoxLayout;
    pBottom->addLayout(pLines);
    pBottom->addSpacing(24);
    pBottom->addLayout(pButtons);
    pBottom->addStretch(1);
    pBottom->addWidget(AddDialogIdLabel(), 0, Qt::AlignBottom);

    auto* pLayout = new QVBoxLayout(this);
    pLayout->addLayout(pHeadings);
    pLayout->addWidget(m_pGrid, 1);
    pLayout->addLayout(pBottom);
    resize(1000, 600);

    OnClicked(kOkToSave, &CRunHistoryDlg::OnOkToSave);
    OnClicked(kMove, &CRunHistoryDlg::OnMove);
    OnClicked(kDelete, &CRunHistoryDlg::OnDelete);
    OnClicked(kClearAllData, &CRunHistoryDlg::OnClearAllData);
}

// Only the save case number is range-checked here, from 0 to kHistoryRows. The move and delete
// numbers go as typed to MoveCase and DeleteCase, whose result decides whether the grid is
// refilled.
void CRunHistoryDlg::DoDataExchange(CDataExchange& dx) {
    DDX_Text(dx, kSaveCase, m_nSaveCase);
    DDV_MinMaxInt(dx, m_nSaveCase, 0, kHistoryRows);
    DDX_Text(dx, kMoveFrom, m_nMoveFrom);
    DDX_Text(dx, kMoveTo, m_nMoveTo);
    DDX_Text(dx, kDeleteCase, m_nDeleteCase);
}

bool CRunHistoryDlg::OnInitDialog() {
    CUnitFactors factors;
    SetUnitFactors(factors, theApp.m_nUnits);
    m_dLengthFactor = factors.m_dLengthFactor;
    // LoadHistory and, later, CommitHistory both take this length factor, so cases come in and go
    // out in the same units.
    m_rows = LoadHistory(theApp, m_eKind, m_dLengthFactor);

    for (const CBandHeading& heading :
         ScreenHeadings(RunHistoryColumns(), theApp.m_nUnits, theApp.m_bCaretUnitLabels)) {
        // Heading columns are 1-based. The numeric columns 0 to 5 get the grey colour, and the
        // remark column keeps its own.
        CDatatblColumn column = m_pGrid->GetColumns().GetColumn(heading.nColumn - 1);
        if (heading.nColumn - 1 < kRemarkColumn) {
            column.SetColor(kNumberColumns);
        }
        column.SetHeading(QString::fromStdString(heading.sText));
    }
    RefillHistoryGrid();
    CDialog::OnInitDialog();
    // Saving the last run is offered only when m_bCanSaveLastRun is exactly 1. The number field
    // and its button are greyed together, and the Enter cycle in OnOK checks that field's state.
    GetDlgItem(kSaveCase)->setEnabled(m_bCanSaveLastRun == 1);
    GetDlgItem(kOkToSave)->setEnabled(m_bCanSaveLastRun == 1);
    return true;
}

// Rebuilds every row from m_rows with redraw off, so the grid repaints once. Cases that
// IsEmptyCase reports get their six number cells marked not applicable; with the single-space N/A
// text they look blank, while their remark stays editable. Reads m_rows[0] to m_rows[kHistoryRows
// - 1], so m_rows must hold that many cases.
void CRunHistoryDlg::RefillHistoryGrid() {
    m_pGrid->SetRedraw(false);
    CDatatblRows rows = m_pGrid->GetRows();
    rows.ClearRows();
    m_pGrid->GetCells().SetNotApplicableText(" ");
    for (const CHistoryCase& row : m_rows) {
        rows.AddRow({row.dX, row.dY, row.dSc, row.dDays, row.dActual, row.dUave,
                     QString::fromStdString(row.sRemark)});
    }
    m_pGrid->SetRedraw(true);
    for (int r = 0; r < kHistoryRows; ++r) {
        if (IsEmptyCase(m_rows[r])) {
            for (int c = 0; c < kRemarkColumn; ++c) {
                m_pGrid->GetCells().GetCell(r, c).SetNotApplicable(true);
            }
        }
    }
}

// Save, move, delete and OK call this first. RefillHistoryGrid rewrites the remarks from m_rows,
// so edits typed in the grid would otherwise be lost.
void CRunHistoryDlg::ReadRemarks() {
    for (int r = 0; r < kHistoryRows; ++r) {
        m_rows[r].sRemark =
            m_pGrid->GetCells().GetCell(r, kRemarkColumn).GetValue().ToString().toStdString();
    }
}

// A failed UpdateData, such as a save case above kHistoryRows, returns before anything changes.
// The new case comes from LastRunCase, built from m_dCaseX, m_dCaseY, m_dLayerU, m_dMinLayerU and
// m_dCaseDays.
void CRunHistoryDlg::OnOkToSave() {
    if (!UpdateData(true)) {
        return;
    }
    ReadRemarks();
    const CHistoryRunInput run{m_dCaseX, m_dCaseY, m_dLayerU, m_dMinLayerU, m_dCaseDays};
    SaveCase(m_rows, m_nSaveCase, LastRunCase(theApp, m_eKind, run, m_dLengthFactor));
    RefillHistoryGrid();
    // After a staged save the case field returns to 0, while a settlement save keeps its number on
    // screen.
    if (m_eKind == CRunHistoryKind::Staged) {
        m_nSaveCase = 0;
    }
    UpdateData(false);
}

void CRunHistoryDlg::OnMove() {
    if (!UpdateData(true)) {
        return;
    }
    ReadRemarks();
    if (MoveCase(m_rows, m_nMoveFrom, m_nMoveTo)) {
        RefillHistoryGrid();
    }
    // Both numbers return to 0 whether or not the move succeeded, and UpdateData(false) shows
    // that.
    m_nMoveFrom = 0;
    m_nMoveTo = 0;
    UpdateData(false);
}

void CRunHistoryDlg::OnDelete() {
    if (!UpdateData(true)) {
        return;
    }
    ReadRemarks();
    if (DeleteCase(m_rows, m_nDeleteCase)) {
        RefillHistoryGrid();
    }
    m_nDeleteCase = 0;
    UpdateData(false);
}

// Unlike the other buttons, this one neither validates the fields nor reads the remarks before
// ClearHistory rewrites m_rows.
void CRunHistoryDlg::OnClearAllData() {
    ClearHistory(m_rows);
    RefillHistoryGrid();
    UpdateData(false);
}

// Focus decides what happens. On the OK button, the edited history is committed with the length
// factor it was loaded with. In a number field of kEnterCycle, focus steps on, for example from
// Move Case # to "to case #". In any other control the call does nothing after validating.
void CRunHistoryDlg::OnOK() {
    QWidget* pFocus = GetFocus();
    if (!UpdateData(true)) {
        return;
    }
    ReadRemarks();
    // Validation and ReadRemarks run before this check, so a bad field blocks both committing and
    // stepping.
    if (pFocus == GetDlgItem(IDOK)) {
        CommitHistory(theApp, m_eKind, m_rows, m_dLengthFactor);
        // The histories travel with the project: closing it must offer to save them.
        MarkActiveDocumentChanged();
        EndDialog(IDOK);
        return;
    }
    for (const auto& [nFrom, nTo] : kEnterCycle) {
        if (pFocus == GetDlgItem(nFrom)) {
            // The save's case number, greyed without a run of the opener's nodes, is passed over
            // to the field after it.
            GotoDlgCtrl(GetDlgItem(nTo)->isEnabled() ? nTo : kMoveFrom);
            return;
        }
    }
}

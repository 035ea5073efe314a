/*
 * Supplies the shared bottom row of result dialogs and the two export actions. A derived dialog
 * builds its layout, puts ExportAndReturnRow at the bottom and implements ExportLines. Each export
 * button asks for the lines at the moment it is pressed and hands them, with the dialog's letter,
 * to SaveAndOpenTemporaryFile.
 */
#include "app/gui/kit/CResultTableDlg.h"

#include "app/gui/kit/SaveAndOpenTemporaryFile.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>

namespace {
constexpr int kSaveAsText = 1004;
constexpr int kExportToExcel = 1005;
} // namespace

CResultTableDlg::CResultTableDlg(std::string sTemplateName, std::string sHelpTopic, char cLetter,
                                 QWidget* pParent)
    : CDialog(std::move(sTemplateName), std::move(sHelpTopic), pParent), m_cLetter(cLetter) {}

QHBoxLayout* CResultTableDlg::ExportAndReturnRow(QLayout* pLeft, const char* sGroupTitle,
                                                 const char* sCloseCaption) {
    auto* pExports = new QGroupBox(sGroupTitle, this);
    auto* pButtons = new QHBoxLayout(pExports);
    pButtons->addWidget(AddControl<QPushButton>(kExportToExcel, "&Export to Excel"));
    pButtons->addWidget(AddControl<QPushButton>(kSaveAsText, "&Print / Save  as Text"));
    // The handlers are wired here, so the export buttons work only in dialogs that build this row.
    OnClicked(kSaveAsText, &CResultTableDlg::OnSaveAsText);
    OnClicked(kExportToExcel, &CResultTableDlg::OnExportToExcel);

    // pRow is returned without a parent; the caller adds it to its own layout.
    auto* pRow = new QHBoxLayout;
    pRow->addLayout(pLeft, 1);
    pRow->addWidget(pExports);
    pRow->addSpacing(16);
    pRow->addWidget(AddControl<QPushButton>(IDOK, sCloseCaption), 0, Qt::AlignBottom);
    return pRow;
}

void CResultTableDlg::OnSaveAsText() {
    SaveAndOpenTemporaryFile(m_cLetter, CExportKind::Text, ExportLines(CExportKind::Text));
}

void CResultTableDlg::OnExportToExcel() {
    SaveAndOpenTemporaryFile(m_cLetter, CExportKind::Spreadsheet,
                             ExportLines(CExportKind::Spreadsheet));
}

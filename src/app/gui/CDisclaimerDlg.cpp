/*
 * Shows the disclaimer on screen as three flowing paragraphs and prints it on one page with its
 * line breaks kept. Both forms come from the one table kLines. PrintedRow places each line on a
 * page row, and the constructor uses a gap in those rows to tell where a paragraph ends. PRINT
 * calls the base class's PrintOnePage, and DrawPage, which overrides the base's page drawing,
 * writes the title and the lines.
 */
#include "app/gui/CDisclaimerDlg.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int kPrintButton = 1315;
// Lines of the first and second paragraphs; the third takes the rest.
constexpr int kFirstParagraphLines = 7;
// These two counts must match the paragraphs in kLines; otherwise the printed blank rows and the
// screen's paragraph breaks both move to the wrong lines.
constexpr int kSecondParagraphLines = 10;
} // namespace

const std::array<const char*, 22> CDisclaimerDlg::kLines = {
    // The program's purpose and the user's responsibility.
    "Veldo is intended to assist engineers in the analysis of stress and settlement",
    "under embankment loading.  It is a tool for experienced geotechnical engineers.",
    "The user is responsible for the input data, for the choice of methods and",
    "parameters, and for checking every result against independent calculations",
    "and engineering judgement before relying on it.  Quarn Engineering, Inc. shall",
    "not be liable for any damages, direct or indirect, arising from the use or",
    "misuse of the program or of its results.",
    // The program as it is.
    "The program is provided as is.  Although it has been prepared and tested with",
    "care, Quarn Engineering, Inc. does not warrant that the program is free of",
    "errors, that it will run without interruption, or that it meets the needs of",
    "every user.  Neither Quarn Engineering, Inc. nor its distributors are obliged",
    "to report errors found in the program, to correct them, or to supply updated",
    "versions.  Any such report, correction or update is given at their sole",
    "discretion and creates no obligation for the future.",
    "The user accepts the whole risk as to the quality and performance of the",
    "program and of the results obtained with it, and as to its fitness for the",
    "user's intended application.",
    // The data.
    "All data, results and documentation are provided \"AS IS\" without any",
    "warranty of any kind, express or implied, including but not limited to the",
    "implied warranties of merchantability and fitness for a particular purpose.",
    "The entire risk of using the data and the results lies with the user.",
    "Use of the program constitutes acceptance of these terms.",
};

// Adds one blank row after each of the first two paragraphs. Index 0 goes to row 2. Index 7 goes
// to 3 + 7 = 10, which leaves row 9 empty. Index 17 goes to 4 + 17 = 21, which leaves row 20
// empty. Index 21, the last line, goes to row 25.
int CDisclaimerDlg::PrintedRow(int nLineIndex) {
    if (nLineIndex < kFirstParagraphLines) {
        return 2 + nLineIndex;
    }
    if (nLineIndex < kFirstParagraphLines + kSecondParagraphLines) {
        return 3 + nLineIndex;
    }
    return 4 + nLineIndex;
}

CDisclaimerDlg::CDisclaimerDlg(QWidget* pParent) : COnePagePrintDlg("IDD_DISCLAIMER", 72, pParent) {
    setWindowTitle(kTitle);
    SetDialogColors(RGB(255, 255, 255));
    setFont(QFont(QStringLiteral("Liberation Sans"), 10));

    auto* pLayout = new QVBoxLayout(this);
    auto* pTitle = new QLabel(kTitle, this);
    pTitle->setAlignment(Qt::AlignHCenter);
    QFont titleFont = font();
    titleFont.setBold(true);
    pTitle->setFont(titleFont);
    pLayout->addWidget(pTitle);
    // The dialog shows the paragraphs flowing; the print keeps the line breaks.
    QString sParagraph;
    // Lines are joined with a space until the next line's row is not one more than this line's
    // row. At i = 6, row 8 is followed by row 10; at i = 16, row 19 is followed by row 21; and i =
    // 21 is the last line. So exactly three labels are made.
    for (int i = 0; i < static_cast<int>(kLines.size()); ++i) {
        sParagraph += (sParagraph.isEmpty() ? "" : " ") + QString::fromUtf8(kLines[i]);
        const bool bLast =
            i + 1 == static_cast<int>(kLines.size()) || PrintedRow(i + 1) != PrintedRow(i) + 1;
        if (bLast) {
            auto* pText = new QLabel(sParagraph, this);
            pText->setWordWrap(true);
            pText->setMinimumWidth(620);
            pLayout->addWidget(pText);
            sParagraph.clear();
        }
    }
    auto* pButtons = new QHBoxLayout;
    pButtons->addWidget(AddControl<QPushButton>(kPrintButton, "&PRINT"));
    pButtons->addStretch();
    pButtons->addWidget(AddControl<QPushButton>(IDOK, "&OK"));
    pLayout->addLayout(pButtons);
    OnClicked(kPrintButton, &CDisclaimerDlg::OnPrintDisclaimer);
}

void CDisclaimerDlg::OnPrintDisclaimer() {
    PrintOnePage();
}

// The title goes on row 1, indented by three margins. Each line goes at the left margin at its row
// times nLine, so nLine is the height of one row in the page's units.
void CDisclaimerDlg::DrawPage(CDC& dc, int nLine, int nMargin) {
    dc.TextOut(3 * nMargin, nLine, kTitle);
    for (int i = 0; i < static_cast<int>(kLines.size()); ++i) {
        dc.TextOut(nMargin, PrintedRow(i) * nLine, kLines[i]);
    }
}

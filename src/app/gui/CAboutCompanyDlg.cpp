/*
 * Builds a dialog that shows the maker's address card from kCardLines in a box frame, with PRINT
 * and RETURN buttons. On screen the lines are stacked in a layout, while DrawPage places the same
 * lines on a page by their row numbers. The PRINT button reaches PrintOnePage through
 * OnPrintAddress.
 */
#include "app/gui/CAboutCompanyDlg.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int kPrintButton = 1315;
const QString kRule = QString(60, QChar('-'));

// "Telephone:" and its fellows padded to one width, so that the values line up.
QString CardText(const CAboutCompanyDlg::CCardLine& line) {
    // A line without a label is its value alone; a labelled line pads its label to 13 characters,
    // so "Fax:" gains nine spaces before the value.
    return line.pLabel == nullptr
               ? QString::fromUtf8(line.pValue)
               : QString::fromUtf8(line.pLabel).leftJustified(13) + QString::fromUtf8(line.pValue);
}
} // namespace

// nRow is the page row that DrawPage multiplies by the line height; the skipped rows 6, 9 and 11
// leave blank lines between groups.
const std::array<CAboutCompanyDlg::CCardLine, 8> CAboutCompanyDlg::kCardLines = {{
    {2, nullptr, kMakerName},
    {3, nullptr, kMakerStreet},
    {4, nullptr, kMakerCity},
    {5, nullptr, kMakerCountry},
    {7, "Telephone:", kMakerTelephone},
    {8, "Fax:", kMakerFax},
    {10, "Email:", kMakerEmail},
    {12, "Web site:", kMakerWebSite},
}};

CAboutCompanyDlg::CAboutCompanyDlg(QWidget* pParent)
    : COnePagePrintDlg("IDD_ABOUT_COMPANY", 54, pParent) {
    setWindowTitle("About  Quarn Engineering");
    SetDialogColors(RGB(255, 255, 255));
    setFont(QFont(QStringLiteral("Liberation Sans"), 10));

    auto* pLayout = new QVBoxLayout(this);
    auto* pFrame = new QFrame(this);
    pFrame->setFrameStyle(QFrame::Box | QFrame::Sunken); // the etched frame
    auto* pCard = new QVBoxLayout(pFrame);
    const QString sUnderscores(36, QChar('_'));
    for (const CCardLine& line : kCardLines) {
        // Only labelled lines get a row of underscores above them; the address lines follow one
        // another directly.
        if (line.pLabel != nullptr) {
            pCard->addWidget(new QLabel(sUnderscores, pFrame));
        }
        auto* pText = new QLabel(CardText(line), pFrame);
        pText->setTextInteractionFlags(Qt::TextSelectableByMouse);
        pCard->addWidget(pText);
    }
    pLayout->addWidget(pFrame);
    auto* pButtons = new QHBoxLayout;
    pButtons->addWidget(AddControl<QPushButton>(kPrintButton, "&PRINT"));
    pButtons->addStretch();
    pButtons->addWidget(AddControl<QPushButton>(IDOK, "&RETURN"));
    pLayout->addLayout(pButtons);
    OnClicked(kPrintButton, &CAboutCompanyDlg::OnPrintAddress);
}

void CAboutCompanyDlg::OnPrintAddress() {
    PrintOnePage();
}

void CAboutCompanyDlg::DrawPage(CDC& dc, int nLine, int /*nMargin*/) {
    dc.TextOut(300, nLine, kRule);
    // The two rules sit at rows 1 and 13, framing the card's rows 2 to 12, and start left of the
    // text at x 300 rather than 500.
    for (const CCardLine& line : kCardLines) {
        dc.TextOut(500, line.nRow * nLine, CardText(line));
    }
    dc.TextOut(300, 13 * nLine, kRule);
}

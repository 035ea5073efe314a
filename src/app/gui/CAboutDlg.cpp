#include "app/gui/CAboutDlg.h"

#include "app/gui/CAboutCompanyDlg.h"
#include "app/gui/CDisclaimerDlg.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Control ids for AddControl and OnClicked: the button ids tie each button to its handler in the
// constructor, and the two text ids tie labels to members in DoDataExchange.
constexpr int kLongTitle = 1080;
constexpr int kProgramName = 1081;
constexpr int kDescription = 1120;
constexpr int kCopyright = 1053;
constexpr int kMakerNameText = 1055;
constexpr int kRightsText = 1079;
constexpr int kAboutMakerButton = 1313;
constexpr int kDisclaimerButton = 1314;

// Our picture of what the program computes: an embankment on the ground with the bulbs of
// equal vertical stress beneath it.
QPixmap EmbankmentPicture() {
    // The rings go from the widest and palest (i = 0: x 20 to 200, top 17, 95 high) to the
    // narrowest and darkest (i = 3: x 80 to 140, top 33, 29 high), so each smaller ring lies over
    // the larger one. The embankment and the ground line at y = 40 are painted last, over the
    // rings.
    QPixmap picture(220, 130);
    picture.fill(QColor(230, 208, 157));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor bulbs[] = {QColor(255, 240, 160), QColor(255, 190, 90), QColor(240, 120, 60),
                            QColor(200, 50, 40)};
    for (int i = 0; i < 4; ++i) {
        const int nHalfWidth = 90 - 20 * i;
        const int nDepth = 95 - 22 * i;
        painter.setPen(Qt::NoPen);
        painter.setBrush(bulbs[i]);
        painter.drawEllipse(QRect(110 - nHalfWidth, 40 - nDepth / 4, 2 * nHalfWidth, nDepth));
    }
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(QColor(150, 110, 60));
    const QPoint embankment[] = {{40, 40}, {80, 15}, {140, 15}, {180, 40}};
    painter.drawPolygon(embankment, 4);
    painter.drawLine(0, 40, 220, 40);
    return picture;
}
} // namespace

// Both members are set before the body runs, so they already hold the maker's name and rights line
// when the data exchange pairs them with their labels.
CAboutDlg::CAboutDlg(QWidget* pParent)
    : CDialog("IDD_ABOUTBOX", {}, pParent), m_sMakerName(kMakerName),
      m_sRightsLine(kMakerRightsLine) {
    setWindowTitle("About Veldo");
    SetDialogColors(RGB(230, 208, 157));
    setFont(QFont(QStringLiteral("Liberation Sans"), 10));

    auto* pLayout = new QVBoxLayout(this);
    auto* pTitleFrame = new QFrame(this);
    pTitleFrame->setFrameStyle(QFrame::Box | QFrame::Plain);
    pTitleFrame->setStyleSheet(QStringLiteral("QFrame { background: white; }"));
    auto* pTitles = new QVBoxLayout(pTitleFrame);
    auto* pLongTitle =
        AddControl<QLabel>(kLongTitle, "Stress and Settlement Analysis under Embankment Loading");
    auto* pProgram = AddControl<QLabel>(kProgramName, "Program Veldo (2.0)");
    for (QLabel* pLabel : {pLongTitle, pProgram}) {
        pLabel->setAlignment(Qt::AlignHCenter);
        pTitles->addWidget(pLabel);
    }
    pLayout->addWidget(pTitleFrame);

    auto* pMiddle = new QHBoxLayout;
    auto* pDescriptionFrame = new QFrame(this);
    pDescriptionFrame->setFrameStyle(QFrame::Box | QFrame::Plain);
    auto* pDescriptionLayout = new QVBoxLayout(pDescriptionFrame);
    auto* pDescription = AddControl<QLabel>(
        kDescription, "Veldo(2.0)  is an interactive  program for computing the stress and "
                      "settlement resulting from an embankment loading.  It can consider the "
                      "effects of staged construction and PVD's.");
    pDescription->setWordWrap(true);
    pDescriptionLayout->addWidget(pDescription);
    pMiddle->addWidget(pDescriptionFrame, 1);
    auto* pPicture = new QLabel(this);
    pPicture->setPixmap(EmbankmentPicture());
    pMiddle->addWidget(pPicture);
    pLayout->addLayout(pMiddle);

    auto* pRights = new QHBoxLayout;
    pRights->addWidget(AddControl<QLabel>(kCopyright, QString::fromUtf8("Copyright ©")));
    // These two labels are created without text; their text comes from m_sMakerName and
    // m_sRightsLine in DoDataExchange.
    pRights->addWidget(AddControl<QLabel>(kMakerNameText));
    pRights->addWidget(AddControl<QLabel>(kRightsText));
    pRights->addStretch();
    pLayout->addLayout(pRights);

    auto* pButtons = new QHBoxLayout;
    pButtons->addWidget(AddControl<QPushButton>(kAboutMakerButton, "&Quarn\nEngineering\nInc."));
    pButtons->addWidget(AddControl<QPushButton>(kDisclaimerButton, "&DISCLAIMER"));
    pButtons->addStretch();
    pButtons->addWidget(AddControl<QPushButton>(IDOK, "&OK"));
    pLayout->addLayout(pButtons);
    // The handlers are bound by the same ids that the buttons were added with.
    OnClicked(kAboutMakerButton, &CAboutDlg::OnAboutMaker);
    OnClicked(kDisclaimerButton, &CAboutDlg::OnDisclaimer);
}

// Pairs the two labels that were created without text with the members that hold their text,
// matching each by control id.
void CAboutDlg::DoDataExchange(CDataExchange& dx) {
    DDX_Text(dx, kMakerNameText, m_sMakerName);
    DDX_Text(dx, kRightsText, m_sRightsLine);
}

void CAboutDlg::OnAboutMaker() {
    // The card lives on the stack for this call: DoModal returns once the card is closed, and the
    // card is destroyed on leaving.
    CAboutCompanyDlg card;
    card.DoModal();
}

void CAboutDlg::OnDisclaimer() {
    CDisclaimerDlg disclaimer;
    disclaimer.DoModal();
}

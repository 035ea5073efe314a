/*
 * Builds the start-up notice in code: the constructor fills the string members, lays out the title
 * lines, the id-bound labels and the buttons, and binds the three command buttons to their
 * handlers. DoDataExchange copies the members into the labels that carry their ids. OnInitDialog
 * puts the focus on OK after the base initialisation. ShowModeless runs that initialisation
 * itself, shows the dialog and flushes pending events, so the notice is painted without a modal
 * loop.
 */
#include "app/gui/CStartNoticeDlg.h"

#include "app/core/VeldoApp.h"
#include "app/gui/CAboutCompanyDlg.h"
#include "app/gui/CDisclaimerDlg.h"
#include "platform/Services.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Control ids. The constructor creates the labels and buttons under these ids and DoDataExchange
// addresses the labels by them, so a change must hold in both places.
constexpr int kRightsText = 1120;
constexpr int kCopyright = 1053;
constexpr int kMakerNameText = 1055;
constexpr int kWarningText = 1079;
constexpr int kHintText = 1080;
constexpr int kUpdateTag = 1122;
constexpr int kDisclaimerButton = 1314;
constexpr int kCheckUpdateButton = 1438;
constexpr int kWebSiteButton = 1440;

// A bold, horizontally centred title label. It is parented to pParent, which then owns and deletes
// it.
QLabel* Heading(const QString& sText, int nPointSize, QWidget* pParent) {
    auto* pLabel = new QLabel(sText, pParent);
    QFont font(QStringLiteral("Liberation Serif"), nPointSize);
    font.setBold(true);
    pLabel->setFont(font);
    pLabel->setAlignment(Qt::AlignHCenter);
    return pLabel;
}
} // namespace

CStartNoticeDlg::CStartNoticeDlg(QWidget* pParent)
    // The program's own update tag, not that of a project file.
    : CDialog("IDD_START_NOTICE", {}, pParent), m_sUpdateTag(theApp.m_sUpdateLabel),
      m_sRightsLine(kMakerRightsLine), m_sMakerName(kMakerName),
      m_sWarning("Veldo is a tool for experienced engineers: check every result before you "
                 "rely on it."),
      m_sHint("Read the disclaimer before you use the program.") {
    // A modal frame without a caption bar, so without a close box.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    SetDialogColors(kDialogGrey);

    // The layout is installed on the dialog, so Qt reparents every widget added to it and its
    // nested layouts to the dialog, which deletes them with itself.
    auto* pLayout = new QVBoxLayout(this);
    pLayout->addWidget(Heading("Veldo (2.0)", 20, this));
    pLayout->addWidget(
        Heading("Stress and Settlement Analysis under Embankment Loading", 12, this));
    auto* pRights = new QHBoxLayout;
    pRights->addStretch();
    pRights->addWidget(AddControl<QLabel>(kCopyright, QString::fromUtf8("Copyright ©")));
    pRights->addWidget(AddControl<QLabel>(kMakerNameText));
    pRights->addWidget(AddControl<QLabel>(kRightsText));
    pRights->addStretch();
    pLayout->addLayout(pRights);
    auto* pContact = new QLabel(QString("%1     %2").arg(kMakerWebSite, kMakerEmail), this);
    pContact->setAlignment(Qt::AlignHCenter);
    pLayout->addWidget(pContact);
    // Warning and hint share one loop because both are centred labels whose text comes from
    // m_sWarning and m_sHint.
    for (int nId : {kWarningText, kHintText}) {
        auto* pLine = AddControl<QLabel>(nId);
        pLine->setAlignment(Qt::AlignHCenter);
        pLayout->addWidget(pLine);
    }
    auto* pPointer = new QLabel("The DISCLAIMER can also be read in Help / About Veldo.", this);
    pPointer->setStyleSheet(QStringLiteral("color: red;"));
    pPointer->setAlignment(Qt::AlignHCenter);
    pLayout->addWidget(pPointer);
    // The button's label is the web-site address that OnMakerWebSite opens.
    pLayout->addWidget(AddControl<QPushButton>(kWebSiteButton, kMakerWebSite));

    auto* pButtons = new QHBoxLayout;
    pButtons->addWidget(AddControl<QLabel>(kUpdateTag));
    pButtons->addStretch();
    pButtons->addWidget(
        AddControl<QPushButton>(kCheckUpdateButton, "Check Latest Update Via Internet"));
    // No OnClicked is bound for IDOK here; what the OK button does is left to CDialog.
    pButtons->addWidget(AddControl<QPushButton>(IDOK, "&OK"));
    pButtons->addWidget(AddControl<QPushButton>(kDisclaimerButton, "Click to See DISCLAIMER"));
    pLayout->addLayout(pButtons);
    // Each handler is bound under the same id its button was created with above.
    OnClicked(kDisclaimerButton, &CStartNoticeDlg::OnDisclaimer);
    OnClicked(kCheckUpdateButton, &CStartNoticeDlg::OnCheckUpdate);
    OnClicked(kWebSiteButton, &CStartNoticeDlg::OnMakerWebSite);
}

// Every control exchanged here is a static label, so only the member-to-control direction has any
// visible effect.
void CStartNoticeDlg::DoDataExchange(CDataExchange& dx) {
    DDX_Text(dx, kUpdateTag, m_sUpdateTag);
    DDX_Text(dx, kRightsText, m_sRightsLine);
    DDX_Text(dx, kMakerNameText, m_sMakerName);
    DDX_Text(dx, kWarningText, m_sWarning);
    DDX_Text(dx, kHintText, m_sHint);
}

bool CStartNoticeDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // The web-site button comes first in the tab order; Enter at start-up must close the notice,
    // not open a browser.
    GetDlgItem(IDOK)->setFocus();
    return true;
}

// Without DoModal nothing else calls OnInitDialog, so it is called here before show(). That fills
// the labels and sets the focus before the notice appears.
void CStartNoticeDlg::ShowModeless() {
    OnInitDialog();
    show();
    // Painted now: what comes next holds the event loop until the program ends.
    QCoreApplication::processEvents();
}

// The disclaimer opens modally over the notice and returns to it when closed. The dialog is a
// local object, destroyed on return.
void CStartNoticeDlg::OnDisclaimer() {
    CDisclaimerDlg disclaimer;
    disclaimer.DoModal();
}

// The web buttons report nothing when the page cannot be opened.
void CStartNoticeDlg::OnCheckUpdate() {
    Services().m_pShell->Open(kMakerUpdatePage);
}

// This is the same shell call as the update button, made with the site's address instead of the
// update page.
void CStartNoticeDlg::OnMakerWebSite() {
    Services().m_pShell->Open(kMakerWebSite);
}

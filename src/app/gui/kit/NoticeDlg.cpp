/*
 * Builds a notice dialog: rich text, an optional check box tied to a flag string, and a bottom row
 * where extra buttons go left of OK. The box's state moves through DoDataExchange, and OnOK writes
 * the flag according to the box kind before it ends the dialog.
 */
#include "app/gui/kit/NoticeDlg.h"

#include "app/core/InfoFlags.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int kStaticText = -1; // the notice's text has no id of its own
constexpr int kDoNotShowBox = 1318;
} // namespace

// Delegates with CFlagBox::None and a null flag, so no flag is ever read or written.
CNoticeDlg::CNoticeDlg(const CNoticeLook& look, const QString& sText, QWidget* pParent)
    : CNoticeDlg(look, sText, CFlagBox::None, {}, nullptr, pParent) {}

CNoticeDlg::CNoticeDlg(const CNoticeLook& look, const QString& sText, CFlagBox eBox,
                       const QString& sBoxCaption, std::string* pFlag, QWidget* pParent)
    : CDialog(look.sTemplate, look.sHelpTopic, pParent), m_eBox(eBox), m_pFlag(pFlag) {
    // The setting kinds start from the stored flag, while TurnOff starts unticked; any kind but
    // None needs a non-null pFlag.
    if (m_eBox == CFlagBox::Setting || m_eBox == CFlagBox::HiddenSetting) {
        m_bDoNotShowAgain = DoNotShowBoxFromFlag(*m_pFlag);
    }
    setWindowTitle(look.sCaption);
    SetDialogColors(look.background);

    auto* pLayout = new QVBoxLayout(this);
    auto* pText = AddControl<QLabel>(kStaticText, sText);
    pText->setTextFormat(Qt::RichText);
    pText->setWordWrap(true);
    pText->setMinimumWidth(560);
    pLayout->addWidget(pText, 1);
    if (m_eBox != CFlagBox::None) {
        pLayout->addWidget(AddControl<QCheckBox>(kDoNotShowBox, sBoxCaption));
    }
    auto* pButtons = new QHBoxLayout;
    pButtons->addWidget(
        AddDialogIdLabel(look.bIdLabelHidden ? CIdLabel::Hidden : CIdLabel::ByRule));
    pButtons->addStretch();
    auto* pOk = AddControl<QPushButton>(IDOK, look.sOkCaption);
    pOk->setMinimumWidth(110);
    pButtons->addWidget(pOk);
    pLayout->addLayout(pButtons);
}

void CNoticeDlg::AddButtonBeforeOk(int nId, const QString& sCaption) {
    QWidget* pOk = GetDlgItem(IDOK);
    // The buttons row is the last item added to the vertical layout, so it is found at index count
    // - 1.
    auto* pButtons = static_cast<QHBoxLayout*>(layout()->itemAt(layout()->count() - 1)->layout());
    auto* pButton = AddControl<QPushButton>(nId, sCaption);
    pButtons->insertWidget(pButtons->indexOf(pOk), pButton);
    setTabOrder(pOk, pButton); // OK keeps the focus first
}

void CNoticeDlg::DoDataExchange(CDataExchange& dx) {
    if (m_eBox != CFlagBox::None) {
        DDX_Check(dx, kDoNotShowBox, m_bDoNotShowAgain);
    }
}

bool CNoticeDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    if (m_eBox == CFlagBox::HiddenSetting) {
        // The hidden box still takes part in the exchange, so OK writes back the value it started
        // with.
        GetDlgItem(kDoNotShowBox)->hide();
    }
    return true;
}

void CNoticeDlg::OnOK() {
    // A failed exchange leaves the dialog open and the flag untouched.
    if (!UpdateData(true)) {
        return;
    }
    switch (m_eBox) {
    case CFlagBox::TurnOff:
        ApplyTurnOffBox(*m_pFlag, m_bDoNotShowAgain);
        break;
    case CFlagBox::Setting:
    case CFlagBox::HiddenSetting:
        *m_pFlag = FlagFromDoNotShowBox(m_bDoNotShowAgain);
        break;
    case CFlagBox::None:
        break;
    }
    EndDialog(IDOK);
}

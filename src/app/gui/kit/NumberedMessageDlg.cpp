#include "app/gui/kit/NumberedMessageDlg.h"

#include "platform/MessageLabel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int kWhatIsWrong = 1025;
constexpr int kErrorNo = 1026;
} // namespace

CNumberedMessageDlg::CNumberedMessageDlg(std::string sTemplateName, const QString& sCaption,
                                         int nPointSize,
                                         const std::vector<std::pair<int, QString>>& buttons,
                                         QWidget* pParent)
    : CDialog(std::move(sTemplateName), {}, pParent) {
    setWindowTitle(sCaption);
    setFont(QFont("Arial", nPointSize));
    SetDialogColors(kMessageBlue, kMessageYellow);
    // The focus frame of a button is drawn in the highlight colour, which hardly shows on the dark
    // blue: in the message's yellow the user sees which button Enter presses.
    QPalette colors = palette();
    colors.setColor(QPalette::Highlight, ToQColor(kMessageYellow));
    setPalette(colors);

    // Messages are text, never markup, wrapped without parting a label from its number.
    auto* pMessage = AddControl<CMessageLabel>(kWhatIsWrong, QString());
    pMessage->setAlignment(Qt::AlignCenter);
    pMessage->setMinimumSize(480, 100);
    auto* pNumber = AddControl<QLabel>(kErrorNo, QString());
    pNumber->setTextFormat(Qt::PlainText);

    auto* pButtons = new QHBoxLayout;
    pButtons->addWidget(AddDialogIdLabel());
    pButtons->addStretch();
    for (const auto& [nId, sText] : buttons) {
        auto* pButton = AddControl<QPushButton>(nId, sText);
        pButton->setMinimumWidth(120);
        pButtons->addWidget(pButton);
    }
    auto* pLayout = new QVBoxLayout(this);
    pLayout->addWidget(pMessage, 1);
    pLayout->addWidget(pNumber);
    pLayout->addLayout(pButtons);
}

void CNumberedMessageDlg::DoDataExchange(CDataExchange& dx) {
    DDX_Text(dx, kWhatIsWrong, m_sWhatIsWrong);
    DDX_Text(dx, kErrorNo, m_sErrorNo);
}

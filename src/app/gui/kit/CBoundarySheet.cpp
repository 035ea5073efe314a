#include "app/gui/kit/CBoundarySheet.h"

#include "app/core/NumberText.h"

#include <QEvent>
#include <QTabBar>

namespace {

constexpr int kButtonWidth = 75;
constexpr int kButtonGap = 10;
constexpr int kFirstButtonLeft = 400;

} // namespace

CBoundarySheet::CBoundarySheet(const QString& sCaption, QString sTabPrefix, int nFirstNumber)
    : CPropertySheet(sCaption), m_sTabPrefix(std::move(sTabPrefix)), m_nFirstNumber(nFirstNumber) {}

bool CBoundarySheet::OnInitDialog() {
    const bool bResult = CPropertySheet::OnInitDialog();
    GetDlgItem(ID_APPLY_NOW)->hide();
    int nLeft = kFirstButtonLeft;
    for (int nId : {IDOK, IDCANCEL, IDHELP}) {
        QWidget* pButton = GetDlgItem(nId);
        const QRect rect = pButton->geometry();
        pButton->setGeometry(nLeft, rect.top(), kButtonWidth, rect.height());
        nLeft += kButtonWidth + kButtonGap;
    }
    QTabBar* pTabs = GetTabControl();
    for (int i = 0; i < pTabs->count(); ++i)
        pTabs->setTabText(i, m_sTabPrefix + QString::fromStdString(IntText(m_nFirstNumber + i)));
    return bResult;
}

void CBoundarySheet::OnSysCommand(unsigned /*nID*/) {}

void CBoundarySheet::changeEvent(QEvent* pEvent) {
    CPropertySheet::changeEvent(pEvent);
    if (pEvent->type() == QEvent::ActivationChange && isActiveWindow() && !m_keptPosition)
        m_keptPosition = pos();
}

void CBoundarySheet::moveEvent(QMoveEvent* pEvent) {
    CPropertySheet::moveEvent(pEvent);
    if (m_keptPosition && pos() != *m_keptPosition)
        move(*m_keptPosition);
}

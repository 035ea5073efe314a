#include "app/gui/kit/CBoundarySheet.h"

#include "app/core/NumberText.h"
#include "app/gui/kit/WindowFrame.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLayout>
#include <QScreen>
#include <QTabBar>

namespace {

constexpr int kButtonWidth = 75;
constexpr int kButtonGap = 10;
constexpr int kFirstButtonLeft = 400;

// What a page needs for its controls, and the size beyond which a larger drawing adds little.
constexpr QSize kSmallestPage(772, 440);
constexpr QSize kLargestPage(1200, 760);
// The sheet's margin above the tab bar and its button bar.
constexpr int kSheetChromeHeight = 4 + 40;

} // namespace

CBoundarySheet::CBoundarySheet(const QString& sCaption, QString sTabPrefix, int nFirstNumber)
    : CPropertySheet(sCaption), m_sTabPrefix(std::move(sTabPrefix)), m_nFirstNumber(nFirstNumber) {}

void CBoundarySheet::FitToScreen(const QRect& available) {
    const QSize left(available.width() - kAssumedWindowFrame.width(),
                     available.height() - kAssumedWindowFrame.height() - kSheetChromeHeight -
                         GetTabControl()->sizeHint().height());
    const QSize page = left.boundedTo(kLargestPage).expandedTo(kSmallestPage);
    for (int i = 0; i < GetPageCount(); ++i)
        GetPage(i)->setMinimumSize(page);
    // The pages' new size reaches the sheet through posted layout requests: take them now, so
    // that a sheet already fitted to a larger screen has shrunk when this returns.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    layout()->activate();
}

bool CBoundarySheet::OnInitDialog() {
    if (const QScreen* pScreen = screen())
        FitToScreen(pScreen->availableGeometry());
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

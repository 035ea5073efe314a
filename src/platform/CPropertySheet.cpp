#include "platform/CPropertySheet.h"

#include "platform/Datatbl5.h"
#include "platform/MessageBox.h"
#include "platform/Services.h"

#include <QCloseEvent>
#include <QPushButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

namespace {
constexpr int kButtonWidth = 75;
constexpr int kButtonGap = 6;
constexpr int kButtonBarHeight = 40;

// The first control of the page that Tab stops at, in the window's Tab order.
QWidget* FirstTabStop(QWidget& page) {
    for (QWidget* pControl = page.nextInFocusChain(); pControl != &page;
         pControl = pControl->nextInFocusChain()) {
        if (page.isAncestorOf(pControl) && (pControl->focusPolicy() & Qt::TabFocus) &&
            pControl->isEnabled() && pControl->isVisibleTo(&page))
            return pControl;
    }
    return nullptr;
}
} // namespace

CPropertySheet::CPropertySheet(const QString& sCaption, QWidget* pParent, int nSelectPage)
    : CDialog("PropertySheet", {}, pParent), m_pTabs(AddControl<QTabBar>(kSheetTabControl)),
      m_pStack(new QStackedWidget(this)), m_pButtonBar(new QWidget(this)),
      m_nSelectPage(nSelectPage) {
    setWindowTitle(sCaption);
    m_pButtonBar->setFixedHeight(kButtonBarHeight);
    // The sheet is at least as wide as its row of buttons.
    m_pButtonBar->setMinimumWidth(4 * (kButtonWidth + kButtonGap) + kButtonGap);
    const std::pair<int, const char*> buttons[] = {
        {IDOK, "&OK"}, {IDCANCEL, "&Cancel"}, {ID_APPLY_NOW, "&Apply"}, {IDHELP, "Help"}};
    for (const auto& [nId, sText] : buttons) {
        QPushButton* pButton = AddControl<QPushButton>(nId, sText);
        pButton->setParent(m_pButtonBar);
        pButton->show(); // a change of parent hides a widget
    }
    GetDlgItem(ID_APPLY_NOW)->setEnabled(false);
    connect(GetDlgItem<QPushButton>(IDHELP), &QPushButton::clicked, this, [] {
        if (!Services().m_pHelp->ShowTopic({})) {
            AfxMessageBox("The help could not be opened.", MB_ICONEXCLAMATION);
        }
    });

    // A sheet of many pages would be as wide as all its tabs side by side: the bar scrolls
    // instead, with arrows at its end, and takes the width of the pages.
    m_pTabs->setUsesScrollButtons(true);
    m_pTabs->setExpanding(false);
    m_pTabs->setElideMode(Qt::ElideNone);
    m_pTabs->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    // A click on a tab gives the bar the focus, as a tab control takes it, so that the arrow keys
    // go on turning the pages from there; otherwise the focus would pass from the page turned away
    // from into the one brought to the front, and the arrows would move in its field.
    m_pTabs->setFocusPolicy(Qt::StrongFocus);

    // The Ctrl keys that turn the pages are shortcuts of the window: they are served before the
    // focused control sees them, so an edit, a table or its open cell does not keep them.
    // Ctrl+Shift+Tab is given with Tab: the key arrives as Backtab, which the shortcuts match as
    // Shift+Tab, while a Ctrl+Shift+Backtab sequence is never matched on X11.
    const std::pair<QList<QKeySequence>, int> turns[] = {
        {{QKeySequence(Qt::CTRL | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_PageDown)}, 1},
        {{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab),
          QKeySequence(Qt::CTRL | Qt::Key_PageUp)},
         -1}};
    for (const auto& [keys, nStep] : turns) {
        auto* pShortcut = new QShortcut(this);
        pShortcut->setKeys(keys);
        connect(pShortcut, &QShortcut::activated, this, [this, nStep] { TurnPage(nStep); });
    }

    auto* pLayout = new QVBoxLayout(this);
    pLayout->setSizeConstraint(QLayout::SetFixedSize);
    pLayout->setContentsMargins(0, 4, 0, 0);
    pLayout->setSpacing(0);
    pLayout->addWidget(m_pTabs);
    pLayout->addWidget(m_pStack);
    pLayout->addWidget(m_pButtonBar);
    connect(m_pTabs, &QTabBar::currentChanged, this, &CPropertySheet::OnTabChanged);
}

void CPropertySheet::AddPage(CPropertyPage* pPage) {
    pPage->m_pSheet = this;
    m_pages.push_back(pPage);
    m_pStack->addWidget(pPage);
    const QSignalBlocker quiet(m_pTabs); // pages come to the front only once the sheet runs
    m_pTabs->addTab(pPage->GetCaption());
}

CPropertyPage* CPropertySheet::GetActivePage() const {
    return m_nActive < 0 ? nullptr : m_pages[m_nActive];
}

bool CPropertySheet::OnInitDialog() {
    CDialog::OnInitDialog();
    if (!m_pages.empty()) {
        ActivatePage(m_nSelectPage >= 0 && m_nSelectPage < GetPageCount() ? m_nSelectPage : 0);
        // The sheet opens with the focus where the user types first, the first field of its page,
        // not on the tab row, where a key typed at once would be lost.
        if (QWidget* pField = FirstTabStop(*GetActivePage()))
            pField->setFocus();
    }
    layout()->activate();
    int nRight = m_pButtonBar->width() - kButtonGap;
    for (int nId : {IDHELP, ID_APPLY_NOW, IDCANCEL, IDOK}) {
        nRight -= kButtonWidth;
        GetDlgItem(nId)->setGeometry(nRight, 8, kButtonWidth, 24);
        nRight -= kButtonGap;
    }
    return true;
}

bool CPropertySheet::SetActivePage(int nPage) {
    if (nPage < 0 || nPage >= GetPageCount()) {
        return false;
    }
    if (nPage == m_nActive) {
        return true;
    }
    // A cell being typed into is part of the page: its text is read with the rest, not written
    // into the page once it has been left.
    CloseCellEditors(*this);
    if (CPropertyPage* pActive = GetActivePage(); pActive && !pActive->OnKillActive()) {
        return false;
    }
    ActivatePage(nPage);
    return true;
}

// The bar moved (a click, a key, the wheel): it goes back to the shown page's tab before that
// page is asked to be left, so that it never shows another tab over a page that refuses. The
// page brought to the front selects its own.
void CPropertySheet::OnTabChanged(int nIndex) {
    {
        const QSignalBlocker quiet(m_pTabs);
        m_pTabs->setCurrentIndex(m_nActive);
    }
    SetActivePage(nIndex);
}

void CPropertySheet::TurnPage(int nStep) {
    if (m_nActive >= 0) {
        SetActivePage((m_nActive + nStep + GetPageCount()) % GetPageCount());
    }
}

void CPropertySheet::ActivatePage(int nPage) {
    CPropertyPage* pPage = m_pages[nPage];
    m_nActive = nPage;
    {
        const QSignalBlocker quiet(m_pTabs);
        m_pTabs->setCurrentIndex(nPage);
    }
    m_pStack->setCurrentWidget(pPage);
    if (!pPage->m_bInitialized) {
        pPage->m_bInitialized = true;
        pPage->OnInitDialog();
    }
    pPage->OnSetActive();
    // The focus that was in the page turned away from has moved into this one, to its first
    // field: its text is selected there, as a box reached by Tab has it.
    if (QWidget* pFocus = focusWidget();
        pFocus && pFocus->hasFocus() && pPage->isAncestorOf(pFocus))
        SelectWholeText(pFocus);
}

// F1 wherever the focus is in the sheet (its tab bar, its buttons, the sheet itself) is the
// shown page's help, as in the page's own fields.
void CPropertySheet::OnHelp() {
    if (CPropertyPage* pActive = GetActivePage())
        pActive->OnHelp();
}

void CPropertySheet::OnOK() {
    CloseCellEditors(*this);
    if (CPropertyPage* pActive = GetActivePage(); pActive && !pActive->OnKillActive()) {
        return;
    }
    // No page is taken with what it would refuse, shown or not: the first that holds such a value
    // comes to the front and refuses it there.
    for (int i = 0; i < GetPageCount(); ++i) {
        CPropertyPage* pPage = m_pages[i];
        if (i != m_nActive && pPage->m_bInitialized && !pPage->HoldsValidData()) {
            ActivatePage(i);
            if (!pPage->OnKillActive())
                return;
        }
    }
    for (CPropertyPage* pPage : m_pages) {
        if (pPage->m_bInitialized) {
            pPage->OnOK();
        }
    }
    EndDialog(IDOK);
}

void CPropertySheet::OnCancel() {
    for (CPropertyPage* pPage : m_pages) {
        if (pPage->m_bInitialized) {
            pPage->OnCancel();
        }
    }
    EndDialog(IDCANCEL);
}

void CPropertySheet::OnSysCommand(unsigned nID) {
    if (nID == SC_CLOSE) {
        OnCancel();
    }
}

void CPropertySheet::closeEvent(QCloseEvent* pEvent) {
    pEvent->ignore(); // whether the sheet closes is OnSysCommand's decision
    OnSysCommand(SC_CLOSE);
}

#include "platform/HelpWindow.h"

#include "platform/HelpPlacement.h"

#include <QApplication>
#include <QDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTabBar>
#include <QTextBrowser>
#include <QTextCursor>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <vector>

namespace {

QPointer<CHelpWindow> s_pWindow;

// The size the window opens at where the screen has room, and the least it shrinks to so as to
// stand beside a dialog or between its controls: a page still reads at that width without a
// sideways scroll bar, and a screenful of it at that height.
constexpr QSize kWantedSize(760, 680);
constexpr QSize kMinimumSize(420, 320);
// The frame allowed for before the window manager has told us of one: a title bar and the
// borders around it, as the common window managers draw them.
constexpr QMargins kAssumedFrame(5, 30, 5, 5);

// The window is a top-level widget without an owner: it goes before the application's widgets
// are torn down.
void DeleteHelpWindow() {
    delete s_pWindow.data();
}

// The program's main window, while it is shown.
QWidget* MainWindow() {
    for (QWidget* pWindow : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow*>(pWindow) && pWindow->isVisible())
            return pWindow;
    return nullptr;
}

QUrl PageUrl(const std::filesystem::path& page) {
    return QUrl::fromLocalFile(QString::fromStdString(page.string()));
}

bool IsPage(const std::filesystem::path& page) {
    return QFileInfo(QString::fromStdString(page.string())).isFile();
}

QToolButton* MakeButton(QWidget* pParent, const QString& sText, QStyle::StandardPixmap icon) {
    auto* pButton = new QToolButton(pParent);
    pButton->setText(sText);
    pButton->setIcon(pParent->style()->standardIcon(icon));
    pButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    pButton->setAutoRaise(true);
    return pButton;
}

} // namespace

CHelpWindow& CHelpWindow::Instance() {
    if (!s_pWindow) {
        s_pWindow = new CHelpWindow;
        qAddPostRoutine(DeleteHelpWindow);
    }
    return *s_pWindow;
}

CHelpWindow* CHelpWindow::Existing() {
    return s_pWindow.data();
}

CHelpWindow::CHelpWindow()
    : QWidget(nullptr, Qt::Dialog | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint),
      m_pBrowser(new QTextBrowser(this)), m_pBack(MakeButton(this, "Back", QStyle::SP_ArrowBack)),
      m_pForward(MakeButton(this, "Forward", QStyle::SP_ArrowForward)),
      m_pContents(MakeButton(this, "Contents", QStyle::SP_DirHomeIcon)) {
    setObjectName("HelpWindow");
    setWindowTitle(QApplication::applicationName() + " Help");
    // Help serves the program's windows and ends with them: it never keeps the program running
    // on its own, and it goes when the last of them closes.
    setAttribute(Qt::WA_QuitOnClose, false);
    connect(qApp, &QGuiApplication::lastWindowClosed, this, &QWidget::hide);
    m_pBack->setShortcut(QKeySequence::Back);
    m_pForward->setShortcut(QKeySequence::Forward);
    m_pBack->setEnabled(false);
    m_pForward->setEnabled(false);

    auto* pButtons = new QHBoxLayout;
    pButtons->setContentsMargins(4, 2, 4, 2);
    pButtons->addWidget(m_pBack);
    pButtons->addWidget(m_pForward);
    pButtons->addWidget(m_pContents);
    pButtons->addStretch();
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(0, 0, 0, 0);
    pLayout->setSpacing(0);
    pLayout->addLayout(pButtons);
    pLayout->addWidget(m_pBrowser);

    // The pages link only to one another; nothing is handed to the desktop's browser.
    m_pBrowser->setOpenExternalLinks(false);
    m_pBrowser->document()->setDocumentMargin(12);
    connect(m_pBack, &QToolButton::clicked, m_pBrowser, &QTextBrowser::backward);
    connect(m_pForward, &QToolButton::clicked, m_pBrowser, &QTextBrowser::forward);
    connect(m_pContents, &QToolButton::clicked, this, [this] {
        if (!m_startPage.empty())
            ShowPage(m_startPage);
    });
    connect(m_pBrowser, &QTextBrowser::backwardAvailable, m_pBack, &QWidget::setEnabled);
    connect(m_pBrowser, &QTextBrowser::forwardAvailable, m_pForward, &QWidget::setEnabled);
    connect(m_pBrowser, &QTextBrowser::sourceChanged, this, &CHelpWindow::OnSourceChanged);
    resize(kWantedSize);
}

bool CHelpWindow::ShowTopic(const std::filesystem::path& helpFolder, std::string_view topic) {
    const std::filesystem::path startPage = HelpTopicFile(helpFolder, "");
    if (!IsPage(startPage))
        return false;
    m_startPage = startPage;
    const std::filesystem::path page = HelpTopicFile(helpFolder, topic);
    if (IsPage(page)) {
        ShowPage(page);
    } else {
        ShowPage(startPage);
        // The line goes into the shown document only: going back and forth shows the page plain.
        QTextCursor cursor(m_pBrowser->document());
        cursor.movePosition(QTextCursor::Start);
        cursor.insertHtml(
            "<p style=\"color:#a00000\">There is no help page for the topic &ldquo;" +
            QString::fromUtf8(topic.data(), static_cast<qsizetype>(topic.size())).toHtmlEscaped() +
            "&rdquo;. The contents of the help follow.</p>");
        cursor.insertBlock();
    }
    Present();
    return true;
}

void CHelpWindow::ShowPage(const std::filesystem::path& page) {
    const QUrl url = PageUrl(page);
    if (m_pBrowser->source().adjusted(QUrl::RemoveFragment) == url)
        m_pBrowser->reload(); // drops a line put in front of the page before
    else
        m_pBrowser->setSource(url);
}

void CHelpWindow::OnSourceChanged() {
    const QString sTitle = m_pBrowser->documentTitle();
    setWindowTitle(QApplication::applicationName() + " Help" +
                   (sTitle.isEmpty() ? QString() : QString::fromUtf8(" \u2013 ") + sTitle));
}

void CHelpWindow::Present() {
    QWidget* const pAsking = QApplication::activeWindow();
    const bool bOpening = !isVisible() || isMinimized();
    Follow(pAsking == this ? m_pOwner.data() : pAsking);
    if (bOpening && m_pOwner)
        PlaceBeside(*m_pOwner);
    // The window system learns whose transient the window is when it is shown, and keeps it
    // above that window from then on: it is shown as the main window's, so that a click into
    // the main window never hides it, whichever dialog it answers now. Which one it answers
    // (its transient parent for Qt) is set again at once.
    winId();
    QWindow* const pOwner = windowHandle()->transientParent();
    QWidget* const pMain = MainWindow();
    windowHandle()->setTransientParent(pMain ? pMain->windowHandle() : nullptr);
    if (isMinimized())
        showNormal();
    else
        show();
    windowHandle()->setTransientParent(pOwner);
    raise();
    activateWindow();
}

void CHelpWindow::Follow(QWidget* pDialog) {
    QWidget* const pModal = QApplication::activeModalWidget();
    QWidget* pOwner = pModal && pModal != this ? pModal : pDialog;
    if (!pOwner) {
        // No modal is open (any more): back to the window help was asked from, else the main
        // window. Belonging to one, the window stays above it when the user clicks into it.
        pOwner = m_pHome && m_pHome->isVisible() ? m_pHome.data() : MainWindow();
    } else if (pOwner != pModal) {
        m_pHome = pOwner;
    }
    if (pOwner == m_pOwner)
        return;
    if (m_pOwner)
        m_pOwner->removeEventFilter(this);
    m_pOwner = pOwner;
    winId();
    // A window that belongs to the modal dialog, as its transient, is not blocked by it.
    windowHandle()->setTransientParent(pOwner ? pOwner->windowHandle() : nullptr);
    if (!pOwner)
        return;
    pOwner->installEventFilter(this); // to follow the next modal when this one closes
    if (isVisible())
        PlaceBeside(*pOwner);
}

bool CHelpWindow::event(QEvent* pEvent) {
    // A modal dialog opened after the window blocks it: follow that dialog. Queued, since Qt is
    // in the middle of telling every window whether it is blocked.
    if (pEvent->type() == QEvent::WindowBlocked)
        QMetaObject::invokeMethod(
            this, [this] { Follow(nullptr); }, Qt::QueuedConnection);
    // The window manager forgets the frame when the window is closed: it is noted while the
    // window is shown, for the next time it opens.
    if ((pEvent->type() == QEvent::WindowActivate || pEvent->type() == QEvent::Move) &&
        isVisible() && !windowHandle()->frameMargins().isNull())
        m_frame = windowHandle()->frameMargins();
    return QWidget::event(pEvent);
}

bool CHelpWindow::eventFilter(QObject* pWatched, QEvent* pEvent) {
    // The dialog the window belongs to closed: follow the modal dialog left open, if any.
    if (pWatched == m_pOwner && pEvent->type() == QEvent::Hide)
        QMetaObject::invokeMethod(
            this, [this] { Follow(nullptr); }, Qt::QueuedConnection);
    return QWidget::eventFilter(pWatched, pEvent);
}

void CHelpWindow::NoteUserGeometry() {
    if (m_placed.isNull())
        return;
    m_bUserMoved = m_bUserMoved || geometry().topLeft() != m_placed.topLeft();
    m_bUserSized = m_bUserSized || size() != m_placed.size();
}

void CHelpWindow::PlaceBeside(const QWidget& dialog) {
    NoteUserGeometry();
    if (m_bUserMoved)
        return;
    // The frames as the window system has them now: a widget learns of its frame only at its
    // next move. The active dialog first; the other dialogs still open (those it was opened
    // from) the window keeps clear of where it can.
    std::vector<QRect> dialogs{dialog.windowHandle()->frameGeometry()};
    for (const QWidget* pWindow : QApplication::topLevelWidgets())
        if (pWindow != &dialog && qobject_cast<const QDialog*>(pWindow) && pWindow->isVisible())
            dialogs.push_back(pWindow->windowHandle()->frameGeometry());
    // Where no side has room, the window may have to lie over the dialog: over its drawing or
    // its fields rather than its buttons and tabs (with a tab bar's scroll arrows), which the
    // user needs to go on.
    std::vector<QRect> controls;
    const auto keepClear = [&controls](const QWidget* pControl) {
        if (pControl->isVisible())
            controls.emplace_back(pControl->mapToGlobal(QPoint(0, 0)), pControl->size());
    };
    for (const QPushButton* pButton : dialog.findChildren<QPushButton*>())
        keepClear(pButton);
    for (const QTabBar* pTabs : dialog.findChildren<QTabBar*>())
        keepClear(pTabs);
    const QSize wanted = m_bUserSized ? size() : kWantedSize;
    m_placed = HelpWindowPlace(dialogs, controls, dialog.screen()->availableGeometry(),
                               isVisible() ? geometry() : QRect(), wanted,
                               m_bUserSized ? wanted : kMinimumSize, FrameMargins(dialog));
    setGeometry(m_placed);
}

QMargins CHelpWindow::FrameMargins(const QWidget& dialog) const {
    // A window learns its frame from the window manager once it has been shown.
    if (const QMargins own = windowHandle()->frameMargins(); !own.isNull())
        return own;
    if (!m_frame.isNull())
        return m_frame;
    // Before that, the dialog's title bar, from the same manager, stands in for the window's;
    // its borders may be narrower, since the user can size the help window and not the
    // dialog, and a manager gives a window it can size wider borders or a grip at its foot.
    // Where no frame is known at all (or the platform draws none), a title bar and borders are
    // allowed for all the same: a window placed as if it had none would lay its title bar over
    // the control it was meant to keep clear of.
    const QMargins dialogs = dialog.windowHandle()->frameMargins();
    if (dialogs.isNull())
        return kAssumedFrame;
    return QMargins(std::max(dialogs.left(), kAssumedFrame.left()), dialogs.top(),
                    std::max(dialogs.right(), kAssumedFrame.right()),
                    std::max(dialogs.bottom(), kAssumedFrame.bottom()));
}

bool CHelpWindowService::ShowTopic(const std::string& sTopic) {
    return CHelpWindow::Instance().ShowTopic(HelpFolder(), sTopic);
}

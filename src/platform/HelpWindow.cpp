#include "platform/HelpWindow.h"

#include <QApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPointer>
#include <QStyle>
#include <QTextBrowser>
#include <QTextCursor>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>

namespace {

QPointer<CHelpWindow> s_pWindow;

// The window is a top-level widget without an owner: it goes before the application's widgets
// are torn down.
void DeleteHelpWindow() {
    delete s_pWindow.data();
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
    : QWidget(nullptr, Qt::Window), m_pBrowser(new QTextBrowser(this)),
      m_pBack(MakeButton(this, "Back", QStyle::SP_ArrowBack)),
      m_pForward(MakeButton(this, "Forward", QStyle::SP_ArrowForward)),
      m_pContents(MakeButton(this, "Contents", QStyle::SP_DirHomeIcon)) {
    setObjectName("HelpWindow");
    setWindowTitle(QApplication::applicationName() + " Help");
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
    resize(760, 680);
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
    // Under a modal dialog the window would take no input unless it belongs to that dialog.
    winId();
    QWidget* const pModal = QApplication::activeModalWidget();
    windowHandle()->setTransientParent(pModal && pModal != this ? pModal->windowHandle() : nullptr);
    if (isMinimized())
        showNormal();
    else
        show();
    raise();
    activateWindow();
}

bool CHelpWindowService::ShowTopic(const std::string& sTopic) {
    return CHelpWindow::Instance().ShowTopic(HelpFolder(), sTopic);
}

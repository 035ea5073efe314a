#pragma once
// The program's help window: one non-modal window for the whole program, a QTextBrowser over the
// HTML pages of the help folder, with Back, Forward and Contents. Every help request
// (ShowHelpTopic) lands here. The window is hidden, never destroyed, when the user closes it, so
// it comes back at the size and place the user left it.
//
// The window answers whatever dialog is open. A modal dialog blocks every window that does not
// belong to it, so the window belongs (as a transient) to the modal dialog that is active now:
// when a modal opens after the window was shown, or closes, the window follows the modal then
// active, and its links and buttons keep working while the dialogs wait. While no modal is
// open it belongs to the window it was asked from, else to the main window (the QMainWindow
// shown), so it stays above that window. It never keeps the program running: it hides when the
// program's last window closes.
//
// It never opens over the dialog the user works in: it goes beside the active dialog where the
// screen has room (narrower or shorter, down to a readable size, if it must), else where it
// covers the least of it, clear of the dialog's buttons and tabs (cut to the band between them
// on a dialog that fills the screen), the window manager's frame counted. Once the user moves
// or sizes it, it keeps that place or size for the rest of the run. The place is worked out in
// HelpPlacement.h.

#include "platform/Services.h"

#include <QMargins>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <filesystem>
#include <string_view>

class QTextBrowser;
class QToolButton;

class CHelpWindow : public QWidget {
    Q_OBJECT
public:
    // The one window, made on first use; destroyed with the application.
    static CHelpWindow& Instance();
    // The window if help was ever asked for, else nullptr.
    static CHelpWindow* Existing();

    // Shows the topic's page ("::/Units.htm", "Units.htm", or "" for the start page). A topic
    // whose page is missing shows the start page with a line naming the topic. False when the
    // start page itself is missing, the window then stays as it was.
    bool ShowTopic(const std::filesystem::path& helpFolder, std::string_view topic);

    QTextBrowser& Browser() const { return *m_pBrowser; }

protected:
    bool event(QEvent* pEvent) override;
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    CHelpWindow();
    void ShowPage(const std::filesystem::path& page);
    void OnSourceChanged();
    void Present();
    // Belongs to the modal dialog active now (or, when no modal is open, to pDialog, else to the
    // window help was asked from or the main window) and, unless the user placed it, moves
    // beside it.
    void Follow(QWidget* pDialog);
    void PlaceBeside(const QWidget& dialog);
    // The frame the window manager puts around the window, or the best guess at it.
    QMargins FrameMargins(const QWidget& dialog) const;
    // Notes a move or size the window got since it last placed itself: the user's.
    void NoteUserGeometry();

    QTextBrowser* m_pBrowser;
    QToolButton* m_pBack;
    QToolButton* m_pForward;
    QToolButton* m_pContents;
    std::filesystem::path m_startPage;
    QPointer<QWidget> m_pOwner; // the dialog the window belongs to and stands beside
    QPointer<QWidget> m_pHome;  // the window, no modal, that help was last asked from
    QRect m_placed;             // the inside of the window where it last placed itself; null before
    QMargins m_frame;           // the frame the window manager last gave the window; null before
    bool m_bUserMoved = false;
    bool m_bUserSized = false;
};

// The help service of the program: topics open in the help window.
class CHelpWindowService : public CHelpService {
public:
    bool ShowTopic(const std::string& sTopic) override;
};

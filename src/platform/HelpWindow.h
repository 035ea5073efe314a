#pragma once
// The program's help window: one non-modal window for the whole program, a QTextBrowser over the
// HTML pages of the help folder, with Back, Forward and Contents. Every help request
// (ShowHelpTopic) lands here. The window is hidden, never destroyed, when the user closes it, so
// it comes back at the size and place the user left it.
//
// A dialog that asks for help is usually modal; the window then becomes a transient of that
// dialog, so that it takes input while the dialog waits.

#include "platform/Services.h"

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

private:
    CHelpWindow();
    void ShowPage(const std::filesystem::path& page);
    void OnSourceChanged();
    void Present();

    QTextBrowser* m_pBrowser;
    QToolButton* m_pBack;
    QToolButton* m_pForward;
    QToolButton* m_pContents;
    std::filesystem::path m_startPage;
};

// The help service of the program: topics open in the help window.
class CHelpWindowService : public CHelpService {
public:
    bool ShowTopic(const std::string& sTopic) override;
};

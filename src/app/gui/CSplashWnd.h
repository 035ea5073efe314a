#pragma once
// CSplashWnd: the picture with the program's name shown while the main window is made. It
// stays for at most a minute; the first key press or mouse-button press anywhere in the
// program closes it, and the key or click still reaches the window it was meant for. The main
// window shows it once, when it is made.

#include <QBasicTimer>
#include <QPixmap>
#include <QWidget>

class CSplashWnd : public QWidget {
    Q_OBJECT
public:
    static void SetSplashEnabled(bool bEnabled);
    // Shows the splash above pParent unless it is disabled or already showing.
    static void ShowSplash(QWidget* pParent);
    // The live splash window, or nullptr.
    static CSplashWnd* Current();
    // Closes the splash window if one is showing.
    static void HideAnySplash();

    ~CSplashWnd() override;
    void HideSplash();

    static constexpr int kWidth = 611;
    static constexpr int kHeight = 395;
    static constexpr int kTimeoutMs = 60000;

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void paintEvent(QPaintEvent* pEvent) override;
    void timerEvent(QTimerEvent* pEvent) override;

private:
    explicit CSplashWnd(QWidget* pParent);
    // The picture: name and version, the long title and the maker's line.
    static QPixmap DrawSplashPicture();

    QPixmap m_bmpSplash;
    QBasicTimer m_timer;
};

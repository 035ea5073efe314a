/*
 * Keeps at most one splash window, pointed to by s_pSplash. ShowSplash makes one only after
 * SetSplashEnabled(true) and only when none is live. The window paints a picture drawn once in its
 * constructor, starts a one-minute timer and filters every event of the application. The timer,
 * the first key or mouse press, and HideAnySplash all lead to HideSplash. HideSplash removes the
 * filter, stops the timer, clears s_pSplash and closes the window, which then deletes itself.
 */
#include "app/gui/CSplashWnd.h"

#include <QApplication>
#include <QEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QTimerEvent>

namespace {

// Off until SetSplashEnabled(true) is called, so by default ShowSplash does nothing.
bool s_bSplashEnabled = false;
CSplashWnd* s_pSplash = nullptr;

} // namespace

void CSplashWnd::SetSplashEnabled(bool bEnabled) {
    s_bSplashEnabled = bEnabled;
}

void CSplashWnd::ShowSplash(QWidget* pParent) {
    if (!s_bSplashEnabled || s_pSplash) {
        return;
    }
    s_pSplash = new CSplashWnd(pParent);
    s_pSplash->show();
    // repaint paints at once instead of waiting for the event loop, so the picture appears while
    // the main window is still being made.
    s_pSplash->repaint();
}

CSplashWnd* CSplashWnd::Current() {
    return s_pSplash;
}

void CSplashWnd::HideAnySplash() {
    if (s_pSplash) {
        s_pSplash->HideSplash();
    }
}

CSplashWnd::CSplashWnd(QWidget* pParent)
    : QWidget(pParent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_bmpSplash(DrawSplashPicture()) {
    // Because of this attribute, the close() in HideSplash deletes the window; the destructor then
    // removes the filter and the pointer if they are still set.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(kWidth, kHeight);
    setCursor(Qt::ArrowCursor);
    if (const QScreen* pScreen = screen()) {
        // Centres the window on its screen; for 611 x 395 the window's own centre is (305, 197).
        move(pScreen->geometry().center() - rect().center());
    }
    m_timer.start(kTimeoutMs, this);
    // Every key press and click of the program comes here first while the splash shows.
    qApp->installEventFilter(this);
}

CSplashWnd::~CSplashWnd() {
    qApp->removeEventFilter(this);
    if (s_pSplash == this) {
        s_pSplash = nullptr;
    }
}

void CSplashWnd::HideSplash() {
    // Calling this a second time does no harm: the filter is already gone, the timer already
    // stopped, and s_pSplash is cleared only while it still points here.
    qApp->removeEventFilter(this);
    m_timer.stop();
    if (s_pSplash == this) {
        s_pSplash = nullptr;
    }
    close();
    if (QWidget* pMain = parentWidget()) {
        pMain->update();
    }
}

bool CSplashWnd::eventFilter(QObject* pWatched, QEvent* pEvent) {
    switch (pEvent->type()) {
    case QEvent::ShortcutOverride: // a shortcut's key press comes no further than this
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::NonClientAreaMouseButtonPress:
        // The user has started to work: the splash goes, and the key or click goes on to the
        // menu or button it was meant for.
        HideSplash();
        return false;
    default:
        return QWidget::eventFilter(pWatched, pEvent);
    }
}

void CSplashWnd::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_bmpSplash);
}

void CSplashWnd::timerEvent(QTimerEvent* pEvent) {
    // Only this window's own timer ends the splash; any other timer event is ignored.
    if (pEvent->timerId() == m_timer.timerId()) {
        HideSplash();
    }
}

QPixmap CSplashWnd::DrawSplashPicture() {
    QPixmap picture(kWidth, kHeight);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);

    QLinearGradient sky(0, 0, 0, kHeight);
    sky.setColorAt(0.0, QColor(20, 60, 130));
    sky.setColorAt(1.0, QColor(150, 200, 240));
    painter.fillRect(picture.rect(), sky);

    // An embankment on layered ground, with the pressure bulbs under it.
    const int nGround = 270;
    const QColor layers[] = {QColor(150, 110, 70), QColor(120, 140, 90), QColor(100, 90, 120)};
    for (int i = 0; i < 3; ++i) {
        // Three 42-pixel bands run from y 270 to 396 and cover the 395-pixel picture down to its
        // bottom.
        painter.fillRect(0, nGround + 42 * i, kWidth, 42, layers[i]);
    }
    QPainterPath embankment;
    embankment.moveTo(150, nGround);
    embankment.lineTo(250, nGround - 60);
    embankment.lineTo(360, nGround - 60);
    embankment.lineTo(460, nGround);
    embankment.closeSubpath();
    painter.fillPath(embankment, QColor(200, 170, 100));
    painter.setPen(QPen(QColor(255, 255, 255, 140), 1.5));
    painter.setBrush(Qt::NoBrush);
    // The clip keeps only the parts below the ground line, so the ellipses centred at (305, 270)
    // show as half-bulbs under the embankment's middle; the widest has radii of 160 by 112.
    painter.setClipRect(0, nGround, kWidth, kHeight - nGround);
    for (int i = 1; i <= 4; ++i) {
        painter.drawEllipse(QPoint(305, nGround), 40 * i, 28 * i);
    }
    painter.setClipping(false);

    painter.setPen(Qt::white);
    QFont title("Arial", 44, QFont::Bold);
    painter.setFont(title);
    painter.drawText(QRect(0, 30, kWidth, 70), Qt::AlignHCenter, "Veldo 2.0");
    painter.setFont(QFont("Arial", 14));
    painter.drawText(QRect(0, 105, kWidth, 60), Qt::AlignHCenter | Qt::TextWordWrap,
                     "Stresses and Settlements under Embankments and Footings");
    painter.setFont(QFont("Arial", 10));
    painter.drawText(QRect(0, kHeight - 30, kWidth, 24), Qt::AlignHCenter,
                     "Quarn Engineering, Inc.");
    painter.setPen(QPen(Qt::black, 2));
    painter.drawRect(picture.rect().adjusted(1, 1, -1, -1));
    return picture;
}

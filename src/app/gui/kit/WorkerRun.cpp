#include "app/gui/kit/WorkerRun.h"

#include "platform/CDC.h"

#include <QApplication>
#include <QEventLoop>
#include <QMouseEvent>
#include <exception>
#include <thread>

namespace {

// Runs under way; read and written on the user-interface thread only.
int g_nRunsUnderWay = 0;

// While a run is under way: the wait cursor, and no mouse, key or close reaches the dialog; it
// counts among the runs under way. All three end with the object, however the run ends, after
// the worker declared after it has been joined.
class CRunLock : public QObject {
public:
    explicit CRunLock(QWidget& dialog) : m_dialog(dialog) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        qApp->installEventFilter(this);
        ++g_nRunsUnderWay;
    }
    ~CRunLock() override {
        --g_nRunsUnderWay;
        qApp->removeEventFilter(this);
        QApplication::restoreOverrideCursor();
    }
    CRunLock(const CRunLock&) = delete;
    CRunLock& operator=(const CRunLock&) = delete;

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override {
        auto* pWidget = qobject_cast<QWidget*>(pWatched);
        if (!pWidget || pWidget->window() != &m_dialog) {
            return false;
        }
        switch (pEvent->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Shortcut:
        case QEvent::ShortcutOverride:
        case QEvent::ContextMenu:
        case QEvent::Close:
            pEvent->ignore();
            return true;
        default:
            return false;
        }
    }

private:
    QWidget& m_dialog;
};

} // namespace

bool WorkerRunUnderWay() {
    return g_nRunsUnderWay > 0;
}

void RunOnWorkerThread(QWidget& dialog, const std::function<void()>& fnWork) {
    std::exception_ptr error;
    {
        CRunLock lock(dialog);
        QEventLoop loop;
        std::jthread worker([&fnWork, &error, &loop] {
            try {
                fnWork();
            } catch (...) {
                error = std::current_exception();
            }
            QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
        });
        loop.exec();
    }
    if (error) {
        std::rethrow_exception(error);
    }
}

void CDrawingArea::paintEvent(QPaintEvent*) {
    CDC dc(this);
    m_paint(dc);
}

void CDrawingArea::mouseMoveEvent(QMouseEvent* pEvent) {
    const QPoint p = pEvent->position().toPoint();
    m_mouseMove(p.x(), p.y());
    QWidget::mouseMoveEvent(pEvent);
}

void CDrawingArea::mouseReleaseEvent(QMouseEvent* pEvent) {
    if (pEvent->button() == Qt::LeftButton) {
        const QPoint p = pEvent->position().toPoint();
        m_leftButtonUp(p.x(), p.y());
    }
    QWidget::mouseReleaseEvent(pEvent);
}

#pragma once
// Runs a long computation of a dialog on a worker thread while the dialog keeps painting: the
// wait cursor shows and no mouse, key or close reaches the dialog until the work ends, however
// it ends. The call returns when the work has returned (an exception it throws is rethrown
// here). Whatever the work shows goes through the dialog's thread: a CDialogRunInterface
// marshals its calls there, other progress is posted with QMetaObject::invokeMethod.
//
//   RunOnWorkerThread(*this, [&] { outcome = run.Run(section); });

#include <QWidget>
#include <functional>

class CDC;

void RunOnWorkerThread(QWidget& dialog, const std::function<void()>& fnWork);

// Whether a run started by RunOnWorkerThread is under way: the worker writes the project's
// results and their records meanwhile, so that what the user-interface thread does on its own
// (a timer's update of the main window) must not read them.
bool WorkerRunUnderWay();

// The drawing surface of a dialog that draws over its whole client area: it paints through the
// dialog and hands it the mouse (moves, and releases of the left button) in client pixels.
class CDrawingArea : public QWidget {
public:
    using QWidget::QWidget;
    std::function<void(CDC&)> m_paint;
    std::function<void(int, int)> m_mouseMove;
    std::function<void(int, int)> m_leftButtonUp;

protected:
    void paintEvent(QPaintEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;
};

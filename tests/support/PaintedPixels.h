#pragma once
// What a widget shows in its window, as against what it would show if painted now: a view that
// missed a repaint keeps pixels of what it showed before.

#include <QCoreApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

// Whether the widget's pixels in its window's backing store, once the pending layout and paints
// are done, are those a fresh rendering of it gives.
inline bool PaintedAsItIs(QWidget& widget) {
    QCoreApplication::processEvents();
    const QPoint at = widget.mapTo(widget.window(), QPoint(0, 0));
    const QImage painted =
        widget.screen()
            ->grabWindow(widget.window()->winId(), at.x(), at.y(), widget.width(), widget.height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    const QImage fresh = widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
    return !painted.isNull() && painted == fresh;
}

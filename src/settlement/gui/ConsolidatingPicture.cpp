#include "settlement/gui/ConsolidatingPicture.h"

#include <QPainter>
#include <QPen>

QImage ConsolidatingPicture(bool bConsolidates) {
    constexpr int kSize = 15;
    QImage picture(kSize, kSize, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawRect(0, 0, kSize - 1, kSize - 1);
    if (bConsolidates) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Qt::black, 2));
        const QPointF tick[] = {{3.0, 7.5}, {6.0, 11.0}, {12.0, 3.5}};
        painter.drawPolyline(tick, 3);
    }
    return picture;
}

#include "settlement/gui/ConsolidatingPicture.h"

#include <QFont>
#include <QPainter>
#include <QPen>

namespace {

constexpr QRgb kInputGround = qRgb(0, 255, 255);

QImage Ground(int nWidth, int nHeight, QColor ground) {
    QImage picture(nWidth, nHeight, QImage::Format_RGB32);
    picture.fill(ground);
    return picture;
}

// Words in a frame, as a button drawn into the cell.
QImage FramedWords(const char* sWords, int nWidth, QColor ground) {
    QImage picture = Ground(nWidth, 30, ground);
    QPainter painter(&picture);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawRect(1, 1, picture.width() - 3, picture.height() - 3);
    QFont font("Arial");
    font.setPixelSize(11);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(picture.rect(), Qt::AlignCenter | Qt::TextWordWrap, sWords);
    return picture;
}

} // namespace

QImage ConsolidatingPicture(bool bConsolidates) {
    constexpr int kSize = 15;
    QImage picture = Ground(kSize, kSize, Qt::white);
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

QImage RadioPicture(bool bSelected) {
    constexpr int kSize = 17;
    QImage picture = Ground(kSize, kSize, kInputGround);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::white);
    painter.drawEllipse(QRectF(2.5, 2.5, 12.0, 12.0));
    if (bSelected) {
        painter.setBrush(Qt::black);
        painter.drawEllipse(QRectF(5.5, 5.5, 6.0, 6.0));
    }
    return picture;
}

QImage NotApplicablePicture() {
    QImage picture = Ground(30, 17, kInputGround);
    QPainter painter(&picture);
    QFont font("Arial");
    font.setPixelSize(11);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(picture.rect(), Qt::AlignCenter, "N/A");
    return picture;
}

QImage CvTablePicture(bool bCvVaries) {
    if (bCvVaries)
        return FramedWords("CLICK for DATA", 80, QColor(kInputGround));
    return FramedWords("", 80, Qt::lightGray);
}

QImage ModifySubLayersPicture() {
    return FramedWords("Modify sub-layers", 110, QColor(kInputGround));
}

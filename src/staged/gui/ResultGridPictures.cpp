/*
 * Paints the result grid's cell pictures with QPainter onto fresh RGB32 images filled with the
 * light ground: a radio button 15 pixels square, and the text "N/A" centred on an image twice as
 * wide.
 */
#include "staged/gui/ResultGridPictures.h"

#include <QPainter>
#include <QPen>

namespace {
constexpr int kSize = 15;
const QColor kLightGround(255, 255, 240);
} // namespace

QImage RadioPicture(bool bSelected) {
    QImage picture(kSize, kSize, QImage::Format_RGB32);
    picture.fill(kLightGround);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::white);
    // The 1.5 inset puts the antialiased 1-pixel ring on whole pixels inside the image; the
    // selected dot, inset 4.5, is 15 - 9 = 6 pixels across.
    painter.drawEllipse(QRectF(1.5, 1.5, kSize - 3.0, kSize - 3.0));
    if (bSelected) {
        painter.setBrush(Qt::black);
        painter.drawEllipse(QRectF(4.5, 4.5, kSize - 9.0, kSize - 9.0));
    }
    return picture;
}

QImage NotApplicablePicture() {
    QImage picture(2 * kSize, kSize, QImage::Format_RGB32);
    picture.fill(kLightGround);
    QPainter painter(&picture);
    QFont font = painter.font();
    font.setPixelSize(10);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(picture.rect(), Qt::AlignCenter, "N/A");
    return picture;
}

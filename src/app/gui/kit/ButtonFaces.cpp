/*
 * Draws the faces of the small picture buttons in code, together with the yellow "Consolidation
 * Data" picture. SetButtonFace paints on a transparent 24-pixel square, choosing the magnifier
 * helper or the bold centred-text helper by face. It gives the button a matching tool tip, ends
 * the painter, and hands over the finished pixmap as the icon at its own size.
 */
#include "app/gui/kit/ButtonFaces.h"

#include <QAbstractButton>
#include <QFont>
#include <QPainter>
#include <QPixmap>

namespace {

constexpr int kFace = 24; // pixels

// The lens is a 13-pixel circle starting at (3, 3) with a handle out to (21, 21). The minus bar
// crosses the lens at y 9.5, and the plus adds the upright bar at x 9.5.
void DrawMagnifier(QPainter& painter, bool bPlus) {
    painter.setPen(QPen(Qt::black, 2));
    painter.drawEllipse(QRectF(3, 3, 13, 13));
    painter.drawLine(QPointF(14.5, 14.5), QPointF(21, 21));
    painter.drawLine(QPointF(6.5, 9.5), QPointF(12.5, 9.5));
    if (bPlus)
        painter.drawLine(QPointF(9.5, 6.5), QPointF(9.5, 12.5));
}

// The text is centred on the whole 24 x 24 face, so the pixel size decides whether it fits: 9 for
// ".000", 16 for "?".
void DrawText(QPainter& painter, const QString& sText, int nPixels) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(nPixels);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QRect(0, 0, kFace, kFace), Qt::AlignCenter, sText);
}

} // namespace

void SetButtonFace(QAbstractButton* pButton, CButtonFace eFace) {
    QPixmap face(kFace, kFace);
    face.fill(Qt::transparent);
    QPainter painter(&face);
    painter.setRenderHint(QPainter::Antialiasing);
    switch (eFace) {
    case CButtonFace::ZoomIn:
        DrawMagnifier(painter, true);
        pButton->setToolTip(QStringLiteral("Zoom in"));
        break;
    case CButtonFace::ZoomOut:
        DrawMagnifier(painter, false);
        pButton->setToolTip(QStringLiteral("Zoom out"));
        break;
    case CButtonFace::Truncate:
        DrawText(painter, QStringLiteral(".000"), 9);
        pButton->setToolTip(QStringLiteral("Keep three decimals"));
        break;
    case CButtonFace::Question:
        DrawText(painter, QStringLiteral("?"), 16);
        pButton->setToolTip(QStringLiteral("Note"));
        break;
    }
    // Painting ends before the pixmap becomes the icon.
    painter.end();
    pButton->setIcon(face);
    // The icon size is the face's own 24 x 24, so the drawing is shown at the size it was painted.
    pButton->setIconSize(face.size());
}

QImage ConsolidationDataPicture() {
    // The picture has no alpha and is filled yellow first. The 1-pixel frame from (0, 0) to (79,
    // 13) covers the outermost row and column of the 80 x 14 picture.
    QImage picture(80, 14, QImage::Format_RGB32);
    picture.fill(QColor(255, 255, 0));
    QPainter painter(&picture);
    painter.setPen(QColor(128, 128, 0));
    painter.drawRect(0, 0, 79, 13);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(8);
    font.setStretch(QFont::SemiCondensed);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(picture.rect(), Qt::AlignCenter, QStringLiteral("Consolidation Data"));
    return picture;
}

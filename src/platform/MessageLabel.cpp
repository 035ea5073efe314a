#include "platform/MessageLabel.h"

#include <QPainter>
#include <QRegularExpression>
#include <QStyle>

namespace {
constexpr QChar kNoBreakSpace(0x00A0);
constexpr int kUnbounded = 100000;
} // namespace

QString JoinLabelsToNumbers(const QString& sText) {
    // Blanks, a sign that names what follows, blanks, and a number: "X = 250.00", "# 3", "< -1.5".
    static const QRegularExpression labelled(
        QStringLiteral("( *)([=<>#\u2264\u2265]+)( *)(?=[-+]?\\.?\\d)"));
    QString sJoined = sText;
    QRegularExpressionMatchIterator matches = labelled.globalMatch(sText);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        for (const int nGroup : {1, 3}) {
            for (qsizetype i = match.capturedStart(nGroup); i < match.capturedEnd(nGroup); ++i) {
                sJoined[i] = kNoBreakSpace;
            }
        }
    }
    return sJoined;
}

CMessageLabel::CMessageLabel(const QString& sText, QWidget* pParent) : QLabel(sText, pParent) {
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
}

QMargins CMessageLabel::TextMargins() const {
    return contentsMargins() + QMargins(margin(), margin(), margin(), margin());
}

int CMessageLabel::DrawFlags() const {
    return static_cast<int>(QStyle::visualAlignment(layoutDirection(), alignment())) |
           (wordWrap() ? Qt::TextWordWrap : 0);
}

// QLabel measures and draws its own text(): the label measures and draws the text it shows, in
// the same way, so that a line the joined blanks push down is given its room.
int CMessageLabel::heightForWidth(int nWidth) const {
    const QMargins margins = TextMargins();
    const int nInside = nWidth - margins.left() - margins.right();
    const QRect lines =
        fontMetrics().boundingRect(QRect(0, 0, nInside, kUnbounded), DrawFlags(), ShownText());
    return lines.height() + margins.top() + margins.bottom();
}

QSize CMessageLabel::sizeHint() const {
    const int nWidth = QLabel::sizeHint().width();
    return {nWidth, heightForWidth(nWidth)};
}

void CMessageLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    drawFrame(&painter);
    style()->drawItemText(&painter, rect().marginsRemoved(TextMargins()), DrawFlags(), palette(),
                          isEnabled(), ShownText(), foregroundRole());
}

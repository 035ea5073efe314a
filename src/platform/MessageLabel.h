#pragma once
// CMessageLabel: a label of plain text that wraps to its width, for messages. It breaks lines
// where a reader would, never between a label and its number: "at X = 250.00" and "layer # 3"
// stay whole on one line. Its text() is the text as given; only the lines drawn keep the blanks
// around "=", "#", "<", ">", "≤" and "≥" before a number unbroken.

#include <QLabel>

// The text with each blank that joins a sign to the number after it ("= 250.00", "# 3"), and
// each blank before such a sign ("X ="), made non-breaking (U+00A0).
QString JoinLabelsToNumbers(const QString& sText);

class CMessageLabel : public QLabel {
    Q_OBJECT
public:
    explicit CMessageLabel(const QString& sText, QWidget* pParent = nullptr);

    // The text as the label lays it out.
    QString ShownText() const { return JoinLabelsToNumbers(text()); }
    QSize sizeHint() const override;
    int heightForWidth(int nWidth) const override;

protected:
    void paintEvent(QPaintEvent* pEvent) override;

private:
    // The frame and margin around the text.
    QMargins TextMargins() const;
    int DrawFlags() const;
};

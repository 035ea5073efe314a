// The message label: it wraps where a reader would, never between a label and its number, and
// keeps its text as given.
#include "platform/MessageLabel.h"

#include <QImage>
#include <QTextLayout>
#include <gtest/gtest.h>

namespace {

TEST(MessageLabel, JoinsASignToTheNumberAfterItAndToTheWordBeforeIt) {
    const struct {
        const char* text;
        const char* shown;
    } cases[] = {
        {"at X = 250.00.", "at X\u00A0=\u00A0250.00."},
        {"layer # 3  should", "layer\u00A0#\u00A03  should"},
        {"at X = -1.5, Z = 2", "at X\u00A0=\u00A0-1.5, Z\u00A0=\u00A02"},
        {"z < .5 m", "z\u00A0<\u00A0.5 m"},
        {"layer #3", "layer\u00A0#3"},
        // No number after the sign: free to break.
        {"X = Y, layer # of the soil", "X = Y, layer # of the soil"},
        {"Error No.1008 for 2 layers", "Error No.1008 for 2 layers"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(JoinLabelsToNumbers(QString::fromUtf8(c.text)).toStdString(), c.shown) << c.text;
}

// The lines of the text wrapped to the width, as a label breaks them.
std::vector<QString> WrappedLines(QString sText, const QFont& font, int nWidth) {
    sText.replace(QChar('\n'), QChar::LineSeparator);
    QTextLayout layout(sText, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    std::vector<QString> lines;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(nWidth);
        lines.push_back(sText.mid(line.textStart(), line.textLength()).trimmed());
    }
    layout.endLayout();
    return lines;
}

QImage Drawn(QLabel& label, int nWidth) {
    label.setAlignment(Qt::AlignCenter);
    label.resize(nWidth, label.heightForWidth(nWidth));
    return label.grab().toImage();
}

TEST(MessageLabel, DrawsTheValueOnTheLineOfItsLabel) {
    const QString sMessage = "\n Foundation soil layer # 3  should be higher than foundation soil "
                             "layer # 7 at X = 250.00.\nPlease correct.";
    CMessageLabel label(sMessage);
    // A width at which a plain label ends a line with "X =" and puts the value on the next.
    int nWidth = 150;
    const auto partsXFromValue = [&](int nAt) {
        for (const QString& sLine : WrappedLines(sMessage, label.font(), nAt))
            if (sLine.endsWith("X ="))
                return true;
        return false;
    };
    while (nWidth < 800 && !partsXFromValue(nWidth))
        ++nWidth;
    ASSERT_LT(nWidth, 800) << "no width parts the label from its value";

    QLabel plain(sMessage);
    QLabel joined(JoinLabelsToNumbers(sMessage));
    for (QLabel* pLabel : {&plain, &joined}) {
        pLabel->setTextFormat(Qt::PlainText);
        pLabel->setWordWrap(true);
    }
    const QImage drawn = Drawn(label, nWidth);
    EXPECT_TRUE(drawn == Drawn(joined, nWidth)) << "drawn as the joined text";
    EXPECT_FALSE(drawn == Drawn(plain, nWidth)) << "the lines break elsewhere than a plain label's";
    EXPECT_EQ(label.text(), sMessage) << "the text is kept as given";
}

} // namespace

/*
 * Makes shared dialog pieces: a sunken box frame, a bold italic navy heading style for a label,
 * and a margin-free container that lays two radios side by side or stacked.
 */
#include "app/gui/kit/DialogParts.h"

#include <QBoxLayout>
#include <QFrame>
#include <QLabel>
#include <QRadioButton>

QFrame* SunkenBox(QWidget* pParent) {
    auto* pFrame = new QFrame(pParent);
    pFrame->setFrameShape(QFrame::Box);
    pFrame->setFrameShadow(QFrame::Sunken);
    return pFrame;
}

QLabel* StyleAsHeading(QLabel* pLabel, int nPointSize) {
    QFont font = pLabel->font();
    font.setBold(true);
    font.setItalic(true);
    // Example: nPointSize 0 on a 10-point label gives 12 points; any positive value replaces the
    // size outright.
    font.setPointSize(nPointSize > 0 ? nPointSize : font.pointSize() + 2);
    pLabel->setFont(font);
    pLabel->setStyleSheet("color: #000080;");
    return pLabel;
}

QWidget* RadioGroup(QWidget* pParent, QRadioButton* pFirst, QRadioButton* pSecond,
                    Qt::Orientation eOrientation) {
    auto* pGroup = new QWidget(pParent);
    auto* pLayout = new QBoxLayout(
        eOrientation == Qt::Horizontal ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom, pGroup);
    pLayout->setContentsMargins(0, 0, 0, 0);
    // Horizontal radios stand 24 pixels apart, stacked ones 6.
    pLayout->setSpacing(eOrientation == Qt::Horizontal ? 24 : 6);
    // A radio reacts to clicks on its caption only, not beside it.
    pLayout->addWidget(pFirst, 0, Qt::AlignLeft);
    pLayout->addWidget(pSecond, 0, Qt::AlignLeft);
    // The stretch takes the leftover room, which keeps the radios packed at the start.
    pLayout->addStretch();
    return pGroup;
}

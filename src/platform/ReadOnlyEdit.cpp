#include "platform/ReadOnlyEdit.h"

#include <QApplication>
#include <QLineEdit>

// Sets the read-only state and paints the edit's base in the window colour, or gives it back the
// application palette's base for this widget.
void SetReadOnly(QLineEdit* pEdit, bool bReadOnly) {
    pEdit->setReadOnly(bReadOnly);
    QPalette colors = pEdit->palette();
    colors.setColor(QPalette::Base, bReadOnly ? colors.color(QPalette::Window)
                                              : QApplication::palette(pEdit).color(QPalette::Base));
    pEdit->setPalette(colors);
}

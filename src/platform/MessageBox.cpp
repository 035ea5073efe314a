/*
 * Unpacks the type into Qt's icon and buttons, runs the box through the modal runner, and turns
 * the button pressed back into an ID result.
 */
#include "platform/MessageBox.h"

#include "platform/CDialog.h"
#include "platform/ModalRunner.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace {

QMessageBox::Icon IconOf(unsigned nType) {
    // Only the icon bits count here. For example, MB_YESNO | MB_ICONQUESTION (0x24) masks to 0x20
    // and gives Question; an unlisted value shows no icon.
    switch (nType & 0xF0) {
    case MB_ICONERROR:
        return QMessageBox::Critical;
    case MB_ICONQUESTION:
        return QMessageBox::Question;
    case MB_ICONEXCLAMATION:
        return QMessageBox::Warning;
    case MB_ICONINFORMATION:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

QMessageBox::StandardButtons ButtonsOf(unsigned nType) {
    // The low four bits pick the buttons; MB_OK (0) and any unlisted value give OK alone.
    switch (nType & 0xF) {
    case MB_OKCANCEL:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case MB_YESNOCANCEL:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MB_YESNO:
        return QMessageBox::Yes | QMessageBox::No;
    default:
        return QMessageBox::Ok;
    }
}

} // namespace

int AfxMessageBox(const std::string& sText, unsigned nType) {
    const QMessageBox::StandardButtons buttons = ButtonsOf(nType);
    QMessageBox box(IconOf(nType), QCoreApplication::applicationName(),
                    QString::fromStdString(sText), buttons);
    // The focus is drawn on the default button, so that the user sees what Enter presses.
    DrawFirstFocus(box);
    switch (CModalRunner::Run(box, "MessageBox")) {
    case QMessageBox::Ok:
        return IDOK;
    case QMessageBox::Yes:
        return IDYES;
    case QMessageBox::No:
        return IDNO;
    // Cancel and closing without a button both land here, so the answer comes from the buttons the
    // box offered.
    default:
        return (buttons & QMessageBox::Cancel) ? IDCANCEL
               : buttons == QMessageBox::Ok    ? IDOK
                                               : IDNO;
    }
}

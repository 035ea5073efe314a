/*
 * Asks the user for a file to open, a file to save or a colour, using Qt's file and colour
 * dialogs. Each dialog is run through CModalRunner under a fixed name. Every function returns an
 * empty optional when the user cancels. Saving also adds a missing extension and asks before a
 * file is replaced.
 */
#include "app/gui/kit/CommonDialogs.h"

#include "platform/CDialog.h"
#include "platform/MessageBox.h"
#include "platform/ModalRunner.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>

namespace {

// Forces Qt's own dialog so that the runner can drive it. The result is the first selected path,
// or nothing on rejection or an empty selection.
std::optional<std::string> RunFileDialog(QFileDialog& dialog, const char* sName) {
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // Short-circuits, so the selection is looked at only after the dialog is accepted.
    if (CModalRunner::Run(dialog, sName) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog.selectedFiles().front().toStdString();
}

} // namespace

std::optional<std::string> AskOpenFileName(QWidget* pParent, const std::string& sFilter,
                                           const std::string& sInitialName) {
    QFileDialog dialog(pParent, "Open");
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // ExistingFile lets the dialog return only a file that already exists.
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::ReadOnly);
    // An empty filter or initial name leaves the dialog's default in place.
    if (!sFilter.empty()) {
        dialog.setNameFilter(QString::fromStdString(sFilter));
    }
    if (!sInitialName.empty()) {
        dialog.selectFile(QString::fromStdString(sInitialName));
    }
    return RunFileDialog(dialog, "FileOpenDialog");
}

std::optional<std::string> AskSaveFileName(QWidget* pParent, const std::string& sFilter,
                                           const std::string& sInitialName,
                                           const std::string& sExtension) {
    QFileDialog dialog(pParent, "Save As");
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The question about replacing a file is asked below, through the runner like every box.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    // Unlike the open dialog, the filter and the initial name are set even when they are empty.
    dialog.setNameFilter(QString::fromStdString(sFilter));
    dialog.selectFile(QString::fromStdString(sInitialName));
    std::optional<std::string> path = RunFileDialog(dialog, "FileSaveDialog");
    if (!path) {
        return std::nullopt;
    }
    // With sExtension ".2VL", "report" becomes "report.2VL", while "report.txt" is left as it is.
    // The extension is added before the check below, so it is the final name that is checked.
    if (QFileInfo(QString::fromStdString(*path)).suffix().isEmpty()) {
        *path += sExtension;
    }
    // A "No" is treated like a cancel, and the caller gets nothing.
    if (QFileInfo::exists(QString::fromStdString(*path)) &&
        AfxMessageBox(*path + " already exists.\nDo you want to replace it?",
                      MB_YESNO | MB_ICONEXCLAMATION) != IDYES) {
        return std::nullopt;
    }
    return path;
}

std::optional<QColor> AskColor(QWidget* pParent, const QColor& initial) {
    QColorDialog dialog(initial, pParent);
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    // A rejected colour dialog yields nothing; the initial colour is not returned in that case.
    if (CModalRunner::Run(dialog, "ColorDialog") != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.selectedColor();
}

#pragma once
// The system's file and colour dialogs, run through the modal runner as "FileOpenDialog",
// "FileSaveDialog" and "ColorDialog" so that tests answer them like any other modal. They are
// Qt's own dialogs (not the desktop's native ones), which the runner can drive.

#include <QColor>
#include <optional>
#include <string>

class QWidget;

// The project files: "Veldo Files (*.2VL)".
inline constexpr const char* kProjectFileFilter = "Veldo Files (*.2VL)";
inline constexpr const char* kProjectFileExtension = ".2VL";

// The chosen existing file, or nothing when the user cancels. sFilter empty: any file.
std::optional<std::string> AskOpenFileName(QWidget* pParent, const std::string& sFilter,
                                           const std::string& sInitialName = {});

// The file to write, with sExtension added when the name has none; an existing file is
// replaced only after the user agreed. Nothing when the user cancels.
std::optional<std::string> AskSaveFileName(QWidget* pParent, const std::string& sFilter,
                                           const std::string& sInitialName,
                                           const std::string& sExtension);

// The colour chosen, or nothing when the user cancels.
std::optional<QColor> AskColor(QWidget* pParent, const QColor& initial);

#pragma once
// The base of the result dialogs whose table the two export buttons write: "&Print / Save  as
// Text" (1004) and "&Export to Excel" (1005) in the group "Tabulated results :", beside the close
// button "&RETURN" (one dialog names the group and the button otherwise). No other button of a
// result dialog takes Alt+P or Alt+E. A dialog gives its export letter and the lines of what it
// shows.

#include "app/core/TemporaryExport.h"
#include "platform/CDialog.h"

#include <string>
#include <vector>

class QHBoxLayout;
class QLayout;

class CResultTableDlg : public CDialog {
protected:
    CResultTableDlg(std::string sTemplateName, std::string sHelpTopic, char cLetter,
                    QWidget* pParent);

    // The lines of the export of the table shown, without line ends.
    virtual std::vector<std::string> ExportLines(CExportKind eKind) const = 0;
    // The bottom row of the dialog: pLeft, which takes the free width, then the export buttons
    // in the group sGroupTitle and the close button sCloseCaption.
    QHBoxLayout* ExportAndReturnRow(QLayout* pLeft, const char* sGroupTitle = "Tabulated results :",
                                    const char* sCloseCaption = "&RETURN");

private:
    void OnSaveAsText();
    void OnExportToExcel();

    const char m_cLetter;
};

#pragma once
// The base of the twin tables of the last stress run along one line of nodes:
// CResultsStressSimpleMultiDlg (stress increments, export F) and CResultsStressSimpleMulti2Dlg
// (vertical stresses with overburden and water, export G).
//
// The opener sets the node members (CStressResultNodes: display mode, points per line and the
// nominal coordinates in display units) and runs the dialog; it reads nothing back. The table
// shows line 0; in grid mode ">>" (1064) and "<<" (1065) step through the grid's levels, and
// every other mode hides them. Enter always reaches OnOK, which marks the project changed and
// then looks at the focus: "&RETURN" closes, ">>" hands the focus to "<<" and "<<" to ">>"
// without stepping, anything else stays. The export buttons write the line on screen.

#include "app/core/TemporaryExport.h"
#include "app/core/VeldoApp.h"
#include "app/gui/kit/CResultTableDlg.h"
#include "results/core/StressResultNodes.h"

#include <string>
#include <vector>

class CDatatbl5;
struct CResultTable;

class CStressLineResultsDlg : public CResultTableDlg, public CStressResultNodes {
public:
    int m_nLine = 0;      // edit 1066: the line shown, counted from 1
    std::string m_sTitle; // static 1067

protected:
    // The lines of the dialog's export of a line, in core.
    using CExportWriter = std::vector<std::string> (*)(const CStressResultNodes& nodes, int nLine,
                                                       const CVeldoApp& app, CExportKind eKind);

    CStressLineResultsDlg(std::string sTemplateName, std::string sHelpTopic, const char* sCaption,
                          char cLetter, CExportWriter writer, const CResultTable& table,
                          QWidget* pParent);

    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;
    void OnOK() override;
    void keyPressEvent(QKeyEvent* pEvent) override;

    // Refills the table with the nodes of line nLine (0-based).
    void FillGridForLine(int nLine);
    // The values of one row of the table, in display units.
    virtual std::vector<double> RowValues(int nLine, int nNode) const = 0;
    // Marks cells of the freshly filled table (not applicable, colours); none by default.
    virtual void MarkCells(int nLine);
    // The lines of the export files of the line shown.
    std::vector<std::string> ExportLines(CExportKind eKind) const override;

    CDatatbl5* m_pGrid;

private:
    void OnNextLine();
    void OnPreviousLine();
    // "View results for points at elevation 98.00 m." for the line m_nLine.
    std::string LineTitle() const;
    // The table and the stepping buttons for the line m_nLine.
    void ShowLineControls();
    void StepTo(int nLine);

    CExportWriter m_writer;
    const CResultTable& m_table;            // the node numbers, Z, X, Y and the stress columns
    int m_nColumns;                         // Z, X, Y and the stress columns
    std::vector<std::string> m_sUnitLabels; // one per column, bound to the unit statics
};

#pragma once
// "Time-Rate: Tabulated Results": how consolidation of one foundation layer progressed at the
// tabulated times t0 to t10 of the last time-rate run, or of one stage of the staged run: the
// days, the average degree of consolidation, the settlement reached and the isochrones of excess
// pore pressure over the layer's depth points. "<" and ">" step through layers 1 to n - 1 (the
// lowest layer has no results of its own); a layer that does not consolidate shows a red "N/A"
// over its isochrones. The export buttons write the layer shown (export letter I).
//
// The opener sets the table mode, the stage and the user-Ue0 flag before DoModal and reads
// nothing back; the dialog changes nothing in the project.

#include "app/gui/kit/CResultTableDlg.h"

#include <string>

class CDatatbl5;
class QGridLayout;
class QLabel;
struct CConsolidationShown;

class CResultsTimeRateTableDlg : public CResultTableDlg {
public:
    explicit CResultsTimeRateTableDlg(QWidget* pParent = nullptr);

    int m_nTableMode = 0; // 0 time-rate run, 1 staged construction
    int m_nStage = 1;     // staged: the stage shown, 1 to 50
    int m_bUserUe0 = 0;   // time rate: nonzero when the run started from user-defined Ue0
    int m_nLayer = 1;     // the layer shown, 1-based

protected:
    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;
    std::vector<std::string> ExportLines(CExportKind eKind) const override;
    // Opens as wide as the widest number of the tables needs.
    void showEvent(QShowEvent* pEvent) override;

private:
    void OnPreviousLayer();
    void OnNextLayer();
    void OnTimeRateEquation();
    void OnSummationOfSettlements();
    CConsolidationShown Source() const;
    // The three tables, the layer title, the ultimate settlement, the "N/A" picture and the
    // stepping buttons of layer m_nLayer.
    void ShowLayer();
    void FillTablesForLayer(int L);
    // The Z column and the time columns of the three tables as wide as the layer's numbers need,
    // the time columns one width in all three.
    void LineUpColumns();

    CDatatbl5* m_pTimes;          // 1163: days and U
    CDatatbl5* m_pSettlements;    // 1171
    CDatatbl5* m_pIsochrones;     // 1164
    QGridLayout* m_pTableColumns; // the two small tables with their labels left of them
    int m_nZWidth;                // the Z column's least width, as wide as the labels need
    std::string m_sLayerTitle;    // static 1162
    std::string m_sScUltimate;    // static 1056
    std::string m_sDepthUnit;     // static 1021
    std::string m_sUeUnit;        // static 1022
    std::string m_sScUnit;        // static 1025
};

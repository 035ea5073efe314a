#pragma once
// "Results:  PVD drains are included": per foundation layer whether it consolidates and whether
// the drains pass through it, the degrees of consolidation Uv (vertical drainage, worked out here
// from the isochrone areas), Uh (towards the drains) and Uave, the ultimate settlement and the
// settlement reached, for a time-rate run or a stage with drains (export A). From a stage, when
// strengths are asked for, a button opens their plot, handing on the degrees. The opener
// computes Uh, Uave and Sc(t). It changes nothing in the project.

#include "app/gui/kit/CResultTableDlg.h"
#include "results/core/StagedResultTables.h"

#include <string>
#include <vector>

class CDatatbl5;

class CPvdResultsTimeRateDlg : public CResultTableDlg {
public:
    explicit CPvdResultsTimeRateDlg(QWidget* pParent = nullptr);

    CPvdResults m_results;         // the run or stage shown, with the opener's degrees
    double m_dSuMax = -10000000.0; // kPa (staged only)
    double m_dResultX = 0.0;       // display length units (staged only)

    double m_dUMin = 101.0; // %, the lowest Uv, worked out at initialisation

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;
    std::vector<std::string> ExportLines(CExportKind eKind) const override;

private:
    void OnShearResults();

    CDatatbl5* m_pGrid;
    std::string m_sHeading;    // static 1120
    std::string m_sLengthUnit; // statics 1021 and 1022
};

#pragma once
// "Approximate Elastic (Immediate) Settlement": shown before each immediate settlement run with
// the vertical sections of the run; takes the elevation Hi at which the integration of strains
// stops and offers the results of the previous run. "&Continue and Calculate" (IDOK) stores Hi
// and lets the run go on, "&RETURN" abandons it; an Hi that is not a number keeps it open.

#include "platform/CDialog.h"

#include <string>

class CElasticInputDlg : public CDialog {
public:
    explicit CElasticInputDlg(QWidget* pParent = nullptr);

    int m_bElasticResultsReady = 0; // the last immediate run's results are current
    double m_dFromX = 0.0;          // m; the X of a line along Y
    double m_dToX = 0.0;            // m
    double m_dFromY = 0.0;          // m
    double m_dToY = 0.0;            // m
    double m_dSectionY = 0.0;       // m; the Y of a line along X ("@ Y =", 0 for an embankment)
    int m_nPoints = 1;              // vertical sections, 1 to 50
    int m_bAlongY = 0;
    double m_dHi; // edit 1253, display length unit once the dialog is open

protected:
    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;
    void OnOK() override;

private:
    void OnViewPreviousResults();
    void OnDefaultHi();

    double m_dLengthFactor = 1.0;
    std::string m_sSections; // static 1120
    std::string m_sWhere;    // static 1053
    std::string m_sUnit;     // static 1021
};

#pragma once
// "Consolidation Results for Stage # s": the excess pore pressure Ue of every consolidating layer
// against elevation at the section of a stage without drains, one profile per tabulated time with
// a mark at its largest value. Its buttons open the undrained strength plot of the stage (when
// strengths are asked for), the time-rate equation and capture the plot (TemporaryFileF.bmp).

#include "staged/gui/CProfileResultsDlg.h"

class CStagedResultsDlg : public CProfileResultsDlg {
public:
    explicit CStagedResultsDlg(QWidget* pParent = nullptr);

    double m_dUeMax = -10000000.0; // kPa
    double m_dSuMax = -10000000.0; // kPa, handed on to the strength plot

protected:
    bool OnInitDialog() override;
    double Value(int j, int k, int p) const override;
    bool MarksLargest() const override { return true; }
    std::string ValueReadout(double dShown) const override;
    std::string NoValueReadout() const override;

private:
    void OnShearResults();
    void OnTabulatedResults();
    void OnCreepResults();
    void OnTimeRateEquation();
    void OnPrintScreen();
    std::size_t StageRow() const;
};

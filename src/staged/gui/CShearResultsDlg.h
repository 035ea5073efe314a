#pragma once
// "Undrained Shear Strength Results": the undrained strength Su gained by every consolidating
// layer against elevation at one point, one profile per tabulated time (only the start and the
// end with vertical drains, whose strengths are those of complete consolidation; a note then
// says so while the degree of consolidation is short of 100 %). Its buttons open the tables of
// the strengths and capture the plot (TemporaryFileG.bmp).

#include "staged/gui/CProfileResultsDlg.h"

class CShearResultsDlg : public CProfileResultsDlg {
public:
    explicit CShearResultsDlg(QWidget* pParent = nullptr);

    double m_dSuMax = -10000000.0;                      // kPa
    double m_dUMin = 0.0;                               // %, lowest degree over the layers
    std::array<double, kMaxFoundLayers> m_dUCombined{}; // %, handed on to the drain table

protected:
    bool OnInitDialog() override;
    double Value(int j, int k, int p) const override;
    bool DrawsTime(int k) const override;
    bool MarksLargest() const override { return false; }
    bool DrawsSubLayers() const override;
    std::string ValueReadout(double dShown) const override;
    std::string NoValueReadout() const override;
    void DrawNote(CDC& dc) override;

private:
    void OnTabulatedResults();
    void OnPrintScreen();
};

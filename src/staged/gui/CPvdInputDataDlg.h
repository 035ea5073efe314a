#pragma once
// "Required data for PVD calculations": the pattern and spacing of the vertical drains, the
// diameter D of the cylinder of influence they give, and per foundation layer whether the drains
// pass through it, its ch and its Cv. Three "Modify Input" buttons open the dialogs of dw (and so
// F(n)), Fs and Fr'; those store their own data at their OK, and the dw and Fs buttons mark dw as
// computed and set the Fs in use at once, so that Cancel here keeps them. This dialog's OK
// refuses first a ch or Cv cell that is not a number ("Please enter a number."), then computes
// F(n) from D and dw, refuses what the drains cannot take (CheckPvdInput, then the
// grid's values by CheckPvdLayers, with the focus on the refused cell) and stores the pattern,
// spacings, D, F(n) and the layers' drains, ch and Cv (Cv is the consolidation data's own).
// Enter in a spacing moves on to the grid; only the OK button closes.

#include "app/core/VeldoApp.h"
#include "platform/CDialog.h"

#include <array>
#include <string>

class CDatatbl5;
class QGridLayout;
struct CCheckMessage;

class CPvdInputDataDlg : public CDialog {
public:
    explicit CPvdInputDataDlg(QWidget* pParent = nullptr);

    int m_nPvdPattern;                // radios 1203 (square), 1204 (triangular)
    double m_dSpacingSquare;          // edit 1206, display units
    double m_dDiameterSquare = 0.0;   // edit 1207 (disabled), D = 1.13 S
    double m_dSpacingTriangle;        // edit 1205
    double m_dDiameterTriangle = 0.0; // edit 1208 (disabled), D = 1.05 S
    // Per layer, from the top; ch and Cv in display units.
    std::array<int, kMaxFoundLayers> m_bConsolidates{};
    std::array<int, kMaxFoundLayers> m_bPvdInstalled{};
    std::array<double, kMaxFoundLayers> m_dCh{};
    std::array<double, kMaxFoundLayers> m_dCv{};

protected:
    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;
    void OnOK() override;

private:
    void OnSquarePattern();
    void OnTriangularPattern();
    void OnKillFocusSpacingSquare();
    void OnKillFocusSpacingTriangle();
    void OnTruncate();
    void OnModifyFn();
    void OnModifyFs();
    void OnModifyFr();
    void OnPvdDesignNotice();
    // A press on "No" or "Yes" (table coordinates) sets the layer's drains.
    void OnGridMouseDown(long x, long y);
    void OnGridCellEdited();

    void EnablePatternControls();
    void FillLayerGrid();
    // D of the chosen pattern, display units.
    double InfluenceDiameterShown() const;
    // Shows a refusal of OK; one that asks for F(n)'s button leaves the focus there.
    void RefuseFactors(const CCheckMessage& message);

    CDatatbl5* m_pGrid;
    QGridLayout* m_pGridHeadings; // the statics over the grid's columns
    int m_nLayers = 0;
    double m_dLengthFactor = 1.0;
    double m_dAreaFactor = 1.0;
    std::string m_sLengthUnit;
    std::string m_sAreaUnit;
};

#pragma once
// IDD_MODIFY_MULTI_FOOTING, "Multiple Footings -- Plan View": the multiple flexible rectangular
// footings of analysis type 0. For each footing its length L along X, width B along Y, the X and
// Y of its centre and its uniform load q, in a five-column grid; the footings are drawn in plan
// above it, around the reference point of the ground surface. OK stores the table.

#include "app/core/VeldoApp.h"
#include "editors/gui/CSectionDrawingDlg.h"

#include <array>

class CDatatbl5;

class CModifyMultiFootingDlg : public CSectionDrawingDlg {
public:
    explicit CModifyMultiFootingDlg(QWidget* pParent = nullptr);

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    void OnDraw(CDC& dc) override;
    CSectionMapping Mapping() const override;
    const char* VerticalAxis() const override { return "Y"; }
    void OnGridCellChanged(long nRow, long nColumn);
    void OnQuestion();
    // The member of a grid column (0 L, 1 B, 2 X, 3 Y, 4 q); nullptr for any other column.
    std::array<double, kMaxFootings>* ColumnValues(int nColumn);

    CDatatbl5* m_pGrid;
    int m_nFootingCount = 0;
    // The table in display units: lengths in m or ft, loads in kPa or lb/ft2.
    std::array<double, kMaxFootings> m_dFootL{};
    std::array<double, kMaxFootings> m_dFootB{};
    std::array<double, kMaxFootings> m_dFootX{};
    std::array<double, kMaxFootings> m_dFootY{};
    std::array<double, kMaxFootings> m_dFootQ{};
    // The plan origin: the reference point of the ground surface at opening, Y 0.
    int m_nOriginNode = 0;
    double m_dOriginX = 0.0; // m
    double m_dOriginY = 0.0; // m
};

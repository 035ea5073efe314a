#pragma once
// CFoundSoilPage: the page of one foundation soil in the foundation soil editors; the first page
// of each sheet (soils 1, 21 and 41) also holds the reference node, the scale and the template
// problem. The behaviour is CFoundSoilPageCore's; this class adds the fields, the extra buttons
// and the drawing of the section (loads, soils, water, the reference point with its label, the
// soil's points and the note on the Y direction).

#include "app/gui/kit/CBoundaryPage.h"
#include "foundation/core/FoundSoilPage.h"

class CFoundSoilPage : public CBoundaryPage {
public:
    // nSoil is 0-based; pFirstPage is the first page of the same sheet (nullptr for that page).
    CFoundSoilPage(int nSoil, const CFoundSoilPage* pFirstPage);

    CFoundSoilPageCore m_core;

    void DrawSection(CDC& dc) override;

protected:
    CBoundaryPageCore& Core() override { return m_core; }
    std::vector<CField> Fields() override;
    bool OnInitDialog() override;
    void OnFieldFocusOut(int nId) override;
    void OnTruncate() override { m_core.OnTruncate(); }
    void OnPlotTemplate() override { m_core.OnPlotTemplateProblem(); }

private:
    void DrawLoads(CDC& dc, const CSectionMapping& map) const;
};

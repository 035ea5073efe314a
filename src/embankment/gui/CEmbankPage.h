#pragma once
// CEmbankPage: the page of one embankment layer in the embankment soil editor; page 1 (layer 0)
// also holds the reference node, the scale, the template slope and the isometric view. The
// behaviour is CEmbankPageCore's; this class adds the fields, the extra buttons and the drawing
// of the section (soils, layers, water, axes, the layer's points and its two end points).

#include "app/gui/kit/CBoundaryPage.h"
#include "embankment/core/EmbankPage.h"

class CEmbankPage : public CBoundaryPage {
public:
    // nLayer is 0-based; pFirstPage is page 1 of the same sheet (nullptr for page 1 itself).
    CEmbankPage(int nLayer, const CEmbankPage* pFirstPage);

    CEmbankPageCore m_core;

    void DrawSection(CDC& dc) override;

protected:
    CBoundaryPageCore& Core() override { return m_core; }
    std::vector<CField> Fields() override;
    bool OnInitDialog() override;
    void OnFieldFocusOut(int nId) override;
    void OnTruncate() override { m_core.OnTruncate(); }
    void OnPlotTemplate() override { m_core.OnPlotTemplateSlope(); }

private:
    void OnIsometric();
};

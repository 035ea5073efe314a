#pragma once
// CSectionScene: the section as the merged grids describe it, drawn through a CDC: the water
// region, the foundation soils, the loads (embankment layers or footing blocks), the water line
// and the prescribed-pressure rows. The water editors, the stress, settlement and staged dialogs
// and the report page draw their section with it, each in its own order and frame
// (app/core/SectionScene.h works out the outlines); the soil pages and the simple geometry
// editors draw the project's water with it (DrawWater, BoundaryDrawing.h).
//
// Each step selects the pens, brushes and background mode it needs and selects back what was
// selected before it returns; the caller's font, text and background colours are left alone.

#include "app/core/SectionScene.h"
#include "platform/CDC.h"

#include <optional>
#include <span>

class CVeldoApp;

struct CSceneStyle {
    CPen m_soilPen{PS_SOLID, 1, RGB(255, 255, 0)}; // outline of soils, layers and footings
    bool m_bWhiteSoils = false;                    // black-and-white print: every fill white
    COLORREF m_crWaterLine = RGB(0, 0, 255);       // the 3-unit phreatic line
    // Footings in the order of m_nFootingOrderY (lower edge, largest first) rather than in
    // table order.
    bool m_bFootingsByY = false;
    // The section along Y at this X (m), the frame's origin at Y 0: the soils as levels at their
    // elevation there, the embankment layers as trapezoids along Y, the footings across their
    // width in the order of m_nFootingOrderX (right edge, smallest first).
    std::optional<double> m_dAlongYAtX;
    // Embankment layers above this one (0-based) are outlined, not filled: the layers a
    // construction stage has not loaded yet.
    std::optional<int> m_nTopFilledLayer;
};

class CSectionScene {
public:
    CSectionScene(CDC& dc, const CVeldoApp& app, const CSceneFrame& frame,
                  const CSceneStyle& style = {});

    // Water below the line through (xs, zs), hatched with blue diagonal crosses on a
    // transparent background; the soils drawn next cover it below the ground.
    void DrawWaterRegion(std::span<const double> xs, std::span<const double> zs);
    // Foundation soils 0 to m_nFoundLayers - 1, in their colour slots (i mod 10).
    void DrawFoundationLayers();
    // Geometry types 1 and 2: the embankment layers, top layer first so that each lower layer
    // covers the upper ones' fill (a layer above m_nTopFilledLayer is an open outline through the
    // same points); any other type: the footing blocks.
    void DrawLoads();
    // The phreatic line through (xs, zs), 3 units wide.
    void DrawWaterLine(std::span<const double> xs, std::span<const double> zs);
    // Each prescribed-pressure elevation as three dashed blue lines across the whole width, on
    // an opaque background (the background colour fills the gaps of the dashes).
    void DrawPressureRows(std::span<const double> zs);

private:
    CBrush SoilBrush(int nCode) const;
    void Fill(const CDrawOutline& outline, const CBrush& brush, bool bFilled = true);
    void DrawEmbankmentLayers();
    void DrawFootings();

    CDC& m_dc;
    const CVeldoApp& m_app;
    CSceneFrame m_frame;
    CSceneStyle m_style;
};

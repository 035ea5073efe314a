#pragma once
// CSectionPainter: the section as the settlement and the staged-construction dialogs draw it over
// their whole client area, in the view of their CSectionView (SectionMapping.h): the water below
// the phreatic surface, the foundation soils, the loads, the phreatic line or the
// prescribed-pressure levels, the axes and a mark on the ground. Each drawing calls the pieces in
// its own order and adds its own overlays, and keeps the device's selection with
// CKeepDrawingObjects (KeepDrawingObjects.h).
//
// Reads the project's section (merged grids, embankment, footings, water, colour slots); changes
// nothing. Lengths in m.

#include "app/core/SectionMapping.h"
#include "app/core/SectionScene.h"
#include "app/gui/kit/CSectionScene.h"
#include "platform/CDC.h"

#include <cstddef>
#include <optional>
#include <span>

class CVeldoApp;

class CSectionPainter {
public:
    // Embankment layers above nTopFilledLayer (0-based) are outlined only.
    CSectionPainter(CDC& dc, const CVeldoApp& app, const CSectionView& view,
                    std::optional<int> nTopFilledLayer = {});

    const CSceneFrame& Frame() const { return m_frame; }
    double X0() const { return m_map.X0(); }
    double Y0() const { return m_map.Y0(); }
    double S() const { return m_map.Scale(); }
    // Pixel x of a horizontal coordinate of the view (X, or Y in the Y-Z view).
    double Px(double dH) const { return m_map.XOf(dH); }
    double Py(double dZ) const { return m_map.YOf(dZ); }

    void DrawWaterRegion();
    void DrawFoundationLayers() { m_scene.DrawFoundationLayers(); }
    void DrawLoads() { m_scene.DrawLoads(); }
    // The phreatic line, or the rows of prescribed water pressure.
    void DrawWaterLevels();
    // The Z arrow and the X (Y in the Y-Z view) arrow from the origin, labelled in labelFont.
    void DrawAxes(const CFont& labelFont);
    // A red dot just above the ground at pixel x over ground elevation dGround.
    void DrawGroundMark(double x, double dGround);

private:
    static CSceneStyle SceneStyle(const CSectionView& view, std::optional<int> nTopFilledLayer);
    bool PhreaticSurface() const;
    std::size_t N() const;
    std::span<const double> MergedX() const;

    CDC& m_dc;
    const CVeldoApp& m_app;
    const CSectionView& m_view;
    CSectionMapping m_map;
    CSceneFrame m_frame;
    CSectionScene m_scene;
};

// What a section drawing starts from: the thin black pen, the grey brush and background,
// labelFont and the blue text colour.
void BeginSectionDrawing(CDC& dc, const CFont& labelFont);

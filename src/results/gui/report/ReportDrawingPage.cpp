// The report's drawing of the specified geometry: the foundation soils, then the embankment
// layers or the footing blocks, on the section scene in twips.
#include "app/core/VeldoApp.h"
#include "app/gui/kit/CSectionScene.h"
#include "results/gui/report/CVeldoView.h"
#include "results/gui/report/ReportPage.h"

namespace {

// The reference point's place on the page and how far the drawing reaches.
constexpr double kReferenceX = 5800.0;
constexpr double kReferenceY = -8000.0;
constexpr int kDrawingRight = 11600;
constexpr int kDrawingBottom = -13000;
// Twips per metre at a saved scale of 1.
constexpr double kTwipsPerMetre = 650.0;
// Height of the most loaded footing's block.
constexpr double kFootingBlockTwips = 2000.0;

} // namespace

CSceneFrame ReportDrawingFrame(const CVeldoApp& app) {
    CSceneFrame frame;
    frame.m_dX0 = kReferenceX;
    frame.m_dY0 = kReferenceY;
    frame.m_dOriginX = app.m_dRefX;
    frame.m_dOriginZ = app.m_dRefZ;
    frame.m_dUnitsPerMetre = app.m_dSavedScale * kTwipsPerMetre;
    frame.m_bYUp = true;
    frame.m_nLeft = 0;
    frame.m_nRight = kDrawingRight;
    frame.m_nBottom = kDrawingBottom;
    frame.m_bSoilsStopAtBottom = true;
    frame.m_dFootingFullHeight = kFootingBlockTwips;
    return frame;
}

void CVeldoView::DrawGeometryPage(CDC& dc) {
    CReportPageFonts fonts(dc);
    fonts.Title();
    ReportText(dc, 1200, -1050, "DRAWING OF SPECIFIED GEOMETRY");
    fonts.Body();
    const bool bBlackWhite = theApp.m_bPrintBlackWhite != 0;
    CSceneStyle style;
    style.m_soilPen = CPen(PS_SOLID, 20, bBlackWhite ? RGB(0, 0, 0) : RGB(255, 255, 0));
    style.m_bWhiteSoils = bBlackWhite;
    style.m_bFootingsByY = true;
    CSectionScene scene(dc, theApp, ReportDrawingFrame(theApp), style);
    scene.DrawFoundationLayers();
    scene.DrawLoads();
}

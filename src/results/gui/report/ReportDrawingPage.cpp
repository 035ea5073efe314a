// The report's drawing of the specified geometry: the foundation soils, then the embankment
// layers or the footing blocks, on the section scene in twips.
//
// The saved scale is the user's: a section that fits the page at it is drawn at it. A section it
// would carry off the page (a 200 m embankment, the 20 m of a new project) is drawn smaller about
// the same reference point, as large as the page takes, and a line under the title gives the
// scale used. Whatever the scale, nothing is drawn outside the page frame, between the header
// and the footer.
#include "app/core/VeldoApp.h"
#include "app/gui/kit/CSectionScene.h"
#include "results/core/report/ReportText.h"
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
// Where the section must lie to count as on the page: between the rules' ends, below the title
// and the scale line, and above the soils' bottom.
constexpr CLogicalBox kSectionBox{500, 11200, kDrawingBottom, -1500};
// The header's and the footer's inner rules.
constexpr int kHeaderBottom = -620;
constexpr int kFooterTop = -14480;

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
    CSceneFrame frame = ReportDrawingFrame(theApp);
    const double dFitting = FittingUnitsPerMetre(theApp, frame, kSectionBox);
    if (dFitting < frame.m_dUnitsPerMetre) {
        frame.m_dUnitsPerMetre = dFitting;
        ReportText(dc, 1200, -1260, ReducedScaleText(dFitting, m_nUnits));
    }
    dc.IntersectClipRect(m_rectPage.left, kHeaderBottom, m_rectPage.right, kFooterTop);
    const bool bBlackWhite = theApp.m_bPrintBlackWhite != 0;
    CSceneStyle style;
    style.m_soilPen = CPen(PS_SOLID, 20, bBlackWhite ? RGB(0, 0, 0) : RGB(255, 255, 0));
    style.m_bWhiteSoils = bBlackWhite;
    style.m_bFootingsByY = true;
    CSectionScene scene(dc, theApp, frame, style);
    scene.DrawFoundationLayers();
    scene.DrawLoads();
    dc.RemoveClip();
}

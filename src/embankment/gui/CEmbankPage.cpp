/*
 * Shows and draws the page of one embankment layer, while m_core does the editing. The constructor
 * picks the first-page or later-page dialog, and Fields binds control ids to the core's values and
 * labels, adding the reference node label on page 1 only. DrawSection paints, back to front, the
 * foundation soils, every embankment layer, the water, the reference axes, this layer's points and
 * its two end dots.
 */
#include "embankment/gui/CEmbankPage.h"

#include "app/core/NumberText.h"
#include "app/core/ProjectModes.h"
#include "app/core/SectionScene.h"
#include "app/core/VeldoApp.h"
#include "app/gui/kit/BoundaryDrawing.h"
#include "editors/gui/CIsometricDlg.h"
#include "platform/CDC.h"

#include <QPushButton>

#include <algorithm>
#include <cstddef>

namespace {

// Ids of the labels beside the X1 and X2 fields: BuildControls creates them and Fields feeds them
// from m_sX1Label and m_sX2Label.
constexpr int kX1Label = 1022;
constexpr int kX2Label = 1025;

std::size_t Index(int n) {
    return static_cast<std::size_t>(n);
}

} // namespace

// The title counts from 1, so layer 0 gives "Embankment #1". Later pages hand page 1's core to
// their own core, and page 1 hands nullptr.
CEmbankPage::CEmbankPage(int nLayer, const CEmbankPage* pFirstPage)
    : CBoundaryPage(nLayer == 0 ? "IDD_E_AMUD01" : "IDD_E_AMUD02",
                    QString::fromStdString("Embankment #" + IntText(nLayer + 1)),
                    EmbankPageConfig(nLayer)),
      m_core(theApp, nLayer, *this, *this, pFirstPage ? &pFirstPage->m_core : nullptr) {
    BuildControls({{"Unit weight,", kIdUnitWeight, kIdUnitWeightLabel, "\u03b3"},
                   {"Intersecting with foundation soil :"},
                   {"from X1 (on left)", kIdX1, kX1Label},
                   {"to    X2 (on right)", kIdX2, kX2Label}},
                  "Plot Template Slope");
    if (m_config.m_bFirstPage) {
        AddControl<QPushButton>(kIdDataInY, "Isometric")->setGeometry(556, 68, 90, 24);
        OnClicked(kIdDataInY, &CEmbankPage::OnIsometric);
    } else {
        auto* pDataInY = AddControl<QPushButton>(kIdDataInY, "Data in  Y  direction");
        pDataInY->setGeometry(380, 8, 150, 24);
        pDataInY->setEnabled(false);
    }
}

std::vector<CBoundaryPage::CField> CEmbankPage::Fields() {
    std::vector<CField> fields = {{kIdUnitWeight, &m_core.m_dUnitWeight},
                                  {kIdX1, &m_core.m_dX1},
                                  {kIdX2, &m_core.m_dX2},
                                  {kIdDescription, nullptr, &m_core.m_sDescription},
                                  {kIdUnitWeightLabel, nullptr, &m_core.m_sUnitWeightLabel, true},
                                  {kX1Label, nullptr, &m_core.m_sX1Label, true},
                                  {kX2Label, nullptr, &m_core.m_sX2Label, true},
                                  {kIdCursorX, nullptr, &m_core.m_sCursorX, true},
                                  {kIdCursorZ, nullptr, &m_core.m_sCursorZ, true}};
    if (m_config.m_bFirstPage)
        fields.push_back({kIdRefNodeLabel, nullptr, &m_core.m_sReferenceNodeText, true});
    return fields;
}

bool CEmbankPage::OnInitDialog() {
    m_core.OnInitDialog();
    CBoundaryPage::OnInitDialog();
    // Data in the Y direction belong to the geometries that have a Y direction.
    const int nType = theApp.m_nGeometryType;
    // Page 1's Isometric button shares kIdDataInY, so it is hidden in the other geometry types as
    // well.
    GetDlgItem(kIdDataInY)->setVisible(nType == kGeometry3D || nType == kGeometryNone);
    return true;
}

void CEmbankPage::OnFieldFocusOut(int nId) {
    if (nId == kIdX1)
        m_core.OnKillFocusX1();
    else if (nId == kIdX2)
        m_core.OnKillFocusX2();
}

void CEmbankPage::OnIsometric() {
    // The page's fields go into its members first; the dialog opens whatever they hold.
    ReadFields();
    CIsometricDlg dlg;
    // The point counts are copied for the application's layer count, clamped to 0..20 to stay
    // inside the arrays. The dialog's layer count is the page's own.
    const int nLayers = std::clamp(theApp.m_nEmbankLayers, 0, kMaxEmbankLayers);
    for (int i = 0; i < nLayers; ++i)
        dlg.m_nLayerPoints[Index(i)] = theApp.m_nEmbPtsWork[Index(i)];
    dlg.m_nLayers = m_core.m_nEmbankLayerCount;
    dlg.DoModal();
}

void CEmbankPage::DrawSection(CDC& dc) {
    const CVeldoApp& app = theApp;
    const CEmbankPageCore& page = m_core;
    const CSectionMapping map = page.Mapping();
    // The page's X1, X2 and ground Z fields are in display units and are divided by this factor to
    // meet the stored coordinates: with a factor of 2, an X1 field of 30 is drawn at 15.
    const double dLength = page.m_dLengthFactor;
    const CPen outline(PS_SOLID, 1, RGB(255, 255, 0));
    const CFont labelFont = SectionFont(dc, 8);
    dc.SelectObject(labelFont);
    dc.SetTextColor(RGB(0, 0, 255));
    dc.SetBkColor(kDialogGrey);

    // Foundation soils on the merged grid, each down to the bottom edge.
    const CSceneFrame frame = ClientSceneFrame(map);
    const int nSoils = std::clamp(page.m_nFoundLayerCount, 0, kMaxFoundLayers);
    for (int i = 0; i < nSoils; ++i) {
        dc.SelectObject(outline);
        dc.SelectObject(CBrush(PaletteColor(app.m_nFoundColor[Index(i % kColorSlots)])));
        DrawOutline(dc, FoundationLayerOutline(app, frame, i));
    }

    // Embankment layers, the lowest index painted last; the page's own layer ends where its
    // fields say.
    const int nLayers = std::clamp(page.m_nEmbankLayerCount, 0, kMaxEmbankLayers);
    for (int b = nLayers - 1; b >= 0; --b) {
        const auto B = Index(b);
        // Only the page's own layer takes its X ends from the live fields. The Z ends, and both
        // ends of every other layer, come from the application's arrays.
        const bool bOwn = b == page.m_nLayerIndex;
        const double dX1 = bOwn ? page.m_dX1 / dLength : app.m_dEmbX1[B];
        const double dX2 = bOwn ? page.m_dX2 / dLength : app.m_dEmbX2[B];
        std::vector<CPoint> outlinePoints;
        auto add = [&](double dX, double dZ) {
            outlinePoints.push_back(
                {CSectionMapping::Pixel(map.XOf(dX)), CSectionMapping::Pixel(map.YOf(dZ))});
        };
        // The polygon runs (X1, Z1), the layer's working points, (X2, Z2), then the merged ground
        // points this layer marks in reverse slot order, so the outline closes along the ground.
        add(dX1, app.m_dEmbZ1[B]);
        const int nPoints = std::clamp(app.m_nEmbPtsWork[B], 0, kEmbankPoints);
        for (int k = 0; k < nPoints; ++k)
            add(app.m_dEmbXWork[B][Index(k)], app.m_dEmbZWork[B][Index(k)]);
        add(dX2, app.m_dEmbZ2[B]);
        for (int j = kEmbankPoints - 1; j >= 0; --j) {
            if (app.m_nEmbGroundNodeIndex[B][Index(j)] >= 0)
                add(app.m_dFoundMergedX[Index(j)], app.m_dFoundZAtMergedX[0][Index(j)]);
        }
        dc.SelectObject(outline);
        dc.SelectObject(CBrush(PaletteColor(app.m_nEmbankColor[Index(b % kColorSlots)])));
        dc.Polygon(outlinePoints.data(), static_cast<int>(outlinePoints.size()));
    }

    DrawWater(dc, map, app);

    // The reference point is a point of the committed ground surface.
    const auto r = Index(std::clamp(page.m_nRefNode, 0, kFoundSlots - 2) + 1);
    DrawReferenceAxes(dc, map.XOf(app.m_dFoundXSaved[0][r]), map.YOf(app.m_dFoundZSaved[0][r]),
                      labelFont);

    std::vector<CSectionPoint> points;
    // Only this layer's first m_nDrawnPoints working points are marked, and at most kEmbankPoints
    // of them.
    const int nOwn = std::clamp(page.m_nDrawnPoints, 0, kEmbankPoints);
    for (int k = 0; k < nOwn; ++k) {
        points.push_back({app.m_dEmbXWork[Index(page.m_nLayerIndex)][Index(k)],
                          app.m_dEmbZWork[Index(page.m_nLayerIndex)][Index(k)]});
    }
    DrawPagePoints(dc, map, points, page.m_nEditMode);

    dc.SelectObject(CPen(PS_SOLID, 1, RGB(255, 0, 0)));
    dc.SelectObject(CBrush(RGB(0, 0, 0)));
    // The end dots sit at the fields' X1 and X2, on the ground Z the core holds for each end, both
    // converted like the outline.
    DrawDot(dc, map.XOf(page.m_dX1 / dLength), map.YOf(page.m_dGroundZ1 / dLength));
    DrawDot(dc, map.XOf(page.m_dX2 / dLength), map.YOf(page.m_dGroundZ2 / dLength));
}

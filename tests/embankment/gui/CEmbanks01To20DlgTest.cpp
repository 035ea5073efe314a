// The embankment soil editor as a user opens it: its tabs, the caption a page sets, the labels of
// its fields and the section it draws.
#include "embankment/gui/CEmbanks01To20Dlg.h"
#include "app/core/VeldoApp.h"
#include "editors/gui/CIsometricDlg.h"
#include "embankment/gui/CEmbanks01To20Sheet.h"
#include "platform/CDC.h"
#include "support/ProjectDialogTest.h"

#include <QLabel>
#include <QTabBar>

#include <algorithm>
#include <string>

namespace {

using ::testing::ElementsAre;

using EmbankEditor = CProjectDialogTest;

// Twenty-five layers still give only twenty tabs, the last being "Embankment #20"; the caption
// starts on soil #1, Apply is hidden and Cancel sits at x 485. The close box leaves the sheet
// open, so only the Cancel click ends the run.
TEST_F(EmbankEditor, TwentyFiveLayersGiveTwentyTabsAndAPageSetsItsCaption) {
    theApp.m_nGeomEmbankLayers = 25;
    CModalRunner::Expect("PropertySheet", [](QDialog& dialog) {
        auto& sheet = static_cast<CEmbanks01To20Sheet&>(dialog);
        QTabBar* pTabs = sheet.GetTabControl();
        ASSERT_EQ(pTabs->count(), 20);
        EXPECT_EQ(pTabs->tabText(19), "Embankment #20");
        EXPECT_EQ(sheet.windowTitle(), "Embankment -- Upper boundary of soil #1");
        EXPECT_FALSE(GetDlgItem(dialog, ID_APPLY_NOW)->isVisible());
        EXPECT_EQ(GetDlgItem(dialog, IDCANCEL)->x(), 485);
        // Page index 6 is the seventh layer, so once its unit weight takes the focus the caption
        // reads soil #7 (index + 1).
        ASSERT_TRUE(sheet.SetActivePage(6));
        sheet.Page(6).GetDlgItem(kIdUnitWeight)->setFocus();
        EXPECT_EQ(sheet.windowTitle(), "Embankment -- Upper boundary of soil #7");
        dialog.close(); // the close box is refused
        EXPECT_TRUE(dialog.isVisible());
        Click(dialog, IDCANCEL);
    });
    CEmbanks01To20Dlg editor;
    // The editor answers IDOK even after the sheet was cancelled; the cancel shows only in
    // m_nMergedCount staying 0, with no error code set.
    EXPECT_EQ(editor.DoModal(), IDOK);
    EXPECT_EQ(editor.m_nErrorCode, 0);
    EXPECT_EQ(editor.m_nMergedCount, 0) << "cancelled";
}

TEST_F(EmbankEditor, TheCaptionNamesThePageShownWhereverTheFocusIs) {
    theApp.m_nGeomEmbankLayers = 3;
    CModalRunner::Expect("PropertySheet", [](QDialog& dialog) {
        auto& sheet = static_cast<CEmbanks01To20Sheet&>(dialog);
        QTabBar* pTabs = sheet.GetTabControl();
        // The tabs are clicked: the focus stays on the tab bar, never reaching a unit weight.
        for (const int nTab : {1, 0, 2, 1}) {
            pTabs->setFocus();
            pTabs->setCurrentIndex(nTab);
            EXPECT_EQ(sheet.windowTitle().toStdString(),
                      "Embankment -- Upper boundary of soil #" + std::to_string(nTab + 1));
        }
        Click(dialog, IDCANCEL);
    });
    CEmbanks01To20Dlg editor;
    editor.DoModal();
}

TEST_F(EmbankEditor, ThePagesLabelTheirFieldsAsTheTemplatesDo) {
    theApp.m_nGeomEmbankLayers = 2;
    theApp.m_nUnits = 1;
    CModalRunner::Expect("PropertySheet", [](QDialog& dialog) {
        auto& sheet = static_cast<CEmbanks01To20Sheet&>(dialog);
        // Both pages are checked because labels must be set on every page, not just the first one
        // shown; with m_nUnits = 1 the unit labels read lb/ft³ and ft.
        for (int nPage : {0, 1}) {
            ASSERT_TRUE(sheet.SetActivePage(nPage));
            std::vector<std::string> texts;
            for (const QLabel* pLabel : sheet.Page(nPage).findChildren<QLabel*>())
                texts.push_back(pLabel->text().toStdString());
            // A superset check: the pages may hold further labels, but each of these must appear
            // exactly as written, spaces included.
            EXPECT_THAT(texts, ::testing::IsSupersetOf(
                                   {"Unit weight,", "\u03b3", "[lb/ft \u00b3]",
                                    "Intersecting with foundation soil :", "from X1 (on left)",
                                    "to    X2 (on right)", "[ ft ]", "Description of Soil :",
                                    "Nodal points defining the surface :"}))
                << "page " << nPage;
        }
        Click(dialog, IDCANCEL);
    });
    CEmbanks01To20Dlg editor;
    editor.DoModal();
}

TEST_F(EmbankEditor, ALayerLeftWithATooSmallUnitWeightIsReportedAfterOk) {
    theApp.m_nUnits = 0; // SI: the page's value is stored as typed
    theApp.m_nGeomEmbankLayers = 2;
    CModalRunner::Expect("PropertySheet", [](QDialog& dialog) {
        auto& sheet = static_cast<CEmbanks01To20Sheet&>(dialog);
        // In SI the typed 0.05 kN/m³ is stored unchanged, below the 0.1 limit, so OK reports code
        // 301, which is 301 plus the index of the last such layer (here 0).
        SetControlText(sheet.Page(0).GetDlgItem(kIdUnitWeight), "0.05");
        Click(dialog, IDOK);
    });
    CEmbanks01To20Dlg editor;
    editor.DoModal();
    EXPECT_EQ(editor.m_nErrorCode, 301);
    EXPECT_DOUBLE_EQ(theApp.m_dEmbankUnitWeight[0], 0.05);
}

// Page drawing at 800 x 400, zoom 1, origin (100 m, 100 m): 20 pixels per metre, the origin at
// (0.6 x 800, 0.46 x 400) = (480, 184); the point (105, 101) at (480 + 5 x 20, 184 - 20).
TEST_F(EmbankEditor, ThePageDrawsItsPointsAndTheAxesOnTheSectionScale) {
    theApp.m_nGeomEmbankLayers = 1;
    theApp.m_nGeomFoundationLayers = 1;
    theApp.m_dFoundXSaved[0][1] = 100.0;
    theApp.m_dFoundZSaved[0][1] = 100.0;
    theApp.m_dEmbXWork[0][0] = 105.0;
    theApp.m_dEmbZWork[0][0] = 101.0;
    CEmbankPage page(0, nullptr);
    // The client size, zoom and reference point are set by hand so the drawing maps through the
    // known scale of the comment above, with no paint needed first.
    page.m_core.m_nClientWidth = 800;
    page.m_core.m_nClientHeight = 400;
    page.m_core.m_dZoom = 1.0;
    page.m_core.m_dRefPointX = 100.0;
    page.m_core.m_dRefPointZ = 100.0;
    // One drawn point, matching the single working point at index 0 set above.
    page.m_core.m_nDrawnPoints = 1;
    page.m_core.m_nRefNode = 0;
    QImage image(800, 400, QImage::Format_RGB32);
    CDCRecorder recorder;
    {
        CDC dc(&image);
        dc.AttachRecorder(&recorder);
        page.DrawSection(dc);
    }
    // A record matches only when its operation, its exact list of logical points and its text all
    // agree; lines and ellipses carry empty text.
    auto has = [&recorder](CDCOp eOp, std::vector<CPoint> points, const QString& sText = {}) {
        return std::any_of(recorder.m_records.begin(), recorder.m_records.end(),
                           [&](const CDCRecord& r) {
                               return r.m_eOp == eOp && r.m_logical == points && r.m_sText == sText;
                           });
    };
    // The point (580, 164) is drawn as a circle 3 pixels each way: 577 to 583 and 161 to 167.
    EXPECT_TRUE(has(CDCOp::Ellipse, {{577, 161}, {583, 167}})) << "the point (105, 101)";
    // The Z arrow runs 50 pixels up from the origin (184 - 50 = 134), with its letter 10 pixels
    // right of and 5 above the tip.
    EXPECT_TRUE(has(CDCOp::LineTo, {{480, 184}, {480, 134}})) << "Z arrow";
    EXPECT_TRUE(has(CDCOp::TextOut, {{490, 129}}, "Z"));
    // The X arrow runs 200 pixels right (480 + 200 = 680), with its letter 15 pixels above the
    // tip.
    EXPECT_TRUE(has(CDCOp::LineTo, {{480, 184}, {680, 184}})) << "X arrow";
    EXPECT_TRUE(has(CDCOp::TextOut, {{680, 169}}, "X"));
}

TEST_F(EmbankEditor, IsometricButtonShowsOnlyIn3DAndPassesTheLayersBeingEdited) {
    constexpr int kIsometric = 1130;
    theApp.m_nGeomEmbankLayers = 3;
    theApp.m_nEmbankLayers = 2;
    // The editor works on copies of the committed points.
    theApp.m_nEmbPtsSaved[0] = 4;
    theApp.m_nEmbPtsSaved[1] = 5;
    theApp.m_nEmbPtsSaved[2] = 6;
    // Geometry type 1 must hide the button and type 2 (3D) must show it; only type 2 opens the
    // isometric view.
    for (const int nType : {1, 2}) {
        theApp.m_nGeometryType = nType;
        CModalRunner::Expect("PropertySheet", [nType](QDialog& dialog) {
            auto& sheet = static_cast<CEmbanks01To20Sheet&>(dialog);
            QWidget* pButton = sheet.Page(0).GetDlgItem(kIsometric);
            EXPECT_EQ(pButton->isVisible(), nType == 2) << nType;
            if (nType == 2) {
                CModalRunner::Expect("IDD_ISOMETRIC", [](QDialog& isometric) {
                    auto& dlg = static_cast<CIsometricDlg&>(isometric);
                    // The layer count comes from m_nGeomEmbankLayers (3), while point counts are
                    // passed for the first m_nEmbankLayers (2) only, so the third layer's six
                    // points show as 0.
                    EXPECT_EQ(dlg.m_nLayers, 3);
                    // The point counts of the project's first m_nEmbankLayers layers only.
                    EXPECT_THAT(std::vector<int>(dlg.m_nLayerPoints.begin(),
                                                 dlg.m_nLayerPoints.begin() + 4),
                                ElementsAre(4, 5, 0, 0));
                    Click(isometric, IDCANCEL);
                });
                QTest::mouseClick(pButton, Qt::LeftButton);
            }
            Click(dialog, IDCANCEL);
        });
        CEmbanks01To20Dlg editor;
        editor.DoModal();
    }
}

} // namespace

// The picture of the stress state at the single point: the cube, the arrows, the labels with
// their values and units, and the boxes, on a client area of 800 x 450 pixels (anchor at 400,
// 270). Expected positions are the offsets of the picture added to the anchor by hand and cut
// toward zero.
#include "results/gui/CResultsStressSimpleSingleDlg.h"

#include "platform/CDC.h"
#include "support/ProjectDialogTest.h"

#include <QImage>

#include <algorithm>

namespace {

class SingleStressPicture : public CProjectDialogTest {
protected:
    void SetUp() override {
        CProjectDialogTest::SetUp();
        theApp.m_nUnits = 0;
        const double values[8] = {12.345, 3.21, -3.5, 1.0, 2.0, 3.0, 4.0, 5.0};
        for (int k = 0; k < 8; ++k) {
            theApp.m_dStressGrid[k][0][0] = values[k];
        }
    }
    // Draws the picture as the dialog shows it after opening.
    std::vector<CDCRecord> Draw() {
        std::vector<CDCRecord> records;
        CModalRunner::Expect("IDD_RESULTS_STRESS_SIMPLE_SINGLE", [&records](QDialog& dialog) {
            EXPECT_EQ(dialog.windowTitle(), "View Results of Stresses -- Single point");
            QImage image(800, 450, QImage::Format_RGB32);
            image.setDotsPerMeterX(3780); // 96 dpi
            image.setDotsPerMeterY(3780);
            CDCRecorder recorder;
            {
                CDC dc(&image);
                dc.AttachRecorder(&recorder);
                static_cast<CResultsStressSimpleSingleDlg&>(dialog).DrawStressState(dc, 800, 450);
            }
            records = recorder.m_records;
            Click(dialog, IDOK);
        });
        CResultsStressSimpleSingleDlg dlg;
        EXPECT_EQ(dlg.DoModal(), IDOK);
        return records;
    }
    static const CDCRecord* Find(const std::vector<CDCRecord>& records, CDCOp eOp,
                                 std::vector<CPoint> points) {
        auto it = std::find_if(records.begin(), records.end(), [&](const CDCRecord& r) {
            return r.m_eOp == eOp && r.m_logical == points;
        });
        return it == records.end() ? nullptr : &*it;
    }
    static const CDCRecord* FindText(const std::vector<CDCRecord>& records, const QString& sText) {
        auto it = std::find_if(records.begin(), records.end(), [&](const CDCRecord& r) {
            return r.m_eOp == CDCOp::TextOut && r.m_sText == sText;
        });
        return it == records.end() ? nullptr : &*it;
    }
};

TEST_F(SingleStressPicture, CubeArrowsAndBoxes) {
    const std::vector<CDCRecord> records = Draw();
    const CDCRecord* pCube =
        Find(records, CDCOp::Polygon,
             {{296, 210}, {400, 150}, {504, 210}, {504, 330}, {400, 390}, {296, 330}});
    ASSERT_NE(pCube, nullptr);
    EXPECT_EQ(pCube->m_brush, CBrush(RGB(192, 192, 192)));
    // The normal stress on the right face: a 3-pixel red shaft from 124.8, 72 to the face's
    // centre at 52, 30, and a 1-pixel head there.
    const CDCRecord* pShaft = Find(records, CDCOp::Polyline, {{524, 342}, {452, 300}});
    ASSERT_NE(pShaft, nullptr);
    EXPECT_EQ(pShaft->m_pen, CPen(PS_SOLID, 3, RGB(255, 0, 0)));
    const CDCRecord* pHead = Find(records, CDCOp::Polyline, {{466, 302}, {452, 300}, {464, 312}});
    ASSERT_NE(pHead, nullptr);
    EXPECT_EQ(pHead->m_pen, CPen(PS_SOLID, 1, RGB(255, 0, 0)));
    // The blue shear arrow of the top face, from 31.2, -78 to -31.2, -42.
    const CDCRecord* pShear = Find(records, CDCOp::Polyline, {{431, 192}, {368, 228}});
    ASSERT_NE(pShear, nullptr);
    EXPECT_EQ(pShear->m_pen, CPen(PS_SOLID, 3, RGB(0, 0, 255)));
    // The two boxes scale with the client area: 0.05 W, 0.05 H to 0.3 W, 0.2 H and below it.
    EXPECT_NE(Find(records, CDCOp::Rectangle, {{40, 22}, {240, 90}}), nullptr);
    EXPECT_NE(Find(records, CDCOp::Rectangle, {{40, 90}, {240, 135}}), nullptr);
    EXPECT_NE(Find(records, CDCOp::Ellipse, {{446, 294}, {458, 306}}), nullptr);
}

TEST_F(SingleStressPicture, LabelsCarryValueAndUnit) {
    const std::vector<CDCRecord> records = Draw();
    const CDCRecord* pX = FindText(records, "d(Sigma) X = 3.21 kPa");
    ASSERT_NE(pX, nullptr);
    EXPECT_EQ(pX->m_logical, (std::vector<CPoint>{{526, 325}}));
    EXPECT_EQ(pX->m_crText, RGB(255, 0, 0));
    EXPECT_EQ(pX->m_nFontPixels, 11); // 8 points at 96 dpi
    const CDCRecord* pZ = FindText(records, "d(Sigma) Z = 12.35 kPa");
    ASSERT_NE(pZ, nullptr);
    EXPECT_EQ(pZ->m_logical, (std::vector<CPoint>{{405, 120}}));
    // The Y label is right-aligned to end 146 pixels left of the anchor.
    const CDCRecord* pY = FindText(records, "d(Sigma) Y = -3.50 kPa");
    ASSERT_NE(pY, nullptr);
    QImage image(10, 10, QImage::Format_RGB32);
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    CDC measure(&image);
    measure.SelectObject(pY->m_font);
    EXPECT_EQ(pY->m_logical[0].x + measure.GetTextExtent(pY->m_sText).cx, 254);
    EXPECT_EQ(pY->m_logical[0].y, 325);

    const struct {
        const char* sText;
        int y;
        COLORREF crText;
    } shears[] = {
        {"Tau-XY = 1.00 kPa", 27, RGB(0, 189, 0)},
        {"Tau-YZ = 2.00 kPa", 49, RGB(0, 0, 189)},
        {"Tau-ZX = 3.00 kPa", 72, RGB(0, 0, 0)},
        {"Tau-Max (X-Z) = 4.00 kPa", 94, RGB(0, 0, 0)},
        {"Tau-Max (Y-Z) = 5.00 kPa", 117, RGB(0, 0, 0)},
    };
    for (const auto& shear : shears) {
        const CDCRecord* pShear = FindText(records, shear.sText);
        ASSERT_NE(pShear, nullptr) << shear.sText;
        EXPECT_EQ(pShear->m_logical, (std::vector<CPoint>{{80, shear.y}})) << shear.sText;
        EXPECT_EQ(pShear->m_crText, shear.crText) << shear.sText;
    }
}

TEST_F(SingleStressPicture, EnglishUnitsAndAPointAboveTheGround) {
    theApp.m_nUnits = 1;
    const struct {
        int bCaret;
        const char* sExpected; // 3.21 kPa x 20.8846 = 67.039566
    } cases[] = {
        {0, "d(Sigma) X = 67.04 lb/ft \u00B2"},
        {-1, "d(Sigma) X = 67.04 lb/ft \u00B2"},
        {1, "d(Sigma) X = 67.04 lb/ft^2"},
    };
    for (const auto& c : cases) {
        theApp.m_bCaretUnitLabels = c.bCaret;
        EXPECT_NE(FindText(Draw(), QString::fromUtf8(c.sExpected)), nullptr) << c.bCaret;
    }
    theApp.m_nUnits = 0;
    for (int k = 0; k < 8; ++k) {
        theApp.m_dStressGrid[k][0][0] = 0.0;
    }
    const std::vector<CDCRecord> records = Draw();
    EXPECT_NE(FindText(records, "d(Sigma) Y = 0.00 kPa"), nullptr);
    EXPECT_NE(FindText(records, "Tau-Max (Y-Z) = 0.00 kPa"), nullptr);
}

} // namespace

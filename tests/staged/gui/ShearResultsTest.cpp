// The undrained strength plot and its tables: the value axis, the profiles drawn with and without
// drains, the note, the empty frame of a column of no height, the tables' titles, their days and
// their layer selector.
#include "staged/gui/CResultsShearStrengthPvdDlg.h"
#include "staged/gui/CResultsShearStrengthTableDlg.h"
#include "staged/gui/CShearResultsDlg.h"
#include "support/ProjectBuilder.h"
#include "support/StrengthResults.h"

#include "platform/CDC.h"
#include "platform/Datatbl5.h"
#include "results/core/StagedResultTables.h"
#include "support/RecordedDrawing.h"
#include "support/ResultDialogTest.h"

#include <QImage>
#include <QLabel>

#include <algorithm>
#include <array>

namespace {

// Three foundation layers with flat tops at 100, 96 and 90 m: a consolidating clay with two
// depth points (Su 10 + k + p kPa at time k, point p), a sand, and the lowest layer, the base of
// the section. Every interval of the clay is 2 steps of 0.5 day; stage 3 starts at day 200.
class ShearResults : public CResultDialogTest {
protected:
    void SetUp() override {
        CResultDialogTest::SetUp();
        CProjectBuilder(theApp).FoundationLayers(3);
        theApp.m_dFoundMergedX[0] = -100000.0;
        for (std::size_t i = 1; i < kFoundSlots; ++i)
            theApp.m_dFoundMergedX[i] = i <= 3 ? -100.0 + 150.0 * i : 1.0e6 + i;
        SetTops(100.0, 96.0, 90.0);
        CProjectBuilder(theApp).Consolidates(0);
        SetLayerOneStrength(theApp, 99.95, 96.05);
    }
    static void SetTops(double z0, double z1, double z2) {
        theApp.m_dFoundZAtMergedX[0].fill(z0);
        theApp.m_dFoundZAtMergedX[1].fill(z1);
        theApp.m_dFoundZAtMergedX[2].fill(z2);
    }
    // Opens the plot, draws it into a 760 x 560 picture and returns what was drawn.
    static CDCRecorder Draw(CShearResultsDlg& dlg) {
        CDCRecorder recorder;
        CModalRunner::Expect("IDD_SHEAR_RESULTS", [&dlg, &recorder](QDialog&) {
            QImage image(760, 560, QImage::Format_RGB32);
            CDC dc(&image);
            dc.AttachRecorder(&recorder);
            dlg.DrawPlot(dc, 760, 560);
            Click(dlg, IDOK);
        });
        dlg.DoModal();
        return recorder;
    }
};

TEST_F(ShearResults, StrengthOfTenGivesThreeIntervalsOfFour) {
    CShearResultsDlg dlg;
    dlg.m_dResultX = 100.0;
    dlg.m_nResultStage = 3;
    dlg.m_dSuMax = 10.0;
    const CDCRecorder recorder = Draw(dlg);
    EXPECT_EQ(dlg.windowTitle(), "Undrained Shear Strength Results (Stage # 3)");
    for (const char* sLabel : {"0.0", "4.0", "8.0", "12.0"})
        EXPECT_TRUE(HasText(recorder, sLabel)) << sLabel;
    EXPECT_FALSE(HasText(recorder, "16.0"));
    EXPECT_TRUE(HasText(recorder, "Z = 100.00 m"));
    EXPECT_TRUE(HasText(recorder, "Z = 90.00 m"));
    EXPECT_TRUE(HasText(recorder, "Z = 96.00")); // the inner boundary, without unit
    // Without drains all eleven times of the clay are drawn, the sand and the base have none.
    EXPECT_EQ(Ops(recorder, CDCOp::Polyline).size(), 11u);
    EXPECT_EQ(Ops(recorder, CDCOp::Ellipse).size(), 11u);
    EXPECT_FALSE(HasText(recorder, "gained, yet. "));
}

TEST_F(ShearResults, WithDrainsStartAndEndAndTheNoteWhileIncomplete) {
    theApp.m_bCalcPvd = 1;
    // The note sends the user to the tables' degrees: none while the lowest reads 100.00 there.
    const struct {
        double dUMin;
        bool bNote;
    } cases[] = {{80.0, true}, {99.99, true}, {99.998, false}, {99.999, false}};
    for (const auto& [dUMin, bNote] : cases) {
        SCOPED_TRACE(dUMin);
        CShearResultsDlg dlg;
        dlg.m_dResultX = 100.0;
        dlg.m_nResultStage = -1;
        dlg.m_dUMin = dUMin;
        const CDCRecorder recorder = Draw(dlg);
        EXPECT_EQ(dlg.windowTitle(), "Undrained Shear Strength Results");
        EXPECT_EQ(Ops(recorder, CDCOp::Polyline).size(), 2u);
        EXPECT_EQ(HasText(recorder, "gained, yet. "), bNote);
        // No maximum handed over: the axis runs to 2 in one interval.
        EXPECT_TRUE(HasText(recorder, "2.0"));
        EXPECT_EQ(dlg.m_dSuMax, 0.0);
    }
}

TEST_F(ShearResults, ColumnOfNoHeightIsAnEmptyFrame) {
    SetTops(100.0, 100.0, 100.0);
    CShearResultsDlg dlg;
    dlg.m_dResultX = 100.0;
    dlg.m_dSuMax = 10.0;
    const CDCRecorder recorder = Draw(dlg);
    EXPECT_EQ(Ops(recorder, CDCOp::Rectangle).size(), 1u);
    EXPECT_EQ(Ops(recorder, CDCOp::Polyline).size(), 0u);
    EXPECT_EQ(Ops(recorder, CDCOp::TextOut).size(), 0u);
}

TEST_F(ShearResults, TableShowsTheDaysOfTheStageAndStepsThroughTheLayers) {
    CModalRunner::Expect("IDD_RESULTS_SHEAR_STRENGTH_TABLE", [](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Undrained Shear Strength Distribution  (Stage # 3)");
        CDatatblCells days = GetDlgItem<CDatatbl5>(dialog, 1163)->GetCells();
        EXPECT_EQ(days.GetCell(0, 0).GetValue(), CDatatblVariant(200.0));
        EXPECT_EQ(days.GetCell(0, 10).GetValue(), CDatatblVariant(210.0));
        CDatatblCells strengths = GetDlgItem<CDatatbl5>(dialog, 1164)->GetCells();
        EXPECT_EQ(strengths.GetCell(1, 0).GetValue(), CDatatblVariant(96.05));
        EXPECT_EQ(strengths.GetCell(1, 11).GetValue(), CDatatblVariant(21.0));
        EXPECT_EQ(GetDlgItem<QLabel>(dialog, 1162)->text(), "Didplay data for layer # 1");
        EXPECT_FALSE(GetDlgItem(dialog, 1384)->isVisible());
        EXPECT_FALSE(GetDlgItem(dialog, 1160)->isEnabled());
        // Layer 2 (the sand) is the last shown: no rows and the large "N/A".
        Click(dialog, 1161);
        EXPECT_EQ(GetDlgItem<QLabel>(dialog, 1162)->text(), "Display data for layer # 2");
        EXPECT_TRUE(GetDlgItem(dialog, 1384)->isVisible());
        EXPECT_FALSE(GetDlgItem(dialog, 1161)->isEnabled());
        EXPECT_EQ(GetDlgItem<CDatatbl5>(dialog, 1164)->GetRows().GetCount(), 0);
        Click(dialog, 1004);
        Click(dialog, 1160);
        EXPECT_EQ(GetDlgItem<QLabel>(dialog, 1162)->text(), "Display data for layer # 1");
        EXPECT_FALSE(GetDlgItem(dialog, 1160)->isEnabled());
        Click(dialog, IDOK);
    });
    CResultsShearStrengthTableDlg dlg;
    dlg.m_nResultStage = 3;
    dlg.DoModal();
    // The export wrote the layer shown then: headings without rows.
    const std::string sBytes = ExportFile("TemporaryTextH.txt");
    EXPECT_EQ(sBytes, ExportBytes(ShearTableExport(theApp, 2, 3, false, CExportKind::Text)));
    EXPECT_NE(sBytes.find("\tFor Layer Number 2\r\n"), std::string::npos);
}

// Over the base of the section a single layer: there is no other layer for ">" to show.
TEST_F(ShearResults, TableOfASingleLayerOffersNoStep) {
    theApp.m_nFoundLayers = 2;
    CModalRunner::Expect("IDD_RESULTS_SHEAR_STRENGTH_TABLE", [](QDialog& dialog) {
        EXPECT_FALSE(GetDlgItem(dialog, 1160)->isEnabled());
        EXPECT_FALSE(GetDlgItem(dialog, 1161)->isEnabled());
        Click(dialog, IDOK);
    });
    CResultsShearStrengthTableDlg dlg;
    dlg.m_nResultStage = 3;
    dlg.DoModal();
}

TEST_F(ShearResults, DrainTableNotesOnlyALayerThatHasNotConsolidated) {
    // Two clays with drains; whichever has consolidated gets no note, whatever the other's degree.
    theApp.m_bCalcPvd = 1;
    CProjectBuilder(theApp).Consolidates(1);
    const struct {
        std::array<double, 2> dU;      // Uave. of layers 1 and 2, %
        std::array<const char*, 2> sU; // the degree the note gives, or none
    } cases[] = {
        {{100.0, 62.5}, {nullptr, "62.50"}},
        {{37.5, 99.9995}, {"37.50", nullptr}}, // reads 100.00 % but is complete
        // Not yet complete, but read 100.00 % as the tables show it: no note would quote that.
        {{45.5, 99.998}, {"45.50", nullptr}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dU[0]);
        CModalRunner::Expect("IDD_RESULTS_SHEAR_STRENGTH_PVD", [&c](QDialog& dialog) {
            auto& table = dynamic_cast<CResultsShearStrengthPvdDlg&>(dialog);
            EXPECT_EQ(dialog.windowTitle(), "Undrained Shear Strength Distribution");
            for (std::size_t j = 0; j < 2; ++j) {
                SCOPED_TRACE(j + 1);
                if (j > 0)
                    Click(dialog, 1161);
                QImage image(560, 470, QImage::Format_RGB32);
                CDCRecorder recorder;
                CDC dc(&image);
                dc.AttachRecorder(&recorder);
                table.DrawNote(dc, 560, 470);
                if (c.sU[j] == nullptr) {
                    EXPECT_TRUE(Ops(recorder, CDCOp::TextOut).empty());
                } else {
                    EXPECT_TRUE(HasText(recorder, QString("complete); however, the actual "
                                                          "Uave.= %1% and therefore, ")
                                                      .arg(c.sU[j])));
                }
            }
            Click(dialog, IDOK);
        });
        CResultsShearStrengthPvdDlg dlg;
        dlg.m_nResultStage = -1;
        dlg.m_dUCombined[0] = c.dU[0];
        dlg.m_dUCombined[1] = c.dU[1];
        dlg.DoModal();
    }
}

TEST_F(ShearResults, PlotOpensTheTableOfItsRunWithTheDegrees) {
    theApp.m_bCalcPvd = 1;
    CModalRunner::Expect("IDD_SHEAR_RESULTS", [](QDialog& dialog) {
        Click(dialog, 1157);
        Click(dialog, IDOK);
    });
    CModalRunner::Expect("IDD_RESULTS_SHEAR_STRENGTH_PVD", [](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Undrained Shear Strength Distribution  (Stage # 2)");
        EXPECT_EQ(GetDlgItem<CDatatbl5>(dialog, 1164)->GetColumnCount(), 3);
        EXPECT_EQ(GetDlgItem<CDatatbl5>(dialog, 1164)->GetCells().GetCell(0, 2).GetValue(),
                  CDatatblVariant(20.0));
        Click(dialog, 1005);
        Click(dialog, IDOK);
    });
    CShearResultsDlg dlg;
    dlg.m_dResultX = 100.0;
    dlg.m_nResultStage = 2;
    dlg.DoModal();
    const std::string sBytes = ExportFile("TemporaryExcelC.xls");
    EXPECT_EQ(sBytes, ExportBytes(ShearTableExport(theApp, 1, 2, true, CExportKind::Spreadsheet)));
}

} // namespace

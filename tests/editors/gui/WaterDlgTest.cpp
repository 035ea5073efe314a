// The water editors: what OK stores and refuses, the Enter walk, the mouse modes on the picture
// and the way in from the input-data menu. The reference point is the default (100 m, 100 m);
// the picture is painted at 500 x 400 (EditorDialogTest.h), which puts it at (300, 184) with
// 20 pixels per metre, so (X, Z) lies at (300 + 20 (X - 100), 184 - 20 (Z - 100)).
#include "app/core/AppMessages.h"
#include "app/core/BoundaryPage.h"
#include "app/core/VeldoApp.h"
#include "app/gui/kit/InputEditors.h"
#include "editors/core/EditorMessages.h"
#include "editors/gui/CModifyWaterComplexDlg.h"
#include "editors/gui/CModifyWaterPressureDlg.h"
#include "support/EditorDialogTest.h"

#include <QLabel>
#include <QTableWidget>

namespace {

constexpr int kGrid = 1016;
constexpr int kWaterYes = 1060;
constexpr int kWaterNo = 1062;
constexpr int kPointAdd = 1203;
constexpr int kPointDelete = 1204;
constexpr int kPointMove = 1206;
constexpr int kGamma = 1250;
constexpr double kFeet = 3.28084;

using Messages = std::vector<std::pair<std::string, std::string>>;

CDatatbl5& Grid(QDialog& dialog) {
    return *GetDlgItem<CDatatbl5>(dialog, kGrid);
}
int Rows(QDialog& dialog) {
    return Grid(dialog).GetRows().GetCount();
}
double Cell(QDialog& dialog, int nRow, int nColumn) {
    return Grid(dialog).GetCells().GetCell(nRow, nColumn).GetValue().ToDouble().value_or(-999);
}
CWaterDlg& Water(QDialog& dialog) {
    return static_cast<CWaterDlg&>(dialog);
}
// A mode button, then a click on the picture at (x, y).
void MouseEdit(QDialog& dialog, int nModeButton, int x, int y) {
    Click(dialog, nModeButton);
    Picture(dialog); // the mouse maps through the size of the last paint
    Water(dialog).OnLButtonUp(x, y);
}

class WaterDlg : public CEditorDialogTest {
protected:
    void SetUp() override {
        CEditorDialogTest::SetUp();
        theApp.m_nUnits = 0;
        theApp.m_bWaterPresent = 1;
    }
    // The project's phreatic points, 1-based slots as stored.
    static void SetPhreatic(std::initializer_list<std::pair<double, double>> points) {
        int k = 0;
        for (const auto& [x, z] : points) {
            ++k;
            theApp.m_dPhreaticX[static_cast<std::size_t>(k)] = x;
            theApp.m_dPhreaticZ[static_cast<std::size_t>(k)] = z;
        }
        theApp.m_nPhreaticPoints = k;
    }
    static void SetPressure(std::initializer_list<std::pair<double, double>> rows) {
        int i = 0;
        for (const auto& [z, u] : rows) {
            theApp.m_dPressureZ[static_cast<std::size_t>(i)] = z;
            theApp.m_dPressureU[static_cast<std::size_t>(i)] = u;
            ++i;
        }
        theApp.m_nPressurePoints = i;
    }
    static int RunPhreatic(CModalScript script) {
        CModalRunner::Expect("IDD_MODIFY_WATER_COMPLEX", std::move(script));
        CModifyWaterComplexDlg dlg;
        return dlg.DoModal();
    }
    static int RunPressure(CModalScript script) {
        CModalRunner::Expect("IDD_MODIFY_WATER_PRESSURE", std::move(script));
        CModifyWaterPressureDlg dlg;
        return dlg.DoModal();
    }
};

TEST_F(WaterDlg, NegativePressureIsTheOnlyErrorAndNothingIsWritten) {
    SetPressure({{100.0, 5.0}});
    EXPECT_EQ(RunPressure([](QDialog& dialog) {
                  TypeIntoCell(Grid(dialog), 0, 1, "-0.001");
                  TypeInto(dialog, kGamma, "20"); // out of range too, but not reported
                  CModalRunner::Expect("IDD_POLICING", ClickScript(IDOK));
                  Click(dialog, IDOK);
                  EXPECT_TRUE(dialog.isVisible());
                  Press(dialog, Qt::Key_Escape);
              }),
              IDCANCEL);
    EXPECT_EQ(NumberedMessages(),
              (Messages{NumberAndText(NumberedMessage(CAppMessage::NegativeWaterPressure))}));
    EXPECT_EQ(theApp.m_dPressureU[0], 5.0);
    EXPECT_EQ(theApp.m_dGammaWater, 9.81);
    EXPECT_FALSE(m_pDoc->IsModified());
}

TEST_F(WaterDlg, ThePressureQuestionShowsTheNoteOnLines) {
    SetPressure({{90.0, 50.0}});
    CModalRunner::Expect("IDD_FYI2", KeyScript(Qt::Key_Escape));
    RunPressure([](QDialog& dialog) {
        Click(dialog, 1403); // "?": a note of any other name would find no script
        Press(dialog, Qt::Key_Escape);
    });
}

TEST_F(WaterDlg, MouseAdditionOneMetreDownGivesTheHydrostaticPressure) {
    SetPressure({{100.0, 0.0}});
    EXPECT_EQ(RunPressure([](QDialog& dialog) {
                  MouseEdit(dialog, kPointAdd, 123, 204); // X plays no part; Z = 99 m
                  ASSERT_EQ(Rows(dialog), 2);
                  EXPECT_DOUBLE_EQ(Cell(dialog, 1, 0), 99.0);
                  EXPECT_NEAR(Cell(dialog, 1, 1), 9.81, 1e-9);
                  EXPECT_EQ(Water(dialog).m_nMouseMode, kModeNone);
                  // Above the reference point there is no pressure.
                  MouseEdit(dialog, kPointAdd, 10, 164);
                  EXPECT_EQ(Cell(dialog, 2, 1), 0.0);
                  Click(dialog, IDOK);
              }),
              IDOK);
    // Stored by ascending elevation.
    EXPECT_EQ(theApp.m_nPressurePoints, 3);
    EXPECT_DOUBLE_EQ(theApp.m_dPressureZ[0], 99.0);
    EXPECT_NEAR(theApp.m_dPressureU[0], 9.81, 1e-9);
    EXPECT_DOUBLE_EQ(theApp.m_dPressureZ[1], 100.0);
    EXPECT_DOUBLE_EQ(theApp.m_dPressureZ[2], 101.0);
    EXPECT_EQ(theApp.m_dPressureZ[3], kWaterSlotFiller);
    EXPECT_TRUE(m_pDoc->IsModified());
}

TEST_F(WaterDlg, DeletePicksTheLastLineWithinThreePixelsAtAnyX) {
    // Lines at y 184, 186 and 204.
    SetPressure({{100.0, 0.0}, {99.9, 1.0}, {99.0, 9.81}});
    RunPressure([](QDialog& dialog) {
        MouseEdit(dialog, kPointDelete, 20, 190); // 4 pixels below the nearest: a miss
        EXPECT_EQ(Rows(dialog), 3);
        EXPECT_EQ(Water(dialog).m_nMouseMode, kModeDelete) << "a miss keeps the mode";
        Picture(dialog);
        Water(dialog).OnLButtonUp(480, 185); // both upper lines are in reach: the later goes
        ASSERT_EQ(Rows(dialog), 2);
        EXPECT_EQ(Cell(dialog, 0, 0), 100.0);
        EXPECT_EQ(Cell(dialog, 1, 0), 99.0);
        EXPECT_EQ(Water(dialog).m_nMouseMode, kModeNone);
        Press(dialog, Qt::Key_Escape);
    });
    EXPECT_EQ(theApp.m_nPressurePoints, 3) << "Cancel stores nothing";
}

TEST_F(WaterDlg, DeleteRemovesTheClickedRowPastARowThatHoldsText) {
    // The text row is not drawn, so the picks count fewer rows than the table holds. Each click
    // is on the second row: the line Z 99 m at y 204, the point (102, 101) at (340, 164).
    SetPressure({{100.0, 0.0}, {99.0, 9.81}});
    SetPhreatic({{100.0, 100.0}, {102.0, 101.0}});
    const struct {
        int (*pRun)(CModalScript);
        int x, y;
        double dTextRowSecond; // the second cell of the text row
    } cases[] = {{&RunPressure, 20, 204, 0.0}, {&RunPhreatic, 340, 164, 100.0}};
    for (const auto& c : cases) {
        c.pRun([&c](QDialog& dialog) {
            TypeIntoCell(Grid(dialog), 0, 0, "abc");
            MouseEdit(dialog, kPointDelete, c.x, c.y);
            ASSERT_EQ(Rows(dialog), 1);
            EXPECT_EQ(Cell(dialog, 0, 1), c.dTextRowSecond) << "the text row stays";
            Press(dialog, Qt::Key_Escape);
        });
    }
}

TEST_F(WaterDlg, PressureEnterWalksBetweenTableAndUnitWeight) {
    SetPressure({{100.0, 0.0}});
    RunPressure([](QDialog& dialog) {
        Grid(dialog).TableWidget()->setFocus();
        Press(dialog, Qt::Key_Return);
        EXPECT_EQ(GetFocus(), GetDlgItem(dialog, kGamma));
        Press(dialog, Qt::Key_Return);
        EXPECT_TRUE(Grid(dialog).isAncestorOf(GetFocus()));
        EXPECT_TRUE(dialog.isVisible());
        // An empty table is refused: the analysis needs a line.
        Grid(dialog).GetRows().RemoveRow(0);
        CModalRunner::Expect("IDD_POLICING", ClickScript(IDOK));
        Click(dialog, IDOK);
        EXPECT_TRUE(dialog.isVisible());
        Press(dialog, Qt::Key_Escape);
    });
    EXPECT_EQ(NumberedMessages().size(), 1u);
    EXPECT_EQ(theApp.m_nPressurePoints, 1);
    EXPECT_TRUE(m_pDoc->IsModified()) << "every Enter marks the project changed";
}

TEST_F(WaterDlg, PointsEnteredRightToLeftAreStoredAscendingInEnglishUnits) {
    theApp.m_nUnits = 1;
    SetPhreatic({});
    RunPhreatic([](QDialog& dialog) {
        MouseEdit(dialog, kPointAdd, 400, 184); // (105 m, 100 m)
        MouseEdit(dialog, kPointAdd, 200, 164); // (95 m, 101 m)
        ASSERT_EQ(Rows(dialog), 2);
        EXPECT_NEAR(Cell(dialog, 0, 0), 105.0 * kFeet, 1e-9); // the table is in feet
        // 95.5 lb/ft3 lies above 15 kN/m3 = 95.484 lb/ft3.
        TypeInto(dialog, kGamma, "95.5");
        CModalRunner::Expect("IDD_POLICING", ClickScript(IDOK));
        Click(dialog, IDOK);
        EXPECT_EQ(GetFocus(), GetDlgItem(dialog, kGamma));
        TypeInto(dialog, kGamma, "95.4");
        Click(dialog, IDOK);
    });
    EXPECT_EQ(NumberedMessages(),
              (Messages{NumberAndText(NumberedMessage(CAppMessage::WaterUnitWeightEnglish))}));
    EXPECT_EQ(theApp.m_nPhreaticPoints, 2);
    EXPECT_NEAR(theApp.m_dPhreaticX[1], 95.0, 1e-9);
    EXPECT_NEAR(theApp.m_dPhreaticZ[1], 101.0, 1e-9);
    EXPECT_NEAR(theApp.m_dPhreaticX[2], 105.0, 1e-9);
    EXPECT_EQ(theApp.m_dPhreaticX[3], kWaterSlotFiller);
    EXPECT_NEAR(theApp.m_dGammaWater, 95.4 / 6.365627, 1e-12);
}

TEST_F(WaterDlg, DeleteAndMoveModesEditThePointsUnderTheMouse) {
    // Points at (300, 184), (302, 184) and (340, 164).
    SetPhreatic({{100.0, 100.0}, {100.1, 100.0}, {102.0, 101.0}});
    RunPhreatic([](QDialog& dialog) {
        MouseEdit(dialog, kPointDelete, 301, 186); // both first points in reach: the later goes
        ASSERT_EQ(Rows(dialog), 2);
        EXPECT_EQ(Cell(dialog, 1, 0), 102.0);
        EXPECT_EQ(GetFocus(), GetDlgItem(dialog, kWaterYes));
        MouseEdit(dialog, kPointDelete, 344, 164); // 4 pixels off: a miss, the mode stays
        EXPECT_EQ(Rows(dialog), 2);
        EXPECT_EQ(Water(dialog).m_nMouseMode, kModeDelete);
        // Move: the point within 2 pixels of the click's X takes its Z (Z 95 m at y 284).
        MouseEdit(dialog, kPointMove, 341, 284);
        EXPECT_EQ(Cell(dialog, 0, 1), 100.0);
        EXPECT_DOUBLE_EQ(Cell(dialog, 1, 0), 102.0);
        EXPECT_DOUBLE_EQ(Cell(dialog, 1, 1), 95.0);
        EXPECT_EQ(Water(dialog).m_nMouseMode, kModeNone);
        Press(dialog, Qt::Key_Escape);
    });
    // Opening wrote the sentinel, which Cancel leaves.
    EXPECT_EQ(theApp.m_dPhreaticX[0], -100000.0);
    EXPECT_EQ(theApp.m_dPhreaticZ[0], 100.0);
    EXPECT_EQ(theApp.m_nPhreaticPoints, 3);
}

TEST_F(WaterDlg, AdditionToAFullTableIsRefusedWithAReason) {
    RunPhreatic([](QDialog& dialog) {
        while (Rows(dialog) < kMaxPhreaticPoints)
            Grid(dialog).GetRows().AddRow({1.0, 1.0});
        EXPECT_EQ(Grid(dialog).GetRows().AddRow({1.0, 1.0}), -1) << "the table holds 114";
        CModalRunner::Expect("IDD_POLICING", ClickScript(IDOK));
        MouseEdit(dialog, kPointAdd, 100, 100);
        EXPECT_EQ(Rows(dialog), kMaxPhreaticPoints);
        EXPECT_EQ(Water(dialog).m_nMouseMode, kModeNone);
        Press(dialog, Qt::Key_Escape);
    });
    ASSERT_EQ(NumberedMessages().size(), 1u);
    EXPECT_EQ(NumberedMessages()[0].second,
              NumberedMessage(CEditorMessage::WaterTableFull, {114}).m_sWhatIsWrong);
}

TEST_F(WaterDlg, EnterWalksYesUnitWeightAndTableAndNoKeepsThePoints) {
    SetPhreatic({{90.0, 98.0}, {110.0, 99.0}});
    RunPhreatic([](QDialog& dialog) {
        Click(dialog, kWaterYes);
        Press(dialog, Qt::Key_Return);
        EXPECT_EQ(GetFocus(), GetDlgItem(dialog, kGamma));
        Press(dialog, Qt::Key_Return);
        EXPECT_TRUE(Grid(dialog).isAncestorOf(GetFocus()));
        EXPECT_TRUE(dialog.isVisible());
        Click(dialog, kWaterNo);
        EXPECT_FALSE(Grid(dialog).isVisible());
        EXPECT_FALSE(GetDlgItem(dialog, kGamma)->isEnabled());
        Grid(dialog).GetRows().ClearRows(); // an empty table with no water is taken
        Click(dialog, IDOK);
    });
    EXPECT_EQ(theApp.m_bWaterPresent, 0);
    EXPECT_EQ(theApp.m_nPhreaticPoints, 2);
    EXPECT_EQ(theApp.m_dPhreaticX[2], 110.0);
    EXPECT_TRUE(m_pDoc->IsModified());
}

TEST_F(WaterDlg, PicturesAndHeadingsSpeakTheProjectsUnits) {
    theApp.m_nUnits = 1;
    RunPressure([](QDialog& dialog) {
        EXPECT_THAT(TextsOf(Picture(dialog)),
                    ::testing::IsSupersetOf({"Z [ft]", "U [lb/ft \u00B2]"}));
        Press(dialog, Qt::Key_Escape);
    });
    RunPhreatic([](QDialog& dialog) {
        EXPECT_THAT(
            TextsOf(Picture(dialog)),
            ::testing::Contains("Note: Phreatic surface remains constant in the Y direction."));
        EXPECT_EQ(GetDlgItem<QLabel>(dialog, 1092)->text(), "[lb/ft \u00B3]");
        Press(dialog, Qt::Key_Escape);
    });
}

// The unit weight of water shows with two decimals, as every unit weight does (9.81 kN/m³ is
// 9.81 x 6.365627 = 62.4468 lb/ft³), and is stored as it was while the edit shows it.
TEST_F(WaterDlg, UnitWeightOfWaterShowsTwoDecimalsAndKeepsItsValue) {
    const struct {
        int nUnits;
        const char* sShown;
    } cases[] = {{0, "9.81"}, {1, "62.45"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nUnits);
        theApp.m_nUnits = c.nUnits;
        theApp.m_dGammaWater = 9.81;
        for (const auto& run : {&WaterDlg::RunPhreatic, &WaterDlg::RunPressure}) {
            EXPECT_EQ(run([&c](QDialog& dialog) {
                          EXPECT_EQ(Text(dialog, kGamma), c.sShown);
                          Click(dialog, IDOK);
                      }),
                      IDOK);
            EXPECT_DOUBLE_EQ(theApp.m_dGammaWater, 9.81);
        }
    }
}

TEST_F(WaterDlg, InputDataMenuOpensBothEditors) {
    CModalRunner::Expect("IDD_MODIFY_WATER_COMPLEX", KeyScript(Qt::Key_Escape));
    OpenInputEditor(CInputEditor::WaterTable);
    CModalRunner::Expect("IDD_MODIFY_WATER_PRESSURE", KeyScript(Qt::Key_Escape));
    OpenInputEditor(CInputEditor::WaterPressure);
}

} // namespace

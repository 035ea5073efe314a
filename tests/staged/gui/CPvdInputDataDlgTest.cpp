// The drain input as the user works it: the diameters shown, the dw, Fs and Fr dialogs it opens
// and what they leave in the project, the order of OK's refusals, Enter in a spacing and the
// drain cells of the grid. Expected figures by hand from the formulas (python3): dw = 2(a+b)/π =
// 0.0662085 m for a 100 x 4 mm drain, F(n) = ln(D/dw) - 3/4, Fs = ln(0.35/dw) (2 - 1).
#include "staged/gui/CPvdInputDataDlg.h"
#include "settlement/core/SettlementMessages.h"
#include "staged/core/StagedMessages.h"
#include "support/ProjectBuilder.h"

#include "app/gui/kit/InputEditors.h"
#include "platform/Datatbl5.h"
#include "staged/core/DrainFactors.h"
#include "staged/gui/DrainDialogTest.h"
#include "support/GridTyping.h"
#include "support/ShellTestSupport.h"

#include <QMessageBox>
#include <QTableWidget>

#include <cmath>
#include <limits>

namespace {

constexpr int kSpacingSquare = 1206;
constexpr int kModifyFn = 1217;
constexpr int kModifyFs = 1218;
const double kDw = (0.1 + 0.004) * 0.6366197730950255;

class PvdInputDataDlg : public CProjectDialogTest {
protected:
    void SetUp() override {
        CProjectDialogTest::SetUp();
        NewProject();
    }
    // Three foundation layers, the middle one not consolidating.
    static void NewProject() {
        theApp.ResetProjectData();
        CProjectBuilder(theApp).Units(0).FoundationLayers(3);
        for (int j = 0; j < 3; ++j) {
            theApp.m_bLayerConsolidates[j] = j == 1 ? 0 : 1;
            theApp.m_dCv[j] = 0.01;
        }
    }
    // The state after the dw dialog's OK with its defaults.
    static void ComputeDw() {
        theApp.m_bDwComputed = 1;
        theApp.m_dDw = kDw;
    }
    static CDatatbl5& Grid(QDialog& dialog) { return *GetDlgItem<CDatatbl5>(dialog, 1200); }
};

TEST_F(PvdInputDataDlg, ShowsTheDiameterOfEachPatternInTheProjectUnits) {
    const struct {
        int nUnits;
        double dSpacing;
        QString sSquare, sTriangle; // D = 1.13 S and 1.05 S, to the 3 decimals D is shown with
        QString sLength, sArea;
    } cases[] = {
        {0, 2.0, "2.260", "2.100", "[ m ]", "[m \u00b2 / day]"},
        // 7.4146984 and 6.889764 ft.
        {1, 6.56168, "7.415", "6.890", "[ ft ]", "[ft \u00b2 / day]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nUnits);
        theApp.m_nUnits = c.nUnits;
        CModalRunner::Expect("IDD_PVD_INPUT_DATA", [&c](QDialog& dialog) {
            EXPECT_NEAR(ShownValue(dialog, 1206), c.dSpacing, 1e-9);
            EXPECT_EQ(Text(dialog, 1207), c.sSquare);
            EXPECT_NEAR(ShownValue(dialog, 1205), c.dSpacing, 1e-9);
            EXPECT_EQ(Text(dialog, 1208), c.sTriangle);
            EXPECT_EQ(GetControlText(GetDlgItem(dialog, 1021)), c.sLength);
            EXPECT_EQ(GetControlText(GetDlgItem(dialog, 1027)), c.sArea);
            EXPECT_TRUE(GetDlgItem(dialog, 1206)->isEnabled());
            EXPECT_FALSE(GetDlgItem(dialog, 1205)->isEnabled());
            EXPECT_FALSE(GetDlgItem(dialog, 1207)->isEnabled());
            Click(dialog, IDCANCEL);
        });
        OpenInputEditor(CInputEditor::Pvd);
    }
}

// A cancelled dw dialog still counts as opened; OK then refuses the dw of 0 that would make F(n)
// infinite, and stores F(n) once the dw dialog has given a dw. Each refusal leaves the focus on
// the button next to F(n) that it names, so that Enter opens the dw dialog.
TEST_F(PvdInputDataDlg, StoresFnOnceTheDwDialogHasGivenADw) {
    CModalRunner::Expect("IDD_PVD_INPUT_DATA", [](QDialog& dialog) {
        Click(dialog, IDOK);
        EXPECT_EQ(GetDlgCtrlID(GetFocus()), kModifyFn);
        Press(dialog, Qt::Key_Return);
        EXPECT_EQ(theApp.m_bDwComputed, 1);
        Click(dialog, IDOK);
        EXPECT_EQ(GetDlgCtrlID(GetFocus()), kModifyFn);
        Press(dialog, Qt::Key_Return);
        Click(dialog, IDOK);
    });
    CModalRunner::Expect("IDD_POLICING", ClickScript(IDOK));
    CModalRunner::Expect("IDD_MODIFY_PVD_FN", ClickScript(IDCANCEL));
    CModalRunner::Expect("IDD_POLICING", ClickScript(IDOK)); // the notice: dw still 0
    CModalRunner::Expect("IDD_POLICING", ClickScript(IDOK));
    CModalRunner::Expect("IDD_MODIFY_PVD_FN", ClickScript(IDOK));
    CPvdInputDataDlg dlg;
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(ShownNumbers(),
              (std::vector<std::string>{"Error No.1305", "Error No.1305", "Error No.1305"}));
    EXPECT_NEAR(theApp.m_dDw, 0.0662085, 5e-8);
    EXPECT_DOUBLE_EQ(theApp.m_dPvdInfluenceDiameter, 2.26);
    EXPECT_NEAR(theApp.m_dFn, 2.780312, 5e-7);
    // Fr' by its default method, 5 % of F(n).
    EXPECT_NEAR(DrainResistance(theApp.m_nFrMethod, theApp.m_dFrFraction, theApp.m_dFn, 0, 3.0,
                                theApp.m_dFrCoefOneWay, theApp.m_dFrCoefTwoWay),
                0.139016, 5e-7);
}

TEST_F(PvdInputDataDlg, StoresOnlyTheChosenPatternsDiameterAndKeepsBothSpacings) {
    ComputeDw();
    theApp.m_dPvdSpacingSquare = 1.5;
    CModalRunner::Expect("IDD_PVD_INPUT_DATA", [](QDialog& dialog) {
        Click(dialog, 1204);
        EXPECT_TRUE(GetDlgItem(dialog, 1205)->isEnabled());
        EXPECT_FALSE(GetDlgItem(dialog, 1206)->isEnabled());
        Click(dialog, IDOK);
    });
    CPvdInputDataDlg dlg;
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(theApp.m_nPvdPattern, 1);
    EXPECT_DOUBLE_EQ(theApp.m_dPvdInfluenceDiameter, 2.1);
    EXPECT_NEAR(theApp.m_dFn, 2.706884, 5e-7);
    EXPECT_EQ(theApp.m_dPvdSpacingSquare, 1.5);
}

TEST_F(PvdInputDataDlg, OkRefusesInOrderAndKeepsTheDialogAndTheProject) {
    struct CCase {
        const char* name;
        QString sSpacing;
        double dFs;
        int nCvRow = -1; // the Cv or ch typed into a layer's cell
        int nColumn = 0;
        QString sCell;
        std::string sShown;
    };
    const CCase cases[] = {
        // ln(1.13 x 0.124 / dw) = 0.7497: below 0.12404 m the log is refused first.
        {"spacing 0.124 m", "0.124", -1.0, -1, 0, "",
         ShownLine(NumberedMessage(CStagedMessage::SpacingFactor, {0.75}))},
        {"spacing 0", "0", 1.5, -1, 0, "",
         ShownLine(NumberedMessage(CStagedMessage::SpacingFactor,
                                   {-std::numeric_limits<double>::infinity()}))},
        // D = 0.14916 m, ln(D/dw) = 0.812.
        {"spacing 0.132 m", "0.132", -1.0, -1, 0, "",
         ShownLine(NumberedMessage(CStagedMessage::InfluenceDiameterMetric))},
        {"negative Fs", "2", -0.5, 0, 4, "0",
         ShownLine(NumberedMessage(CStagedMessage::SmearFactorNegative, {-0.5}))},
        {"Cv 0", "2", 1.5, 2, 4, "0", ShownLine(NumberedMessage(CSettlementMessage::LayerCv, {3}))},
        {"ch below 0", "2", 1.5, 0, 3, "-0.01",
         ShownLine(NumberedMessage(CStagedMessage::Ch, {1}))},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        CModalRunner::Reset();
        NewProject();
        ComputeDw();
        theApp.m_dFs = c.dFs;
        theApp.m_bPvdInstalled[0] = 1; // the runs read the ch of layer 1
        CModalRunner::Expect("IDD_PVD_INPUT_DATA", [&c](QDialog& dialog) {
            TypeInto(dialog, kSpacingSquare, c.sSpacing);
            if (c.nCvRow >= 0)
                TypeIntoCell(Grid(dialog), c.nCvRow, c.nColumn, c.sCell);
            Click(dialog, IDOK);
            EXPECT_TRUE(dialog.isVisible());
            Click(dialog, IDCANCEL);
        });
        CModalRunner::Expect("IDD_POLICING", ClickScript(IDOK));
        CPvdInputDataDlg dlg;
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
        EXPECT_EQ(ShownNumberedMessages(), std::vector<std::string>{c.sShown});
        EXPECT_EQ(theApp.m_dFn, 0.0);
        EXPECT_EQ(theApp.m_dPvdSpacingSquare, 2.0);
        EXPECT_EQ(theApp.m_dCv[2], 0.01);
        EXPECT_EQ(theApp.m_dCh[0], 0.02);
    }
}

// A ch that the runs refuse is refused at OK with their Error No.2166 in the project's units
// (1,000,000 m2/day is 10,763,911 ft2/day), the focus on its cell, nothing stored.
TEST_F(PvdInputDataDlg, OkRefusesAChTheRunsRefuseAndFocusesItsCell) {
    const struct {
        int nUnits;
        const char* sUnit;
        double dLimit;
    } cases[] = {{0, "m \u00b2/day", 1e6}, {1, "ft \u00b2/day", 10763911.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nUnits);
        CModalRunner::Reset();
        NewProject();
        ComputeDw();
        theApp.m_nUnits = c.nUnits;
        CModalRunner::Expect("IDD_PVD_INPUT_DATA", [](QDialog& dialog) {
            PressCell(Grid(dialog), 2, 2); // drains through layer 3
            TypeIntoCell(Grid(dialog), 2, 3, "1e300");
            Click(dialog, IDOK);
            EXPECT_TRUE(dialog.isVisible());
            EXPECT_EQ(GetFocus(), Grid(dialog).TableWidget());
            EXPECT_EQ(Grid(dialog).TableWidget()->currentRow(), 2);
            EXPECT_EQ(Grid(dialog).TableWidget()->currentColumn(), 3);
            Click(dialog, IDCANCEL);
        });
        CModalRunner::Expect("IDD_POLICING", ClickScript(IDOK));
        CPvdInputDataDlg dlg;
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
        EXPECT_EQ(ShownNumberedMessages(),
                  std::vector<std::string>{ShownLine(NumberedMessage(
                      CStagedMessage::ChRange,
                      {3, CMessageQuantity{1e300, c.sUnit}, CMessageQuantity{0.0, c.sUnit},
                       CMessageQuantity{c.dLimit, c.sUnit}}))});
        EXPECT_EQ(theApp.m_dCh[2], 0.02);
        EXPECT_EQ(theApp.m_dFn, 0.0);
        EXPECT_EQ(theApp.m_dPvdInfluenceDiameter, 0.0);
    }
}

// The runs read the ch only of the layers that drains pass through: there a ch of 2,000,000
// m2/day is refused (Error No.2166), in a consolidating layer without drains it is stored.
TEST_F(PvdInputDataDlg, ChecksTheChOnlyWhereDrainsPassAsTheRunsDo) {
    for (const bool bDrains : {false, true}) {
        SCOPED_TRACE(bDrains);
        CModalRunner::Reset();
        NewProject();
        ComputeDw();
        theApp.m_bPvdInstalled[2] = bDrains ? 1 : 0;
        CModalRunner::Expect("IDD_PVD_INPUT_DATA", [](QDialog& dialog) {
            TypeIntoCell(Grid(dialog), 2, 3, "2000000");
            Click(dialog, IDOK);
            if (dialog.isVisible())
                Click(dialog, IDCANCEL);
        });
        if (bDrains)
            CModalRunner::Expect("IDD_POLICING", ClickScript(IDOK));
        CPvdInputDataDlg dlg;
        EXPECT_EQ(dlg.DoModal(), bDrains ? IDCANCEL : IDOK);
        const CMessageUnits si(0, 0);
        const std::vector<std::string> expected =
            bDrains ? std::vector<std::string>{ShownLine(NumberedMessage(
                          CStagedMessage::ChRange,
                          {3, si.Diffusivity(2e6), si.Diffusivity(0.0), si.Diffusivity(1e6)}))}
                    : std::vector<std::string>{};
        EXPECT_EQ(ShownNumberedMessages(), expected);
        EXPECT_EQ(theApp.m_dCh[2], bDrains ? 0.02 : 2e6);
    }
}

// A ch blanked out stays blank when a Yes or No click fills the table again (it showed "nan"),
// and OK refuses it at its cell as no number, not as a ch below 0 (Error No.1900).
TEST_F(PvdInputDataDlg, ABlankChStaysBlankWhenTheDrainsChangeAndOkRefusesIt) {
    ComputeDw();
    CModalRunner::Expect("MessageBox", [](QDialog& box) {
        EXPECT_EQ(static_cast<QMessageBox&>(box).text(), "Please enter a number.");
        AnswerBox(QMessageBox::Ok)(box);
    });
    CModalRunner::Expect("IDD_PVD_INPUT_DATA", [](QDialog& dialog) {
        TypeIntoCell(Grid(dialog), 0, 3, "");
        PressCell(Grid(dialog), 2, 2); // "Yes" on layer 3
        QTableWidget* pTable = Grid(dialog).TableWidget();
        EXPECT_EQ(pTable->item(0, 3)->text(), "");
        EXPECT_EQ(Grid(dialog).GetCells().GetCell(0, 3).GetValue().ToDouble(), std::nullopt);
        Click(dialog, IDOK);
        EXPECT_TRUE(dialog.isVisible());
        ExpectCurrentCell(Grid(dialog), 0, 3);
        Click(dialog, IDCANCEL);
    });
    CPvdInputDataDlg dlg;
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_TRUE(ShownNumberedMessages().empty());
    EXPECT_EQ(theApp.m_bPvdInstalled[2], 0);
}

// Letters in a ch or Cv cell are no ch below 0 (Error No.1900 once took them for one): OK
// refuses them as no number before anything is checked, though dw was never computed (Error
// No.1305), on their cell, still showing them; nothing is stored.
TEST_F(PvdInputDataDlg, LettersInTheGridAreRefusedAsNoNumberBeforeAnyCheck) {
    for (const int nColumn : {3, 4}) {
        SCOPED_TRACE(nColumn);
        CModalRunner::Reset();
        NewProject();
        CModalRunner::Expect("MessageBox", [](QDialog& box) {
            EXPECT_EQ(static_cast<QMessageBox&>(box).text(), "Please enter a number.");
            AnswerBox(QMessageBox::Ok)(box);
        });
        CModalRunner::Expect("IDD_PVD_INPUT_DATA", [nColumn](QDialog& dialog) {
            TypeIntoCell(Grid(dialog), 2, nColumn, "7q");
            Click(dialog, IDOK);
            EXPECT_TRUE(dialog.isVisible());
            ExpectCurrentCell(Grid(dialog), 2, nColumn);
            EXPECT_EQ(Grid(dialog).TableWidget()->item(2, nColumn)->text(), "7q");
            Click(dialog, IDCANCEL);
        });
        CPvdInputDataDlg dlg;
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
        EXPECT_TRUE(ShownNumberedMessages().empty());
        EXPECT_EQ(theApp.m_dCv[2], 0.01);
        EXPECT_EQ(theApp.m_dFn, 0.0);
    }
}

TEST_F(PvdInputDataDlg, EnterInASpacingMovesToTheGridAndOnlyTheOkButtonCloses) {
    ComputeDw();
    CModalRunner::Expect("IDD_PVD_INPUT_DATA", [](QDialog& dialog) {
        TypeInto(dialog, kSpacingSquare, "3");
        Press(dialog, Qt::Key_Return);
        QCoreApplication::processEvents(); // the spacing's loss of the focus
        EXPECT_EQ(GetFocus(), Grid(dialog).TableWidget());
        EXPECT_NEAR(ShownValue(dialog, 1207), 3.39, 1e-12);
        Press(dialog, Qt::Key_Return); // in the grid
        EXPECT_TRUE(dialog.isVisible());
        Click(dialog, IDOK);
    });
    CPvdInputDataDlg dlg;
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_DOUBLE_EQ(theApp.m_dPvdSpacingSquare, 3.0);
    EXPECT_DOUBLE_EQ(theApp.m_dPvdInfluenceDiameter, 3.39);
}

TEST_F(PvdInputDataDlg, StoresTheDrainsChAndCvOfTheGrid) {
    ComputeDw();
    theApp.m_nUnits = 1; // ch and Cv show in ft2/day
    CModalRunner::Expect("IDD_PVD_INPUT_DATA", [](QDialog& dialog) {
        PressCell(Grid(dialog), 0, 2); // "Yes" on a consolidating layer
        PressCell(Grid(dialog), 1, 2); // and on one that does not consolidate
        EXPECT_EQ(Grid(dialog).GetCells().GetCell(1, 1).GetValue().IsPicture(), true);
        TypeIntoCell(Grid(dialog), 2, 3, "1.0763911");
        TypeIntoCell(Grid(dialog), 2, 4, "0.21527822");
        Click(dialog, IDOK);
    });
    CPvdInputDataDlg dlg;
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(theApp.m_bPvdInstalled[0], 1);
    EXPECT_EQ(theApp.m_bPvdInstalled[1], 1);
    EXPECT_EQ(theApp.m_bPvdInstalled[2], 0);
    EXPECT_NEAR(theApp.m_dCh[2], 0.1, 1e-12);
    EXPECT_NEAR(theApp.m_dCv[2], 0.02, 1e-12);
    EXPECT_NEAR(theApp.m_dCv[0], 0.01, 1e-12);
}

// The Fs dialog's data and the Fs in use are stored at once and stay when the drain input is
// cancelled; a negative Fs is warned about and kept.
TEST_F(PvdInputDataDlg, TakesFsFromTheFsDialogAtOnce) {
    const struct {
        const char* name;
        bool bFromSmear;
        QString sRatio, sMandrelRadius;
        double dFs;
        std::vector<std::string> numbers;
    } cases[] = {
        {"typed, the default", false, "", "", 1.5, {}},
        {"smear zone 5 x 70 mm", true, "5", "70", 1.665125, {}},
        {"smear zone inside the drain", true, "1", "60", std::log(0.06 / kDw), {"Warning No.1302"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CModalRunner::Reset();
        NewProject();
        ComputeDw();
        CModalRunner::Expect("IDD_PVD_INPUT_DATA", [](QDialog& dialog) {
            Click(dialog, kModifyFs);
            Click(dialog, IDCANCEL);
        });
        CModalRunner::Expect("IDD_MODIFY_PVD_FS", [&c](QDialog& dialog) {
            if (c.bFromSmear) {
                Click(dialog, 1219);
                TypeInto(dialog, 1222, c.sRatio);
                TypeInto(dialog, 1225, c.sMandrelRadius);
            }
            Click(dialog, IDOK);
        });
        if (!c.numbers.empty())
            CModalRunner::Expect("IDD_POLICING", ClickScript(IDOK));
        CPvdInputDataDlg dlg;
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
        EXPECT_EQ(ShownNumbers(), c.numbers);
        EXPECT_NEAR(theApp.m_dFs, c.dFs, 5e-7);
        EXPECT_EQ(theApp.m_bFsVisited, 1);
    }
}

} // namespace

// The simple geometry editors: what OK stores, warns about and refuses, the Enter walk, the
// values shown at opening, and the picture. The project is the default one (ground 100 m at the
// centre line X 100 m, crests 101 and 102 m, width 10 m, slope 30 degrees, two soils), in SI
// unless a test says otherwise. The picture is painted at 500 x 400 (SectionClient.h): the
// origin, the centre line at the ground, at (300, 184), 20 pixels per metre.
#include "app/core/VeldoApp.h"
#include "editors/core/EditorMessages.h"
#include "editors/gui/CModifyGeometryEmbankSimpleDlg.h"
#include "editors/gui/CModifyGeometryFoundSimpleDlg.h"
#include "support/EditorDialogTest.h"

#include <QLineEdit>

namespace {

constexpr int kGrid = 1016;
constexpr int kWidth = 1020;
constexpr int kSlope = 1022;
constexpr int kCenterX = 1086;
constexpr double kFeet = 3.28084;

using Messages = std::vector<std::pair<std::string, std::string>>;
const std::pair<std::string, std::string> kSunken =
    NumberAndText(NumberedMessage(CEditorMessage::SunkenEmbankment));

class SimpleSectionDlg : public CEditorDialogTest {
protected:
    void SetUp() override {
        CEditorDialogTest::SetUp();
        theApp.m_nUnits = 0;
    }
    static CDatatbl5& Grid(QDialog& dialog) { return *GetDlgItem<CDatatbl5>(dialog, kGrid); }
    static double Cell(QDialog& dialog, int nRow) {
        return Grid(dialog).GetCells().GetCell(nRow, 0).GetValue().ToDouble().value_or(-999);
    }
    // Runs the embankment editor with the menu's two layers and the script.
    int RunEmbankment(CModalScript script) {
        CModalRunner::Expect("IDD_MODIFY_GEOMETRY_EMBANK_SIMPLE", std::move(script));
        CModifyGeometryEmbankSimpleDlg dlg;
        dlg.m_nLayerCount = 2;
        return dlg.DoModal();
    }
    int RunFoundation(CModalScript script) {
        CModalRunner::Expect("IDD_MODIFY_GEOMETRY_FOUND_SIMPLE", std::move(script));
        CModifyGeometryFoundSimpleDlg dlg;
        return dlg.DoModal();
    }
};

TEST_F(SimpleSectionDlg, SunkenCrestIsWarnedAboutAndStoredWithTheRebuiltSection) {
    theApp.m_dEmbankCrest[0] = 100.0; // at the ground
    CModalRunner::Expect("IDD_POLICING", ClickScript(IDOK));
    EXPECT_EQ(RunEmbankment(ClickScript(IDOK)), IDOK);
    EXPECT_EQ(NumberedMessages(), Messages{kSunken});
    EXPECT_EQ(theApp.m_dEmbankCrest[0], 100.0);
    EXPECT_EQ(theApp.m_dEmbankCrest[1], 102.0);
    EXPECT_TRUE(m_pDoc->IsModified());
    // The section of the crests stored: layer 0 flat on the ground, layer 1 two runs in.
    EXPECT_EQ(theApp.m_nSimpleSectionLast, 6);
    EXPECT_EQ(theApp.m_dSimpleSectionX[2], 95.0);
    EXPECT_NEAR(theApp.m_dSimpleSectionX[3], 95.0 + 2 * 1.7320508075688772, 1e-9);
}

TEST_F(SimpleSectionDlg, SlopesMeetingBelowTheCrestAreWarnedAboutAfterAPaint) {
    // Crest 105 m with the default 10 m width and 30 degrees: the run 5 / tan 30 = 8.66 m
    // exceeds the half width of 5 m.
    EXPECT_EQ(
        RunEmbankment([](QDialog& dialog) {
            TypeIntoCell(Grid(dialog), 0, 0, "105");
            TypeIntoCell(Grid(dialog), 1, 0, "106");
            const CDCRecorder picture = Picture(dialog);
            EXPECT_THAT(TextsOf(picture), ::testing::Contains("Correct Embankments top layers"));
            // Clear of the panel of fields, table and buttons, which would cut it.
            for (const CDCRecord& text : picture.Texts()) {
                if (text.m_sText == "Correct Embankments top layers") {
                    EXPECT_GT(text.m_logical[0].x, Grid(dialog).parentWidget()->geometry().right());
                }
            }
            CModalRunner::Expect("IDD_POLICING", ClickScript(IDOK));
            Click(dialog, IDOK);
        }),
        IDOK);
    ASSERT_EQ(NumberedMessages().size(), 1u);
    EXPECT_EQ(NumberedMessages()[0],
              NumberAndText(NumberedMessage(CEditorMessage::EmbankmentTopUnreachable)));
    EXPECT_EQ(theApp.m_dEmbankCrest[0], 105.0);
    EXPECT_EQ(theApp.m_dEmbankCrest[1], 106.0);
}

TEST_F(SimpleSectionDlg, AGridChangeAfterThePaintTakesTheWarningBack) {
    EXPECT_EQ(RunEmbankment([](QDialog& dialog) {
                  TypeIntoCell(Grid(dialog), 0, 0, "105");
                  Picture(dialog);
                  TypeIntoCell(Grid(dialog), 0, 0, "101");
                  Click(dialog, IDOK);
              }),
              IDOK);
    EXPECT_TRUE(NumberedMessages().empty());
}

// Once, whether OK finds the slope as typed or takes the focus from the field, which then
// refuses it on being left.
TEST_F(SimpleSectionDlg, SideSlopeOutsideZeroToNinetyIsRefusedOnce) {
    const struct {
        const char* sSlope;
        bool bFieldFocused;
    } cases[] = {{"0", false}, {"-5", true}, {"90", false}, {"95", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sSlope);
        CModalRunner::Reset();
        theApp.m_dSimpleSectionX[3] = 3.0;
        EXPECT_EQ(RunEmbankment([&c](QDialog& dialog) {
                      auto* pSlope = GetDlgItem<QLineEdit>(dialog, kSlope);
                      if (c.bFieldFocused)
                          pSlope->setFocus();
                      pSlope->setText(c.sSlope);
                      CModalRunner::Expect("IDD_POLICING", ClickScript(IDOK));
                      Click(dialog, IDOK);
                      QCoreApplication::processEvents();
                      EXPECT_TRUE(dialog.isVisible());
                      EXPECT_EQ(GetFocus(), GetDlgItem(dialog, kSlope));
                      Press(dialog, Qt::Key_Escape);
                  }),
                  IDCANCEL);
        EXPECT_EQ(NumberedMessages(),
                  (Messages{NumberAndText(NumberedMessage(CEditorMessage::SideSlopeOutOfRange))}));
        EXPECT_EQ(theApp.m_dEmbankSlope, 30.0);
        EXPECT_EQ(theApp.m_dSimpleSectionX[3], 3.0) << "no section rebuilt";
    }
}

// Tab walks the panel down as it reads: the buttons at its top, the fields, then the table.
TEST_F(SimpleSectionDlg, TabWalksTheFieldsBetweenTheTopButtonsAndTheTable) {
    const auto next = [](QDialog& dialog, int nFrom, Qt::Key key) {
        GetDlgItem(dialog, nFrom)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(GetFocus(), key);
        return GetFocus();
    };
    RunEmbankment([&next](QDialog& dialog) {
        EXPECT_EQ(next(dialog, kWidth, Qt::Key_Tab), GetDlgItem(dialog, kSlope));
        EXPECT_EQ(next(dialog, kSlope, Qt::Key_Tab), Grid(dialog).TableWidget());
        EXPECT_EQ(next(dialog, kWidth, Qt::Key_Backtab), GetDlgItem(dialog, 1058));
        Press(dialog, Qt::Key_Escape);
    });
    RunFoundation([&next](QDialog& dialog) {
        EXPECT_EQ(next(dialog, kCenterX, Qt::Key_Tab), Grid(dialog).TableWidget());
        Press(dialog, Qt::Key_Escape);
    });
}

TEST_F(SimpleSectionDlg, LeavingTheSlopeFieldWithAFlatSlopeBringsTheFocusBack) {
    RunEmbankment([](QDialog& dialog) {
        TypeInto(dialog, kSlope, "0");
        CModalRunner::Expect("IDD_POLICING", ClickScript(IDOK));
        Press(dialog, Qt::Key_Tab);
        QCoreApplication::processEvents();
        EXPECT_EQ(GetFocus(), GetDlgItem(dialog, kSlope));
        Press(dialog, Qt::Key_Escape);
    });
    ASSERT_EQ(NumberedMessages().size(), 1u);
    EXPECT_EQ(NumberedMessages()[0].first, "Error No.1013");
}

TEST_F(SimpleSectionDlg, EnterInTheWidthWarnsMovesToTheSlopeAndStoresNothing) {
    theApp.m_dEmbankCrest[0] = 99.0;
    RunEmbankment([](QDialog& dialog) {
        TypeInto(dialog, kWidth, "12");
        CModalRunner::Expect("IDD_POLICING", ClickScript(IDOK));
        Press(dialog, Qt::Key_Return);
        EXPECT_EQ(GetFocus(), GetDlgItem(dialog, kSlope));
        EXPECT_TRUE(dialog.isVisible());
        Press(dialog, Qt::Key_Escape);
    });
    EXPECT_EQ(NumberedMessages(), Messages{kSunken});
    EXPECT_EQ(theApp.m_dEmbankWidth, 10.0);
    EXPECT_EQ(theApp.m_dEmbankCrest[0], 99.0);
    EXPECT_TRUE(m_pDoc->IsModified()) << "every Enter marks the project changed";
}

TEST_F(SimpleSectionDlg, CrestsShownRiseAndOkStoresTheRaisedOnes) {
    theApp.m_dEmbankCrest[0] = 101.5;
    theApp.m_dEmbankCrest[1] = 101.0;
    RunEmbankment([](QDialog& dialog) {
        EXPECT_EQ(Cell(dialog, 0), 101.5);
        EXPECT_EQ(Cell(dialog, 1), 102.5);
        Click(dialog, IDOK);
    });
    EXPECT_EQ(theApp.m_dEmbankCrest[1], 102.5);
}

TEST_F(SimpleSectionDlg, EnglishUnitsShowFeetAndStoreMetres) {
    theApp.m_nUnits = 1;
    RunEmbankment([](QDialog& dialog) {
        EXPECT_NEAR(Cell(dialog, 0), 101.0 * kFeet, 1e-9);
        EXPECT_EQ(GetControlText(GetDlgItem(dialog, 1021)), "[ft]");
        EXPECT_EQ(GetControlText(GetDlgItem(dialog, kWidth)).toDouble(), 32.8084);
        TypeIntoCell(Grid(dialog), 1, 0, "334");
        Click(dialog, IDOK);
    });
    EXPECT_NEAR(theApp.m_dEmbankCrest[1], 334.0 / kFeet, 1e-9);
    EXPECT_NEAR(theApp.m_dEmbankWidth, 10.0, 1e-12);
}

TEST_F(SimpleSectionDlg, CancelStoresNothing) {
    RunEmbankment([](QDialog& dialog) {
        TypeIntoCell(Grid(dialog), 0, 0, "104");
        TypeInto(dialog, kWidth, "20");
        Click(dialog, IDCANCEL);
    });
    EXPECT_EQ(theApp.m_dEmbankCrest[0], 101.0);
    EXPECT_EQ(theApp.m_dEmbankWidth, 10.0);
    EXPECT_FALSE(m_pDoc->IsModified());
}

TEST_F(SimpleSectionDlg, EmbankmentPictureStandsOnTheGroundWithTheSymbolBelow) {
    RunEmbankment([](QDialog& dialog) {
        const CDCRecorder picture = Picture(dialog);
        // Two soil bands, then the two layers, top layer first: layer 1 (crest 102, 40 px up)
        // and layer 0 (20 px up) on the footprint 200 .. 400.
        std::vector<std::vector<CPoint>> polygons;
        for (const CDCRecord& record : picture.m_records) {
            if (record.m_eOp == CDCOp::Polygon)
                polygons.push_back(record.m_logical);
        }
        ASSERT_EQ(polygons.size(), 4u);
        EXPECT_EQ(polygons[0][0], (CPoint{300, 184}));
        EXPECT_EQ(polygons[1][0], (CPoint{300, 204}));
        EXPECT_EQ(polygons[2][0], (CPoint{300, 144}));
        EXPECT_EQ(polygons[3][0], (CPoint{300, 164}));
        EXPECT_EQ(polygons[3][2], (CPoint{400, 184}));
        // "C" above "L" at the lower end of the centre line, 0.35 x 400 below the origin.
        const std::vector<CDCRecord> texts = picture.Texts();
        ASSERT_GE(texts.size(), 3u);
        EXPECT_EQ(texts[0].m_sText, "C");
        EXPECT_EQ(texts[0].m_logical[0], (CPoint{290, 304}));
        EXPECT_EQ(texts[1].m_logical[0], (CPoint{295, 314}));
        EXPECT_EQ(texts[2].m_sText, "( Xo = 100.00, Yo = 0.00,  Zo = 100.00 )");
        Press(dialog, Qt::Key_Escape);
    });
}

TEST_F(SimpleSectionDlg, FoundationOkReadsTheGridButWarnsOnlyWhenItCommits) {
    RunFoundation([](QDialog& dialog) {
        // The ground raised to the lowest crest; Enter in the grid and in the centre line only
        // walks between them.
        TypeIntoCell(Grid(dialog), 0, 0, "101");
        Grid(dialog).TableWidget()->setFocus();
        Press(dialog, Qt::Key_Return);
        EXPECT_EQ(GetFocus(), GetDlgItem(dialog, kCenterX));
        Press(dialog, Qt::Key_Return);
        EXPECT_TRUE(Grid(dialog).isAncestorOf(GetFocus()));
        EXPECT_TRUE(NumberedMessages().empty());
        CModalRunner::Expect("IDD_POLICING", ClickScript(IDOK));
        Click(dialog, IDOK);
    });
    EXPECT_EQ(NumberedMessages(), Messages{kSunken});
    EXPECT_EQ(theApp.m_dFoundElevCL[0], 101.0);
    EXPECT_EQ(theApp.m_dSimpleFoundZ[0][40], 101.0);
    EXPECT_TRUE(m_pDoc->IsModified());
}

TEST_F(SimpleSectionDlg, FoundationDefaultGivesDisplayUnitsAndTheCentreLineMoves) {
    theApp.m_nUnits = 1;
    RunFoundation([](QDialog& dialog) {
        Click(dialog, 1004);
        EXPECT_EQ(Cell(dialog, 0), 100.0);
        EXPECT_EQ(Cell(dialog, 1), 99.0);
        TypeInto(dialog, kCenterX, "656.168");
        Click(dialog, 1058); // three decimals kept
        EXPECT_EQ(GetControlText(GetDlgItem(dialog, kCenterX)), "656.168");
        // The origin follows the edited ground and centre line; the symbol is at the top,
        // 0.44 x 400 above the origin.
        const std::vector<CDCRecord> texts = Picture(dialog).Texts();
        ASSERT_GE(texts.size(), 3u);
        EXPECT_EQ(texts[0].m_logical[0], (CPoint{290, 8}));
        EXPECT_EQ(texts[2].m_sText, "( Xo = 656.17, Yo = 0.00,  Zo = 100.00 )");
        // The embankment stands on the edited ground (100 ft), far below its crests.
        EXPECT_THAT(TextsOf(Picture(dialog)),
                    ::testing::Contains("Correct Foundation's elevation."));
        CModalRunner::Expect("IDD_POLICING", ClickScript(IDOK));
        Click(dialog, IDOK);
    });
    ASSERT_EQ(NumberedMessages().size(), 1u);
    EXPECT_EQ(NumberedMessages()[0].first, "Warning No.1109");
    EXPECT_NEAR(theApp.m_dFoundElevCL[0], 100.0 / kFeet, 1e-9);
    EXPECT_NEAR(theApp.m_dFoundElevCL[1], 99.0 / kFeet, 1e-9);
    EXPECT_NEAR(theApp.m_dCenterLineX, 200.0, 1e-4);
}

} // namespace

// The print selection: the sections offered, the captions of the analysis type, the result
// sections offered while their results are current and saying why when not, "&DEFAULT", the
// boxes that govern sub-sections, and what OK and Escape store.
#include "results/gui/report/CPrintSelectComplexDlg.h"
#include "results/gui/ResultsKept.h"
#include "support/ProjectDialogTest.h"

#include <QAbstractButton>

#include <functional>
#include <map>
#include <string>

namespace {

using PrintSelect = CProjectDialogTest;

// Entry of each box, from the dialog's layout.
const std::pair<int, int> kBoxes[] = {
    {1225, 0}, {1226, 1}, {1227, 2},  {1237, 3},  {1228, 4},  {1231, 5},  {1232, 6},  {1281, 7},
    {1233, 8}, {1230, 9}, {1229, 10}, {1234, 11}, {1238, 12}, {1239, 13}, {1240, 14}, {1241, 15},
};

bool Ticked(QDialog& dialog, int nId) {
    return GetDlgItem<QAbstractButton>(dialog, nId)->isChecked();
}

TEST_F(PrintSelect, NewProjectOffersOnlyTheSectionsItHolds) {
    CModalRunner::Expect("IDD_PRINT_SELECT_COMPLEX", [](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Print Selection");
        for (const auto& [nId, nEntry] : kBoxes) {
            // A new project has no drains, strength gain, creep, water or results.
            const bool bOff = nEntry == 5 || nEntry == 6 || nEntry == 7 || nEntry == 8 ||
                              nEntry == 11 || nEntry == 14 || nEntry == 15;
            EXPECT_EQ(GetDlgItem(dialog, nId)->isEnabled(), !bOff) << nId;
            EXPECT_EQ(Ticked(dialog, nId), !bOff) << nId;
        }
        EXPECT_EQ(GetControlText(GetDlgItem(dialog, 1240)),
                  "Ultimate Consolidation Settlement Results  (not run)");
        EXPECT_FALSE(GetDlgItem(dialog, IDCANCEL)->isVisible());
        Click(dialog, IDOK);
    });
    CPrintSelectComplexDlg dlg;
    EXPECT_EQ(dlg.DoModal(), IDOK);
    for (const auto& [nId, nEntry] : kBoxes) {
        // The result sections, greyed for want of a run, keep the project's choice for later.
        const bool bResults = nEntry == 8 || nEntry == 14 || nEntry == 15;
        EXPECT_EQ(theApp.m_bPrintSection[nEntry], bResults || Ticked(dlg, nId) ? 1 : 0) << nId;
    }
    EXPECT_EQ(theApp.m_bPrintSection[5], 0);
    EXPECT_EQ(theApp.m_bPrintSection[16], 1); // entries 16-19 are not the dialog's
}

TEST_F(PrintSelect, CaptionsFollowTheAnalysisType) {
    const struct {
        int nType;
        const char* s1227;
        const char* s1229;
    } cases[] = {
        {0, "Input data of Multi Footings Geometry",
         "Tabulated Geometry :   Input of Footings Data"},
        {-1, "Input data of Embankment Geometry",
         "Tabulated Geometry :   Input of Embankment Soils"},
        {2, "Input data of Embankment Geometry",
         "Tabulated Geometry :   Input of Embankment Soils"},
    };
    for (const auto& c : cases) {
        theApp.m_nGeometryType = c.nType;
        CModalRunner::Expect("IDD_PRINT_SELECT_COMPLEX", [&c](QDialog& dialog) {
            EXPECT_EQ(GetControlText(GetDlgItem(dialog, 1227)), c.s1227);
            EXPECT_EQ(GetControlText(GetDlgItem(dialog, 1229)), c.s1229);
            Press(dialog, Qt::Key_Escape);
        });
        CPrintSelectComplexDlg dlg;
        dlg.DoModal();
    }
}

TEST_F(PrintSelect, DefaultTicksOnlyOfferedSectionsReturnsToColourAndKeepsTheLogo) {
    // Creep results beside a run of five nodes are never offered; the single-layer model
    // withdraws the creep input.
    theApp.m_bCalcCreep = 1;
    theApp.m_nConsolLayerModel = 1;
    KeepUltimateResults(theApp, 5);
    KeepResults(theApp, CResultKind::Creep);
    CModalRunner::Expect("IDD_PRINT_SELECT_COMPLEX", [](QDialog& dialog) {
        Click(dialog, 1236); // black and white
        Click(dialog, 1334); // logo
        Click(dialog, 1225); // untick the cover page
        Click(dialog, 1004);
        EXPECT_TRUE(Ticked(dialog, 1225));
        EXPECT_TRUE(Ticked(dialog, 1235));
        EXPECT_TRUE(Ticked(dialog, 1334));
        for (int nId : {1241, 1281}) {
            EXPECT_FALSE(GetDlgItem(dialog, nId)->isEnabled()) << nId;
            EXPECT_FALSE(Ticked(dialog, nId)) << nId;
        }
        Click(dialog, IDOK);
    });
    CPrintSelectComplexDlg dlg;
    dlg.DoModal();
    EXPECT_EQ(theApp.m_bPrintBlackWhite, 0);
    EXPECT_EQ(theApp.m_bPrintLogo, 1);
    EXPECT_EQ(theApp.m_bPrintSection[15], 0);
    EXPECT_EQ(theApp.m_bPrintSection[7], 0);
}

TEST_F(PrintSelect, GoverningBoxesWithdrawAndOfferTheirSubSections) {
    theApp.m_bCalcPvd = 1;
    theApp.m_bCalcCreep = 1;
    KeepUltimateResults(theApp, 1);
    KeepResults(theApp, CResultKind::Creep);
    CModalRunner::Expect("IDD_PRINT_SELECT_COMPLEX", [](QDialog& dialog) {
        EXPECT_TRUE(GetDlgItem(dialog, 1241)->isEnabled());
        Click(dialog, 1228); // untick consolidation data
        Click(dialog, 1240); // untick ultimate results
        for (int nId : {1231, 1232, 1281, 1241}) {
            EXPECT_FALSE(GetDlgItem(dialog, nId)->isEnabled()) << nId;
            EXPECT_FALSE(Ticked(dialog, nId)) << nId;
        }
        Click(dialog, 1228);
        Click(dialog, 1240);
        // Offered again (strength gain stays withdrawn: not requested), not ticked again.
        for (int nId : {1231, 1281, 1241}) {
            EXPECT_TRUE(GetDlgItem(dialog, nId)->isEnabled()) << nId;
            EXPECT_FALSE(Ticked(dialog, nId)) << nId;
        }
        EXPECT_FALSE(GetDlgItem(dialog, 1232)->isEnabled());
        Press(dialog, Qt::Key_Escape);
    });
    CPrintSelectComplexDlg dlg;
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    // Escape stored nothing.
    EXPECT_EQ(theApp.m_bPrintSection[5], 1);
    EXPECT_EQ(theApp.m_bPrintSection[15], 1);
}

TEST_F(PrintSelect, ARunOfMoreThanOneNodeKeepsCreepResultsWithdrawn) {
    theApp.m_bCalcCreep = 1;
    KeepUltimateResults(theApp, 5);
    KeepResults(theApp, CResultKind::Creep);
    // The dialog's node count since is not the run's.
    theApp.m_nSettlePointsX = 1;
    CModalRunner::Expect("IDD_PRINT_SELECT_COMPLEX", [](QDialog& dialog) {
        EXPECT_FALSE(GetDlgItem(dialog, 1241)->isEnabled());
        Click(dialog, 1240);
        Click(dialog, 1240);
        EXPECT_FALSE(GetDlgItem(dialog, 1241)->isEnabled());
        EXPECT_FALSE(Ticked(dialog, 1241));
        Click(dialog, IDOK);
    });
    CPrintSelectComplexDlg dlg;
    dlg.DoModal();
    EXPECT_EQ(theApp.m_bPrintSection[15], 0);
}

// A result section is offered, ticked, while its results are current; otherwise greyed and
// unticked, its caption saying why: no run yet, or input changed since the run (the creep's own,
// or that of the one-dimensional run it went on from, or a run made again at another node).
TEST_F(PrintSelect, ResultSectionsFollowTheirResultsAndSayWhyNot) {
    constexpr int kImmediate = 1233;
    constexpr int kUltimate = 1240;
    constexpr int kCreep = 1241;
    const std::map<int, std::string> captions = {
        {kImmediate, "Elastic (Immediate) Settlement Results"},
        {kUltimate, "Ultimate Consolidation Settlement Results"},
        {kCreep, "Calculated Secondary Comprassion (Creep) Results"},
    };
    const std::string sNotRun = "  (not run)";
    const std::string sStale = "  (not computed for the current input)";
    const auto run1D = [] { KeepUltimateResults(theApp, 1); };
    const auto runCreep = [] {
        KeepUltimateResults(theApp, 1);
        KeepResults(theApp, CResultKind::Creep);
    };
    const struct {
        const char* sName;
        std::function<void()> runs;
        std::function<void()> changes; // after the runs
        int nBox;
        std::string sNote; // empty: current
    } cases[] = {
        {"1D not run", [] {}, [] {}, kUltimate, sNotRun},
        {"1D current", run1D, [] {}, kUltimate, ""},
        {"Cc changed", run1D, [] { theApp.m_dCc[0] = 0.3; }, kUltimate, sStale},
        {"immediate not run", run1D, [] {}, kImmediate, sNotRun},
        {"immediate current", [] { KeepImmediateResults(theApp, 1); }, [] {}, kImmediate, ""},
        {"E changed", [] { KeepImmediateResults(theApp, 1); },
         [] { theApp.m_dYoungModulus[0] *= 2.0; }, kImmediate, sStale},
        {"creep current", runCreep, [] {}, kCreep, ""},
        {"Calpha/Cc changed", runCreep, [] { theApp.m_dCalphaOverCc[0] += 0.01; }, kCreep, sStale},
        {"Cc changed under the creep", runCreep, [] { theApp.m_dCc[0] = 0.3; }, kCreep, sStale},
        {"1D run again", runCreep, run1D, kCreep, ""},
        {"1D run at another node", runCreep,
         [] {
             theApp.m_dNodeX[0] += 5.0;
             KeepUltimateResults(theApp, 1);
         },
         kCreep, sStale},
        {"creep not run", run1D, [] {}, kCreep, sNotRun},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sName);
        theApp.ResetProjectData();
        theApp.m_bCalcElastic = 1;
        theApp.m_bCalcCreep = 1;
        c.runs();
        c.changes();
        std::string sCaption;
        bool bEnabled = false;
        bool bTicked = false;
        CModalRunner::Expect("IDD_PRINT_SELECT_COMPLEX", [&](QDialog& dialog) {
            sCaption = GetControlText(GetDlgItem(dialog, c.nBox)).toStdString();
            bEnabled = GetDlgItem(dialog, c.nBox)->isEnabled();
            bTicked = Ticked(dialog, c.nBox);
            Press(dialog, Qt::Key_Escape);
        });
        CPrintSelectComplexDlg().DoModal();
        EXPECT_EQ(sCaption, captions.at(c.nBox) + c.sNote);
        EXPECT_EQ(bEnabled, c.sNote.empty());
        EXPECT_EQ(bTicked, c.sNote.empty());
    }
}

// The box of a section greyed for its results keeps the choice the project holds for it, as it
// was before they went, so that once a run makes them current again they print as chosen.
TEST_F(PrintSelect, ASectionGreyedForItsResultsKeepsItsTickForWhenTheyAreCurrent) {
    constexpr int kUltimate = 1240;
    for (const int bChosen : {1, 0}) {
        theApp.ResetProjectData();
        theApp.m_bPrintSection[kPrintUltimateResults] = bChosen;
        KeepUltimateResults(theApp, 1);
        theApp.m_dCc[0] = 0.3; // the results go
        CModalRunner::Expect("IDD_PRINT_SELECT_COMPLEX", [](QDialog& dialog) {
            EXPECT_FALSE(Ticked(dialog, kUltimate));
            Click(dialog, IDOK);
        });
        CPrintSelectComplexDlg().DoModal();
        EXPECT_EQ(theApp.m_bPrintSection[kPrintUltimateResults], bChosen);
        EXPECT_FALSE(PrintsResultSection(theApp, kPrintUltimateResults));

        KeepUltimateResults(theApp, 1); // a run of the input as it stands
        CModalRunner::Expect("IDD_PRINT_SELECT_COMPLEX", [bChosen](QDialog& dialog) {
            EXPECT_TRUE(GetDlgItem(dialog, kUltimate)->isEnabled());
            EXPECT_EQ(Ticked(dialog, kUltimate), bChosen == 1);
            Click(dialog, IDOK);
        });
        CPrintSelectComplexDlg().DoModal();
        EXPECT_EQ(PrintsResultSection(theApp, kPrintUltimateResults), bChosen == 1);
    }
}

} // namespace

// The computations manager: its rules as the user meets them, its inputs, and what OK stores.
#include "app/gui/kit/CModifyFoundSoilsDlg.h"
#include "app/core/AppMessages.h"
#include "support/InputEditorDoubles.h"
#include "support/ProjectDialogTest.h"

#include <QRadioButton>
#include <string>
#include <utility>
#include <vector>

namespace {

using ::testing::ElementsAre;
using ::testing::Pair;

// Reads whether control nId is checked, taking it as a radio button.
bool Checked(QDialog& dialog, int nId) {
    return GetDlgItem<QRadioButton>(dialog, nId)->isChecked();
}

// Returns each control's enabled state in the order of ids, so a test compares a row of controls
// with one vector literal and a mismatch points at its position.
std::vector<bool> Enabled(QDialog& dialog, std::initializer_list<int> ids) {
    std::vector<bool> enabled;
    for (int nId : ids)
        enabled.push_back(GetDlgItem(dialog, nId)->isEnabled());
    return enabled;
}

class ModifyFoundSoilsDlg : public CProjectDialogTest {
protected:
    // The script is registered under the dialog's resource name before DoModal, since the runner
    // only drives a dialog of that name once it is shown; nOpenedFrom defaults to 1 and only the
    // staged-construction test passes 2.
    int Run(CModalScript script, int nOpenedFrom = 1) {
        CModalRunner::Expect("IDD_MODIFY_FOUND_SOILS", std::move(script));
        CModifyFoundSoilsDlg dlg;
        dlg.m_nOpenedFrom = nOpenedFrom;
        return dlg.DoModal();
    }

    // Editor doubles: each Install stands in for one input editor, and every editor opened is
    // recorded in m_opened with its argument.
    CInputEditorDoubles m_editors;
};

TEST_F(ModifyFoundSoilsDlg, SingleLayerInputIsCheckedForItsSubLayers) {
    // Default project: layers 1 and 3 consolidate, each with 2 sub-layers of 10 %.
    theApp.m_nConsolLayerModel = 1;
    // Set to 1 so the test shows that OK clears it: with the single-layer model 1201 is forced
    // checked, and m_bCalcPvd comes back 0.
    theApp.m_bCalcPvd = 1;
    m_editors.Install(CInputEditor::ConsolidationSingle);
    // Answers the message box the consolidation input raises; Shown()[0] is the dialog itself and
    // Shown()[1] this box.
    CModalRunner::Expect("IDD_POLICING", ClickScript(IDOK));
    const int nResult = Run([](QDialog& dialog) {
        EXPECT_TRUE(Checked(dialog, 1201)) << "no drains for a single layer";
        EXPECT_EQ(Enabled(dialog, {1201, 1202, 1200}), (std::vector<bool>{false, false, false}));
        Click(dialog, 1111);
        Click(dialog, IDOK);
    });
    EXPECT_EQ(nResult, IDOK);
    ASSERT_EQ(CModalRunner::Shown().size(), 2u);
    // NumberedMessage builds the expected box from the message and the values 1, 2 and 20;
    // ElementsAre then requires exactly its two texts, in this order.
    const CCheckMessage expected = NumberedMessage(CAppMessage::SubLayerPercentages, {1, 2, 20});
    EXPECT_THAT(CModalRunner::Shown()[1].texts,
                ElementsAre(expected.m_sWhatIsWrong, expected.m_sErrorNo));
    EXPECT_EQ(theApp.m_nInhomogeneousLayer, 1);
    EXPECT_EQ(theApp.m_bCalcPvd, 0);
}

TEST_F(ModifyFoundSoilsDlg, ConsolidationGovernsWhatBuildsOnIt) {
    theApp.m_bCalcShearStrength = 1;
    theApp.m_bCalcCreep = 1;
    Run([](QDialog& dialog) {
        const std::initializer_list<int> kDependent = {1198, 1197, 1199, 1201, 1202, 1200,
                                                       1203, 1204, 1205, 1444, 1445, 1111};
        EXPECT_EQ(Enabled(dialog, {1199, 1200, 1205}), (std::vector<bool>{true, false, true}));
        Click(dialog, 1209);
        // After 1209, all twelve controls are disabled; the vector of twelve false values must
        // match kDependent's count.
        EXPECT_EQ(Enabled(dialog, kDependent), std::vector<bool>(12, false));
        EXPECT_TRUE(Checked(dialog, 1198));
        EXPECT_TRUE(Checked(dialog, 1203));
        Click(dialog, 1210);
        // The radios return; the inputs wait for their own Yes.
        EXPECT_EQ(Enabled(dialog, kDependent),
                  (std::vector<bool>{true, true, false, true, true, false, true, true, false, true,
                                     true, true}));
        Click(dialog, 1202);
        // 1200 was disabled in the first check and only turns on once 1202 is chosen.
        EXPECT_TRUE(GetDlgItem(dialog, 1200)->isEnabled());
        // The single layer takes the drains away, also after they were chosen.
        Click(dialog, 1445);
        EXPECT_TRUE(Checked(dialog, 1201));
        EXPECT_EQ(Enabled(dialog, {1201, 1202, 1200}), (std::vector<bool>{false, false, false}));
        Click(dialog, 1209);
        Click(dialog, 1004); // Default: consolidation alone, the model kept
        EXPECT_TRUE(Checked(dialog, 1210));
        EXPECT_TRUE(Checked(dialog, 1445));
        EXPECT_EQ(Enabled(dialog, {1198, 1197, 1201, 1202}),
                  (std::vector<bool>{true, true, false, false}));
        Press(dialog, Qt::Key_Escape);
    });
    EXPECT_EQ(theApp.m_bCalcShearStrength, 1) << "Cancel stores nothing";
    // Escape closes with Cancel, so m_nConsolLayerModel stays 0 although 1445 was checked, and
    // m_bCalcShearStrength keeps the 1 set before Run.
    EXPECT_EQ(theApp.m_nConsolLayerModel, 0);
}

TEST_F(ModifyFoundSoilsDlg, DrainsNeedTheComputedDrainDiameter) {
    // With the drain diameter not computed, choosing 1202 is refused on OK: the box is answered
    // and the dialog stays open until 1201 and 1208 are chosen.
    theApp.m_bDwComputed = 0;
    CModalRunner::Expect("IDD_POLICING", ClickScript(IDOK));
    const int nResult = Run([](QDialog& dialog) {
        Click(dialog, 1202);
        Click(dialog, IDOK);
        EXPECT_TRUE(dialog.isVisible());
        Click(dialog, 1201);
        Click(dialog, 1208);
        Click(dialog, IDOK);
    });
    // The second OK succeeds and stores m_bCalcPvd 0 and m_bCalcElastic 1 from the radios chosen.
    EXPECT_EQ(nResult, IDOK);
    const CCheckMessage expected = NumberedMessage(CAppMessage::DrainDiameterNotComputed);
    EXPECT_THAT(CModalRunner::Shown()[1].texts,
                ElementsAre(expected.m_sWhatIsWrong, expected.m_sErrorNo));
    EXPECT_EQ(theApp.m_bCalcPvd, 0);
    EXPECT_EQ(theApp.m_bCalcElastic, 1);
}

TEST_F(ModifyFoundSoilsDlg, StagedConstructionKeepsTheElasticChoice) {
    theApp.m_bCalcElastic = 1;
    // Opened with nOpenedFrom 2, where 1207, 1208 and 1206 are all disabled and 1004 leaves the
    // stored elastic choice 1208 checked.
    Run(
        [](QDialog& dialog) {
            EXPECT_EQ(Enabled(dialog, {1207, 1208, 1206}),
                      (std::vector<bool>{false, false, false}));
            Click(dialog, 1004);
            EXPECT_TRUE(Checked(dialog, 1208));
            Click(dialog, IDOK);
        },
        2);
    EXPECT_EQ(theApp.m_bCalcElastic, 1);
}

TEST_F(ModifyFoundSoilsDlg, EachInputButtonOpensItsInput) {
    using enum CInputEditor;
    theApp.m_bCalcShearStrength = 1;
    theApp.m_bCalcPvd = 1;
    theApp.m_bCalcCreep = 1;
    theApp.m_bCalcElastic = 1;
    for (CInputEditor eEditor : {Consolidation, Pvd, ShearStrength, Creep, Elastic})
        m_editors.Install(eEditor);
    Run([](QDialog& dialog) {
        for (int nId : {1111, 1200, 1199, 1205, 1206})
            Click(dialog, nId);
        Press(dialog, Qt::Key_Escape);
    });
    // The consolidation editor is opened with argument -1, every other editor with 0.
    EXPECT_THAT(m_editors.m_opened,
                ElementsAre(Pair(Consolidation, -1), Pair(Pvd, 0), Pair(ShearStrength, 0),
                            Pair(Creep, 0), Pair(Elastic, 0)));
}

} // namespace

// The chooser of the foundation soil sheets: which blocks it offers, and what opening a block
// does.
#include "app/gui/CSoilsManyDlg.h"
#include "support/InputEditorDoubles.h"
#include "support/ProjectDialogTest.h"

#include <utility>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Pair;

class SoilsManyDlg : public CProjectDialogTest {
protected:
    // Shows the chooser for nSoils soils; the script acts in it and must close it.
    CSoilsManyDlg& Run(int nSoils, CModalScript script) {
        CModalRunner::Expect("IDD_SOILS_MANY", std::move(script));
        m_pChooser = std::make_unique<CSoilsManyDlg>();
        m_pChooser->m_nSoilCount = nSoils;
        m_pChooser->DoModal();
        return *m_pChooser;
    }

    CInputEditorDoubles m_editors;
    std::unique_ptr<CSoilsManyDlg> m_pChooser;
};

TEST_F(SoilsManyDlg, OffersTheBlocksThatHoldSoils) {
    const std::pair<int, bool> cases[] = {{25, false}, {40, false}, {41, true}, {45, true}};
    for (const auto& [nSoils, bThirdBlock] : cases) {
        const bool bExpected = bThirdBlock;
        Run(nSoils, [bExpected](QDialog& dialog) {
            EXPECT_EQ(dialog.windowTitle(), "More than 20 Foundation Soils...");
            EXPECT_TRUE(GetDlgItem(dialog, 1145)->isEnabled());
            EXPECT_TRUE(GetDlgItem(dialog, 1146)->isEnabled());
            EXPECT_EQ(GetDlgItem(dialog, 1147)->isEnabled(), bExpected);
            Click(dialog, IDOK);
        });
    }
}

TEST_F(SoilsManyDlg, EachBlockOpensItsSheetAndTheLastReportStays) {
    theApp.m_nGeometryType = 0;
    theApp.m_nGeomFoundationLayers = 2;
    // Footings level the ground row before a sheet opens.
    theApp.m_dFoundZAtMergedX[0][0] = 50.0;
    theApp.m_dFoundZAtMergedX[0][7] = 60.0;
    m_editors.Install(CInputEditor::Soils21To40, {0, 104}, [] {
        EXPECT_EQ(theApp.m_nGeomFoundationLayers, 25);
        EXPECT_EQ(theApp.m_dFoundZAtMergedX[0][0], theApp.m_dFoundZAtMergedX[0][1]);
        EXPECT_EQ(theApp.m_dFoundZAtMergedX[0][7], theApp.m_dFoundZAtMergedX[0][1]);
    });
    m_editors.Install(CInputEditor::Soils01To20, {122, 0});
    const CSoilsManyDlg& chooser = Run(25, [](QDialog& dialog) {
        Click(dialog, 1146);
        Click(dialog, 1145);
        Click(dialog, IDOK);
    });
    EXPECT_THAT(m_editors.m_opened, ElementsAre(Pair(CInputEditor::Soils21To40, 0),
                                                Pair(CInputEditor::Soils01To20, 0)));
    // The last sheet checked every soil; the last merge is the list the project holds.
    EXPECT_EQ(chooser.m_result.m_nErrorCode, 122);
    EXPECT_EQ(chooser.m_result.m_nMergedCount, 104);
}

TEST_F(SoilsManyDlg, WithoutAnAnalysisTypeTheBlocksDoNothing) {
    theApp.m_nGeometryType = -1;
    m_editors.Install(CInputEditor::Soils01To20);
    Run(30, [](QDialog& dialog) {
        Click(dialog, 1145);
        Click(dialog, IDOK);
    });
    EXPECT_THAT(m_editors.m_opened, IsEmpty());
}

} // namespace

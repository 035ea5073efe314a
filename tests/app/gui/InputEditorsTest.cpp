// The table of input editors opens the section editors that exist: the simple geometry editors
// (the embankment one with the menu's layer rows) and the footings editor.
#include "app/gui/kit/InputEditors.h"
#include "platform/Datatbl5.h"
#include "support/ProjectDialogTest.h"

namespace {

using InputEditors = CProjectDialogTest;

TEST_F(InputEditors, SectionEditorsOpenWithTheirRows) {
    const struct {
        CInputEditor eEditor;
        int nArgument;
        const char* pName;
        int nGrid;
        int nRows;
    } cases[] = {
        {CInputEditor::EmbankmentSimple, 3, "IDD_MODIFY_GEOMETRY_EMBANK_SIMPLE", 1016, 3},
        {CInputEditor::FoundationSimple, 0, "IDD_MODIFY_GEOMETRY_FOUND_SIMPLE", 1016, 2},
        {CInputEditor::MultiFooting, 0, "IDD_MODIFY_MULTI_FOOTING", 1422, 1},
    };
    for (const auto& c : cases) {
        int nRows = -1;
        CModalRunner::Expect(c.pName, [&c, &nRows](QDialog& dialog) {
            nRows = GetDlgItem<CDatatbl5>(dialog, c.nGrid)->GetRows().GetCount();
            Press(dialog, Qt::Key_Escape);
        });
        const CEditorResult result = OpenInputEditor(c.eEditor, c.nArgument);
        EXPECT_EQ(nRows, c.nRows) << c.pName;
        EXPECT_EQ(result.m_nErrorCode, 0);
        EXPECT_EQ(result.m_nMergedCount, 0);
        EXPECT_TRUE(result.m_bCancelled) << c.pName;
    }
}

} // namespace

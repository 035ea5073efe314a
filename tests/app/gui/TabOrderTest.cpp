// Tab walks a window's controls in the order they read, a control made after the others to stand
// beside or above them included: the zoom buttons after Save Scale, which stands left of them, each
// "?" where it stands rather than after Cancel, the input-data menu's choice of geometry between
// the buttons above it and the foundation below.
#include "app/core/VeldoApp.h"
#include "app/gui/CModifyInputDlg.h"
#include "editors/gui/CModifyMultiFootingDlg.h"
#include "editors/gui/CModifyWaterComplexDlg.h"
#include "editors/gui/CModifyWaterPressureDlg.h"
#include "support/EditorDialogTest.h"

#include <functional>

namespace {

constexpr int kGeneralInformation = 1020;
constexpr int kComplexGeometry = 1268;
constexpr int kQuestion = 1403;
constexpr int kSaveScale = 1023;
constexpr int kZoomOut = 1181;
constexpr int kPointDelete = 1204;

using TabOrder = CEditorDialogTest;

// The control Tab moves the focus to from the one given.
template <class D> int NextByTab(const char* pszTemplate, int nFrom) {
    int nNext = 0;
    CModalRunner::Expect(pszTemplate, [&](QDialog& dialog) {
        QWidget* pFrom = GetDlgItem(dialog, nFrom);
        pFrom->setFocus(Qt::TabFocusReason);
        QTest::keyClick(pFrom, Qt::Key_Tab);
        nNext = GetDlgCtrlID(QApplication::focusWidget());
        Click(dialog, IDCANCEL);
    });
    D dlg;
    dlg.DoModal();
    return nNext;
}

TEST_F(TabOrder, ReachesEachControlWhereItStands) {
    const struct {
        const char* sWhere;
        std::function<int()> next;
        int nExpected;
    } cases[] = {
        {"scale buttons",
         [] { return NextByTab<CModifyWaterComplexDlg>("IDD_MODIFY_WATER_COMPLEX", kSaveScale); },
         kZoomOut},
        {"water pressure's point buttons",
         [] {
             return NextByTab<CModifyWaterPressureDlg>("IDD_MODIFY_WATER_PRESSURE", kPointDelete);
         },
         kQuestion},
        {"input-data menu",
         [] { return NextByTab<CModifyInputDlg>("IDD_MODIFY_INPUT", kGeneralInformation); },
         kComplexGeometry},
        {"footings' scale buttons",
         [] { return NextByTab<CModifyMultiFootingDlg>("IDD_MODIFY_MULTI_FOOTING", kQuestion); },
         kSaveScale},
    };
    for (const auto& c : cases) {
        theApp.ResetProjectData();
        theApp.m_nUnits = 0;
        theApp.m_bWaterPresent = 1;
        theApp.m_bComplexGeometry = 1;
        EXPECT_EQ(c.next(), c.nExpected) << c.sWhere;
    }
}

} // namespace

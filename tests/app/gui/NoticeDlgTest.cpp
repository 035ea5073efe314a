// The sixteen notices: their looks, and how their check boxes read and write the information
// flags of the project.
#include "app/gui/CHelpHowtoDlg.h"
#include "app/gui/CHelpSimpleComplexDlg.h"
#include "app/gui/CShowNoShowLogoDlg.h"
#include "app/gui/kit/CFyi1Dlg.h"
#include "app/gui/kit/CFyi2Dlg.h"
#include "app/gui/kit/CHowPrintReportDlg.h"
#include "app/gui/kit/CShowEquation1Dlg.h"
#include "app/gui/kit/CShowEquation2Dlg.h"
#include "app/gui/kit/CShowEquation3Dlg.h"
#include "app/gui/kit/CShowNoShowCvDlg.h"
#include "app/gui/kit/CShowNoShowMsPaintDlg.h"
#include "editors/gui/CFyi4Dlg.h"
#include "settlement/gui/CImportantConsolDataDlg.h"
#include "staged/gui/CFyi3Dlg.h"
#include "staged/gui/CHelpStagedConstructionDlg.h"
#include "staged/gui/CShowNoShowWaitDlg.h"
#include "support/ProjectDialogTest.h"

#include <QCheckBox>
#include <functional>
#include <memory>

namespace {

using CMakeNotice = std::function<std::unique_ptr<CNoticeDlg>()>;
// Wraps each notice type in a factory that returns the common CNoticeDlg pointer, so one table can
// hold notices of different types. Each call builds a new dialog.
template <class T> CMakeNotice Make() {
    return [] { return std::make_unique<T>(); };
}

// Compared with the raw pixel from a grab of the dialog. The leading FF is an opaque alpha
// channel, which QImage::pixel includes.
constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kOrange = 0xFFFFB280; // red 255, green 178, blue 128

using Notice = CProjectDialogTest;

// m_bHideDialogIds is 0, so every one of these notices must show its id label. F1 is pressed in
// each notice, yet the help topics stay empty at the end, so none of them calls help. The runner
// is reset for each case, so at(0) is that case's notice.
TEST_F(Notice, EachNoticeHasItsCaptionColourButtonAndNoHelp) {
    const struct {
        CMakeNotice make;
        const char* name;
        const char* caption;
        QRgb background;
        const char* ok;
        const char* box; // nullptr: no check box
    } cases[] = {
        {Make<CFyi1Dlg>(), "IDD_FYI1", "For Your Information", kWhite, "&RETURN", nullptr},
        {Make<CFyi2Dlg>(), "IDD_FYI2", "For Your Information", kWhite, "&RETURN", nullptr},
        {Make<CFyi3Dlg>(), "IDD_FYI3", "PVD Design", kWhite, "&RETURN", nullptr},
        {Make<CFyi4Dlg>(), "IDD_FYI4", "Multiple Footings -- Note", kWhite, "&RETURN", nullptr},
        {Make<CHelpSimpleComplexDlg>(), "IDD_HELP_SIMPLE_COMPLEX",
         "Changing from Simple to Complex . . .", kWhite, "&OK",
         "Do &NOT show this window in subsequent runs"},
        {Make<CHelpStagedConstructionDlg>(), "IDD_HELP_STAGED_CONSTRUCTION",
         "Input Embankment Geometry: Staged Construction", kWhite, "&OK",
         "Do &NOT show this window in subsequent runs"},
        {Make<CHowPrintReportDlg>(), "IDD_HOW_PRINT_REPORT", "How to print report . . .", kWhite,
         "&OK", nullptr},
        {Make<CImportantConsolDataDlg>(), "IDD_IMPORTANT_CONSOL_DATA", "IMPORTANT", kWhite,
         "&RETURN", nullptr},
        {Make<CShowNoShowCvDlg>(), "IDD_SHOW_NOSHOW_CV", "Cv Varies With Consolidation Time",
         kOrange, "&OK", "Do NOT show this window in subsequent runs"},
        {Make<CShowNoShowLogoDlg>(), "IDD_SHOW_NOSHOW_LOGO", "IMPORTANT", kOrange, "&OK",
         "Do NOT show this window in subsequent runs"},
        {Make<CShowNoShowMsPaintDlg>(), "IDD_SHOW_NOSHOW_MSPAINT", "IMPORTANT", kOrange, "&OK",
         "Do NOT show this window in subsequent runs"},
        {Make<CShowNoShowWaitDlg>(), "IDD_SHOW_NOSHOW_WAIT", "Computations take time...", kOrange,
         "&OK", "Do NOT show this window in subsequent runs"},
        {Make<CShowEquation1Dlg>(), "IDD_SHOW_EQUATION1", "Boussinesq Equations", kWhite, "&RETURN",
         nullptr},
        {Make<CShowEquation2Dlg>(), "IDD_SHOW_EQUATION2", "Ultimate Consolidation Settlement",
         kWhite, "&RETURN", nullptr},
        {Make<CShowEquation3Dlg>(), "IDD_SHOW_EQUATION3", "Time Rate Equation", kWhite, "&RETURN",
         nullptr},
    };
    theApp.m_bHideDialogIds = 0;
    for (const auto& c : cases) {
        CModalRunner::Reset();
        CModalRunner::Expect(c.name, [&c](QDialog& dialog) {
            EXPECT_EQ(dialog.grab().toImage().pixel(1, 1), c.background);
            EXPECT_EQ(GetControlText(GetDlgItem(dialog, IDOK)), c.ok);
            // Id 1318 is the check box in every notice that has one. Where a notice has no box,
            // the lookup must return nullptr.
            QWidget* pBox = GetDlgItem(dialog, 1318);
            if (c.box) {
                ASSERT_NE(pBox, nullptr);
                EXPECT_EQ(GetControlText(pBox), c.box);
            } else {
                EXPECT_EQ(pBox, nullptr);
            }
            EXPECT_TRUE(GetDlgItem(dialog, kDialogIdLabel)->isVisible()) << "label shown";
            Press(dialog, Qt::Key_F1);
            Click(dialog, IDOK);
        });
        // The factory builds a new dialog for each case, so no state carries over between rows.
        const std::unique_ptr<CNoticeDlg> notice = c.make();
        EXPECT_EQ(notice->DoModal(), IDOK) << c.name;
        EXPECT_EQ(CModalRunner::Shown().at(0).sCaption, c.caption);
    }
    EXPECT_THAT(m_services.m_help.m_topics, ::testing::IsEmpty());
}

// The how-to notice differs from the others: its id label stays hidden even with m_bHideDialogIds
// at 0, and F1 opens the "Working with Veldo" topic instead of doing nothing.
TEST_F(Notice, TheHowToNoticeHidesItsLabelAndSendsF1ToTheMainWindowsHelp) {
    theApp.m_bHideDialogIds = 0;
    CModalRunner::Expect("IDD_HELP_HOWTO", [](QDialog& dialog) {
        EXPECT_EQ(dialog.grab().toImage().pixel(1, 1), kOrange);
        EXPECT_FALSE(GetDlgItem(dialog, kDialogIdLabel)->isVisible());
        Press(dialog, Qt::Key_F1);
        Click(dialog, IDOK);
    });
    CHelpHowtoDlg dlg;
    dlg.DoModal();
    EXPECT_EQ(CModalRunner::Shown().at(0).sCaption, "Working with Veldo . . .");
    EXPECT_THAT(m_services.m_help.m_topics, ::testing::ElementsAre("::/Working_with_Veldo.htm"));
}

// What a user does in a notice with a check box.
enum class CAction { Ok, TickThenOk, UntickThenOk, TickThenEscape, ReturnWithoutChanging };

// Carries out one user action in a notice that has box 1318. For the plain Ok action the box is
// not touched.
void Act(QDialog& dialog, CAction eAction) {
    auto* pBox = GetDlgItem<QCheckBox>(dialog, 1318);
    switch (eAction) {
    case CAction::Ok:
        Click(dialog, IDOK);
        return;
    // Ticking and unticking share one path: setChecked receives true only for TickThenOk.
    case CAction::TickThenOk:
    case CAction::UntickThenOk:
        pBox->setChecked(eAction == CAction::TickThenOk);
        Click(dialog, IDOK);
        return;
    // The box is ticked before Escape, so the case shows whether a tick alone writes the flag.
    case CAction::TickThenEscape:
        pBox->setChecked(true);
        Press(dialog, Qt::Key_Escape);
        return;
    case CAction::ReturnWithoutChanging:
        // Button 1000 is the "&Return without changing" button whose text the last test checks.
        Click(dialog, 1000);
        return;
    }
}

// Each row points at the app string the notice reads and writes, and gives the flag's starting
// value, the expected tick when the notice opens, the action and the expected value afterwards. OK
// in the how-to and simple/complex notices turns "show" into "SHOW", and an unticked box writes
// "SHOW". Button 1000 leaves "show" as it was.
TEST_F(Notice, CheckBoxesReadAndWriteTheirFlagsByKind) {
    const struct {
        CMakeNotice make;
        const char* name;
        std::string* flag;
        const char* before;
        int bStartsTicked;
        CAction eAction;
        const char* after;
    } cases[] = {
        // Orange notices: the box only turns the notice off; Escape changes nothing.
        {Make<CShowNoShowCvDlg>(), "IDD_SHOW_NOSHOW_CV", &theApp.m_sShowCvNote, "SHOW", 0,
         CAction::TickThenOk, "NOSHOW"},
        {Make<CShowNoShowLogoDlg>(), "IDD_SHOW_NOSHOW_LOGO", &theApp.m_sShowLogoNote, "SHOW", 0,
         CAction::TickThenEscape, "SHOW"},
        {Make<CShowNoShowMsPaintDlg>(), "IDD_SHOW_NOSHOW_MSPAINT", &theApp.m_sShowMsPaintNote,
         "SHOW", 0, CAction::Ok, "SHOW"},
        {Make<CShowNoShowWaitDlg>(), "IDD_SHOW_NOSHOW_WAIT", &theApp.m_sShowWaitNote, "SHOW", 0,
         CAction::TickThenOk, "NOSHOW"},
        {Make<CShowNoShowWaitDlg>(), "IDD_SHOW_NOSHOW_WAIT", &theApp.m_sShowWaitNote, "NOSHOW", 0,
         CAction::Ok, "NOSHOW"},
        // How-to and staged help: the box shows the flag and OK writes it back.
        {Make<CHelpHowtoDlg>(), "IDD_HELP_HOWTO", &theApp.m_sShowHowToHelp, "NOSHOW", 1,
         CAction::Ok, "NOSHOW"},
        {Make<CHelpHowtoDlg>(), "IDD_HELP_HOWTO", &theApp.m_sShowHowToHelp, "NOSHOW", 1,
         CAction::UntickThenOk, "SHOW"},
        {Make<CHelpHowtoDlg>(), "IDD_HELP_HOWTO", &theApp.m_sShowHowToHelp, "show", 0, CAction::Ok,
         "SHOW"},
        {Make<CHelpHowtoDlg>(), "IDD_HELP_HOWTO", &theApp.m_sShowHowToHelp, "SHOW", 0,
         CAction::TickThenEscape, "SHOW"},
        {Make<CHelpStagedConstructionDlg>(), "IDD_HELP_STAGED_CONSTRUCTION",
         &theApp.m_sShowStagedHelp, "SHOW", 0, CAction::TickThenOk, "NOSHOW"},
        {Make<CHelpStagedConstructionDlg>(), "IDD_HELP_STAGED_CONSTRUCTION",
         &theApp.m_sShowStagedHelp, "NOSHOW", 1, CAction::Ok, "NOSHOW"},
        // Simple/complex help: its box is hidden, so the flag comes back as it was.
        {Make<CHelpSimpleComplexDlg>(), "IDD_HELP_SIMPLE_COMPLEX", &theApp.m_sShowSimpleComplexHelp,
         "SHOW", 0, CAction::Ok, "SHOW"},
        {Make<CHelpSimpleComplexDlg>(), "IDD_HELP_SIMPLE_COMPLEX", &theApp.m_sShowSimpleComplexHelp,
         "NOSHOW", 1, CAction::Ok, "NOSHOW"},
        {Make<CHelpSimpleComplexDlg>(), "IDD_HELP_SIMPLE_COMPLEX", &theApp.m_sShowSimpleComplexHelp,
         "show", 0, CAction::Ok, "SHOW"},
        {Make<CHelpSimpleComplexDlg>(), "IDD_HELP_SIMPLE_COMPLEX", &theApp.m_sShowSimpleComplexHelp,
         "show", 0, CAction::ReturnWithoutChanging, "show"},
    };
    for (const auto& c : cases) {
        *c.flag = c.before;
        bool bHiddenBox = false;
        CModalRunner::Expect(c.name, [&c, &bHiddenBox](QDialog& dialog) {
            auto* pBox = GetDlgItem<QCheckBox>(dialog, 1318);
            // The tick state is read when the dialog opens, before Act changes it, so it shows how
            // the notice reads the flag.
            EXPECT_EQ(pBox->isChecked(), c.bStartsTicked != 0) << c.name << " " << c.before;
            // The box's visibility is recorded for every row. Only the simple/complex notice may
            // hide it.
            bHiddenBox = !pBox->isVisible();
            Act(dialog, c.eAction);
        });
        c.make()->DoModal();
        EXPECT_EQ(*c.flag, c.after) << c.name << " from " << c.before;
        EXPECT_EQ(bHiddenBox, std::string(c.name) == "IDD_HELP_SIMPLE_COMPLEX") << c.name;
    }
}

// m_bConfirmed is 1 only after OK. Button 1000 also returns IDOK but leaves m_bConfirmed at 0, and
// Escape returns IDCANCEL.
TEST_F(Notice, TheSimpleComplexNoticeTellsWhetherTheChangeWasConfirmed) {
    const struct {
        CModalScript script;
        int nResult;
        int bConfirmed;
    } cases[] = {{ClickScript(IDOK), IDOK, 1},
                 {ClickScript(1000), IDOK, 0}, // "&Return without changing" ends as OK does
                 {KeyScript(Qt::Key_Escape), IDCANCEL, 0}};
    for (const auto& c : cases) {
        CModalRunner::Expect("IDD_HELP_SIMPLE_COMPLEX", c.script);
        CHelpSimpleComplexDlg dlg;
        EXPECT_EQ(dlg.DoModal(), c.nResult);
        EXPECT_EQ(dlg.m_bConfirmed, c.bConfirmed);
    }
    // A dialog that is never shown is enough here: its button text can be read without DoModal.
    EXPECT_EQ(GetControlText(CHelpSimpleComplexDlg().GetDlgItem(1000)), "&Return without changing");
}

} // namespace

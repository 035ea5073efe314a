// The program's run interface: what a settlement or stage run shows through the dialog that
// started it. Including the boxes, the run interface and the checks together must compile.
#include "app/gui/kit/DialogRunInterface.h"
#include "app/core/InputChecks.h"
#include "app/core/RunInterface.h"
#include "app/gui/kit/CPolicingDlg.h"
#include "settlement/core/SettlementMessages.h"
#include "support/ProjectDialogTest.h"

#include "app/gui/kit/WorkerRun.h"

#include <QLabel>
#include <QThread>

namespace {

// The host gives its status label this id, and CDialogRunInterface is built with the same id, so
// progress text is written there.
constexpr int kStatus = 1500;

// The smallest host a run interface needs: a dialog whose only control is an empty label under
// kStatus.
class CRunHostDlg : public CDialog {
public:
    CRunHostDlg() : CDialog("IDD_RUN_HOST", {}) { AddControl<QLabel>(kStatus, QString()); }
};

using DialogRunInterface = CProjectDialogTest;

TEST_F(DialogRunInterface, ShowsProgressInTheDialogsStatic) {
    CRunHostDlg host;
    CDialogRunInterface ui(host, kStatus);
    // The text is compared character for character, double space included, so the interface copies
    // it without trimming.
    ui.SetProgressText("Running  3 out of 20");
    EXPECT_EQ(GetControlText(host.GetDlgItem(kStatus)), "Running  3 out of 20");
}

// Only IDOK continues the run. Button 1139 and Escape both stop it. The box lists the message
// first and the warning number second, the reverse of the argument order.
TEST_F(DialogRunInterface, AsksWithTheWarningBoxAndContinuesOnlyOnOkContinue) {
    const struct {
        CModalScript answer;
        bool bContinue;
    } cases[] = {
        {ClickScript(IDOK), true}, {ClickScript(1139), false}, {KeyScript(Qt::Key_Escape), false}};
    CRunHostDlg host;
    CDialogRunInterface ui(host, kStatus);
    for (const auto& c : cases) {
        // Reset before each case so that Shown().at(0) is this case's box and not one left over
        // from the previous case.
        CModalRunner::Reset();
        CModalRunner::Expect("IDD_WARNING", c.answer);
        EXPECT_EQ(ui.ContinueAfterWarning("Warning No.2001", "The lowest layer consolidates."),
                  c.bContinue);
        EXPECT_THAT(CModalRunner::Shown().at(0).texts,
                    ::testing::ElementsAre("The lowest layer consolidates.", "Warning No.2001"));
    }
}

TEST_F(DialogRunInterface, ShowsARunsMessageInTheNumberedBoxWithItsCaption) {
    CRunHostDlg host;
    CDialogRunInterface ui(host, kStatus);
    // The numbered box shows m_sWhatIsWrong above m_sErrorNo and carries a fixed caption, whatever
    // the message.
    const CCheckMessage message = NumberedMessage(CSettlementMessage::NegativeEffectiveStress);
    CModalRunner::Expect("IDD_POLICING", ClickScript(IDOK));
    ui.Show(message);
    ASSERT_EQ(CModalRunner::Shown().size(), 1u);
    EXPECT_EQ(CModalRunner::Shown()[0].sCaption, "Conflict with Veldo capacity . . .");
    EXPECT_THAT(CModalRunner::Shown()[0].texts,
                ::testing::ElementsAre(message.m_sWhatIsWrong, message.m_sErrorNo));
}

TEST_F(DialogRunInterface, CarriesOutAWorkerRunsCallsOnTheDialogsThread) {
    // A run on a worker thread: its progress reaches the static, its question and its message
    // are answered in front of the dialog, and the worker gets the answer.
    CRunHostDlg host;
    // The two expectations are used in queue order: the warning is answered first, then the
    // policing box.
    CDialogRunInterface ui(host, kStatus);
    CModalRunner::Expect("IDD_WARNING", ClickScript(1139));
    CModalRunner::Expect("IDD_POLICING", ClickScript(IDOK));
    bool bContinue = true;
    bool bOnWorker = false;
    // The checks below read locals the worker wrote, so they rely on RunOnWorkerThread returning
    // only after the lambda has finished.
    RunOnWorkerThread(host, [&] {
        bOnWorker = QThread::currentThread() != host.thread();
        ui.SetProgressText("Running  1 out of 2");
        bContinue = ui.ContinueAfterWarning("Warning No.2001", "Deep.");
        ui.Show(NumberedMessage(CSettlementMessage::TooManyNodes));
        ui.SetProgressText("Running  2 out of 2");
    });
    EXPECT_TRUE(bOnWorker);
    // The warning was answered with 1139, so the worker receives false.
    EXPECT_FALSE(bContinue);
    // The later progress text replaces the earlier one, so only "2 out of 2" remains.
    EXPECT_EQ(GetControlText(host.GetDlgItem(kStatus)), "Running  2 out of 2");
    ASSERT_EQ(CModalRunner::Shown().size(), 2u);
    EXPECT_EQ(CModalRunner::Shown()[0].sName, "IDD_WARNING");
    EXPECT_EQ(CModalRunner::Shown()[1].sName, "IDD_POLICING");
}

} // namespace

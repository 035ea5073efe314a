// The scripted modal runner: scripts answer modals by name, nested modals are served in turn,
// and a modal that nobody scripted fails the test at once instead of waiting.
#include "support/ScriptedDialogTest.h"

#include <QLabel>
#include <QPushButton>
#include <gtest/gtest-spi.h>

namespace {

// A dialog with a caption, one static text and two buttons; the second opens a nested modal.
class CProbeDlg : public CDialog {
public:
    explicit CProbeDlg(std::string sName, std::string sNestedName = {})
        : CDialog(std::move(sName), {}), m_sNestedName(std::move(sNestedName)) {
        setWindowTitle("Probe");
        AddControl<QLabel>(1025, "What the probe says");
        AddControl<QPushButton>(IDOK, "&OK");
        AddControl<QPushButton>(1139, "&Nested");
        OnClicked(1139, &CProbeDlg::OnNested);
    }
    int m_nNestedResult = 0;

private:
    void OnNested() {
        CProbeDlg nested(m_sNestedName);
        m_nNestedResult = nested.DoModal();
    }
    std::string m_sNestedName;
};

using ModalRunner = CScriptedDialogTest;

TEST_F(ModalRunner, ReturnsTheCodeTheScriptEndedTheDialogWith) {
    CModalRunner::Expect("IDD_PROBE", ClickScript(IDOK));
    CModalRunner::Expect("IDD_PROBE", [](QDialog& dialog) { dialog.done(42); });
    CProbeDlg first("IDD_PROBE");
    EXPECT_EQ(first.DoModal(), IDOK);
    CProbeDlg second("IDD_PROBE");
    EXPECT_EQ(second.DoModal(), 42);
    EXPECT_FALSE(second.isVisible());
}

TEST_F(ModalRunner, ServesNestedModalsAndGivesTheOuterOneTheFocusBack) {
    CModalRunner::Expect("IDD_OUTER", [](QDialog& dialog) {
        Click(dialog, 1139); // opens IDD_INNER, answered by the next script
        EXPECT_TRUE(dialog.isActiveWindow());
        Click(dialog, IDOK);
    });
    CModalRunner::Expect("IDD_INNER", KeyScript(Qt::Key_Escape));
    CProbeDlg outer("IDD_OUTER", "IDD_INNER");
    EXPECT_EQ(outer.DoModal(), IDOK);
    EXPECT_EQ(outer.m_nNestedResult, IDCANCEL);
    ASSERT_EQ(CModalRunner::Shown().size(), 2u);
    EXPECT_EQ(CModalRunner::Shown()[0].sName, "IDD_OUTER");
    EXPECT_EQ(CModalRunner::Shown()[1].sName, "IDD_INNER");
}

TEST_F(ModalRunner, RecordsCaptionAndTextsOfEveryModalShown) {
    CModalRunner::Expect("IDD_PROBE", ClickScript(IDOK));
    CProbeDlg probe("IDD_PROBE");
    probe.DoModal();
    ASSERT_EQ(CModalRunner::Shown().size(), 1u);
    EXPECT_EQ(CModalRunner::Shown()[0].sCaption, "Probe");
    EXPECT_THAT(CModalRunner::Shown()[0].texts, ::testing::ElementsAre("What the probe says"));
}

TEST_F(ModalRunner, ScriptsAreKeptPerModalName) {
    CModalRunner::Expect("IDD_B", [](QDialog& dialog) { dialog.done(7); });
    CModalRunner::Expect("IDD_A", [](QDialog& dialog) { dialog.done(5); });
    CProbeDlg a("IDD_A");
    CProbeDlg b("IDD_B");
    EXPECT_EQ(a.DoModal(), 5);
    EXPECT_EQ(b.DoModal(), 7);
}

// Opening a dialog that no script answers: must not block and must fail the running test.
void OpenUnscriptedProbe() {
    CProbeDlg probe("IDD_NOBODY");
    EXPECT_EQ(probe.DoModal(), -1);
    EXPECT_FALSE(probe.isVisible());
}

TEST_F(ModalRunner, AModalWithoutScriptFailsTheTestAtOnce) {
    EXPECT_NONFATAL_FAILURE(OpenUnscriptedProbe(), "\"IDD_NOBODY\" was opened with no script");
}

TEST_F(ModalRunner, AScriptThatLeavesTheModalOpenFailsTheTest) {
    EXPECT_NONFATAL_FAILURE(
        {
            CModalRunner::Expect("IDD_PROBE", [](QDialog&) {});
            CProbeDlg probe("IDD_PROBE");
            EXPECT_EQ(probe.DoModal(), -1);
        },
        "left the modal open");
}

TEST(ModalRunnerDeathTest, WithoutAFixtureAnUnscriptedModalEndsTheRunAtOnce) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    CModalRunner::Reset();
    EXPECT_DEATH(OpenUnscriptedProbe(), "\"IDD_NOBODY\" was opened with no script");
}

} // namespace

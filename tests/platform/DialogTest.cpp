// The dialog base: Enter, Escape and F1 routing, keys acting on an open cell editor, the
// resource label under the program's rule, and the COLORREF colours painted as the dialogs name
// them.
#include "platform/Datatbl5.h"
#include "support/GridTyping.h"
#include "support/ScriptedDialogTest.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <algorithm>

namespace {

// An edit, a command button and OK/Cancel; OK reports which control had the focus.
class CRoutingDlg : public CDialog {
public:
    explicit CRoutingDlg(std::string sHelpTopic = {})
        : CDialog("IDD_ROUTING", std::move(sHelpTopic)) {
        AddControl<QLineEdit>(1012);
        AddControl<QPushButton>(1017, "&Apply");
        AddControl<QPushButton>(IDOK, "&OK");
        AddControl<QPushButton>(IDCANCEL, "&Cancel");
        AddDialogIdLabel();
        OnClicked(1017, &CRoutingDlg::OnApply);
        OnKillFocus(1012, &CRoutingDlg::OnKillFocusEdit);
        OnSetFocus(1012, [this] { ++m_nEditFocused; });
    }
    using CDialog::SetDialogColors;
    int m_nApplied = 0;
    int m_nFocusAtOk = 0;
    std::vector<int> m_focusAtKillFocus; // where the focus was when the edit's handler ran
    int m_nEditFocused = 0;              // times the edit's set-focus handler ran

protected:
    void OnOK() override {
        m_nFocusAtOk = GetDlgCtrlID(GetFocus());
        CDialog::OnOK();
    }

private:
    void OnApply() { ++m_nApplied; }
    void OnKillFocusEdit() { m_focusAtKillFocus.push_back(GetDlgCtrlID(GetFocus())); }
};

using Dialog = CScriptedDialogTest;

TEST_F(Dialog, EnterGoesToOnOkWhichSeesTheFocusedControl) {
    CModalRunner::Expect("IDD_ROUTING", [](QDialog& dialog) {
        GetDlgItem(dialog, 1012)->setFocus();
        Press(dialog, Qt::Key_Return);
    });
    CRoutingDlg dlg;
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_nFocusAtOk, 1012);
    EXPECT_EQ(dlg.m_nApplied, 0);
}

TEST_F(Dialog, EnterPressesAFocusedPushButtonInsteadOfOk) {
    CRoutingDlg dlg;
    CModalRunner::Expect("IDD_ROUTING", [&dlg](QDialog& dialog) {
        Click(dialog, 1017);
        Press(dialog, Qt::Key_Enter);
        EXPECT_EQ(dlg.m_nApplied, 2);
        EXPECT_TRUE(dialog.isVisible());
        Click(dialog, IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_nFocusAtOk, IDOK);
}

TEST_F(Dialog, KillFocusRunsOnceTheFocusMovedOnWithinTheDialogOnly) {
    CRoutingDlg dlg;
    CModalRunner::Expect("IDD_ROUTING", [&dlg](QDialog& dialog) {
        GetDlgItem(dialog, 1012)->setFocus();
        Click(dialog, 1017);
        QCoreApplication::processEvents();
        // A box taking the focus from the edit is no leaving of it.
        GetDlgItem(dialog, 1012)->setFocus();
        CModalRunner::Expect("IDD_ROUTING_BOX", KeyScript(Qt::Key_Escape));
        CDialog box("IDD_ROUTING_BOX", {}, &dialog);
        box.DoModal();
        QCoreApplication::processEvents();
        Press(dialog, Qt::Key_Escape);
    });
    dlg.DoModal();
    QCoreApplication::processEvents();
    EXPECT_EQ(dlg.m_focusAtKillFocus, std::vector<int>{1017});
}

// An edit that refuses "95" on leaving it, with a box and the focus put back, an OK that would
// refuse it again, a command button and Cancel.
class CRefusingDlg : public CDialog {
public:
    CRefusingDlg() : CDialog("IDD_REFUSING", {}) {
        AddControl<QLineEdit>(1012);
        AddControl<QPushButton>(1017, "&Apply");
        AddControl<QPushButton>(IDOK, "&OK");
        AddControl<QPushButton>(IDCANCEL, "&Cancel");
        OnClicked(1017, &CRefusingDlg::OnApply);
        OnKillFocus(1012, &CRefusingDlg::OnKillFocusEdit);
    }
    int m_nLeft = 0;    // times the edit's kill-focus handler ran
    int m_nClicked = 0; // times OnOK or the command ran

protected:
    void OnOK() override {
        ++m_nClicked;
        if (!Refused())
            EndDialog(IDOK);
    }

private:
    bool Refused() {
        auto* pEdit = GetDlgItem<QLineEdit>(1012);
        if (pEdit->text() != "95")
            return false;
        CDialog box("IDD_REFUSED", {}, this);
        box.DoModal();
        pEdit->setFocus(Qt::OtherFocusReason);
        return true;
    }
    void OnApply() { ++m_nClicked; }
    void OnKillFocusEdit() {
        ++m_nLeft;
        Refused();
    }
};

int BoxesShown() {
    int nBoxes = 0;
    for (const CShownModal& shown : CModalRunner::Shown())
        nBoxes += shown.sName == "IDD_REFUSED";
    return nBoxes;
}

// A click on OK or another button takes the focus from a refused field: one box, from leaving
// the field, whether the click ends before the leaving is handled or after, and the click is
// dropped; a field that passes goes on to the click. Cancel closes without a word.
TEST_F(Dialog, AFieldRefusedOnLeavingItIsNotRefusedAgainByTheClickThatTookTheFocus) {
    for (const int nButton : {IDOK, 1017}) {
        for (const bool bReleasedAfterLeaving : {false, true}) {
            SCOPED_TRACE(testing::Message() << nButton << " " << bReleasedAfterLeaving);
            CModalRunner::Reset();
            CRefusingDlg dlg;
            const CModalScript script = [&](QDialog& dialog) {
                auto* pEdit = GetDlgItem<QLineEdit>(dialog, 1012);
                pEdit->setFocus();
                pEdit->setText("95");
                CModalRunner::Expect("IDD_REFUSED", KeyScript(Qt::Key_Escape));
                QWidget* pButton = GetDlgItem(dialog, nButton);
                QTest::mousePress(pButton, Qt::LeftButton);
                if (bReleasedAfterLeaving)
                    QCoreApplication::processEvents();
                QTest::mouseRelease(pButton, Qt::LeftButton);
                QCoreApplication::processEvents();
                EXPECT_EQ(dlg.m_nLeft, 1);
                EXPECT_EQ(dlg.m_nClicked, 0);
                EXPECT_EQ(GetFocus(), pEdit);

                pEdit->setText("45");
                Click(dialog, nButton);
                EXPECT_EQ(dlg.m_nLeft, 2);
                EXPECT_EQ(dlg.m_nClicked, 1);
                if (nButton != IDOK) {
                    pEdit->setFocus();
                    pEdit->setText("95");
                    Click(dialog, IDCANCEL);
                }
            };
            CModalRunner::Expect("IDD_REFUSING", script);
            EXPECT_EQ(dlg.DoModal(), nButton == IDOK ? IDOK : IDCANCEL);
            QCoreApplication::processEvents();
            EXPECT_EQ(BoxesShown(), 1);
        }
    }
}

TEST_F(Dialog, SetFocusRunsAtOnceWhenTheFocusMovesInWithinTheDialogOnly) {
    CRoutingDlg dlg;
    CModalRunner::Expect("IDD_ROUTING", [&dlg](QDialog& dialog) {
        Click(dialog, 1017);
        const int nBefore = dlg.m_nEditFocused; // the focus the dialog got as it opened
        GetDlgItem(dialog, 1012)->setFocus();
        EXPECT_EQ(dlg.m_nEditFocused, nBefore + 1);
        // A box giving the focus back to the edit is no coming to it.
        CModalRunner::Expect("IDD_ROUTING_BOX", KeyScript(Qt::Key_Escape));
        CDialog box("IDD_ROUTING_BOX", {}, &dialog);
        box.DoModal();
        QCoreApplication::processEvents();
        EXPECT_EQ(GetFocus(), GetDlgItem(dialog, 1012));
        EXPECT_EQ(dlg.m_nEditFocused, nBefore + 1);
        Press(dialog, Qt::Key_Escape);
    });
    dlg.DoModal();
    EXPECT_EQ(dlg.m_nEditFocused, 1);
}

TEST_F(Dialog, TheBoxFocusedAsADialogOpensIsTypedOver) {
    CRoutingDlg dlg;
    SetControlText(dlg.GetDlgItem(1012), "10");
    CModalRunner::Expect("IDD_ROUTING", [](QDialog& dialog) {
        auto* pEdit = GetDlgItem<QLineEdit>(dialog, 1012);
        ASSERT_EQ(GetFocus(), pEdit);
        QTest::keyClicks(pEdit, "25");
        EXPECT_EQ(pEdit->text(), "25");
        // Coming back from a box, the focus finds the text as the user left it.
        CModalRunner::Expect("IDD_ROUTING_BOX", KeyScript(Qt::Key_Escape));
        CDialog box("IDD_ROUTING_BOX", {}, &dialog);
        box.DoModal();
        QCoreApplication::processEvents();
        ASSERT_EQ(GetFocus(), pEdit);
        QTest::keyClicks(pEdit, "0");
        EXPECT_EQ(pEdit->text(), "250");
        Press(dialog, Qt::Key_Escape);
    });
    dlg.DoModal();
}

TEST_F(Dialog, EscapeCancelAndTheCloseBoxEndWithIdcancel) {
    const CModalScript scripts[] = {KeyScript(Qt::Key_Escape), ClickScript(IDCANCEL),
                                    [](QDialog& dialog) { dialog.close(); }};
    for (const CModalScript& script : scripts) {
        CModalRunner::Expect("IDD_ROUTING", script);
        CRoutingDlg dlg;
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    }
}

// A table of one number, 5, with the buttons that read it: Apply (Alt+A) and OK (Alt+O) note the
// cell as they find it.
class CTableDlg : public CDialog {
public:
    CTableDlg() : CDialog("IDD_TABLE", {}) {
        m_pGrid = AddControl<CDatatbl5>(1148);
        m_pGrid->SetColumnCount(1);
        m_pGrid->GetRows().AddRow({5.0});
        m_pGrid->setGeometry(0, 0, 200, 100);
        AddControl<QPushButton>(1017, "&Apply")->setGeometry(0, 110, 60, 24);
        AddControl<QPushButton>(IDOK, "&OK")->setGeometry(70, 110, 60, 24);
        AddControl<QPushButton>(IDCANCEL, "&Cancel")->setGeometry(140, 110, 60, 24);
        OnClicked(1017, &CTableDlg::OnApply);
    }
    CDatatbl5* m_pGrid;
    std::vector<QString> m_found; // what each button found in the cell

protected:
    void OnOK() override {
        OnApply();
        CDialog::OnOK();
    }

private:
    void OnApply() { m_found.push_back(m_pGrid->GetCells().GetCell(0, 0).GetValue().ToString()); }
};

// A button's Alt key pressed while the cell's editor is open acts on the cell holding what was
// typed, as after Enter. Escape drops the typing; Cancel's Alt key cancels.
TEST_F(Dialog, AltKeysActOnTheTextOfAnOpenCellEditor) {
    const struct {
        const char* pszKeys;
        std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys;
        std::vector<QString> found;
        int nResult; // 0: the dialog stays open
    } cases[] = {
        {"Alt+O", {{Qt::Key_O, Qt::AltModifier}}, {"42"}, IDOK},
        {"Alt+A", {{Qt::Key_A, Qt::AltModifier}}, {"42"}, 0},
        {"Escape, Alt+O", {{Qt::Key_Escape, {}}, {Qt::Key_O, Qt::AltModifier}}, {"5"}, IDOK},
        {"Alt+C", {{Qt::Key_C, Qt::AltModifier}}, {}, IDCANCEL},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszKeys);
        CTableDlg dlg;
        std::vector<std::string> events;
        QObject::connect(dlg.m_pGrid, &CDatatbl5::CellChanged, &dlg,
                         [&events] { events.push_back("6"); });
        QObject::connect(dlg.m_pGrid, &CDatatbl5::EditDone, &dlg,
                         [&events] { events.push_back("61"); });
        CModalRunner::Expect("IDD_TABLE", [&](QDialog& dialog) {
            ASSERT_NE(TypeIntoOpenCell(*dlg.m_pGrid, 0, 0, "42"), nullptr);
            for (const auto& [key, modifiers] : c.keys)
                QTest::keyClick(GetFocus(), key, modifiers);
            // A button's Alt key clicks it once it has been shown pressed.
            const auto buttons = dialog.findChildren<QPushButton*>();
            EXPECT_TRUE(QTest::qWaitFor([&buttons] {
                return std::none_of(buttons.begin(), buttons.end(),
                                    [](const QPushButton* p) { return p->isDown(); });
            }));
            if (dialog.isVisible())
                Press(dialog, Qt::Key_Escape);
        });
        EXPECT_EQ(dlg.DoModal(), c.nResult ? c.nResult : IDCANCEL);
        EXPECT_EQ(dlg.m_found, c.found);
        if (!c.found.empty()) { // stored as Enter stores it, or dropped
            EXPECT_EQ(events, (c.found[0] == "42" ? std::vector<std::string>{"6", "61"}
                                                  : std::vector<std::string>{}));
        }
    }
}

TEST_F(Dialog, F1OpensTheDialogsHelpTopicAndNothingWithoutOne) {
    CModalRunner::Expect("IDD_ROUTING", [](QDialog& dialog) {
        Press(dialog, Qt::Key_F1);
        Press(dialog, Qt::Key_Escape);
    });
    CModalRunner::Expect("IDD_ROUTING", [](QDialog& dialog) {
        Press(dialog, Qt::Key_F1);
        Press(dialog, Qt::Key_Escape);
    });
    CRoutingDlg withTopic("::/Units.htm");
    withTopic.DoModal();
    CRoutingDlg withoutTopic;
    withoutTopic.DoModal();
    EXPECT_THAT(m_services.m_help.m_topics, ::testing::ElementsAre("::/Units.htm"));
}

TEST_F(Dialog, AHelpTopicThatCannotOpenIsReported) {
    m_services.m_help.m_bResult = false;
    CModalRunner::Expect("IDD_ROUTING", [](QDialog& dialog) {
        Press(dialog, Qt::Key_F1); // the message box is answered by the next script
        Press(dialog, Qt::Key_Escape);
    });
    CModalRunner::Expect("MessageBox", KeyScript(Qt::Key_Escape));
    CRoutingDlg dlg("::/Missing.htm");
    dlg.DoModal();
    ASSERT_EQ(CModalRunner::Shown().size(), 2u);
    EXPECT_THAT(CModalRunner::Shown()[1].texts,
                ::testing::Contains(::testing::HasSubstr("\"::/Missing.htm\"")));
}

TEST_F(Dialog, TheResourceLabelFollowsTheProgramsRule) {
    const struct {
        std::function<bool()> isHidden;
        bool bShown;
    } cases[] = {{nullptr, true}, {[] { return true; }, false}, {[] { return false; }, true}};
    for (const auto& c : cases) {
        SetDialogIdLabelRule(c.isHidden);
        bool bShown = !c.bShown;
        CModalRunner::Expect("IDD_ROUTING", [&bShown](QDialog& dialog) {
            bShown = GetDlgItem(dialog, kDialogIdLabel)->isVisible();
            dialog.done(IDOK);
        });
        CRoutingDlg dlg;
        dlg.DoModal();
        EXPECT_EQ(bShown, c.bShown);
        EXPECT_EQ(GetControlText(dlg.GetDlgItem(kDialogIdLabel)), "IDD_ROUTING");
    }
    SetDialogIdLabelRule(nullptr);
}

TEST(Colors, ColorrefPacksBlueGreenRed) {
    const struct {
        COLORREF color;
        int red, green, blue;
    } cases[] = {{0x80B2FF, 255, 178, 128}, // orange of the notices
                 {0xFFFFFF, 255, 255, 255},
                 {0x990000, 0, 0, 153}, // dark blue of the message boxes
                 {0x00FFFF, 255, 255, 0},
                 {0xC0C0C0, 192, 192, 192}};
    for (const auto& c : cases) {
        EXPECT_EQ(RGB(c.red, c.green, c.blue), c.color);
        EXPECT_EQ(ToQColor(c.color), QColor(c.red, c.green, c.blue));
    }
}

// A window manager cuts a title wider than its bar; a dialog, laid out or of a fixed size,
// shows at least as wide as its title in the bar's bold face.
TEST_F(Dialog, ADialogIsAtLeastAsWideAsItsTitle) {
    QFont titleFont = QApplication::font();
    titleFont.setBold(true);
    const QString sTitle("Number of Nodes for Stress Computations");
    const int nTitle = QFontMetrics(titleFont).horizontalAdvance(sTitle);
    for (bool bFixed : {false, true}) {
        CModalRunner::Expect("IDD_ROUTING", [nTitle, bFixed](QDialog& dialog) {
            EXPECT_GT(dialog.width(), nTitle) << bFixed;
            dialog.done(IDCANCEL);
        });
        CRoutingDlg dlg;
        dlg.setWindowTitle(sTitle);
        if (bFixed)
            dlg.setFixedSize(120, 60);
        dlg.DoModal();
    }
}

TEST_F(Dialog, TheBackgroundIsPaintedInTheDialogsColour) {
    CRoutingDlg dlg;
    dlg.resize(300, 200);
    for (COLORREF color : {kNoticeOrange, kMessageBlue}) {
        dlg.SetDialogColors(color);
        EXPECT_EQ(dlg.grab().toImage().pixelColor(298, 198), ToQColor(color)); // clear of controls
    }
}

} // namespace

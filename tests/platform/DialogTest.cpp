// The dialog base: Enter, Escape and F1 routing, keys acting on an open cell editor, the
// resource label under the program's rule, and the COLORREF colours painted as the dialogs name
// them.
#include "platform/Datatbl5.h"
#include "platform/KeyboardRules.h"
#include "platform/MultiLineEdit.h"
#include "support/GridTyping.h"
#include "support/ScriptedDialogTest.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <utility>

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
// refuse it again, a command button and Cancel. The edit checks itself through the dialog's
// kill-focus handler, or at once as the focus leaves it, as a dialog that watches its own edits
// does.
enum class CCheck { Queued, AtOnce };

class CRefusingDlg : public CDialog {
public:
    explicit CRefusingDlg(CCheck eCheck = CCheck::Queued) : CDialog("IDD_REFUSING", {}) {
        AddControl<QLineEdit>(1012);
        AddControl<QPushButton>(1017, "&Apply");
        AddControl<QPushButton>(IDOK, "&OK");
        AddControl<QPushButton>(IDCANCEL, "&Cancel");
        OnClicked(1017, &CRefusingDlg::OnApply);
        if (eCheck == CCheck::Queued)
            OnKillFocus(1012, &CRefusingDlg::OnKillFocusEdit);
        else
            GetDlgItem(1012)->installEventFilter(this);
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
    // Cancel, which takes the focus as it is pressed, goes on whatever the edit holds.
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override {
        if (pEvent->type() == QEvent::FocusOut && isVisible() &&
            static_cast<QFocusEvent*>(pEvent)->reason() != Qt::ActiveWindowFocusReason &&
            GetFocus() != GetDlgItem(IDCANCEL))
            OnKillFocusEdit();
        return CDialog::eventFilter(pWatched, pEvent);
    }
};

int BoxesShown() {
    int nBoxes = 0;
    for (const CShownModal& shown : CModalRunner::Shown())
        nBoxes += shown.sName == "IDD_REFUSED";
    return nBoxes;
}

// A click on OK or another button, or its Alt key, takes the focus from a refused field: one
// box, from leaving the field, whether the field is checked at once or once the focus settled,
// and whether the click ends before the leaving is handled or after; the button does not act. A
// field that passes goes on to the button. Cancel closes without a word.
TEST_F(Dialog, AFieldRefusedOnLeavingItIsNotRefusedAgainByTheButtonThatTookTheFocus) {
    enum class CWay { Click, ClickReleasedAfterLeaving, AltKey };
    for (const CCheck eCheck : {CCheck::Queued, CCheck::AtOnce}) {
        for (const int nButton : {IDOK, 1017}) {
            for (const CWay eWay : {CWay::Click, CWay::ClickReleasedAfterLeaving, CWay::AltKey}) {
                SCOPED_TRACE(testing::Message()
                             << (eCheck == CCheck::Queued ? "queued " : "at once ") << nButton
                             << " " << static_cast<int>(eWay));
                CModalRunner::Reset();
                CRefusingDlg dlg(eCheck);
                const CModalScript script = [&](QDialog& dialog) {
                    auto* pEdit = GetDlgItem<QLineEdit>(dialog, 1012);
                    pEdit->setFocus();
                    pEdit->setText("95");
                    CModalRunner::Expect("IDD_REFUSED", KeyScript(Qt::Key_Escape));
                    auto* pButton = GetDlgItem<QPushButton>(dialog, nButton);
                    if (eWay == CWay::AltKey) {
                        const QChar letter = pButton->text().at(pButton->text().indexOf('&') + 1);
                        QTest::keyClick(pEdit, static_cast<Qt::Key>(letter.unicode()),
                                        Qt::AltModifier);
                        EXPECT_TRUE(QTest::qWaitFor([pButton] { return !pButton->isDown(); }));
                    } else {
                        QTest::mousePress(pButton, Qt::LeftButton);
                        if (eWay == CWay::ClickReleasedAfterLeaving)
                            QCoreApplication::processEvents();
                        QTest::mouseRelease(pButton, Qt::LeftButton);
                    }
                    QCoreApplication::processEvents();
                    EXPECT_EQ(dlg.m_nLeft, 1);
                    EXPECT_EQ(dlg.m_nClicked, 0);
                    EXPECT_EQ(GetFocus(), pEdit);

                    pEdit->setText("45");
                    Click(dialog, nButton);
                    QCoreApplication::processEvents();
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

// An edit, a multi-line box and a table of numbers (5, 6 over 7, 8), in that Tab order, with the
// buttons that read it: Apply (Alt+A) and OK (Alt+O) note the first cell as they find it.
class CTableDlg : public CDialog {
public:
    CTableDlg() : CDialog("IDD_TABLE", {}) {
        AddControl<QLineEdit>(1012)->setGeometry(0, 0, 90, 24);
        AddControl<CMultiLineEdit>(1028)->setGeometry(100, 0, 100, 24);
        m_pGrid = AddControl<CDatatbl5>(1148);
        m_pGrid->SetColumnCount(2);
        m_pGrid->GetRows().AddRow({5.0, 6.0});
        m_pGrid->GetRows().AddRow({7.0, 8.0});
        m_pGrid->setGeometry(0, 30, 200, 100);
        AddControl<QPushButton>(1017, "&Apply")->setGeometry(0, 140, 60, 24);
        AddControl<QPushButton>(IDOK, "&OK")->setGeometry(70, 140, 60, 24);
        AddControl<QPushButton>(IDCANCEL, "&Cancel")->setGeometry(140, 140, 60, 24);
        OnClicked(1017, &CTableDlg::OnApply);
    }
    CDatatbl5* m_pGrid;
    std::vector<QString> m_found; // what each button found in the cell
    std::optional<std::pair<int, int>> m_refusedByTable;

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
        // No button takes Q: the cell's editor stays open with what was typed.
        {"Alt+Q, Alt+O",
         {{Qt::Key_Q, Qt::AltModifier}, {Qt::Key_O, Qt::AltModifier}},
         {"42"},
         IDOK},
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

// A key held with Alt that no button takes types nothing into a box, a multi-line box or a cell
// being typed into; the keys typed after it still type.
TEST_F(Dialog, AnAltKeyThatNoButtonTakesTypesNothing) {
    CTableDlg dlg;
    const struct {
        const char* pszBox;
        std::function<QWidget*(QDialog&)> focus; // the box with the focus, holding "10"
    } boxes[] = {
        {"edit",
         [](QDialog& dialog) {
             auto* pEdit = GetDlgItem<QLineEdit>(dialog, 1012);
             pEdit->setFocus();
             pEdit->setText("10");
             return pEdit;
         }},
        {"multi-line box",
         [](QDialog& dialog) {
             auto* pText = GetDlgItem<QPlainTextEdit>(dialog, 1028);
             pText->setFocus();
             pText->setPlainText("10");
             pText->moveCursor(QTextCursor::End);
             return pText;
         }},
        {"cell", [&dlg](QDialog&) { return TypeIntoOpenCell(*dlg.m_pGrid, 1, 1, "10"); }},
    };
    CModalRunner::Expect("IDD_TABLE", [&boxes](QDialog& dialog) {
        for (const auto& box : boxes) {
            SCOPED_TRACE(box.pszBox);
            QWidget* pBox = box.focus(dialog);
            ASSERT_NE(pBox, nullptr);
            QTest::keyClick(pBox, Qt::Key_Q, Qt::AltModifier);
            QTest::keyClick(pBox, Qt::Key_5);
            EXPECT_EQ(GetControlText(pBox), "105");
            EXPECT_TRUE(dialog.isVisible());
        }
        Press(dialog, Qt::Key_Escape); // the cell's editor
        Press(dialog, Qt::Key_Escape);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}

// Tab and Shift+Tab walk the cells and leave the table at its last cell and at its first, from
// the cell or from its open editor, whose text is stored; Ctrl+Tab and Ctrl+Shift+Tab leave at
// once. The focus goes on to the next or previous control in the Tab order.
// In a window that stands over the main window and leaves it usable, an Alt key that no button
// of the window takes opens the main window's menu with that letter; the window's own Alt keys
// stay its own, and a modal dialog, which leaves the main window unusable, opens no menu.
TEST_F(Dialog, AnAltKeyNoButtonTakesOpensTheMainWindowsMenuFromAWindowThatLeavesItUsable) {
    QMainWindow mainWindow;
    QMenu* pFile = mainWindow.menuBar()->addMenu("&File");
    pFile->addAction("&Close");
    mainWindow.show();
    CRoutingDlg modeless;
    modeless.setParent(&mainWindow, modeless.windowFlags());
    modeless.show();
    modeless.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&modeless));
    QWidget* pApply = GetDlgItem(modeless, 1017);
    pApply->setFocus();
    QTest::keyClick(pApply, Qt::Key_A, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&modeless] { return modeless.m_nApplied == 1; }));
    EXPECT_EQ(mainWindow.menuBar()->activeAction(), nullptr);
    QTest::keyClick(pApply, Qt::Key_F, Qt::AltModifier);
    EXPECT_EQ(mainWindow.menuBar()->activeAction(), pFile->menuAction());
    // Left without a choice, the menu gives the keys back to the window they came from.
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }));
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&modeless));
    modeless.hide();

    CRoutingDlg modal;
    modal.setParent(&mainWindow, modal.windowFlags());
    CModalRunner::Expect("IDD_ROUTING", [&mainWindow](QDialog& dialog) {
        QWidget* pButton = GetDlgItem(dialog, 1017);
        pButton->setFocus();
        QTest::keyClick(pButton, Qt::Key_F, Qt::AltModifier);
        EXPECT_EQ(mainWindow.menuBar()->activeAction(), nullptr);
        Click(dialog, IDCANCEL);
    });
    modal.DoModal();
}

// The letter of a greyed button does nothing wherever the focus stands: it types nothing into a
// box or a cell, opens no cell of the table, and opens none of the main window's menus though
// one underlines it and the window leaves the main window usable. The focus stays where it was.
TEST_F(Dialog, AGreyedButtonsAltKeyDoesNothing) {
    QMainWindow mainWindow;
    mainWindow.menuBar()->addMenu("&Analysis")->addAction("&Run");
    mainWindow.show();
    CTableDlg dlg;
    dlg.setParent(&mainWindow, dlg.windowFlags());
    dlg.show();
    dlg.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    GetDlgItem(dlg, 1017)->setEnabled(false); // "&Apply"
    QTableWidget* pTable = dlg.m_pGrid->TableWidget();
    const struct {
        const char* pszFocus;
        std::function<QWidget*()> focus; // the control given the focus
        QString sText;                   // what it holds, and still holds after the key
    } cases[] = {
        {"edit",
         [&dlg] {
             auto* pEdit = GetDlgItem<QLineEdit>(dlg, 1012);
             pEdit->setFocus();
             pEdit->setText("10");
             return pEdit;
         },
         "10"},
        {"multi-line box",
         [&dlg] {
             auto* pText = GetDlgItem<QPlainTextEdit>(dlg, 1028);
             pText->setFocus();
             pText->setPlainText("10");
             pText->moveCursor(QTextCursor::End);
             return pText;
         },
         "10"},
        {"cell being typed into", [&dlg] { return TypeIntoOpenCell(*dlg.m_pGrid, 1, 1, "10"); },
         "10"},
        {"table",
         [pTable] {
             QTest::keyClick(GetFocus(), Qt::Key_Escape); // the editor of the case above
             pTable->setFocus();
             pTable->setCurrentCell(0, 1);
             return pTable;
         },
         ""},
        {"button",
         [&dlg] {
             QWidget* pOk = GetDlgItem(dlg, IDOK);
             pOk->setFocus();
             return pOk;
         },
         "&OK"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszFocus);
        QWidget* pFocus = c.focus();
        ASSERT_NE(pFocus, nullptr);
        QTest::keyClick(pFocus, Qt::Key_A, Qt::AltModifier);
        QCoreApplication::processEvents();
        EXPECT_EQ(GetFocus(), pFocus);
        EXPECT_EQ(GetControlText(pFocus), c.sText);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    }
    EXPECT_EQ(dlg.m_pGrid->GetCells().GetCell(0, 1).GetValue().ToString(), "6");
    EXPECT_TRUE(dlg.m_found.empty());
}

// A menu bar left holding the keyboard by Escape shows its chosen title highlighted, as while its
// menu was open, so that the user sees where the next key goes.
TEST_F(Dialog, AMenuBarHoldingTheKeyboardShowsItsTitleHighlighted) {
    InstallKeyboardRules();
    QWidget window;
    auto* pBar = new QMenuBar(&window);
    QMenu* pDefine = pBar->addMenu("&Define");
    pDefine->addAction("&Nodes");
    window.resize(300, 100);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    pBar->setActiveAction(pDefine->menuAction());
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }));
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }));
    ASSERT_TRUE(pBar->hasFocus());
    const QRect title = pBar->actionGeometry(pDefine->menuAction());
    const QImage image = pBar->grab().toImage();
    EXPECT_EQ(image.pixelColor(title.left() + 2, title.center().y()),
              pBar->palette().color(QPalette::Highlight));
}

// Tab and Shift+Tab walk a table's cells that can be typed into, passing over the others, and
// leave it after the last of them and before the first; a table with no cell to type into (a
// read-only column and one of cells not applicable, as in a table of results) they leave at once.
TEST_F(Dialog, TabLeavesATableAtItsEnds) {
    enum class CLocked { None, FirstColumn, Everything }; // the cells that cannot be typed into
    const struct {
        const char* pszKeys;
        int nRow, nColumn;    // the current cell
        const char* pszTyped; // typed into its open editor; nullptr: none open
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int nFocus;                  // the control that has the focus then
        std::pair<int, int> current; // the table's current cell then
        CLocked eLocked = CLocked::None;
    } cases[] = {
        {"Tab at the last cell", 1, 1, nullptr, Qt::Key_Tab, {}, 1017, {1, 1}},
        {"Tab in the last cell's editor", 1, 1, "9", Qt::Key_Tab, {}, 1017, {1, 1}},
        {"Shift+Tab at the first cell",
         0,
         0,
         nullptr,
         Qt::Key_Backtab,
         Qt::ShiftModifier,
         1028,
         {0, 0}},
        {"Shift+Tab in the first cell's editor",
         0,
         0,
         "3",
         Qt::Key_Backtab,
         Qt::ShiftModifier,
         1028,
         {0, 0}},
        {"Tab within the table", 0, 1, nullptr, Qt::Key_Tab, {}, 1148, {1, 0}},
        {"Ctrl+Tab at the first cell",
         0,
         0,
         nullptr,
         Qt::Key_Tab,
         Qt::ControlModifier,
         1017,
         {0, 0}},
        {"Ctrl+Shift+Tab in the last cell's editor",
         1,
         1,
         "9",
         Qt::Key_Backtab,
         Qt::ControlModifier | Qt::ShiftModifier,
         1028,
         {1, 1}},
        {"Tab at the first cell, nothing to type",
         0,
         0,
         nullptr,
         Qt::Key_Tab,
         {},
         1017,
         {0, 0},
         CLocked::Everything},
        {"Shift+Tab at the last cell, nothing to type",
         1,
         1,
         nullptr,
         Qt::Key_Backtab,
         Qt::ShiftModifier,
         1028,
         {1, 1},
         CLocked::Everything},
        {"Tab over a read-only cell",
         0,
         1,
         nullptr,
         Qt::Key_Tab,
         {},
         1148,
         {1, 1},
         CLocked::FirstColumn},
        {"Shift+Tab over a read-only cell",
         1,
         1,
         nullptr,
         Qt::Key_Backtab,
         Qt::ShiftModifier,
         1148,
         {0, 1},
         CLocked::FirstColumn},
        {"Shift+Tab at the first cell to type into, after a read-only one",
         0,
         1,
         nullptr,
         Qt::Key_Backtab,
         Qt::ShiftModifier,
         1028,
         {0, 1},
         CLocked::FirstColumn},
        {"Shift+Tab in the editor of the first cell to type into",
         0,
         1,
         "3",
         Qt::Key_Backtab,
         Qt::ShiftModifier,
         1028,
         {0, 1},
         CLocked::FirstColumn},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszKeys);
        CTableDlg dlg;
        if (c.eLocked != CLocked::None)
            dlg.m_pGrid->GetColumns().GetColumn(0).SetReadOnly(true);
        if (c.eLocked == CLocked::Everything) {
            for (int r = 0; r < 2; ++r)
                dlg.m_pGrid->GetCells().GetCell(r, 1).SetNotApplicable(true);
        }
        CModalRunner::Expect("IDD_TABLE", [&](QDialog& dialog) {
            QTableWidget* pTable = dlg.m_pGrid->TableWidget();
            if (c.pszTyped) {
                ASSERT_NE(TypeIntoOpenCell(*dlg.m_pGrid, c.nRow, c.nColumn, c.pszTyped), nullptr);
            } else {
                pTable->setFocus();
                pTable->setCurrentCell(c.nRow, c.nColumn);
            }
            QTest::keyClick(GetFocus(), c.key, c.modifiers);
            QCoreApplication::processEvents();
            EXPECT_EQ(GetFocusedDlgCtrlID(dialog), c.nFocus);
            EXPECT_EQ(pTable->currentRow(), c.current.first);
            EXPECT_EQ(pTable->currentColumn(), c.current.second);
            EXPECT_EQ(pTable->indexWidget(pTable->currentIndex()), nullptr) << "an editor open";
            if (c.pszTyped) {
                EXPECT_EQ(dlg.m_pGrid->GetCells().GetCell(c.nRow, c.nColumn).GetValue().ToString(),
                          c.pszTyped);
            }
            Press(dialog, Qt::Key_Escape);
        });
        dlg.DoModal();
    }
}

// The focus coming into a table by Tab or Shift+Tab lands on a cell that can be typed into: its
// current cell where it is one, else the first of the current row or, failing that, of the rows
// after it, past a read-only column or a cell not applicable; the digits typed there go in.
TEST_F(Dialog, TheFocusComingIntoATableLandsOnACellToTypeInto) {
    const struct {
        const char* pszCase;
        std::function<void(CDatatbl5&)> setUp;
        int nFrom;
        Qt::Key key;
        std::pair<int, int> landing;
    } cases[] = {
        {"Tab, the first column read-only",
         [](CDatatbl5& g) { g.GetColumns().GetColumn(0).SetReadOnly(true); },
         1028,
         Qt::Key_Tab,
         {0, 1}},
        {"Shift+Tab, the first column read-only",
         [](CDatatbl5& g) { g.GetColumns().GetColumn(0).SetReadOnly(true); },
         1017,
         Qt::Key_Backtab,
         {0, 1}},
        {"Tab, the first cell not applicable",
         [](CDatatbl5& g) { g.GetCells().GetCell(0, 0).SetNotApplicable(true); },
         1028,
         Qt::Key_Tab,
         {0, 1}},
        {"Tab, back to the cell left",
         [](CDatatbl5& g) { g.TableWidget()->setCurrentCell(1, 0); },
         1028,
         Qt::Key_Tab,
         {1, 0}},
        {"Shift+Tab, back to a read-only cell left: its row",
         [](CDatatbl5& g) {
             g.GetColumns().GetColumn(0).SetReadOnly(true);
             g.TableWidget()->setCurrentCell(1, 0);
         },
         1017,
         Qt::Key_Backtab,
         {1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszCase);
        CTableDlg dlg;
        c.setUp(*dlg.m_pGrid);
        // The box before the table is one that Tab leaves, as a box of one line.
        GetDlgItem<QPlainTextEdit>(dlg, 1028)->setTabChangesFocus(true);
        CModalRunner::Expect("IDD_TABLE", [&](QDialog& dialog) {
            GetDlgItem(dialog, c.nFrom)->setFocus();
            QTest::keyClick(GetFocus(), c.key,
                            c.key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
            QTableWidget* pTable = dlg.m_pGrid->TableWidget();
            ASSERT_TRUE(pTable->hasFocus());
            EXPECT_EQ(pTable->currentRow(), c.landing.first);
            EXPECT_EQ(pTable->currentColumn(), c.landing.second);
            for (const char ch : std::string("0.04")) // the first key opens the cell's editor
                QTest::keyClick(GetFocus(), ch);
            QTest::keyClick(GetFocus(), Qt::Key_Return);
            QCoreApplication::processEvents(); // the view closes its editor queued
            EXPECT_EQ(dlg.m_pGrid->GetCells()
                          .GetCell(c.landing.first, c.landing.second)
                          .GetValue()
                          .ToDouble(),
                      0.04);
            EXPECT_TRUE(dialog.isVisible()) << "Enter in the cell only stores its text";
            Press(dialog, Qt::Key_Escape);
        });
        dlg.DoModal();
    }
}

// OK and Enter check the dialog's tables before OnOK reads them: a cell the user may type a
// number into that holds none (letters, or a number blanked out) is refused with "Please enter a
// number.", or with the table's own refusal, and left current with the focus; OnOK does not run.
// Cells that are the program's (read-only, not applicable) and a hidden table are not checked.
TEST_F(Dialog, OkRefusesATableCellWithoutANumberBeforeOnOkRuns) {
    using CCell = std::optional<std::pair<int, int>>;
    const struct {
        const char* pszCase;
        std::function<void(CTableDlg&)> setUp;
        CCell refused;
    } cases[] = {
        {"letters", [](CTableDlg& d) { TypeIntoCell(*d.m_pGrid, 1, 0, "7q", Qt::Key_Return); },
         std::pair{1, 0}},
        {"a number blanked out",
         [](CTableDlg& d) { TypeIntoCell(*d.m_pGrid, 0, 1, "", Qt::Key_Return); }, std::pair{0, 1}},
        {"its own refusal",
         [](CTableDlg& d) {
             d.m_pGrid->SetCellRefusal([&d](int nRow, int nColumn) {
                 d.m_refusedByTable = {nRow, nColumn};
                 d.m_pGrid->FocusCell(nRow, nColumn);
             });
             TypeIntoCell(*d.m_pGrid, 1, 1, "x", Qt::Key_Return);
         },
         std::pair{1, 1}},
        {"a read-only column",
         [](CTableDlg& d) {
             d.m_pGrid->GetColumns().GetColumn(1).SetReadOnly(true);
             d.m_pGrid->GetCells().GetCell(0, 1).SetValue(CDatatblVariant(QStringLiteral("-")));
         },
         std::nullopt},
        {"a cell not applicable",
         [](CTableDlg& d) {
             TypeIntoCell(*d.m_pGrid, 1, 1, "x", Qt::Key_Return);
             d.m_pGrid->GetCells().GetCell(1, 1).SetNotApplicable(true);
         },
         std::nullopt},
        {"a hidden table",
         [](CTableDlg& d) {
             TypeIntoCell(*d.m_pGrid, 1, 0, "7q", Qt::Key_Return);
             d.m_pGrid->hide();
         },
         std::nullopt},
    };
    for (const auto& c : cases) {
        for (const bool bEnter : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.pszCase << (bEnter ? ", Enter" : ", OK"));
            CModalRunner::Reset();
            CTableDlg dlg;
            const bool bOwnRefusal = std::string(c.pszCase) == "its own refusal";
            if (c.refused && !bOwnRefusal)
                CModalRunner::Expect("MessageBox", KeyScript(Qt::Key_Return));
            CModalRunner::Expect("IDD_TABLE", [&](QDialog& dialog) {
                c.setUp(dlg);
                if (bEnter) {
                    GetDlgItem(dialog, 1012)->setFocus();
                    Press(dialog, Qt::Key_Return);
                } else {
                    Click(dialog, IDOK);
                }
                if (!c.refused)
                    return;
                EXPECT_TRUE(dialog.isVisible());
                EXPECT_TRUE(dlg.m_found.empty()) << "OnOK ran";
                ExpectCurrentCell(*dlg.m_pGrid, c.refused->first, c.refused->second);
                if (bOwnRefusal) {
                    EXPECT_EQ(dlg.m_refusedByTable, c.refused);
                }
                Press(dialog, Qt::Key_Escape);
            });
            EXPECT_EQ(dlg.DoModal(), c.refused ? IDCANCEL : IDOK);
            if (c.refused && !bOwnRefusal) {
                EXPECT_THAT(CModalRunner::Shown().back().texts,
                            ::testing::Contains("Please enter a number."));
            }
        }
    }
}

// Tab and Shift+Tab into a group of radio buttons stop on the ticked one, whichever end of the
// group they come from and however the group is made (radios sharing a parent, or a group).
TEST_F(Dialog, TabIntoRadioButtonsStopsOnTheTickedOne) {
    for (const bool bButtonGroup : {false, true}) {
        for (const auto& [nFrom, key] : {std::pair{1012, Qt::Key_Tab}, {1017, Qt::Key_Backtab}}) {
            SCOPED_TRACE(testing::Message() << bButtonGroup << " " << nFrom);
            CRoutingDlg dlg;
            auto* pBox = new QWidget(&dlg); // the radios come between the edit and Apply
            auto* pFirst = new QRadioButton("&First", pBox);
            auto* pSecond = new QRadioButton("&Second", pBox);
            pSecond->setObjectName("1021");
            QWidget::setTabOrder(dlg.GetDlgItem(1012), pFirst);
            QWidget::setTabOrder(pFirst, pSecond);
            QWidget::setTabOrder(pSecond, dlg.GetDlgItem(1017));
            if (bButtonGroup) {
                auto* pGroup = new QButtonGroup(&dlg);
                pGroup->addButton(pFirst);
                pGroup->addButton(pSecond);
            }
            pSecond->setChecked(true);
            CModalRunner::Expect("IDD_ROUTING", [&](QDialog& dialog) {
                GetDlgItem(dialog, nFrom)->setFocus();
                QTest::keyClick(GetFocus(), key,
                                key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
                EXPECT_EQ(GetFocus(), pSecond);
                EXPECT_TRUE(pSecond->isChecked());
                Press(dialog, Qt::Key_Escape);
            });
            dlg.DoModal();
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

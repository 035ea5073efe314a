// Property sheets: pages initialise when first shown, a page whose data does not convert is not
// left (by a click or a key), OK and Cancel reach the pages that were opened, and a sheet may
// refuse the close box.
#include "platform/CPropertySheet.h"
#include "platform/Datatbl5.h"
#include "support/ScriptedDialogTest.h"

#include <QLineEdit>
#include <QTabBar>
#include <QTableWidget>

namespace {

constexpr int kPointTable = 1148;

// A page with one number and a table of points; it counts its initialisations and OKs.
class CLayerPage : public CPropertyPage {
public:
    explicit CLayerPage(int nLayer)
        : CPropertyPage("IDD_LAYER", QString("Layer #%1").arg(nLayer), "::/Layer.htm") {
        AddControl<QLineEdit>(1198);
        auto* pTable = AddControl<CDatatbl5>(kPointTable);
        pTable->SetColumnCount(2);
        pTable->GetRows().AddRow({10.0, 100.0});
        pTable->setGeometry(0, 30, 200, 100);
    }
    double m_dUnitWeight = 18.0;
    int m_bVisited = 0;
    int m_nOks = 0;

protected:
    void DoDataExchange(CDataExchange& dx) override { DDX_Text(dx, 1198, m_dUnitWeight); }
    bool OnInitDialog() override {
        CPropertyPage::OnInitDialog();
        ++m_bVisited;
        return true;
    }
    void OnOK() override { ++m_nOks; }
};

class CLayerSheet : public CPropertySheet {
public:
    explicit CLayerSheet(int nPages, bool bRefuseClose = false, int nSelectPage = 0)
        : CPropertySheet("Layers", nullptr, nSelectPage), m_bRefuseClose(bRefuseClose) {
        for (int i = 0; i < nPages; ++i) {
            AddPage(&m_pages[i]);
        }
    }
    CLayerPage m_pages[3]{CLayerPage(1), CLayerPage(2), CLayerPage(3)};

protected:
    void OnSysCommand(unsigned nID) override {
        if (!m_bRefuseClose) {
            CPropertySheet::OnSysCommand(nID);
        }
    }

private:
    bool m_bRefuseClose;
};

void SetField(CPropertyPage& page, const QString& sText) {
    SetControlText(page.GetDlgItem(1198), sText);
}

using PropertySheet = CScriptedDialogTest;

TEST_F(PropertySheet, PagesInitialiseWhenFirstShownAndOkReachesOnlyThose) {
    CLayerSheet sheet(3);
    CModalRunner::Expect("PropertySheet", [&sheet](QDialog& dialog) {
        EXPECT_EQ(sheet.GetTabControl()->count(), 3);
        EXPECT_EQ(sheet.GetTabControl()->tabText(2), "Layer #3");
        sheet.GetTabControl()->setCurrentIndex(2);
        sheet.GetTabControl()->setCurrentIndex(0);
        SetField(sheet.m_pages[0], "19.5");
        Click(dialog, IDOK);
    });
    EXPECT_EQ(sheet.DoModal(), IDOK);
    const int visited[] = {1, 0, 1};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(sheet.m_pages[i].m_bVisited, visited[i]) << "page " << i + 1;
        EXPECT_EQ(sheet.m_pages[i].m_nOks, visited[i]) << "page " << i + 1;
    }
    EXPECT_EQ(sheet.m_pages[0].m_dUnitWeight, 19.5);
}

TEST_F(PropertySheet, APageWhoseFieldDoesNotConvertIsNotLeft) {
    // The ways to the second tab: a click on it, and the arrow key in the focused tab bar.
    const struct {
        const char* pszHow;
        void (*goToSecond)(QTabBar& tabs);
    } ways[] = {
        {"click",
         [](QTabBar& tabs) {
             QTest::mouseClick(&tabs, Qt::LeftButton, {}, tabs.tabRect(1).center());
         }},
        {"arrow key",
         [](QTabBar& tabs) {
             tabs.setFocus();
             QTest::keyClick(&tabs, Qt::Key_Right);
         }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.pszHow);
        CLayerSheet sheet(2);
        QTabBar& tabs = *sheet.GetTabControl();
        CModalRunner::Expect("PropertySheet", [&sheet, &tabs, &way](QDialog& dialog) {
            SetField(sheet.m_pages[0], "19,5");
            way.goToSecond(tabs); // refused: a message, page 1 stays
            EXPECT_EQ(sheet.GetActiveIndex(), 0);
            EXPECT_EQ(tabs.currentIndex(), 0);
            EXPECT_EQ(GetFocus(), sheet.m_pages[0].GetDlgItem(1198));
            EXPECT_EQ(sheet.m_pages[1].m_bVisited, 0);
            Click(dialog, IDOK); // refused again: the sheet stays open
            EXPECT_TRUE(dialog.isVisible());
            SetField(sheet.m_pages[0], "19.5");
            way.goToSecond(tabs);
            EXPECT_EQ(sheet.GetActiveIndex(), 1);
            EXPECT_EQ(tabs.currentIndex(), 1);
            Press(dialog, Qt::Key_Escape);
        });
        // While the page refuses to be left, the tab row still shows its tab.
        CModalRunner::Expect("MessageBox", [&tabs](QDialog& box) {
            EXPECT_EQ(tabs.currentIndex(), 0);
            Press(box, Qt::Key_Return);
        });
        CModalRunner::Expect("MessageBox", KeyScript(Qt::Key_Return));
        EXPECT_EQ(sheet.DoModal(), IDCANCEL);
        EXPECT_EQ(sheet.m_pages[0].m_dUnitWeight, 19.5) << "read when the page was left";
        EXPECT_EQ(sheet.m_pages[0].m_nOks, 0);
    }
}

// Ctrl+Tab, Ctrl+PageDown, Ctrl+Shift+Tab and Ctrl+PageUp turn the pages round the ends wherever
// the focus is; Left and Right do it in the tab bar, reached by a click on the shown tab or by
// Shift+Tab. Each key is refused, as a click is, by a page whose field does not convert.
TEST_F(PropertySheet, KeysTurnThePagesWhereverTheFocusIsUnlessThePageRefuses) {
    struct CKey {
        const char* pszName;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int nFrom; // of three pages
        int nTo;
        bool bTabBarOnly;
    };
    const CKey keys[] = {
        {"Ctrl+Tab", Qt::Key_Tab, Qt::ControlModifier, 2, 0, false},
        {"Ctrl+PageDown", Qt::Key_PageDown, Qt::ControlModifier, 0, 1, false},
        {"Ctrl+Shift+Tab", Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, 0, 2, false},
        // X11 names the key by the Tab key's own symbol with the modifiers held.
        {"Ctrl+Shift+Tab, as X11 reads it", Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier, 0,
         2, false},
        {"Ctrl+PageUp", Qt::Key_PageUp, Qt::ControlModifier, 2, 1, false},
        {"Right", Qt::Key_Right, Qt::NoModifier, 0, 1, true},
        {"Left", Qt::Key_Left, Qt::NoModifier, 2, 1, true},
    };
    using CFocusWay = void (*)(CLayerSheet&, CLayerPage&);
    const struct {
        const char* pszName;
        CFocusWay focus;
        bool bTabBar;
        bool bInPage; // the focus follows the page turned to, into its first field
    } focusWays[] = {
        {"field", [](CLayerSheet&, CLayerPage& page) { page.GetDlgItem(1198)->setFocus(); }, false,
         true},
        {"table",
         [](CLayerSheet&, CLayerPage& page) {
             QTableWidget* pTable = page.GetDlgItem<CDatatbl5>(kPointTable)->TableWidget();
             pTable->setFocus();
             pTable->setCurrentCell(0, 1);
         },
         false, true},
        {"cell editor",
         [](CLayerSheet&, CLayerPage& page) {
             QTableWidget* pTable = page.GetDlgItem<CDatatbl5>(kPointTable)->TableWidget();
             pTable->setFocus();
             pTable->setCurrentCell(0, 1);
             pTable->editItem(pTable->item(0, 1));
             ASSERT_TRUE(qobject_cast<QLineEdit*>(GetFocus()));
         },
         false, true},
        {"OK", [](CLayerSheet& sheet, CLayerPage&) { GetDlgItem(sheet, IDOK)->setFocus(); }, false,
         false},
        {"tab bar, clicked",
         [](CLayerSheet& sheet, CLayerPage& page) {
             page.GetDlgItem(1198)->setFocus();
             QTabBar& tabs = *sheet.GetTabControl();
             QTest::mouseClick(&tabs, Qt::LeftButton, {},
                               tabs.tabRect(tabs.currentIndex()).center());
         },
         true, false},
        {"tab bar, by Shift+Tab",
         [](CLayerSheet& sheet, CLayerPage& page) {
             page.GetDlgItem(1198)->setFocus();
             for (int i = 0; i < 10 && GetFocus() != sheet.GetTabControl(); ++i)
                 Press(sheet, Qt::Key_Backtab);
         },
         true, false},
    };
    for (const CKey& k : keys) {
        for (const auto& way : focusWays) {
            if (k.bTabBarOnly && !way.bTabBar)
                continue;
            for (bool bRefuse : {false, true}) {
                SCOPED_TRACE(::testing::Message() << k.pszName << " from the " << way.pszName
                                                  << (bRefuse ? ", refused" : ""));
                CLayerSheet sheet(3, false, k.nFrom);
                QTabBar& tabs = *sheet.GetTabControl();
                CModalRunner::Expect("PropertySheet", [&](QDialog& dialog) {
                    CLayerPage& from = sheet.m_pages[k.nFrom];
                    if (bRefuse)
                        SetField(from, "19,5");
                    way.focus(sheet, from);
                    if (way.bTabBar) {
                        ASSERT_EQ(GetFocus(), &tabs);
                    }
                    QTest::keyClick(GetFocus(), k.key, k.modifiers);
                    const int nShown = bRefuse ? k.nFrom : k.nTo;
                    EXPECT_EQ(sheet.GetActiveIndex(), nShown);
                    EXPECT_EQ(tabs.currentIndex(), nShown);
                    EXPECT_TRUE(sheet.m_pages[nShown].isVisible());
                    EXPECT_EQ(sheet.m_pages[k.nTo].m_bVisited, bRefuse ? 0 : 1);
                    if (way.bInPage && !bRefuse) {
                        // Typing replaces the value, as in a field reached by Tab.
                        auto* pField = sheet.m_pages[nShown].GetDlgItem<QLineEdit>(1198);
                        ASSERT_EQ(GetFocus(), pField);
                        EXPECT_EQ(pField->selectedText(), "18");
                    }
                    Click(dialog, IDCANCEL);
                });
                if (bRefuse) {
                    // While the page refuses to be left, the tab row still shows its tab.
                    CModalRunner::Expect("MessageBox", [&tabs, &k](QDialog& box) {
                        EXPECT_EQ(tabs.currentIndex(), k.nFrom);
                        Press(box, Qt::Key_Return);
                    });
                }
                EXPECT_EQ(sheet.DoModal(), IDCANCEL);
                // A box the key did not raise would answer the next case.
                EXPECT_THAT(CModalRunner::UnusedScripts(), ::testing::IsEmpty());
                CModalRunner::Reset();
            }
        }
    }
}

TEST_F(PropertySheet, EnterInAPageIsTheSheetsOkAndF1IsThePagesHelp) {
    CLayerSheet sheet(2, false, 1);
    CModalRunner::Expect("PropertySheet", [&sheet](QDialog& dialog) {
        EXPECT_EQ(sheet.GetActiveIndex(), 1);
        QWidget* pField = sheet.m_pages[1].GetDlgItem(1198);
        pField->setFocus();
        SetField(sheet.m_pages[1], "20.25");
        Press(dialog, Qt::Key_F1);
        Press(dialog, Qt::Key_Return);
    });
    EXPECT_EQ(sheet.DoModal(), IDOK);
    EXPECT_EQ(sheet.m_pages[1].m_dUnitWeight, 20.25);
    EXPECT_EQ(sheet.m_pages[0].m_bVisited, 0);
    EXPECT_THAT(m_services.m_help.m_topics, ::testing::ElementsAre("::/Layer.htm"));
}

TEST_F(PropertySheet, TheCloseBoxGoesThroughOnSysCommand) {
    for (bool bRefuse : {false, true}) {
        CLayerSheet sheet(1, bRefuse);
        CModalRunner::Expect("PropertySheet", [bRefuse](QDialog& dialog) {
            dialog.close();
            EXPECT_EQ(dialog.isVisible(), bRefuse);
            if (bRefuse) {
                Click(dialog, IDCANCEL);
            }
        });
        EXPECT_EQ(sheet.DoModal(), IDCANCEL);
    }
}

TEST_F(PropertySheet, ButtonsAreTheSheetsOwnAndCanBeMoved) {
    CLayerSheet sheet(2);
    CModalRunner::Expect("PropertySheet", [&sheet](QDialog& dialog) {
        EXPECT_EQ(GetDlgItem(dialog, 1198), nullptr) << "page controls are the pages'";
        EXPECT_FALSE(GetDlgItem(dialog, ID_APPLY_NOW)->isEnabled());
        const int right[] = {GetDlgItem(dialog, IDOK)->geometry().right(),
                             GetDlgItem(dialog, IDCANCEL)->geometry().left()};
        EXPECT_LT(right[0], right[1]) << "OK left of Cancel";
        GetDlgItem(dialog, IDOK)->setGeometry(400, 8, 75, 24);
        EXPECT_EQ(GetDlgItem(dialog, IDOK)->x(), 400);
        Click(dialog, IDHELP);
        Click(dialog, IDOK);
    });
    EXPECT_EQ(sheet.DoModal(), IDOK);
    EXPECT_THAT(m_services.m_help.m_topics, ::testing::ElementsAre(""));
}

} // namespace

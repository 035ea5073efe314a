// Property sheets: pages initialise when first shown, a page whose data does not convert is not
// left, OK and Cancel reach the pages that were opened, and a sheet may refuse the close box.
#include "platform/CPropertySheet.h"
#include "support/ScriptedDialogTest.h"

#include <QLineEdit>
#include <QTabBar>

namespace {

// A page with one number; it counts its initialisations and OKs.
class CLayerPage : public CPropertyPage {
public:
    explicit CLayerPage(int nLayer)
        : CPropertyPage("IDD_LAYER", QString("Layer #%1").arg(nLayer), "::/Layer.htm") {
        AddControl<QLineEdit>(1198);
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

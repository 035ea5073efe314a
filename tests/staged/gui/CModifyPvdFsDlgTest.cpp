// The Fs dialog: ds and Fs from the smear data as they are typed, the warnings of OK and the
// smear data it refuses. Fs = ln(ds/dw) (kh/ks - 1) by hand: ds = 5 x 70 = 350 mm,
// dw = 2(0.1 + 0.004)/π = 0.0662085 m, Fs = 1.665125.
#include "staged/gui/CModifyPvdFsDlg.h"
#include "staged/core/StagedMessages.h"

#include "staged/gui/DrainDialogTest.h"

#include <QLineEdit>

namespace {

const double kDw = (0.1 + 0.004) * 0.6366197730950255;

class ModifyPvdFsDlg : public CProjectDialogTest {
protected:
    void SetUp() override {
        CProjectDialogTest::SetUp();
        theApp.m_nUnits = 0;
    }
};

TEST_F(ModifyPvdFsDlg, ShowsDsAndFsOfTheSmearDataAsTheyAreTyped) {
    CModalRunner::Expect("IDD_MODIFY_PVD_FS", [](QDialog& dialog) {
        EXPECT_EQ(ShownValue(dialog, 1225), 70.0);
        EXPECT_EQ(ShownValue(dialog, 1223), 350.0);
        EXPECT_EQ(ShownValue(dialog, 1224), 1.665);
        EXPECT_EQ(GetControlText(GetDlgItem(dialog, 1226)), "66.21 mm )");
        EXPECT_FALSE(GetDlgItem(dialog, 1220)->isEnabled()); // Fs typed, the default
        Click(dialog, 1219);
        EXPECT_TRUE(GetDlgItem(dialog, 1220)->isEnabled());
        TypeInto(dialog, 1220, "3");
        EXPECT_EQ(Text(dialog, 1224), "3.330"); // 2 x 1.665125, to 3 decimals
        // rm 0: Warning No.1313 at once, and Fs 0.
        TypeInto(dialog, 1225, "0");
        EXPECT_EQ(ShownValue(dialog, 1224), 0.0);
        EXPECT_EQ(ShownValue(dialog, 1223), 0.0);
        Click(dialog, IDCANCEL);
    });
    CModalRunner::Expect("IDD_POLICING", ClickScript(IDOK));
    CModifyPvdFsDlg dlg;
    dlg.m_dDrainDiameter = kDw;
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(ShownNumberedMessages(),
              std::vector<std::string>{ShownLine(NumberedMessage(CStagedMessage::SmearData))});
    EXPECT_EQ(theApp.m_dKhOverKs, 2.0);
}

// kh/ks typed key by key is read once it is a number: the blank edit and the lone point on the way
// to ".5" bring no message; Fs = 1.665125 x (0.5 - 1) = -0.833 then shows.
TEST_F(ModifyPvdFsDlg, SmearDataBeingTypedIsNotRefusedBeforeItIsANumber) {
    CModalRunner::Expect("IDD_MODIFY_PVD_FS", [](QDialog& dialog) {
        Click(dialog, 1219);
        auto* pRatio = GetDlgItem<QLineEdit>(dialog, 1220);
        pRatio->setFocus();
        pRatio->selectAll();
        QTest::keyClick(pRatio, Qt::Key_Backspace);
        QTest::keyClicks(pRatio, ".5");
        EXPECT_EQ(Text(dialog, 1224), "-0.833");
        Click(dialog, IDCANCEL);
    });
    CModifyPvdFsDlg dlg;
    dlg.m_dDrainDiameter = kDw;
    dlg.DoModal();
    EXPECT_EQ(CModalRunner::Shown().size(), 1u); // the dialog alone, no message
}

// kh/ks below 1 gives a negative Fs, which shows as it is while typed and OK refuses (Warning
// No.1312). Computed values show to 3 decimals from their start: Fs = ln(350 / 66.2085) (0.5 - 1)
// = -0.8325625; ds = 350 mm = 13.779535 inch; rm 1e20 mm gives ds 5e20 mm.
TEST_F(ModifyPvdFsDlg, ShowsComputedValuesToThreeDecimalsFromTheirStart) {
    const struct {
        int nUnits;
        QString sDs;
    } cases[] = {{0, "350.000"}, {1, "13.780"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nUnits);
        CModalRunner::Reset();
        theApp.m_nUnits = c.nUnits;
        CModalRunner::Expect("IDD_MODIFY_PVD_FS", [&c](QDialog& dialog) {
            auto shownFromStart = [&dialog](int nId) {
                return GetDlgItem<QLineEdit>(dialog, nId)->cursorPosition() == 0;
            };
            Click(dialog, 1219);
            TypeInto(dialog, 1220, "0.5");
            EXPECT_EQ(Text(dialog, 1224), "-0.833");
            EXPECT_EQ(Text(dialog, 1223), c.sDs);
            EXPECT_TRUE(shownFromStart(1224));
            Click(dialog, 1218); // the radios rewrite every field
            EXPECT_EQ(Text(dialog, 1224), "-0.833");
            EXPECT_TRUE(shownFromStart(1224));
            Click(dialog, 1219);
            if (c.nUnits == 0) {
                TypeInto(dialog, 1225, "100000000000000000000");
                EXPECT_EQ(Text(dialog, 1223), "500000000000000000000.000");
                EXPECT_TRUE(shownFromStart(1223));
            }
            Click(dialog, IDOK);
            EXPECT_TRUE(dialog.isVisible());
            Click(dialog, IDCANCEL);
        });
        CModalRunner::Expect("IDD_POLICING", ClickScript(IDOK));
        CModifyPvdFsDlg dlg;
        dlg.m_dDrainDiameter = kDw;
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
        EXPECT_EQ(ShownNumbers(), std::vector<std::string>{"Warning No.1312"});
        EXPECT_EQ(theApp.m_dKhOverKs, 2.0);
    }
}

TEST_F(ModifyPvdFsDlg, OkWarnsOrRefusesAndKeepsTheDialogOpen) {
    const struct {
        const char* name;
        int nEdit; // typed with Fs from the smear zone
        QString sText;
        int nMethodAtOk;
        std::vector<std::string> numbers;
    } cases[] = {
        {"kh/ks 0.99, Fs typed", 1220, "0.99", 1218, {"Warning No.1312"}},
        // ln(0) (1 - 1) would be NaN, which passes a test for Fs below 0.
        {"rm 0", 1225, "0", 1219, {"Warning No.1313", "Warning No.1313"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CModalRunner::Reset();
        CModalRunner::Expect("IDD_MODIFY_PVD_FS", [&c](QDialog& dialog) {
            Click(dialog, 1219);
            if (c.nEdit == 1225)
                TypeInto(dialog, 1220, "1");
            TypeInto(dialog, c.nEdit, c.sText);
            Click(dialog, c.nMethodAtOk);
            Click(dialog, IDOK);
            EXPECT_TRUE(dialog.isVisible());
            Click(dialog, IDCANCEL);
        });
        for (std::size_t k = 0; k < c.numbers.size(); ++k)
            CModalRunner::Expect("IDD_POLICING", ClickScript(IDOK));
        CModifyPvdFsDlg dlg;
        dlg.m_dDrainDiameter = kDw;
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
        EXPECT_EQ(ShownNumbers(), c.numbers);
        EXPECT_EQ(theApp.m_nFsMethod, 0);
        EXPECT_EQ(theApp.m_dKhOverKs, 2.0);
        EXPECT_EQ(theApp.m_dMandrelDiameter, 0.07);
    }
}

TEST_F(ModifyPvdFsDlg, StoresTheSmearDataWithKhOverKsOfOne) {
    CModalRunner::Expect("IDD_MODIFY_PVD_FS", [](QDialog& dialog) {
        Click(dialog, 1219);
        TypeInto(dialog, 1220, "1");
        TypeInto(dialog, 1222, "4");
        Click(dialog, IDOK);
    });
    CModifyPvdFsDlg dlg;
    dlg.m_dDrainDiameter = kDw;
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(theApp.m_nFsMethod, 1);
    EXPECT_EQ(theApp.m_dKhOverKs, 1.0);
    EXPECT_EQ(theApp.m_dDsOverDm, 4.0);
    EXPECT_DOUBLE_EQ(theApp.m_dMandrelDiameter, 0.07);
    EXPECT_EQ(theApp.m_dSmearDiameterShown, 280.0);
    EXPECT_EQ(theApp.m_dFsSmearShown, 0.0);
}

} // namespace

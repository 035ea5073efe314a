// Data exchange: numbers and texts move between members and controls, refused input stops the
// exchange at its field, and numbers are written and read the C way under any locale.
#include "support/CommaDecimalLocale.h"
#include "support/ScriptedDialogTest.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <clocale>

namespace {

// Three numbers, a description of at most 50 characters, a check box, a push-like check box
// and a radio group.
class CExchangeDlg : public CDialog {
public:
    CExchangeDlg() : CDialog("IDD_EXCHANGE", {}) {
        AddControl<QLineEdit>(1198);
        AddControl<QLineEdit>(1089);
        AddControl<QLineEdit>(1043);
        AddControl<QLineEdit>(1030);
        AddControl<QCheckBox>(1044, "Tick");
        AddControl<QPushButton>(1078, "On/Off")->setCheckable(true);
        AddControl<QRadioButton>(1010, "First");
        AddControl<QRadioButton>(1011, "Second");
        AddControl<QRadioButton>(1012, "Third");
        AddControl<QPushButton>(IDOK, "&OK");
    }
    double m_dWetUnitWeight = 18.5;
    double m_dPoisson = 0.3;
    int m_nCount = 4;
    std::string m_sDescription = "Clay";
    int m_bTick = 0;
    int m_bPressed = 1;
    int m_nChoice = 1;

    void SetText(int nId, const QString& sText) { SetControlText(GetDlgItem(nId), sText); }

protected:
    void DoDataExchange(CDataExchange& dx) override {
        DDX_Text(dx, 1198, m_dWetUnitWeight);
        DDX_Text(dx, 1089, m_dPoisson);
        DDV_MinMaxDouble(dx, m_dPoisson, 0.0, 0.5);
        DDX_Text(dx, 1043, m_nCount);
        DDV_MinMaxInt(dx, m_nCount, 1, 50);
        DDX_Text(dx, 1030, m_sDescription);
        DDV_MaxChars(dx, m_sDescription, 50);
        DDX_Check(dx, 1044, m_bTick);
        DDX_Check(dx, 1078, m_bPressed);
        DDX_Radio(dx, 1010, m_nChoice);
    }
};

using DataExchange = CScriptedDialogTest;

// Every refusal: the prompt, the focus and selection on the field, later fields left unread.
TEST_F(DataExchange, ARefusedFieldIsPromptedFocusedAndStopsTheExchange) {
    const struct {
        int nId;
        QString sText;
        const char* prompt;
    } cases[] = {
        {1089, "0.3x", "Please enter a number."},
        {1089, "", "Please enter a number."},
        {1089, "0,3", "Please enter a number."},
        {1089, "0.5001", "Please enter a number between 0 and 0.5."},
        {1089, "-0.01", "Please enter a number between 0 and 0.5."},
        {1043, "4.5", "Please enter an integer."},
        {1043, "51", "Please enter an integer between 1 and 50."},
        {1043, "0", "Please enter an integer between 1 and 50."},
        {1030, QString(51, 'd'), "Please enter no more than 50 characters."},
    };
    for (const auto& c : cases) {
        CModalRunner::Reset();
        CModalRunner::Expect("IDD_EXCHANGE", [&c](QDialog& dialog) {
            auto& dlg = static_cast<CExchangeDlg&>(dialog);
            dlg.SetText(1198, "19.25");
            dlg.SetText(1089, "0.25");
            dlg.SetText(1043, "7");
            dlg.SetText(1030, "Silty clay");
            dlg.SetText(c.nId, c.sText);
            GetDlgItem<QCheckBox>(dialog, 1044)->setChecked(true);
            GetDlgItem<QRadioButton>(dialog, 1012)->setChecked(true);

            EXPECT_FALSE(dlg.UpdateData(true));
            EXPECT_EQ(dlg.RefusedControl(), dlg.GetDlgItem(c.nId));
            EXPECT_EQ(GetDlgCtrlID(GetFocus()), c.nId);
            EXPECT_EQ(GetDlgItem<QLineEdit>(dialog, c.nId)->selectedText(), c.sText);
            EXPECT_EQ(dlg.m_dWetUnitWeight, 19.25) << "the field before it is read";
            if (c.nId == 1089) {
                EXPECT_EQ(dlg.m_nCount, 4) << "the field after it is not";
            }
            EXPECT_EQ(dlg.m_bTick, 0) << "the fields after it are not";
            EXPECT_EQ(dlg.m_nChoice, 1);
            dialog.done(IDCANCEL);
        });
        CModalRunner::Expect("MessageBox", KeyScript(Qt::Key_Escape));
        CExchangeDlg dlg;
        dlg.DoModal();
        ASSERT_EQ(CModalRunner::Shown().size(), 2u);
        EXPECT_THAT(CModalRunner::Shown()[1].texts, ::testing::Contains(c.prompt))
            << c.sText.toStdString();
    }
}

TEST_F(DataExchange, MembersRoundTripThroughTheControls) {
    CModalRunner::Expect("IDD_EXCHANGE", [](QDialog& dialog) {
        auto& dlg = static_cast<CExchangeDlg&>(dialog);
        EXPECT_EQ(GetControlText(dlg.GetDlgItem(1198)), "18.5");
        EXPECT_TRUE(GetDlgItem<QRadioButton>(dialog, 1011)->isChecked());
        EXPECT_TRUE(GetDlgItem<QPushButton>(dialog, 1078)->isChecked());
        Click(dialog, 1078);                 // out again
        dlg.SetText(1030, QString(50, 'e')); // exactly the maximum
        dlg.SetText(1089, " +0.35 ");
        GetDlgItem<QCheckBox>(dialog, 1044)->setChecked(true);
        Click(dialog, 1012);
        Click(dialog, IDOK);
    });
    CExchangeDlg dlg;
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.RefusedControl(), nullptr);
    EXPECT_EQ(dlg.m_sDescription, std::string(50, 'e'));
    EXPECT_EQ(dlg.m_dPoisson, 0.35);
    EXPECT_EQ(dlg.m_bTick, 1);
    EXPECT_EQ(dlg.m_bPressed, 0);
    EXPECT_EQ(dlg.m_nChoice, 2);
    EXPECT_EQ(dlg.m_nCount, 4);
}

// 50 ft in metres (15.2399995123 m) is long: a box shows such a value from its start, as it is
// read, and only the box the user is typing in keeps its cursor after the text. A box just
// reached by Tab keeps its whole text selected, so that what is typed next replaces it.
TEST_F(DataExchange, ALongValueShowsFromItsStartUnlessTheUserIsTypingInIt) {
    for (const bool bReachedByTab : {false, true}) {
        SCOPED_TRACE(bReachedByTab ? "reached by Tab" : "typing");
        CModalRunner::Expect("IDD_EXCHANGE", [bReachedByTab](QDialog& dialog) {
            auto& dlg = static_cast<CExchangeDlg&>(dialog);
            auto* pTyping = GetDlgItem<QLineEdit>(dialog, 1089);
            if (bReachedByTab) {
                GetDlgItem(dialog, 1198)->setFocus();
                Press(dialog, Qt::Key_Tab);
            } else {
                pTyping->setFocus();
            }
            dlg.m_dWetUnitWeight = 15.2399995123;
            dlg.m_dPoisson = 0.123456789012345;
            dlg.UpdateData(false);
            EXPECT_EQ(GetDlgItem<QLineEdit>(dialog, 1198)->cursorPosition(), 0);
            ASSERT_TRUE(pTyping->hasFocus());
            EXPECT_EQ(pTyping->cursorPosition(), pTyping->text().size());
            EXPECT_EQ(pTyping->selectedText(), bReachedByTab ? pTyping->text() : QString());
            QTest::keyClick(pTyping, Qt::Key_1);
            EXPECT_EQ(pTyping->text(), bReachedByTab ? "1" : "0.1234567890123451");
            dialog.done(IDCANCEL);
        });
        CExchangeDlg dlg;
        dlg.DoModal();
    }
}

TEST_F(DataExchange, ARadioGroupCanShowAndReadNoChoice) {
    CExchangeDlg dlg;
    dlg.m_nChoice = 2;
    dlg.UpdateData(false);
    dlg.m_nChoice = -1;
    dlg.UpdateData(false);
    for (int nId : {1010, 1011, 1012}) {
        EXPECT_FALSE(dlg.GetDlgItem<QRadioButton>(nId)->isChecked()) << nId;
    }
    dlg.m_nChoice = 0;
    ASSERT_TRUE(dlg.UpdateData(true));
    EXPECT_EQ(dlg.m_nChoice, -1);
}

TEST_F(DataExchange, AComboBoxExchangesTheTextOfItsChoice) {
    CDialog dlg("IDD_COMBO", {});
    auto* pList = new QComboBox(&dlg);
    pList->setObjectName("1138");
    pList->addItems({"All Layers", "1", "2", "12"});
    auto exchange = [&dlg](int nId, std::string& value, bool bSave) {
        CDataExchange dx(dlg, bSave);
        DDX_CBString(dx, nId, value);
    };
    std::string sChoice = "12";
    exchange(1138, sChoice, false);
    EXPECT_EQ(pList->currentIndex(), 3);
    // Only an exact text chooses an item; "1" is not taken for "12".
    sChoice = "3";
    exchange(1138, sChoice, false);
    EXPECT_EQ(pList->currentIndex(), -1);
    exchange(1138, sChoice, true);
    EXPECT_EQ(sChoice, "");
    pList->setCurrentIndex(1);
    exchange(1138, sChoice, true);
    EXPECT_EQ(sChoice, "1");
    pList->setEditable(true);
    sChoice = "7";
    exchange(1138, sChoice, false);
    EXPECT_EQ(pList->currentText(), "7");
}

// An edit that shows two decimals: a value only shown keeps its precision however often it is
// read back (105 m in feet is 344.4882 and shows as 344.49), a typed number is taken as typed,
// and text that is no number is refused as in any number edit. A peek at the edit reads the same
// without a word to the user.
TEST_F(DataExchange, FixedDecimalsRoundOnlyWhatIsShown) {
    const struct {
        double value;
        const char* shown;
        const char* typed; // nullptr: the shown text is left as it is
        std::optional<double> read;
    } cases[] = {
        {105.0 * 3.28084, "344.49", nullptr, 105.0 * 3.28084},
        {100.0, "100.00", nullptr, 100.0},
        {-0.126, "-0.13", nullptr, -0.126},
        {344.4882, "344.49", "344.5", 344.5},
        {1.0, "1.00", " 12.125 ", 12.125},
        {1.0, "1.00", "12,5", std::nullopt},
    };
    for (const auto& c : cases) {
        CExchangeDlg dlg;
        double value = c.value;
        {
            CDataExchange dx(dlg, false);
            DDX_Text(dx, 1198, value, 2);
        }
        EXPECT_EQ(GetControlText(dlg.GetDlgItem(1198)), c.shown);
        if (c.typed)
            dlg.SetText(1198, c.typed);
        EXPECT_EQ(PeekNumber(dlg.GetDlgItem(1198), c.value, 2), c.read) << c.shown;
        if (!c.read)
            CModalRunner::Expect("MessageBox", KeyScript(Qt::Key_Escape));
        CDataExchange dx(dlg, true);
        DDX_Text(dx, 1198, value, 2);
        EXPECT_EQ(dx.Failed(), !c.read) << c.shown;
        EXPECT_EQ(value, c.read.value_or(c.value)) << c.shown;
    }
}

// A text still shows the value when it is what the exchange wrote for it, blanks aside; any other
// text, even one of the same number written otherwise, counts as typed.
TEST(DataExchangeNumbers, ATextShowsTheValueOnlyAsTheExchangeWritesIt) {
    const struct {
        const char* text;
        double value;
        int nDecimals;
        bool bShows;
    } cases[] = {
        {"344.49", 105.0 * 3.28084, 2, true},   {" 344.49 ", 105.0 * 3.28084, 2, true},
        {"344.490", 105.0 * 3.28084, 2, false}, {"344.4882", 105.0 * 3.28084, 2, false},
        {"328.084", 100.0 * 3.28084, -1, true}, {"328.08", 100.0 * 3.28084, -1, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ShowsNumber(c.text, c.value, c.nDecimals), c.bShows) << c.text;
}

TEST(DataExchangeNumbers, DoublesAreShownWithFifteenSignificantDigits) {
    // Expected texts from Python's "%.15g" formatting of the same doubles.
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {18.5, "18.5"},
        {0.1 + 0.2, "0.3"},
        {1.0 / 3.0, "0.333333333333333"},
        {328.084, "328.084"},
        {100.0 * 3.28084, "328.084"},
        {-2.5e-10, "-2.5e-10"},
        {123456789012345.0, "123456789012345"},
        {1234567890123456.0, "1.23456789012346e+15"},
        {0.0, "0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatDouble(c.value), c.text);
        // What is shown reads back as the 15-digit value, so a second round trip is exact.
        const std::optional<double> back = ParseDouble(FormatDouble(c.value));
        ASSERT_TRUE(back.has_value()) << c.text;
        EXPECT_EQ(FormatDouble(*back), c.text);
        EXPECT_EQ(*back, std::strtod(c.text, nullptr));
    }
}

TEST(DataExchangeNumbers, ParsingIsStrict) {
    const struct {
        const char* text;
        std::optional<double> number;
    } doubles[] = {{"1e3", 1000.0}, {" -2.5 ", -2.5}, {".5", 0.5},   {"5.", 5.0},
                   {"+7", 7.0},     {"1,5", {}},      {"1.5.2", {}}, {"abc", {}},
                   {"", {}},        {"  ", {}},       {"inf", {}},   {"nan", {}},
                   {"1e400", {}},   {"+-1", {}},      {"0x10", {}},  {"2 m", {}}};
    for (const auto& c : doubles) {
        EXPECT_EQ(ParseDouble(c.text), c.number) << '"' << c.text << '"';
    }
    const struct {
        const char* text;
        std::optional<int> number;
    } ints[] = {{"42", 42}, {" -3 ", -3}, {"+7", 7},          {"4.0", {}},
                {"", {}},   {"1e2", {}},  {"2147483648", {}}, {"12abc", {}}};
    for (const auto& c : ints) {
        EXPECT_EQ(ParseInt(c.text), c.number) << '"' << c.text << '"';
    }
}

TEST(DataExchangeNumbers, NumbersIgnoreACommaDecimalProcessLocale) {
    if (!UseCommaDecimalLocale()) {
        GTEST_SKIP() << "no comma-decimal locale can be made on this system";
    }
    char probe[16];
    std::snprintf(probe, sizeof probe, "%.1f", 1.5);
    EXPECT_STREQ(probe, "1,5") << "the locale is really in force";
    EXPECT_EQ(FormatDouble(1.5), "1.5");
    EXPECT_EQ(ParseDouble("1.5"), 1.5);
    EXPECT_EQ(ParseDouble("1,5"), std::nullopt);
    std::setlocale(LC_NUMERIC, "C");
}

} // namespace

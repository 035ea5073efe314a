// The project identification: the INF files that fill a new project, the Enter chain and the
// designer's name that OK requires.
#include "app/gui/CModifyGeneralInfoDlg.h"
#include "support/ProjectDialogTest.h"
#include "support/ShellTestSupport.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>
#include <fstream>
#include <gmock/gmock.h>

namespace {

// Each test gets a temporary folder; SetUp points the app's data directory at its data subfolder
// and creates it, so the dialog reads only the INF files a test writes there.
class GeneralInfo : public CProjectDialogTest {
protected:
    void SetUp() override {
        CProjectDialogTest::SetUp();
        theApp.m_sAppDataDir = m_folder.File("data");
        std::filesystem::create_directories(theApp.m_sAppDataDir);
    }
    void WriteDataFile(const char* sName, const std::string& bytes) {
        // Written in binary so the \r\n line ends reach the dialog unchanged; the tests then show
        // it drops both characters from each line it reads.
        std::ofstream(theApp.m_sAppDataDir + "/" + sName, std::ios::binary) << bytes;
    }
    static QString Text(QDialog& dialog, int nId) {
        return GetControlText(GetDlgItem(dialog, nId));
    }

    CTestFolder m_folder;
};

TEST_F(GeneralInfo, FillsANewProjectFromTheDataFolderAndStoresItOnOk) {
    // Three lines fill 1029, 1030 and 1031 in that order; the file has no more lines, so the other
    // company fields stay empty.
    WriteDataFile("COMPANY.INF", "Quarn Ltd\r\nMain Street 1\r\nSuite 4\r\n");
    WriteDataFile("DES_NAME.INF", "A. Builder\r\n");
    // 14 Dec 2026 10:41:23 local time.
    std::tm local{};
    // tm_year counts from 1900 and tm_mon from 0, as the C library defines them.
    local.tm_year = 126;
    local.tm_mon = 11;
    local.tm_mday = 14;
    local.tm_hour = 10;
    local.tm_min = 41;
    local.tm_sec = 23;
    // -1 lets mktime work out daylight saving itself, so the instant matches the local fields in
    // whatever time zone the test runs.
    local.tm_isdst = -1;
    // No project date is set here, so field 1025 shows the fake clock's time in the ctime layout;
    // the other tests set m_sProjectDate to fixed first.
    m_services.m_clock.m_now = std::chrono::system_clock::from_time_t(std::mktime(&local));
    CModalRunner::Expect("IDD_MODIFY_GENERAL_INFO", [](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Genral Information");
        EXPECT_EQ(Text(dialog, 1029), "Quarn Ltd");
        EXPECT_EQ(Text(dialog, 1030), "Main Street 1");
        EXPECT_EQ(Text(dialog, 1031), "Suite 4");
        for (int nId : {1032, 1033, 1034, 1124, 1035, 1036, 1037}) {
            EXPECT_EQ(Text(dialog, nId), "") << nId;
        }
        EXPECT_EQ(Text(dialog, 1026), "A. Builder");
        EXPECT_EQ(Text(dialog, 1025), "Mon Dec 14 10:41:23 2026");
        Click(dialog, IDOK);
    });
    CModifyGeneralInfoDlg dlg;
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(theApp.m_sCompanyName, "Quarn Ltd");
    EXPECT_EQ(theApp.m_sCompanyAddress3, "Suite 4");
    EXPECT_EQ(theApp.m_sDesignerName, "A. Builder");
    EXPECT_EQ(theApp.m_sProjectDate, "Mon Dec 14 10:41:23 2026");
}

TEST_F(GeneralInfo, ReadsTheCompanyFileOnlyWhenNameAndStreetAreEmpty) {
    WriteDataFile("COMPANY.INF", "Other Name\r\nOther Street\r\n");
    // Only the street is set: a non-empty street alone keeps COMPANY.INF unread, so 1029 stays
    // empty instead of taking Other Name.
    theApp.m_sCompanyStreet = "Kept Street";
    theApp.m_sDesignerName = "B";
    CModalRunner::Expect("IDD_MODIFY_GENERAL_INFO", [](QDialog& dialog) {
        EXPECT_EQ(Text(dialog, 1029), "");
        EXPECT_EQ(Text(dialog, 1030), "Kept Street");
        Press(dialog, Qt::Key_Escape);
    });
    CModifyGeneralInfoDlg dlg;
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}

TEST_F(GeneralInfo, CutsAnOverLongLineToItsField) {
    // A first line of 300 characters fills 1029 with its first 100 only; the rest is dropped, not
    // carried into the next field, so Street still lands in 1030.
    WriteDataFile("COMPANY.INF", std::string(300, 'x') + "\r\nStreet\r\n");
    CModalRunner::Expect("IDD_MODIFY_GENERAL_INFO", [](QDialog& dialog) {
        EXPECT_EQ(Text(dialog, 1029), QString(100, 'x'));
        EXPECT_EQ(Text(dialog, 1030), "Street");
        EXPECT_EQ(Text(dialog, 1031), "");
        Press(dialog, Qt::Key_Escape);
    });
    CModifyGeneralInfoDlg dlg;
    dlg.DoModal();
}

TEST_F(GeneralInfo, OkWithoutDesignerGivesError101AndKeepsTheEdits) {
    theApp.m_sProjectDate = "fixed";
    CModalRunner::Expect("IDD_MODIFY_GENERAL_INFO", [](QDialog& dialog) {
        // No designer name is set, so OK shows message 101 and the dialog stays open with the
        // typed title and the focus on 1026.
        SetControlText(GetDlgItem(dialog, 1021), "Levee");
        Click(dialog, IDOK);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(Text(dialog, 1021), "Levee");
        EXPECT_EQ(GetFocus(), GetDlgItem(dialog, 1026)); // the designer's name, to be typed
        Press(dialog, Qt::Key_Escape);
    });
    // Scripts are matched by dialog name, so this box may be registered after the dialog that
    // raises it.
    CModalRunner::Expect("IDD_POLICING", ClickScript(IDOK));
    CModifyGeneralInfoDlg dlg;
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    ASSERT_EQ(CModalRunner::Shown().size(), 2u);
    const std::vector<std::string>& texts = CModalRunner::Shown()[1].texts;
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Error No.101"), texts.end());
    EXPECT_EQ(theApp.m_sProjectTitle, "");
}

TEST_F(GeneralInfo, EnterMovesAlongTheChainAndStopsInDateAndCountry) {
    theApp.m_sDesignerName = "D";
    theApp.m_sProjectDate = "fixed";
    CModalRunner::Expect("IDD_MODIFY_GENERAL_INFO", [](QDialog& dialog) {
        // Each pair is the control focused and the one Enter must focus next; 1025 and 1124 map to
        // themselves, so Enter there neither moves the focus nor closes the dialog.
        const std::pair<int, int> moves[] = {
            {1021, 1022}, {1023, 1024}, {1024, 1026}, {1026, 1027}, {1027, 1029},
            {1034, 1035}, {1037, 1028}, {1028, 1021}, {1025, 1025}, {1124, 1124},
        };
        for (const auto& [nFrom, nTo] : moves) {
            GetDlgItem(dialog, nFrom)->setFocus();
            Press(dialog, Qt::Key_Return);
            EXPECT_EQ(GetDlgCtrlID(GetFocus()), nTo) << nFrom;
            EXPECT_TRUE(dialog.isVisible());
        }
        EXPECT_EQ(Text(dialog, 1028), ""); // Enter added no line to the description

        // A one-line field reached by Enter is typed over. The description is not, so that a
        // key pressed there keeps the lines it holds; nor is the title reached from the
        // description, where the user may go on typing the next line: the key is added.
        using ::testing::Eq;
        using ::testing::HasSubstr;
        // Each case preloads nTo with sHeld, reaches it by Enter from nFrom and types 9: 1022
        // holds A-17 and ends as 9, while the title reached from the description keeps Embankment
        // test and gains the 9.
        const struct {
            int nFrom;
            int nTo;
            const char* sHeld;
            ::testing::Matcher<std::string> typedOver;
        } typing[] = {
            {1021, 1022, "A-17", Eq("9")},
            {1037, 1028, "Soft clay", HasSubstr("Soft clay")},
            {1028, 1021, "Embankment test", Eq("Embankment test9")},
        };
        for (const auto& t : typing) {
            SetControlText(GetDlgItem(dialog, t.nTo), t.sHeld);
            GetDlgItem(dialog, t.nFrom)->setFocus();
            Press(dialog, Qt::Key_Return);
            QTest::keyClick(GetFocus(), Qt::Key_9);
            EXPECT_THAT(Text(dialog, t.nTo).toStdString(), t.typedOver) << t.nFrom;
        }
        Press(dialog, Qt::Key_Escape);
    });
    CModifyGeneralInfoDlg dlg;
    dlg.DoModal();
}

TEST_F(GeneralInfo, SavedCompanyDesignerAndLogoComeBackInTheNextProject) {
    theApp.m_sDesignerName = "Designer Name";
    theApp.m_sLogoPath = "/logos/quarn.bmp";
    theApp.m_sProjectDate = "fixed";
    // Ten company values, among them a 100-character name and a 20-character state, so the round
    // trip shows that both come back whole.
    const QString sCompany[] = {QString(100, 'n'), "Street", "", "City", QString(20, 's'),
                                "12345",           "Land",   "", "",     "a@b.example"};
    CModalRunner::Expect("IDD_MODIFY_GENERAL_INFO", [&](QDialog& dialog) {
        const int ids[] = {1029, 1030, 1031, 1032, 1033, 1034, 1124, 1035, 1036, 1037};
        for (int i = 0; i < 10; ++i) {
            SetControlText(GetDlgItem(dialog, ids[i]), sCompany[i]);
        }
        // Besides typing, these three clicks are all the first dialog does before Escape, yet the
        // second project shows the values again, so they outlast ResetProjectData although this
        // dialog is cancelled.
        Click(dialog, 1038);
        Click(dialog, 1123);
        Click(dialog, 1335);
        Press(dialog, Qt::Key_Escape);
    });
    CModifyGeneralInfoDlg first;
    first.DoModal();

    theApp.ResetProjectData();
    // Set again after the reset so that the second dialog reads from the same data folder as the
    // first.
    theApp.m_sAppDataDir = m_folder.File("data");
    theApp.m_sProjectDate = "fixed";
    CModalRunner::Expect("IDD_MODIFY_GENERAL_INFO", [&](QDialog& dialog) {
        const int ids[] = {1029, 1030, 1031, 1032, 1033, 1034, 1124, 1035, 1036, 1037};
        for (int i = 0; i < 10; ++i) {
            EXPECT_EQ(Text(dialog, ids[i]), sCompany[i]) << ids[i];
        }
        EXPECT_EQ(Text(dialog, 1026), "Designer Name");
        Click(dialog, IDOK);
    });
    CModifyGeneralInfoDlg second;
    EXPECT_EQ(second.DoModal(), IDOK);
    // The logo path set before the first run survives the reset, and the state comes back at its
    // full 20 characters.
    EXPECT_EQ(theApp.m_sLogoPath, "/logos/quarn.bmp");
    EXPECT_EQ(theApp.m_sCompanyState, std::string(20, 's'));
}

TEST_F(GeneralInfo, ChosenLogoStaysWhenTheDialogIsCancelled) {
    const std::string sLogo = m_folder.File("logo.bmp");
    std::ofstream(sLogo) << "BM";
    theApp.m_sProjectDate = "fixed";
    CModalRunner::Expect("IDD_MODIFY_GENERAL_INFO", [](QDialog& dialog) {
        // 1336 opens the logo prompt and then the file dialog, both answered by the scripts below;
        // the path is stored at once, so Escape here does not undo it.
        Click(dialog, 1336);
        Press(dialog, Qt::Key_Escape);
    });
    CModalRunner::Expect("IDD_SHOW_NOSHOW_LOGO", ClickScript(IDOK));
    CModalRunner::Expect("FileOpenDialog", ChooseFile(sLogo));
    CModifyGeneralInfoDlg dlg;
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(theApp.m_sLogoPath, sLogo);
}

// Qt 6.4 dies reading the first format of clipboard data that has none, which is what a display
// with no clipboard owner hands out; nothing may reach that path from the description.
TEST_F(GeneralInfo, DescriptionTakesNothingFromDataWithoutFormatsAndTextCutToItsField) {
    // A designer name and a fixed date let OK close without a message.
    theApp.m_sDesignerName = "D";
    theApp.m_sProjectDate = "fixed";
    theApp.m_sProjectDescription = "Levee";
    CModalRunner::Expect("IDD_MODIFY_GENERAL_INFO", [](QDialog& dialog) {
        auto* pDescription = qobject_cast<QPlainTextEdit*>(GetDlgItem(dialog, 1028));
        ASSERT_NE(pDescription, nullptr);
        pDescription->setFocus();
        // Moves the cursor to the end so anything pasted would follow Levee.
        pDescription->moveCursor(QTextCursor::End);

        // Data with no formats, offered by Ctrl+V, by Shift+Insert and by a drag and drop, must
        // leave Levee untouched, and the drag must be refused.
        QApplication::clipboard()->setMimeData(new QMimeData);
        QTest::keyClick(pDescription, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(pDescription, Qt::Key_Insert, Qt::ShiftModifier);
        QMimeData empty;
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &empty, Qt::LeftButton, {});
        QApplication::sendEvent(pDescription->viewport(), &enter);
        EXPECT_FALSE(enter.isAccepted());
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &empty, Qt::LeftButton, {});
        QApplication::sendEvent(pDescription->viewport(), &drop);
        EXPECT_EQ(Text(dialog, 1028), "Levee");

        auto* pText = new QMimeData;
        // Offers 5 + 500 characters after the 5 of Levee; 400 remain (Levee, " and " and 390 x),
        // so the paste is cut to the field rather than refused.
        pText->setText(" and " + QString(500, 'x'));
        QApplication::clipboard()->setMimeData(pText);
        QTest::keyClick(pDescription, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(Text(dialog, 1028), "Levee and " + QString(390, 'x'));
        Click(dialog, IDOK);
    });
    CModifyGeneralInfoDlg dlg;
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(theApp.m_sProjectDescription, "Levee and " + std::string(390, 'x'));
}

} // namespace

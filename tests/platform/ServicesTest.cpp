// The desktop services: help topic files, the recent-file list and its settings, starting an
// outside program, and the doubles that stand in for them in tests.
#include "platform/Services.h"
#include "platform/TestMode.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

TEST(Services, AMissingFileIsNotOpened) {
    QTemporaryDir folder;
    CDesktopShellService shell;
    EXPECT_FALSE(shell.Open(folder.filePath("missing.txt").toStdString()));
}

// The desktop's opener of local files, stood in for by a script on the PATH that exits with the
// code of an opener that found a program (0) or found none (3): only the second is reported, and
// once.
TEST(Services, TheDesktopReportsAFileNoProgramTookOnce) {
    QTemporaryDir folder;
    const std::string file = folder.filePath("table.txt").toStdString();
    { std::ofstream(file) << "x"; }
    const QByteArray path = qgetenv("PATH");
    for (const int nExit : {0, 3}) {
        SCOPED_TRACE(nExit);
        // Each exit code gets its own folder, so the second script never finds the first one on
        // the PATH.
        const QString bin = folder.filePath(QString("bin%1").arg(nExit));
        QDir().mkpath(bin);
        QFile script(bin + "/xdg-open");
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write(QString("#!/bin/sh\n[ -f \"$1\" ] && exit %1\nexit 2\n").arg(nExit).toUtf8());
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("PATH", bin.toUtf8());
        int nReports = 0;
        CDesktopShellService shell;
        EXPECT_TRUE(shell.Open(file, [&nReports] { ++nReports; }));
        qputenv("PATH", path);
        EXPECT_EQ(nReports, 0) << "the opener's answer comes later";
        // The openers are QProcess children of the application. Waiting for them lets their exit
        // reach the report callback before the count is checked.
        for (QProcess* pOpener : QCoreApplication::instance()->findChildren<QProcess*>()) {
            pOpener->waitForFinished(10000);
        }
        EXPECT_EQ(nReports, nExit == 0 ? 0 : 1);
    }
}

TEST(Services, HelpTopicsAreFilesOfTheHelpFolder) {
    // The folder is only joined to topic names and never read. A topic maps to a file only when it
    // is a plain name directly in the folder, with or without "::/". An empty topic, a parent step
    // or a subfolder gives index.htm.
    const std::filesystem::path folder = "/opt/Veldo/Help";
    struct Case {
        const char* topic;
        std::filesystem::path file;
    } cases[] = {
        {"::/Units.htm", folder / "Units.htm"},
        {"Working_with_Veldo.htm", folder / "Working_with_Veldo.htm"},
        {"", folder / "index.htm"},
        {"::/", folder / "index.htm"},
        {"::/../secret.htm", folder / "index.htm"},
        {"::/sub/x.htm", folder / "index.htm"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HelpTopicFile(folder, c.topic), c.file) << c.topic;
}

TEST(Services, TheRecentFileListKeepsSixNewestFirstEachOnce) {
    std::vector<std::string> files;
    for (const char* path : {"a", "b", "c", "d", "e", "f", "g"}) {
        // Seven names go into six places, so the oldest, "a", drops out.
        AddRecentFile(files, path);
    }
    EXPECT_THAT(files, ::testing::ElementsAre("g", "f", "e", "d", "c", "b"));
    // A name already in the list moves to the front rather than appearing twice.
    AddRecentFile(files, "d");
    EXPECT_THAT(files, ::testing::ElementsAre("d", "g", "f", "e", "c", "b"));
    RemoveRecentFile(files, "f");
    EXPECT_THAT(files, ::testing::ElementsAre("d", "g", "e", "c", "b"));
}

TEST(Services, TheRecentFileListSurvivesInTheSettings) {
    QTemporaryDir folder;
    const std::string ini = folder.filePath("Veldo.ini").toStdString();
    // Each CQSettingsService is a fresh object on the same file, so the list read back comes from
    // the file. The non-ASCII name checks that its characters survive the round trip.
    const std::vector<std::string> files{"/home/u/Dam.2VL", "/home/u/Road é.2VL"};
    CQSettingsService(ini).SetRecentFiles(files);
    EXPECT_EQ(CQSettingsService(ini).RecentFiles(), files);
    // A shorter list replaces the stored one wholly, with no leftover second entry.
    CQSettingsService(ini).SetRecentFiles({"/home/u/Only.2VL"});
    EXPECT_THAT(CQSettingsService(ini).RecentFiles(), ::testing::ElementsAre("/home/u/Only.2VL"));
}

TEST(Services, OutsideProgramsStartOnlyFromAnAbsolutePath) {
    CDirectProcessService process;
    // The shell syntax arrives as one argument to the program and is not run as a command.
    EXPECT_TRUE(process.Start("/bin/true", {"; rm -rf /"})); // an argument, never a command
    // A bare program name is refused even when it can be found on the PATH.
    EXPECT_FALSE(process.Start("true", {}));
    EXPECT_FALSE(process.Start("/nonexistent/calculator", {}));
}

TEST(Services, TestsRunWithDoublesThatRecordWhatWasAsked) {
    ASSERT_TRUE(InTestMode());
    CHelpService* const pBefore = Services().m_pHelp.get();
    {
        // The doubles are installed into Services() for this scope. Setting m_bResult to false
        // makes the shell double report failure from Open.
        CServiceDoubles doubles;
        doubles.m_shell.m_bResult = false;
        EXPECT_FALSE(Services().m_pShell->Open("/tmp/x.txt"));
        EXPECT_TRUE(Services().m_pProcess->Start("/usr/bin/calc", {"-a"}));
        Services().m_pSettings->SetRecentFiles({"p"});
        // The clock double returns the time it is given, here 24 hours after the epoch.
        doubles.m_clock.m_now = std::chrono::system_clock::time_point(std::chrono::hours(24));
        EXPECT_EQ(Services().m_pClock->Now().time_since_epoch(), std::chrono::hours(24));
        EXPECT_THAT(doubles.m_shell.m_paths, ::testing::ElementsAre("/tmp/x.txt"));
        EXPECT_THAT(doubles.m_process.m_starts,
                    ::testing::ElementsAre(::testing::ElementsAre("/usr/bin/calc", "-a")));
        EXPECT_THAT(doubles.m_settings.m_recentFiles, ::testing::ElementsAre("p"));
    }
    // Once the doubles' scope ends, the help service from before is back in place.
    EXPECT_EQ(Services().m_pHelp.get(), pBefore);
    EXPECT_NE(dynamic_cast<CRecordingHelpService*>(pBefore), nullptr)
        << "a test run never reaches the desktop";
}

} // namespace

TEST(Services, TheShellOpensExistingFilesAndWebAddressesOnly) {
    const std::string file =
        (std::filesystem::temp_directory_path() / "veldo-shell-open.txt").string();
    { std::ofstream(file) << "x"; }
    struct Case {
        std::string path;
        QUrl target;
    } cases[] = {
        {file, QUrl::fromLocalFile(QString::fromStdString(file))},
        {"https://www.quarn.example/veldo/updates",
         QUrl("https://www.quarn.example/veldo/updates")},
        {"http://www.quarn.example/", QUrl("http://www.quarn.example/")},
        {file + ".missing", QUrl()},
        {"ftp://www.quarn.example/", QUrl()},
        {"javascript:alert(1)", QUrl()},
        {"https://", QUrl()},
        {"", QUrl()},
    };
    // Only an existing local file or an http or https address with a host gives a target. A
    // missing file, another scheme, an address without a host or an empty string gives an empty
    // QUrl.
    for (const auto& c : cases)
        EXPECT_EQ(ShellOpenTarget(c.path), c.target) << c.path;
    std::filesystem::remove(file);
}

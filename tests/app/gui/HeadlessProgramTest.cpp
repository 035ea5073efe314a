// The program itself, started without a display (a server, a remote session): its modals wait
// for a person like any other window, so it stays up until it is ended, whatever it was asked
// to open.
#include "support/ShellTestSupport.h"

#include <QProcess>
#include <QProcessEnvironment>

#include <fstream>
#include <random>

namespace {

TEST(HeadlessProgram, StaysUpWithoutAProjectWithAGoodOneAndWithADamagedOne) {
    CTestFolder folder;
    const std::string sGood = folder.File("Good.2VL");
    WriteTestProject(sGood, [](CVeldoApp& app) { app.m_sProjectTitle = "Good"; });
    const std::string sDamaged = folder.File("x.2VL");
    {
        std::mt19937 random(2026);
        std::ofstream out(sDamaged, std::ios::binary);
        for (int i = 0; i < 1000; ++i) {
            out.put(static_cast<char>(random() & 0xFF));
        }
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    // The program keeps its recent files in the settings: never the user's own.
    environment.insert("XDG_CONFIG_HOME", QString::fromStdString(folder.File("config")));
    std::vector<std::unique_ptr<QProcess>> programs;
    for (const QStringList& arguments : {QStringList{}, QStringList{QString::fromStdString(sGood)},
                                         QStringList{QString::fromStdString(sDamaged)}}) {
        auto pProgram = std::make_unique<QProcess>();
        pProgram->setProcessEnvironment(environment);
        pProgram->start(VELDO_PROGRAM, arguments);
        ASSERT_TRUE(pProgram->waitForStarted()) << arguments.join(' ').toStdString();
        programs.push_back(std::move(pProgram));
    }
    // Long enough for start-up to reach its first modal, the notice.
    programs.front()->waitForFinished(3000);
    for (const auto& pProgram : programs) {
        EXPECT_EQ(pProgram->state(), QProcess::Running)
            << pProgram->arguments().join(' ').toStdString() << " ended with code "
            << pProgram->exitCode() << ":\n"
            << pProgram->readAllStandardError().toStdString();
        pProgram->kill();
        pProgram->waitForFinished();
    }
}

} // namespace

// Entry point of the GUI test programs: one QApplication for all tests, offscreen, with modals
// answered by scripts and the desktop replaced by recording doubles.
#ifdef VELDO_PROGRAM_TESTS
#include "app/gui/VeldoStartup.h"
#endif
#include "platform/TestMode.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryFile>
#include <clocale>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // The offscreen screen is as large as the one the program is walked on (1600 x 1200), so
    // that where windows go is tested on a real size; its other settings are the platform's.
    QTemporaryFile screenConfig(QDir::tempPath() + "/veldo-test-screen-XXXXXX.json");
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if ((platform.isEmpty() || platform == "offscreen") && screenConfig.open()) {
        screenConfig.write(R"({"screens": [{"name": "OffscreenScreen", "x": 0, "y": 0,
                               "width": 1600, "height": 1200, "logicalDpi": 96,
                               "logicalBaseDpi": 96, "dpr": 1}]})");
        screenConfig.close();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screenConfig.fileName().toUtf8());
    }
    QApplication app(argc, argv);
    // Qt sets the process locale from the environment; numbers are always written the C way.
    std::setlocale(LC_NUMERIC, "C");
#ifdef VELDO_PROGRAM_TESTS
    ConnectPlatform();
#endif
    EnterTestMode();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

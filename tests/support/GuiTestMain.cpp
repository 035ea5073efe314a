// Entry point of the GUI test programs: one QApplication for all tests, offscreen, with modals
// answered by scripts and the desktop replaced by recording doubles.
#ifdef VELDO_PROGRAM_TESTS
#include "app/gui/VeldoStartup.h"
#endif
#include "platform/TestMode.h"

#include <QApplication>
#include <clocale>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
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

// Veldo: stresses and settlements under embankments and footings.
#include "app/gui/CMainFrame.h"
#include "app/gui/VeldoStartup.h"

#include <QApplication>
#include <clocale>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Qt takes the locale from the environment; the program writes numbers the C way everywhere.
    std::setlocale(LC_NUMERIC, "C");
    ConnectPlatform();

    const std::vector<std::string> args(argv + 1, argv + argc);
    const CStartup startup =
        InitInstance(args, QCoreApplication::applicationDirPath().toStdString());
    if (!startup.m_pFrame) {
        return startup.m_nExitCode;
    }
    return QApplication::exec();
}

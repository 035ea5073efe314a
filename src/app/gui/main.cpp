// Veldo: stresses and settlements under embankments and footings.
#include "app/core/VeldoApp.h"

#include <QApplication>
#include <QMainWindow>
#include <clocale>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Qt takes the locale from the environment; the program writes numbers the C way everywhere.
    std::setlocale(LC_NUMERIC, "C");

    QMainWindow frame;
    frame.setWindowTitle("Veldo");
    frame.resize(1024, 768);
    frame.show();
    return app.exec();
}

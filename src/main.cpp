// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>

// Shows one main window and runs the event loop, whose exit code becomes that of the program.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setWindowIcon(QIcon(QPixmap(QStringLiteral(":/ico/icon.png"))));
    MainWindow window;
    window.show();
    return app.exec();
}

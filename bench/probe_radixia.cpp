// SPDX-License-Identifier: GPL-3.0-or-later
// Starts like the program does and quits after the first frame of the window.
#include "firstframe.h"
#include "mainwindow.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setWindowIcon(QIcon(QPixmap(QStringLiteral(":/ico/icon.png"))));
    MainWindow window;
    QuitAfterFirstFrame quitter(&window);
    window.show();
    return app.exec();
}

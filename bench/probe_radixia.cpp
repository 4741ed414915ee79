// SPDX-License-Identifier: GPL-3.0-or-later
// Starts like the program does and quits after the first frame of the window.
#include "applicationicon.h"
#include "firstframe.h"
#include "mainwindow.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    MainWindow window;
    setApplicationIconAfterFirstFrame(&window);
    QuitAfterFirstFrame quitter(&window);
    window.show();
    return app.exec();
}

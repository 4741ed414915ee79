// SPDX-License-Identifier: GPL-3.0-or-later
#include "applicationicon.h"
#include "basedirectories.h"
#include "commandline.h"
#include "displaycheck.h"
#include "mainwindow.h"

#include <QApplication>

int main(int argc, char **argv)
{
    // The program's own options write a worksheet or say how it is used,
    // with no window and so with no display.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    if (CommandLine::isWanted(arguments))
        return CommandLine::run(argc, argv);
    if (DisplayCheck::reportMissingDisplay(argc, argv))
        return 1;
    BaseDirectories::ignoreRelative();
    QApplication app(argc, argv);
    // Ties the window to its launcher entry, and so to its name and icon in
    // docks and task bars (the Wayland app id).
    QGuiApplication::setDesktopFileName(QStringLiteral(RADIXIA_APP_ID));
    MainWindow window;
    setApplicationIconAfterFirstFrame(&window);
    window.show();
    return app.exec();
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The reference for the start-up benchmark: the least window Qt can show.
#include "firstframe.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setCentralWidget(new QLabel(QStringLiteral("Radixia")));
    QuitAfterFirstFrame quitter(&window);
    window.show();
    return app.exec();
}

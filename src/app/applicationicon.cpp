// SPDX-License-Identifier: GPL-3.0-or-later
#include "applicationicon.h"

#include "afterfirstframe.h"

#include <QApplication>
#include <QDir>

// Builds one icon from the PNG files in the resource folder :/ico and, through afterFirstFrame(),
// sets it for the whole application only after the window's first frame.
QIcon applicationIcon()
{
    QIcon icon;
    const QDir directory(QStringLiteral(":/ico"));
    const QStringList files = directory.entryList({ QStringLiteral("icon*.png") });
    for (const QString &file : files)
        icon.addFile(directory.filePath(file));
    return icon;
}

void setApplicationIconAfterFirstFrame(QWidget *window)
{
    afterFirstFrame(window, [] { QApplication::setWindowIcon(applicationIcon()); });
}

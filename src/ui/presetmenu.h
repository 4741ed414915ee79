// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef PRESETMENU_H
#define PRESETMENU_H

#include "presetstore.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class QAction;
class QActionGroup;
class QMenu;
class QWidget;

// The entries of the Preset menu: "Preset...", then, while the preset file
// holds presets, a separator and one entry per preset. Every Save As and
// Delete in the process rebuilds it from the names the store tells.
class PresetMenu : public QObject
{
    Q_OBJECT

public:
    // The menu shows presetAction first. The entries are the window's, and
    // what goes wrong with the file is said on it.
    PresetMenu(QMenu *presetMenu, QAction *presetAction, QWidget *window);

    // The presets a start finds, once the file of older versions has been
    // moved where nothing stands in its place.
    void rebuildAtStart();
    // The presets the file holds now.
    void rebuild();

signals:
    void presetChosen(const QString &name);

private:
    void show(const PresetStore::Listing &listing);
    QAction *presetSeparator() const;
    QList<QAction *> reusablePresetEntries();
    static void showName(QAction *entry, const QString &presetName);
    void placePresetEntries(const QStringList &names);

    QWidget *const window;
    QMenu *const presetMenu;
    QAction *const presetAction;
    QActionGroup *presetGroup;
};

#endif // PRESETMENU_H

// SPDX-License-Identifier: GPL-3.0-or-later
#include "presetmenu.h"

#include "messagebox.h"
#include "windowtexts.h"

#include <QAction>
#include <QActionGroup>
#include <QDir>
#include <QMenu>
#include <QSignalBlocker>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace {

QString moveWarning(const PresetStore::Result &moved)
{
    QString cause;
    switch (moved.outcome) {
    case PresetStore::Outcome::DiskFull:
        cause = WindowTexts::tr("The disk is full.");
        break;
    case PresetStore::Outcome::NoPermission:
    case PresetStore::Outcome::OwnedByOther:
        cause = WindowTexts::tr("You have no permission to write there.");
        break;
    case PresetStore::Outcome::InUse:
        cause = WindowTexts::tr("The preset file is in use by another program.");
        break;
    case PresetStore::Outcome::Unreadable:
        cause = WindowTexts::tr("The old file could not be read.");
        break;
    case PresetStore::Outcome::Untrusted:
        cause = moved.detail + QLatin1Char('.');
        break;
    default:
        break;
    }
    QStringList text { WindowTexts::tr("Your presets could not be moved from %1 to %2.")
                           .arg(QDir::toNativeSeparators(PresetStore::legacyPath()),
                               QDir::toNativeSeparators(PresetStore::path())) };
    if (!cause.isEmpty())
        text << cause;
    text << WindowTexts::tr(
        "Until then, Radixia reads them from the old file, and tries to move them again at each start.");
    return text.join(QLatin1Char(' '));
}

} // namespace

PresetMenu::PresetMenu(QMenu *presetMenu, QAction *presetAction, QWidget *window)
    : QObject(window)
    , window(window)
    , presetMenu(presetMenu)
    , presetAction(presetAction)
{
    // The group and the entries are the window's, as its other actions are.
    presetGroup = new QActionGroup(window);
    presetGroup->setObjectName(QStringLiteral("presetGroup"));
    connect(presetGroup, &QActionGroup::triggered, this,
        [this](QAction *entry) { emit presetChosen(entry->data().toString()); });
    // A Save As or Delete in another window of the process changes this menu too.
    connect(PresetStore::instance(), &PresetStore::presetsChanged, this,
        [this](const QStringList &names) { placePresetEntries(names); });
}

void PresetMenu::rebuildAtStart()
{
    show(PresetStore::instance()->listAtStart());
}

void PresetMenu::rebuild()
{
    show(PresetStore::instance()->list());
}

void PresetMenu::show(const PresetStore::Listing &listing)
{
    placePresetEntries(listing.names);
    // Said once the window is up, so that the warning stands on it.
    if (!PresetStore::succeeded(listing.moved)) {
        QTimer::singleShot(0, this, [this, moved = listing.moved] {
            MessageBox::warning(window, WindowTexts::tr("Preset file"), moveWarning(moved));
        });
    } else if (listing.unreadable) {
        QTimer::singleShot(0, this, [this, cause = listing.cause] {
            QString text = WindowTexts::tr("The preset file %1 could not be read, so the Preset menu lists none of its "
                                           "presets. Radixia leaves the file as it is and does not write over it.")
                               .arg(QDir::toNativeSeparators(PresetStore::path()));
            if (!cause.isEmpty())
                text += QLatin1Char(' ') + cause + QLatin1Char('.');
            MessageBox::warning(window, WindowTexts::tr("Preset file"), text);
        });
    }
}

// The separator that follows "Preset..." while the menu lists presets.
QAction *PresetMenu::presetSeparator() const
{
    const QList<QAction *> shown = presetMenu->actions();
    return shown.size() > 1 && shown[1]->isSeparator() ? shown[1] : nullptr;
}

// A menu or an action group searches all the actions it holds for each one it
// takes in or gives up, and the group can only append; so putting entries in
// or taking them out in the middle would take time in the square of the
// number of presets at each rebuild. The entries stay where they are instead:
// the first ones show the names in order, new entries go at the end and the
// last ones go when there are fewer names. The menu of an earlier rebuild is
// the group's entries after "Preset..." and the separator; anything else
// starts afresh.
QList<QAction *> PresetMenu::reusablePresetEntries()
{
    const QList<QAction *> grouped = presetGroup->actions();
    const QList<QAction *> shown = presetMenu->actions();
    const qsizetype firstShownEntry = presetSeparator() ? 2 : 1;
    // QList's own comparison hands memcmp() the null data of an empty list.
    const bool asBefore = shown.value(0) == presetAction
        && std::equal(shown.cbegin() + firstShownEntry, shown.cend(), grouped.cbegin(), grouped.cend());
    if (asBefore)
        return grouped;
    presetMenu->clear();
    qDeleteAll(grouped);
    presetMenu->addAction(presetAction);
    return {};
}

// An entry shows another name. The group hears of every change to its entries,
// and finds the entry that changed among all its connections, though it cares
// only whether one was checked, which no entry can be.
void PresetMenu::showName(QAction *entry, const QString &presetName)
{
    if (entry->data().toString() == presetName && entry->text() == presetName)
        return;
    const QSignalBlocker unheard(entry);
    entry->setText(presetName);
    entry->setData(presetName);
}

// Puts "Preset...", a separator when there are presets, and one entry per name
// into the menu, and the entries into the group, in the order of names.
void PresetMenu::placePresetEntries(const QStringList &names)
{
    QList<QAction *> entries = reusablePresetEntries();
    while (entries.size() > names.size())
        delete entries.takeLast();
    QAction *separator = presetSeparator();
    if (names.isEmpty()) {
        delete separator;
        return;
    }
    for (qsizetype i = 0; i < entries.size(); ++i)
        showName(entries[i], names[i]);

    const auto newEntry = [this](const QString &presetName) {
        auto *entry = new QAction(presetName, window);
        entry->setData(presetName);
        return entry;
    };
    const qsizetype firstNew = entries.size();
    if (firstNew == 0) {
        // A menu finds the end of its list only by searching all of it, and
        // the front at once; so "Preset..." and the separator join after the
        // entries, each of which goes in before the one that follows it.
        presetMenu->removeAction(presetAction);
        delete separator;
        QAction *next = nullptr;
        entries.resize(names.size());
        for (qsizetype i = names.size() - 1; i >= 0; --i) {
            entries[i] = newEntry(names[i]);
            presetMenu->insertAction(next, entries[i]);
            next = entries[i];
        }
        presetMenu->insertAction(presetMenu->insertSeparator(next), presetAction);
    } else {
        if (!separator)
            presetMenu->insertSeparator(entries.first());
        for (qsizetype i = firstNew; i < names.size(); ++i) {
            entries.append(newEntry(names[i]));
            presetMenu->addAction(entries.last());
        }
    }
    for (qsizetype i = firstNew; i < entries.size(); ++i)
        presetGroup->addAction(entries[i]);
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "presetmenu.h"

#include "messagebox.h"
#include "windowtexts.h"

#include <QAction>
#include <QActionGroup>
#include <QDir>
#include <QHash>
#include <QMenu>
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
        [this](const QStringList &names) { placePresetEntries(names, reusablePresetEntries(names)); });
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
    placePresetEntries(listing.names, reusablePresetEntries(listing.names));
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

// A menu or an action group looks for each action it takes in or gives up among
// all the actions it holds, so making every entry anew would take time in the
// square of the number of presets at each rebuild. The entries of presets still
// listed are kept, in the order of names, with nullptr where a preset needs a
// new entry; the entries of presets that are gone are deleted.
QList<QAction *> PresetMenu::reusablePresetEntries(const QStringList &names)
{
    const QList<QAction *> previous = presetGroup->actions();
    QHash<QString, QAction *> gone;
    gone.reserve(previous.size());
    for (QAction *entry : previous)
        gone.insert(entry->data().toString(), entry);
    QList<QAction *> entries(names.size(), nullptr);
    QList<QAction *> kept;
    kept.reserve(previous.size());
    for (qsizetype i = 0; i < names.size(); ++i) {
        entries[i] = gone.take(names[i]);
        if (entries[i])
            kept.append(entries[i]);
    }
    // Each of them leaves the menu and the group as it goes.
    qDeleteAll(gone);

    const QList<QAction *> shown = presetMenu->actions();
    const QList<QAction *> grouped = presetGroup->actions();
    const qsizetype firstShownEntry = presetSeparator() ? 2 : 1;
    // QList's own comparison hands memcmp() the null data of an empty list.
    const bool asBefore = shown.value(0) == presetAction
        && std::equal(shown.cbegin() + firstShownEntry, shown.cend(), kept.cbegin(), kept.cend())
        && std::equal(grouped.cbegin(), grouped.cend(), kept.cbegin(), kept.cend());
    if (!asBefore) {
        // Not the menu of an earlier rebuild: everything starts afresh.
        presetMenu->clear();
        qDeleteAll(kept);
        entries.fill(nullptr);
        presetMenu->addAction(presetAction);
    }
    return entries;
}

// Puts "Preset...", a separator when there are presets, and one entry per name
// into the menu, and the entries into the group, in the order of names.
void PresetMenu::placePresetEntries(const QStringList &names, QList<QAction *> entries)
{
    QAction *separator = presetSeparator();
    if (entries.isEmpty()) {
        delete separator;
        return;
    }

    const auto newEntry = [this](const QString &presetName) {
        auto *entry = new QAction(presetName, window);
        entry->setData(presetName);
        return entry;
    };
    // The group can only append, so the entries that follow the first new one
    // go back in after it.
    const qsizetype firstNew = entries.indexOf(nullptr);
    if (firstNew >= 0) {
        for (qsizetype i = entries.size() - 1; i > firstNew; --i) {
            if (entries[i])
                presetGroup->removeAction(entries[i]);
        }
    }
    // Each entry goes in before the one that follows it. A menu finds the end
    // of its list only by searching all of it, and the front at once; so on a
    // menu without entries "Preset..." and the separator join after them.
    const auto keptEntry = std::find_if(entries.cbegin(), entries.cend(), [](QAction *entry) { return entry; });
    QAction *const firstKept = keptEntry == entries.cend() ? nullptr : *keptEntry;
    QAction *next = nullptr;
    if (!firstKept) {
        presetMenu->removeAction(presetAction);
        delete separator;
        for (qsizetype i = entries.size() - 1; i >= 0; --i) {
            entries[i] = newEntry(names[i]);
            presetMenu->insertAction(next, entries[i]);
            next = entries[i];
        }
        presetMenu->insertAction(presetMenu->insertSeparator(next), presetAction);
    } else {
        if (!separator)
            presetMenu->insertSeparator(firstKept);
        for (qsizetype i = entries.size() - 1; i >= 0; --i) {
            if (!entries[i]) {
                entries[i] = newEntry(names[i]);
                presetMenu->insertAction(next, entries[i]);
            }
            next = entries[i];
        }
    }
    if (firstNew >= 0) {
        for (qsizetype i = firstNew; i < entries.size(); ++i)
            presetGroup->addAction(entries[i]);
    }
}

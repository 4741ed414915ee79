// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef WORKSHEET_H
#define WORKSHEET_H

#include "drillsettings.h"

#include <QCoreApplication>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

// A worksheet for the classroom as data: the tasks that a seed deals under
// drill settings, written as the window writes them, with their right answers
// and worked steps for the key. Drawing it is WorksheetPdf's part.
class Worksheet
{
    Q_DECLARE_TR_FUNCTIONS(Worksheet)

public:
    static constexpr int minTasks = 1;
    static constexpr int maxTasks = 200;
    static constexpr int defaultTasks = 40;
    // The largest seed that a spin box and the command line both take.
    static constexpr quint32 maxSeed = 2147483647;

    // What follows the tasks on pages of its own.
    enum class Key { None, Answers, Steps };
    enum class Paper { A4, Letter };

    struct Task
    {
        int number = 1;
        int value = 0;
        QString text;
        QString answer;
        // The answer as short as it may be written, which the room for it
        // is made for: in floating point to base 10, the shortest decimal
        // that the format stores as the pattern; else the answer.
        QString shortest;
    };

    // Settings are brought into the drill's limits as a round is.
    DrillSettings settings;
    QString presetName = defaultPresetName();
    // Empty for the default title.
    QString title;
    int taskCount = defaultTasks;
    quint32 seed = 0;
    Key key = Key::Answers;
    Paper paper = Paper::A4;

    DrillSettings boundedSettings() const;
    QList<Task> tasks() const;
    QString shownTitle() const;
    // What the learner is asked to do, a sentence a line, the twists included.
    QStringList instructions() const;
    // The bases, the range and the twists, as the footer names them.
    QString settingsText() const;
    // The preset, the settings and the seed, so that the same sheet can be made again.
    QString footer() const;

    // The line of the instructions that names a reading with a point, or none.
    static QString readingInstruction(const DrillSettings &dealt);
    static QString defaultTitle(const QString &presetName, const DrillSettings &settings);
    // The values that the seed deals, each from the drill's draw. Where the
    // range holds enough values no value comes twice; where it holds fewer
    // than the tasks, each comes as often as the others, give or take one.
    static QList<int> dealValues(quint32 seed, int count, const DrillSettings &settings);
    // The working from the task to its right answer, a step a line, as the
    // window's correction puts it into words.
    static QStringList stepLines(int value, const DrillSettings &settings);

    // Letter where the country of the locale uses it, A4 elsewhere.
    static Paper paperFor(const QLocale &locale);
    // From the locale that the environment names for paper (LC_ALL,
    // LC_PAPER, LANG, as the C library takes them).
    static Paper defaultPaper();
    static quint32 newSeed();
};

#endif // WORKSHEET_H

// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef REVIEW_H
#define REVIEW_H

#include "history.h"

#include <QDateTime>
#include <QHash>
#include <QList>

#include <limits>
#include <optional>
#include <vector>

// Spaced review of every miss, and the level of each skill, worked out from
// the history of rounds alone: nothing of it is kept anywhere else, so that
// nothing of it can be lost or go out of step.
//
// A card is a value together with the skill it was asked in. A miss, in a
// round of any kind, puts its card in box 1, due a day after that Check. A
// right answer while the card is due moves it up: to box 2, due 3 days
// later, to box 3, due 7 days later, and from box 3 it is retired. A right
// answer before it is due leaves it where it is.
namespace Review {

constexpr qint64 daySeconds = 24 * 60 * 60;
constexpr int lastBox = 3;
constexpr int retiredBox = lastBox + 1;
// How long after a Check a card of each box is due.
qint64 gapAfter(int box);

// What a task is drilled in: its bases, the twists that change how it is
// written, whether its range is wide (above 255), and the signed form of its
// decimal numbers.
struct Skill
{
    int baseSource = 2;
    int baseDestination = 10;
    bool binInverse = false;
    bool endianBig = false;
    bool wide = false;
    // A SignedForm, unsigned where neither base is 10.
    int signedForm = 0;
    // A PointForm, none where it does not apply, and the bits after the
    // point in fixed point, else 0.
    int pointForm = 0;
    int fractionBits = 0;
};
bool operator==(const Skill &a, const Skill &b);
inline bool operator!=(const Skill &a, const Skill &b)
{
    return !(a == b);
}
// By the source base, then the destination, then the twists and the width.
bool operator<(const Skill &a, const Skill &b);

// A twist that writes the tasks as they would be without it is no part of
// the skill: digits reversed where neither base is 2, bytes exchanged in a
// narrow range or where neither base is 2 or 16, a signed form where neither
// base is 10, a reading with a point where it does not apply.
Skill skillOf(const DrillSettings &settings);
// Settings of the skill over the whole range of its width, to write its tasks with.
DrillSettings settingsOf(const Skill &skill);

struct Card
{
    Skill skill;
    int value = 0;
    // 1 to lastBox, or retiredBox.
    int box = 0;
    // When it is due again, while it is in a box.
    QDateTime due;
    int misses = 0;
    QDateTime lastMiss;
};

// What a level asks of the last rounds of a skill: how many, and each
// round's least score; and of mastery, the days those rounds span at least.
constexpr int levelRounds = 3;
constexpr int familiarScore = 7;
constexpr int proficientScore = 9;
constexpr int masteredDays = 7;

enum class Level {
    // At least one round.
    Started,
    // The last three rounds each scored at least 7.
    Familiar,
    // The last three rounds each scored at least 9, and no card is due.
    Proficient,
    // Proficient, with those three rounds at least 7 days apart from the first to the last.
    Mastered,
};

// One round of a skill, as its level and its progress need it.
struct Score
{
    // Seconds since the epoch.
    qint64 time = 0;
    int right = 0;
    int seconds = 0;
};
// The level of a skill from its rounds in time order.
Level levelOf(const QList<Score> &rounds, bool anyCardDue);

// What the history says of one skill at a moment.
struct Progress
{
    Skill skill;
    Level level = Level::Started;
    int rounds = 0;
    // The share of the rows right over its last ten rounds, from 0 to 1.
    double rightShare = 0;
    // The median of its last ten rounds.
    double secondsPerTask = 0;
    int due = 0;
    int retired = 0;
};

// The cards due for some settings, and those due in every other skill.
struct DueCounts
{
    int here = 0;
    int elsewhere = 0;
};

class Schedule
{
public:
    Schedule();
    // The rounds in any order; those of the same second in the order given.
    static Schedule of(const QList<History::Round> &rounds);
    // The rounds of the content of a history file, read without building them.
    // Only the skill of the settings, where they are given.
    static Schedule ofContent(const QByteArray &content, const DrillSettings *only = nullptr);

    // The cards due at the moment for the settings: of their skill, with
    // values in their range; most overdue first.
    QList<Card> due(const DrillSettings &settings, const QDateTime &now) const;
    int dueCount(const DrillSettings &settings, const QDateTime &now) const;
    DueCounts dueCounts(const DrillSettings &settings, const QDateTime &now) const;
    // Every skill of the history, by level from the lowest, then by cards
    // due, the most first.
    QList<Progress> progress(const QDateTime &now) const;
    // The cards of the skill that were ever missed, the most missed first,
    // then the last missed first.
    QList<Card> missed(const Skill &skill) const;
    // What the schedule holds in memory: a card for each value of a skill that was ever missed.
    qsizetype cardsHeld() const;
    // Takes in the rounds of lines that come after the rounds taken in so far.
    // False where one of them is earlier than a round taken in before: the
    // schedule is then to be worked out anew from all of them.
    bool takeLater(const QByteArray &content);

    struct Round;

private:
    struct CardState
    {
        qint64 due = 0;
        qint64 lastMiss = 0;
        int misses = 0;
        int box = 0;
    };
    struct SkillState
    {
        Skill skill;
        // By value: only the values ever missed, of a range that may hold 65,536.
        QHash<int, CardState> cards;
        // In time order.
        QList<Score> scores;
    };

    // Applies the rounds in time order, those of the same second in the order given.
    void add(std::vector<Round> rounds);
    void apply(const Round &round);
    const SkillState *find(const Skill &skill) const;
    static Card card(const SkillState &state, int value, const CardState &kept);
    static int dueIn(const SkillState &state, int from, int to, qint64 now);

    std::vector<SkillState> skills;
    QHash<int, int> skillIndex;
    // The time of the latest round taken in.
    qint64 latest = std::numeric_limits<qint64>::min();
};

// For Review Due, from the history file; nothing when it cannot be read.
// The cards due for the settings, most overdue first.
QList<Card> dueCards(const DrillSettings &settings, const QDateTime &at, const QString &file = History::path());
int dueCount(const DrillSettings &settings, const QDateTime &at, const QString &file = History::path());
// The ten values of a Review Due round: the first ten cards, each in a row
// chosen at random from the seed, and in the other rows new values drawn from
// the range, none of them a card's while the range holds others.
QList<int> reviewValues(quint32 seed, const QList<Card> &due, const DrillSettings &settings);

} // namespace Review

#endif // REVIEW_H

// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef DRILLSESSION_H
#define DRILLSESSION_H

#include "clock.h"
#include "drill.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class SettingsInForce;

namespace History {
enum class Kind;
struct Round;
} // namespace History
namespace Review {
struct Card;
}
// The types of the signals, for the meta-object code alone.
Q_MOC_INCLUDE("historyformat.h")

// One round of the drill after another, without widgets: the settings a
// round is dealt under, its tasks, the marks of its Check, how long it took,
// the mistakes that Retry deals again and the line that the history keeps of
// each Check. A panel shows it and hands it the answers.
class DrillSession : public QObject
{
    Q_OBJECT

public:
    struct CheckedRow
    {
        Drill::Mark mark = Drill::Mark::Error;
        // The task's value, where its text can be read.
        std::optional<int> value;
    };
    static bool isRight(const CheckedRow &row)
    {
        return row.mark == Drill::Mark::Ok;
    }

    // Deals under the settings in force, read afresh at each use.
    explicit DrillSession(SettingsInForce *settingsInForce, QObject *parent = nullptr);

    // Where the session takes the time from: the system's clocks until then.
    void setClock(const Clock &clock);

    bool isRunning() const
    {
        return running;
    }
    // Retry Mistakes is offered after a Check that missed a row, between
    // rounds, while the settings in force are still those of that round.
    bool offersRetry() const
    {
        return retryOffered;
    }
    // The settings of the round dealt last.
    DrillSettings settings() const
    {
        return roundSettings;
    }
    QStringList tasks() const
    {
        return taskTexts;
    }
    // The rows of the last Check, until the next round is dealt.
    QList<CheckedRow> checkedRows() const
    {
        return rows;
    }
    bool isMissed(int row) const;
    int rightCount() const;
    // The values that Retry would deal again.
    QList<int> mistakes() const
    {
        return missedValues;
    }

    // Deals ten new tasks; only between rounds.
    void start();
    // Deals the last Check's mistakes again; only while Retry is offered.
    void retry();
    // Deals the cards due, the most overdue first, up to ten, and new values
    // in the other rows; only between rounds.
    void review(const QList<Review::Card> &due);
    // Marks the answers, one a row, and ends the round.
    void check(const QStringList &answers);
    // Ends the round unmarked.
    void stop();
    // Ends the offer of Retry until the next Check that misses a row.
    void forgetMistakes();
    // Ends it as well when the settings in force are no longer the round's.
    void keepMistakesWhileSettingsHold();

signals:
    void runningChanged(bool running);
    void retryOfferChanged(bool offered);
    void dealt(const QStringList &tasks, const DrillSettings &settings);
    // A Check: what the history keeps of the round, told before its marks.
    void roundChecked(const History::Round &round);
    void checked(const QList<DrillSession::CheckedRow> &rows, const DrillSettings &settings);

private:
    void deal(const QList<int> &values, const DrillSettings &settings, History::Kind kind);
    void setRunning(bool running);
    void offerRetry();

    DrillSettings settingsToDeal() const;

    SettingsInForce *const settingsInForce;
    Clock clock;

    bool running = false;
    DrillSettings roundSettings;
    // What dealt the round, and its values in row order, for the history.
    History::Kind roundKind {};
    QList<int> dealtValues;
    QStringList taskTexts;
    QList<CheckedRow> rows;
    qint64 dealtAt = 0;

    // The values of the rows missed at the last Check, and its settings.
    QList<int> missedValues;
    DrillSettings mistakesSettings;
    bool retryOffered = false;
};

#endif // DRILLSESSION_H

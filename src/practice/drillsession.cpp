// SPDX-License-Identifier: GPL-3.0-or-later
#include "drillsession.h"

#include "history.h"
#include "review.h"
#include "settingsinforce.h"

#include <algorithm>

// Runs the drill as a cycle of deal, then check or stop, and reports the steps by signals. start,
// retry and review differ in their guards and in how they choose values; all three end in deal,
// which fixes the settings that check later marks by. setRunning and forgetMistakes both lead to
// offerRetry, which works out the offer anew. settingsInForce is used without a null test, so it
// must be valid and outlive the session.
DrillSession::DrillSession(SettingsInForce *settingsInForce, QObject *parent)
    : QObject(parent)
    , settingsInForce(settingsInForce)
    , clock(Clock::system())
{
}

DrillSettings DrillSession::settingsToDeal() const
{
    return settingsInForce->settings();
}

// To be set between rounds: check subtracts dealtAt, a reading of the clock in use at the deal,
// from the current clock's.
void DrillSession::setClock(const Clock &clock)
{
    this->clock = clock;
}

bool DrillSession::isMissed(int row) const
{
    return row >= 0 && row < rows.size() && !isRight(rows[row]);
}

int DrillSession::rightCount() const
{
    return int(std::count_if(rows.cbegin(), rows.cend(), isRight));
}

void DrillSession::start()
{
    if (running)
        return;
    const DrillSettings settings = settingsToDeal();
    deal(Drill::dealValues(clock.seed(), settings), settings, History::Kind::Start);
}

void DrillSession::retry()
{
    if (!retryOffered)
        return;
    const DrillSettings settings = settingsToDeal();
    deal(Drill::retryValues(clock.seed(), missedValues, settings), settings, History::Kind::Retry);
}

void DrillSession::review(const QList<Review::Card> &due)
{
    if (running || due.isEmpty())
        return;
    const DrillSettings settings = settingsToDeal();
    deal(Review::reviewValues(clock.seed(), due, settings), settings, History::Kind::Review);
}

// Starts a round of the given values, one per row.
void DrillSession::deal(const QList<int> &values, const DrillSettings &settings, History::Kind kind)
{
    roundSettings = settings;
    roundKind = kind;
    dealtValues = values;
    taskTexts.clear();
    for (const int value : values)
        taskTexts.append(Drill::taskText(value, settings));
    rows.clear();
    dealtAt = clock.steadyMilliseconds();
    setRunning(true);
    emit dealt(taskTexts, roundSettings);
}

void DrillSession::check(const QStringList &answers)
{
    if (!running)
        return;
    for (int row = 0; row < Drill::taskCount; ++row) {
        const QString &task = taskTexts[row];
        // A missing answer reads as an empty string, so a short list does not run past its end.
        rows.append(
            { Drill::markAnswer(task, answers.value(row), roundSettings), Drill::taskValue(task, roundSettings) });
    }

    History::Round round;
    round.time = clock.now();
    round.preset = settingsInForce->markedName();
    round.settings = roundSettings;
    // Whole seconds, rounded down: 12999 ms gives 12.
    round.seconds = int((clock.steadyMilliseconds() - dealtAt) / 1000);
    round.kind = roundKind;
    round.asked = dealtValues;
    // A wrong row without a readable value enters neither tally: 7 right, 2 wrong with values and
    // 1 without give right 7 and two missed values.
    for (const CheckedRow &row : std::as_const(rows)) {
        if (isRight(row))
            ++round.right;
        else if (row.value)
            round.missed.append(*row.value);
    }
    // Set before stop, which leads to offerRetry, where both are read; a round without misses
    // empties the list and so ends the offer.
    missedValues = round.missed;
    mistakesSettings = roundSettings;

    emit roundChecked(round);
    emit checked(rows, roundSettings);
    stop();
}

// The last Check's mistakes stay, so ending a round here can bring their Retry offer back.
void DrillSession::stop()
{
    if (running)
        setRunning(false);
}

void DrillSession::setRunning(bool running)
{
    this->running = running;
    emit runningChanged(running);
    offerRetry();
}

void DrillSession::forgetMistakes()
{
    missedValues.clear();
    offerRetry();
}

void DrillSession::keepMistakesWhileSettingsHold()
{
    if (settingsToDeal() != mistakesSettings)
        forgetMistakes();
}

void DrillSession::offerRetry()
{
    const bool offered = !running && !missedValues.isEmpty() && settingsToDeal() == mistakesSettings;
    if (offered == retryOffered)
        return;
    retryOffered = offered;
    emit retryOfferChanged(offered);
}

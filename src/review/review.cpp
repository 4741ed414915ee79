// SPDX-License-Identifier: GPL-3.0-or-later
#include "review.h"

#include <algorithm>
#include <array>
#include <limits>

namespace Review {

namespace {

// Rounds of the share right and the time per task, from the last.
constexpr int recentRounds = 10;
// In seconds, to compare with round times: 7 * 86,400 = 604,800.
constexpr qint64 masteredSpan = masteredDays * daySeconds;

// Packs the fields like digits of a number, the source base weighing most, so that one comparison
// serves for equality and for order. Each field must stay below its factor: the destination base
// below 64, signedForm below 4, pointForm below 3, fractionBits below 16; else two skills could
// share a key. Bases 2 and 10 with all else 0 give 138 * 8 * 4 * 48 = 211,968. A new field of
// Skill needs a factor here too, or skills that differ in it count as one.
int keyOf(const Skill &skill)
{
    return (((((skill.baseSource * 64 + skill.baseDestination) * 2 + skill.binInverse) * 2 + skill.endianBig) * 2
                + skill.wide)
                   * 4
               + skill.signedForm)
        * 48
        + skill.pointForm * 16 + skill.fractionBits;
}

} // namespace

// One round as the schedule takes it in, without the text of its preset.
struct Schedule::Round
{
    // Seconds since the epoch. The arrays below have a fixed size, so a round needs no allocation
    // of its own; only their first missedCount and askedCount entries mean anything.
    qint64 time = 0;
    Skill skill;
    int right = 0;
    int seconds = 0;
    int missedCount = 0;
    std::array<int, Drill::taskCount> missed {};
    int askedCount = 0;
    std::array<int, Drill::taskCount> asked {};
};

namespace {

Schedule::Round roundOf(const History::Facts &facts)
{
    Schedule::Round round;
    round.time = facts.time;
    round.skill = skillOf(facts.settings);
    round.right = facts.right;
    round.seconds = facts.seconds;
    round.missedCount = facts.missedCount;
    round.missed = facts.missed;
    round.askedCount = facts.askedCount;
    round.asked = facts.asked;
    return round;
}

} // namespace

qint64 gapAfter(int box)
{
    // Indexed by box, with entry 0 as filler. The range test keeps retiredBox, which is 4, from
    // reading past the end.
    static constexpr qint64 gaps[] = { 0, daySeconds, 3 * daySeconds, 7 * daySeconds };
    return box >= 1 && box <= lastBox ? gaps[box] : 0;
}

bool operator==(const Skill &a, const Skill &b)
{
    return keyOf(a) == keyOf(b);
}

bool operator<(const Skill &a, const Skill &b)
{
    return keyOf(a) < keyOf(b);
}

Skill skillOf(const DrillSettings &settings)
{
    Skill skill;
    skill.baseSource = settings.baseSource;
    skill.baseDestination = settings.baseDestination;
    skill.wide = Drill::isWideRange(settings.rangeMax);
    skill.binInverse = Drill::twistApplies(Drill::Twist::DigitsReversed, settings);
    skill.endianBig = Drill::twistApplies(Drill::Twist::BytesExchanged, settings);
    skill.signedForm = int(Drill::signedForm(settings));
    const PointForm point = Drill::pointForm(settings);
    skill.pointForm = int(point);
    // Zero outside fixed point, so that settings differing only in bits they don't use fall into
    // the same skill.
    skill.fractionBits = point == PointForm::FixedPoint ? Drill::bounded(settings).fractionBits : 0;
    return skill;
}

DrillSettings settingsOf(const Skill &skill)
{
    // Filled by position, so the order must match the fields of DrillSettings. A skill with 0
    // fraction bits gets the default number instead, as 0 there means that they don't apply.
    return { skill.baseSource, skill.baseDestination, 0, skill.wide ? Drill::wideFullScale : Drill::narrowFullScale,
        skill.binInverse, skill.endianBig, SignedForm(skill.signedForm), PointForm(skill.pointForm),
        skill.fractionBits > 0 ? skill.fractionBits : DrillSettings().fractionBits };
}

// Judges by the worst of the last three rounds. Scores of 9, 10 and 9 over eight days give
// Mastered, over two days Proficient, and with a card due only Familiar. A single 6 among them
// gives Started.
Level levelOf(const QList<Score> &rounds, bool anyCardDue)
{
    if (rounds.size() < levelRounds)
        return Level::Started;
    const QList<Score> last = rounds.mid(rounds.size() - levelRounds);
    const int lowest = std::min_element(last.cbegin(), last.cend(), [](const Score &a, const Score &b) {
        return a.right < b.right;
    })->right;
    if (lowest >= proficientScore && !anyCardDue)
        return last.last().time - last.first().time >= masteredSpan ? Level::Mastered : Level::Proficient;
    return lowest >= familiarScore ? Level::Familiar : Level::Started;
}

Schedule::Schedule() = default;

Schedule Schedule::of(const QList<History::Round> &rounds)
{
    const auto taken = [](const History::Round &round) {
        Round into;
        into.time = round.time.toSecsSinceEpoch();
        into.skill = skillOf(round.settings);
        into.right = round.right;
        into.seconds = round.seconds;
        // Held to the size of the array, which the copy would otherwise overrun.
        into.missedCount = int(qMin<qsizetype>(round.missed.size(), Drill::taskCount));
        std::copy_n(round.missed.cbegin(), into.missedCount, into.missed.begin());
        into.askedCount = int(qMin<qsizetype>(round.asked.size(), Drill::taskCount));
        std::copy_n(round.asked.cbegin(), into.askedCount, into.asked.begin());
        return into;
    };
    // Rounds in time order are applied as they come; otherwise all are sorted first.
    Schedule schedule;
    // The least value there is, so the first round never counts as late.
    qint64 last = std::numeric_limits<qint64>::min();
    for (const History::Round &round : rounds) {
        const Round into = taken(round);
        // The cards depend on the order of the rounds, so one late round spoils what was built; it
        // is dropped and all rounds are sorted. Rounds of the same second are not late and keep
        // their order.
        if (into.time < last) {
            std::vector<Round> all;
            all.reserve(size_t(rounds.size()));
            for (const History::Round &each : rounds)
                all.push_back(taken(each));
            schedule = Schedule();
            schedule.add(std::move(all));
            return schedule;
        }
        last = into.time;
        schedule.apply(into);
    }
    return schedule;
}

Schedule Schedule::ofContent(const QByteArray &content, const DrillSettings *only)
{
    Schedule schedule;
    // A history is in time order but for rounds of processes whose clocks
    // differ. The rounds are applied as they come, until one comes earlier
    // than the one before; then they are all taken in again, to be sorted.
    bool inOrder = true;
    // Set for the second pass alone. In the first, take ignores all rounds after one out of order;
    // in the second, it stores each round instead of applying it.
    bool collecting = false;
    qint64 last = std::numeric_limits<qint64>::min();
    std::vector<Round> taken;
    const auto take = [&](const History::Facts &facts) {
        if (!inOrder && !collecting)
            return;
        const Round round = roundOf(facts);
        if (collecting) {
            taken.push_back(round);
        } else if (round.time >= last) {
            last = round.time;
            schedule.apply(round);
        } else {
            inOrder = false;
        }
    };
    // Counting the cards of one skill needs the rounds of that skill alone.
    std::function<bool(const DrillSettings &)> wanted;
    if (only)
        wanted = [skill = skillOf(*only)](const DrillSettings &settings) { return skillOf(settings) == skill; };
    History::forEachRound(content, take, wanted);
    if (inOrder)
        return schedule;
    collecting = true;
    History::forEachRound(content, take, wanted);
    schedule = Schedule();
    schedule.add(std::move(taken));
    return schedule;
}

// Checks and applies in one pass, so on false the rounds before the late one are already in, and
// the schedule must be thrown away. A round of the same second as the latest is accepted.
bool Schedule::takeLater(const QByteArray &content)
{
    bool inOrder = true;
    History::forEachRound(content, [&](const History::Facts &facts) {
        // apply raises latest, so each round is also measured against those before it in the same
        // content.
        inOrder = inOrder && facts.time >= latest;
        if (inOrder)
            apply(roundOf(facts));
    });
    return inOrder;
}

void Schedule::add(std::vector<Round> rounds)
{
    // Compares the time alone; the stable sort then keeps rounds of one second in the order given.
    const auto earlier = [](const Round &a, const Round &b) { return a.time < b.time; };
    // A history is mostly in time order already.
    if (!std::is_sorted(rounds.cbegin(), rounds.cend(), earlier))
        std::stable_sort(rounds.begin(), rounds.end(), earlier);
    for (const Round &round : rounds)
        apply(round);
}

// Expects rounds in time order, as card moves and scores build on those before. Misses are handled
// first, so that the second loop sees the new boxes and due times.
void Schedule::apply(const Round &round)
{
    const int key = keyOf(round.skill);
    auto index = skillIndex.constFind(key);
    if (index == skillIndex.cend()) {
        // Holds a position in skills, not a pointer, since the vector may move its elements as it
        // grows.
        index = skillIndex.insert(key, int(skills.size()));
        skills.push_back({ round.skill, {}, {} });
    }
    latest = qMax(latest, round.time);
    SkillState &state = skills[size_t(*index)];
    state.scores.append({ round.time, round.right, round.seconds });

    const auto begin = round.missed.cbegin();
    const auto end = begin + round.missedCount;
    // Values outside the range of the skill's width are skipped and make no card.
    const int highest = round.skill.wide ? Drill::wideFullScale : Drill::narrowFullScale;
    for (auto value = begin; value != end; ++value) {
        if (*value < 0 || *value > highest)
            continue;
        // Creates the card at its first miss. Any later miss sends it back to box 1 from wherever
        // it stands, even retired, and a value listed twice counts as two misses.
        CardState &card = state.cards[*value];
        card.box = 1;
        card.due = round.time + gapAfter(1);
        ++card.misses;
        card.lastMiss = round.time;
    }
    if (state.cards.isEmpty())
        return;
    // A value asked twice in a round and missed once was missed.
    for (int row = 0; row < round.askedCount; ++row) {
        const int value = round.asked[size_t(row)];
        // Looked up with find, as the [] operator would add a card for a value never missed.
        const auto kept = state.cards.find(value);
        if (kept == state.cards.end())
            continue;
        CardState &card = *kept;
        // Missed on day 0, a card is due on day 1. Right on day 1 puts it in box 2, due on day 4;
        // right on day 2 changes nothing; right on day 4 puts it in box 3, due on day 11; right on
        // day 11 retires it. A value asked twice moves up once, since the first move sets a later
        // due time or retires the card.
        if (card.box < 1 || card.box > lastBox || round.time < card.due || std::find(begin, end, value) != end)
            continue;
        ++card.box;
        card.due = round.time + gapAfter(card.box);
    }
}

// The pointer is good only until another round is applied, which may move the skills in memory.
const Schedule::SkillState *Schedule::find(const Skill &skill) const
{
    const auto index = skillIndex.constFind(keyOf(skill));
    return index == skillIndex.cend() ? nullptr : &skills[size_t(*index)];
}

Card Schedule::card(const SkillState &state, int value, const CardState &kept)
{
    Card card;
    card.skill = state.skill;
    card.value = value;
    card.box = kept.box;
    // A retired card keeps an invalid due date: its stored due time no longer means anything.
    if (kept.box >= 1 && kept.box <= lastBox)
        card.due = QDateTime::fromSecsSinceEpoch(kept.due);
    card.misses = kept.misses;
    if (kept.misses > 0)
        card.lastMiss = QDateTime::fromSecsSinceEpoch(kept.lastMiss);
    return card;
}

// Both ends of the range count. Each test adds 0 or 1.
int Schedule::dueIn(const SkillState &state, int from, int to, qint64 now)
{
    int count = 0;
    for (auto card = state.cards.cbegin(); card != state.cards.cend(); ++card)
        count += card.key() >= from && card.key() <= to && card->box >= 1 && card->box <= lastBox && card->due <= now;
    return count;
}

QList<Card> Schedule::due(const DrillSettings &settings, const QDateTime &now) const
{
    const SkillState *state = find(skillOf(settings));
    if (!state)
        return {};
    const qint64 moment = now.toSecsSinceEpoch();
    std::vector<std::pair<qint64, int>> found;
    for (auto card = state->cards.cbegin(); card != state->cards.cend(); ++card) {
        if (card.key() >= settings.rangeMin && card.key() <= settings.rangeMax && card->box >= 1 && card->box <= lastBox
            && card->due <= moment)
            found.emplace_back(card->due, card.key());
    }
    // Sorts by due time, then by value, so that cards due at the same second come in a fixed
    // order; the hash gives none.
    std::sort(found.begin(), found.end());
    QList<Card> cards;
    cards.reserve(qsizetype(found.size()));
    for (const auto &[due, value] : found)
        cards.append(card(*state, value, state->cards[value]));
    return cards;
}

int Schedule::dueCount(const DrillSettings &settings, const QDateTime &now) const
{
    const SkillState *state = find(skillOf(settings));
    return state ? dueIn(*state, settings.rangeMin, settings.rangeMax, now.toSecsSinceEpoch()) : 0;
}

// The two counts differ in reach: here covers only the range of the settings, elsewhere the whole
// range of each other skill. A due card of the same skill but outside the range is in neither.
DueCounts Schedule::dueCounts(const DrillSettings &settings, const QDateTime &now) const
{
    DueCounts counts;
    counts.here = dueCount(settings, now);
    const Skill skill = skillOf(settings);
    for (const Progress &progress : this->progress(now)) {
        if (progress.skill != skill)
            counts.elsewhere += progress.due;
    }
    return counts;
}

QList<Progress> Schedule::progress(const QDateTime &now) const
{
    const qint64 moment = now.toSecsSinceEpoch();
    QList<Progress> all;
    for (const SkillState &state : skills) {
        Progress progress;
        progress.skill = state.skill;
        progress.rounds = int(state.scores.size());
        // The upper end for wide ranges takes in narrow skills as well, whose values lie below it.
        progress.due = dueIn(state, 0, Drill::wideFullScale, moment);
        progress.retired = int(std::count_if(
            state.cards.cbegin(), state.cards.cend(), [](const CardState &card) { return card.box == retiredBox; }));
        // Any due card of the skill holds the level down, whatever range is being drilled.
        progress.level = levelOf(state.scores, progress.due > 0);
        // With fewer than ten rounds the start is held at 0 and all of them are taken.
        const QList<Score> recent = state.scores.mid(qMax<qsizetype>(0, state.scores.size() - recentRounds));
        int right = 0;
        QList<double> perTask;
        for (const Score &score : recent) {
            right += score.right;
            perTask.append(double(score.seconds) / Drill::taskCount);
        }
        // Ten rounds of ten tasks with 80 right in all give 0.8.
        progress.rightShare = recent.isEmpty() ? 0 : double(right) / double(recent.size() * Drill::taskCount);
        std::sort(perTask.begin(), perTask.end());
        // For an even number this is the upper of the two middle entries: times of 3, 4, 6 and 9
        // have middle 2 and a median of (4 + 6) / 2 = 5.
        const qsizetype middle = perTask.size() / 2;
        if (!perTask.isEmpty())
            progress.secondsPerTask
                = perTask.size() % 2 ? perTask[middle] : (perTask[middle - 1] + perTask[middle]) / 2;
        all.append(progress);
    }
    // Each skill appears once, so the last comparison settles every tie and the order is the same
    // from call to call.
    std::sort(all.begin(), all.end(), [](const Progress &a, const Progress &b) {
        if (a.level != b.level)
            return a.level < b.level;
        if (a.due != b.due)
            return a.due > b.due;
        return a.skill < b.skill;
    });
    return all;
}

QList<Card> Schedule::missed(const Skill &skill) const
{
    const SkillState *state = find(skill);
    QList<Card> cards;
    if (!state)
        return cards;
    for (auto kept = state->cards.cbegin(); kept != state->cards.cend(); ++kept) {
        if (kept->misses > 0)
            cards.append(card(*state, kept.key(), *kept));
    }
    // The value settles the remaining ties, as the cards come out of the hash in no fixed order.
    std::sort(cards.begin(), cards.end(), [](const Card &a, const Card &b) {
        if (a.misses != b.misses)
            return a.misses > b.misses;
        if (a.lastMiss != b.lastMiss)
            return a.lastMiss > b.lastMiss;
        return a.value < b.value;
    });
    return cards;
}

qsizetype Schedule::cardsHeld() const
{
    qsizetype held = 0;
    for (const SkillState &state : skills)
        held += qsizetype(state.cards.size());
    return held;
}

QList<Card> dueCards(const DrillSettings &settings, const QDateTime &at, const QString &file)
{
    const History::Loaded loaded = History::load(file);
    // Passing the settings limits the work to rounds of their skill, which is enough, since no
    // round touches cards of another skill.
    return Schedule::ofContent(loaded.content, &settings).due(settings, at);
}

int dueCount(const DrillSettings &settings, const QDateTime &at, const QString &file)
{
    const History::Loaded loaded = History::load(file);
    return Schedule::ofContent(loaded.content, &settings).dueCount(settings, at);
}

QList<int> reviewValues(quint32 seed, const QList<Card> &due, const DrillSettings &settings)
{
    QList<int> values;
    // The list comes most overdue first, so the cut leaves out the least overdue. Fewer cards than
    // tasks are fine: mid returns what there is, and retryValues gets the shorter list.
    for (const Card &card : due.mid(0, Drill::taskCount))
        values.append(card.value);
    return Drill::retryValues(seed, values, settings);
}

} // namespace Review

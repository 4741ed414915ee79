// SPDX-License-Identifier: GPL-3.0-or-later
#include "historyformat.h"

#include <QHash>
#include <QStringDecoder>
#include <QTimeZone>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace History {

namespace {

// Far beyond any round, and short enough that a number cannot overflow an int.
constexpr int maxDigits = 9;
// The widest offsets from UTC that time zones use.
constexpr int maxOffset = 14 * 3600;
// More columns than any version writes; a header with more is no header of ours.
constexpr int maxColumns = 64;

// What a column holds. Columns of later versions that this one does not know
// are read past.
enum Field : qint8 {
    Time,
    Preset,
    BaseSource,
    BaseDestination,
    RangeMin,
    RangeMax,
    BinInverse,
    EndianBig,
    Right,
    Seconds,
    Missed,
    KindField,
    Asked,
    SignedFormField,
    PointFormField,
    FractionBitsField,
    FieldCount,
    Unknown = -1,
};

constexpr const char *fieldNames[FieldCount]
    = { "time", "preset", "baseSource", "baseDestination", "rangeMin", "rangeMax", "binInverse", "endianBig", "right",
          "seconds", "missed", "kind", "asked", "signedForm", "pointForm", "fractionBits" };
// The columns of the first files, and of those that added kind and asked;
// the signed form came next, then the reading with a point.
constexpr int firstFieldCount = Missed + 1;
constexpr int askedFieldCount = Asked + 1;
constexpr int signedFieldCount = SignedFormField + 1;

constexpr const char *kindNames[] = { "", "start", "retry", "review" };

// One field of a line, as it stands between the commas. Left without
// initial values, so that a line's array of them costs nothing to make.
struct Cell
{
    const char *data;
    qsizetype size;
    // In double quotes, which the text leaves out; a quote inside is doubled.
    bool quoted;

    QByteArrayView text() const
    {
        return QByteArrayView(data, size);
    }
};
using Cells = std::array<Cell, maxColumns>;

// The fields of a line as RFC 4180 quotes them, within the line; false for
// a line that breaks the quoting or has more than maxColumns fields.
bool split(QByteArrayView line, Cells *cells, int *count)
{
    *count = 0;
    const char *at = line.data();
    const char *const end = at + line.size();
    if (line.isEmpty()) {
        (*cells)[0] = { at, 0, false };
        *count = 1;
        return true;
    }
    // Most lines hold no quote at all, and need looking at only for commas.
    if (!std::memchr(at, '"', size_t(end - at))) {
        while (true) {
            if (*count == maxColumns)
                return false;
            const auto *comma = static_cast<const char *>(std::memchr(at, ',', size_t(end - at)));
            const char *const stop = comma ? comma : end;
            (*cells)[size_t((*count)++)] = { at, stop - at, false };
            if (!comma)
                return true;
            at = comma + 1;
        }
    }
    while (true) {
        if (*count == maxColumns)
            return false;
        Cell &cell = (*cells)[size_t((*count)++)];
        if (at < end && *at == '"') {
            const char *const start = ++at;
            while (true) {
                if (at >= end)
                    return false;
                if (*at == '"') {
                    if (at + 1 < end && at[1] == '"') {
                        at += 2;
                        continue;
                    }
                    break;
                }
                ++at;
            }
            cell = { start, at - start, true };
            ++at;
            if (at < end && *at != ',')
                return false;
        } else {
            const char *const start = at;
            while (at < end && *at != ',') {
                if (*at == '"')
                    return false;
                ++at;
            }
            cell = { start, at - start, false };
        }
        if (at >= end)
            return true;
        ++at;
    }
}

QByteArray unquoted(const Cell &cell)
{
    QByteArray text = cell.text().toByteArray();
    if (cell.quoted)
        text.replace("\"\"", "\"");
    return text;
}

// The columns that a header names, one field each.
struct Columns
{
    std::array<Field, maxColumns> fields {};
    int count = 0;
    // Each column that a round needs is there, once; kind and asked may be missing.
    bool complete = false;
};

Columns columnsOf(QByteArrayView header)
{
    Columns columns;
    Cells cells;
    if (!split(header, &cells, &columns.count))
        return columns;
    std::array<int, FieldCount> seen {};
    for (int i = 0; i < columns.count; ++i) {
        const auto known = std::find_if(std::begin(fieldNames), std::end(fieldNames),
            [&](const char *name) { return !cells[size_t(i)].quoted && cells[size_t(i)].text() == name; });
        const Field field = known == std::end(fieldNames) ? Unknown : Field(known - std::begin(fieldNames));
        columns.fields[size_t(i)] = field;
        if (field != Unknown)
            ++seen[size_t(field)];
    }
    columns.complete = std::all_of(seen.cbegin(), seen.cbegin() + firstFieldCount, [](int n) { return n == 1; })
        && seen[KindField] <= 1 && seen[Asked] <= 1 && seen[KindField] == seen[Asked] && seen[SignedFormField] <= 1
        && seen[PointFormField] <= 1 && seen[PointFormField] == seen[FractionBitsField];
    return columns;
}

QByteArray headerOf(int fieldCount)
{
    QByteArray line;
    for (int i = 0; i < fieldCount; ++i)
        line += (i ? "," : "") + QByteArray(fieldNames[i]);
    return line;
}

const Columns &firstColumns()
{
    static const Columns columns = columnsOf(headerOf(firstFieldCount));
    return columns;
}

const Columns &askedColumns()
{
    static const Columns columns = columnsOf(headerOf(askedFieldCount));
    return columns;
}

const Columns &signedColumns()
{
    static const Columns columns = columnsOf(headerOf(signedFieldCount));
    return columns;
}

const Columns &currentColumns()
{
    static const Columns columns = columnsOf(headerOf(FieldCount));
    return columns;
}

// A whole number of decimal digits only, as the file writes them.
std::optional<int> number(QByteArrayView text)
{
    const qsizetype size = text.size();
    if (size == 0 || size > maxDigits)
        return std::nullopt;
    const char *const digits = text.data();
    int value = 0;
    for (qsizetype i = 0; i < size; ++i) {
        const unsigned digit = unsigned(uchar(digits[i])) - '0';
        if (digit > 9)
            return std::nullopt;
        value = value * 10 + int(digit);
    }
    return value;
}

std::optional<bool> truth(QByteArrayView text)
{
    if (text == "true")
        return true;
    if (text == "false")
        return false;
    return std::nullopt;
}

// The number that count decimal digits from an offset write, or -1.
int digitsAt(QByteArrayView text, qsizetype from, qsizetype count)
{
    return number(text.sliced(from, count)).value_or(-1);
}

// Days from 1970-01-01 to a date of the proleptic Gregorian calendar.
qint64 daysFromCivil(int year, int month, int day)
{
    year -= month <= 2;
    const int era = (year >= 0 ? year : year - 399) / 400;
    const int yearOfEra = year - era * 400;
    const int dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return qint64(era) * 146097 + dayOfEra - 719468;
}

int daysInMonth(int year, int month)
{
    static constexpr int days[] = { 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31 };
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : days[month - 1];
}

// yyyy-MM-ddTHH:mm:ss followed by Z or an offset +HH:mm or -HH:mm: the
// seconds since the epoch and the offset.
bool parseTime(QByteArrayView text, qint64 *moment, int *offset)
{
    if (text.size() != 20 && text.size() != 25)
        return false;
    if (text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' || text[16] != ':')
        return false;
    const int year = digitsAt(text, 0, 4), month = digitsAt(text, 5, 2), day = digitsAt(text, 8, 2);
    const int hour = digitsAt(text, 11, 2), minute = digitsAt(text, 14, 2), second = digitsAt(text, 17, 2);
    // A year 0 is none in Qt's calendar.
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month) || hour < 0 || hour > 23
        || minute < 0 || minute > 59 || second < 0 || second > 59)
        return false;
    *offset = 0;
    if (text.size() == 20) {
        if (text[19] != 'Z')
            return false;
    } else {
        const int offsetHours = digitsAt(text, 20, 2), offsetMinutes = digitsAt(text, 23, 2);
        if ((text[19] != '+' && text[19] != '-') || text[22] != ':' || offsetHours < 0 || offsetMinutes < 0
            || offsetMinutes > 59)
            return false;
        *offset = (offsetHours * 60 + offsetMinutes) * 60 * (text[19] == '-' ? -1 : 1);
        if (qAbs(*offset) > maxOffset)
            return false;
    }
    *moment = daysFromCivil(year, month, day) * 86400 + hour * 3600 + minute * 60 + second - *offset;
    return true;
}

bool isUtf8(QByteArrayView bytes)
{
    if (std::all_of(bytes.cbegin(), bytes.cend(), [](char c) { return uchar(c) < 0x80; }))
        return true;
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder(bytes);
    return !decoder.hasError();
}

// Values in the range separated by single blanks, up to ten of them.
bool values(QByteArrayView text, const DrillSettings &settings, std::array<int, Drill::taskCount> *into, int *count)
{
    *count = 0;
    const char *at = text.data();
    const char *const end = at + text.size();
    if (at == end)
        return true;
    int value = 0;
    int digits = 0;
    const auto keep = [&] {
        if (digits == 0 || value < settings.rangeMin || value > settings.rangeMax || *count == Drill::taskCount)
            return false;
        (*into)[size_t((*count)++)] = value;
        value = 0;
        digits = 0;
        return true;
    };
    for (; at < end; ++at) {
        const unsigned digit = unsigned(uchar(*at)) - '0';
        if (digit <= 9) {
            if (++digits > maxDigits)
                return false;
            value = value * 10 + int(digit);
        } else if (*at != ' ' || !keep()) {
            return false;
        }
    }
    return keep();
}

// Whether the missed values are those of some rows, in row order.
bool inRowOrder(const Facts &facts)
{
    int row = 0;
    for (int i = 0; i < facts.missedCount; ++i) {
        while (row < facts.askedCount && facts.asked[size_t(row)] != facts.missed[size_t(i)])
            ++row;
        if (row++ == facts.askedCount)
            return false;
    }
    return true;
}

// A round as its line has it, the preset still as written.
struct Line
{
    Facts facts;
    int offset = 0;
    Cell preset;
};

// Which rounds a reader wants, by their settings; all where there is none.
using Wanted = std::function<bool(const DrillSettings &)>;

bool readFields(const Cells &cells, const Columns &columns, Line *line, const Wanted *wanted = nullptr)
{
    std::array<const Cell *, FieldCount> at {};
    for (int i = 0; i < columns.count; ++i) {
        if (columns.fields[size_t(i)] != Unknown)
            at[size_t(columns.fields[size_t(i)])] = &cells[size_t(i)];
    }
    const auto text = [&at](Field field) { return at[size_t(field)]->text(); };
    Facts &facts = line->facts;
    if (!parseTime(text(Time), &facts.time, &line->offset) || !isUtf8(text(Preset)))
        return false;
    line->preset = *at[Preset];
    const auto source = number(text(BaseSource)), destination = number(text(BaseDestination));
    const auto rangeMin = number(text(RangeMin)), rangeMax = number(text(RangeMax));
    const auto binInverse = truth(text(BinInverse)), endianBig = truth(text(EndianBig));
    const auto right = number(text(Right)), seconds = number(text(Seconds));
    if (!source || !destination || !rangeMin || !rangeMax || !binInverse || !endianBig || !right || !seconds)
        return false;
    facts.settings = { *source, *destination, *rangeMin, *rangeMax, *binInverse, *endianBig };
    // Rounds of the versions before signed numbers were unsigned.
    if (at[SignedFormField]) {
        const std::optional<int> form = number(text(SignedFormField));
        if (!form)
            return false;
        facts.settings.signedForm = SignedForm(*form);
    }
    // Rounds of the versions before numbers with a point had none.
    if (at[PointFormField]) {
        const std::optional<int> form = number(text(PointFormField));
        const std::optional<int> fractionBits = number(text(FractionBitsField));
        if (!form || !fractionBits)
            return false;
        facts.settings.pointForm = PointForm(*form);
        facts.settings.fractionBits = *fractionBits;
    }
    facts.right = *right;
    facts.seconds = *seconds;
    // A line that breaks the rules of a drill was not written by one.
    if (Drill::bounded(facts.settings) != facts.settings || facts.right > Drill::taskCount)
        return false;
    // The values of a round nobody wants need no reading.
    if (wanted && !(*wanted)(facts.settings))
        return false;
    // Every row not marked "Ok" leaves its value, so a line cut short in its
    // list of values is told apart from a whole one.
    if (!values(text(Missed), facts.settings, &facts.missed, &facts.missedCount)
        || facts.missedCount != Drill::taskCount - facts.right)
        return false;
    facts.kind = Kind::Unknown;
    facts.askedCount = 0;
    if (!at[KindField])
        return true;
    // Both are known, with all ten rows, or neither: a round of an older
    // line exported again, say.
    const QByteArrayView kind = text(KindField);
    if (kind.isEmpty())
        return text(Asked).isEmpty();
    const auto known = std::find(std::begin(kindNames) + 1, std::end(kindNames), kind);
    if (known != std::end(kindNames))
        facts.kind = Kind(known - std::begin(kindNames));
    return values(text(Asked), facts.settings, &facts.asked, &facts.askedCount) && facts.askedCount == Drill::taskCount
        && inRowOrder(facts);
}

// A round in the shape of the columns, or, where its count of fields is not
// theirs, in a shape of this program's own with that count: a round written
// by an older version after a newer one's header, or after a header lost to
// a hand edit, is still read.
bool readLine(QByteArrayView text, const Columns &columns, Line *line, const Wanted *wanted = nullptr)
{
    if (text.endsWith('\r'))
        text.chop(1);
    Cells cells;
    int count = 0;
    if (!split(text, &cells, &count))
        return false;
    if (columns.complete && count == columns.count)
        return readFields(cells, columns, line, wanted);
    for (const Columns *shape : { &firstColumns(), &askedColumns(), &signedColumns(), &currentColumns() }) {
        if (count == shape->count)
            return readFields(cells, *shape, line, wanted);
    }
    return false;
}

// Calls take for every round, with the columns of the header above it.
template<class Take> int scan(const QByteArray &content, Take take, const Wanted *wanted = nullptr)
{
    int skipped = 0;
    Columns columns = firstColumns();
    Line line {};
    const QByteArrayView all(content);
    // A mark of the byte order that an editor or a spreadsheet put first.
    qsizetype at = all.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    while (at < all.size()) {
        qsizetype end = all.indexOf('\n', at);
        if (end < 0)
            end = all.size();
        QByteArrayView text = all.sliced(at, end - at);
        at = end + 1;
        if (text.endsWith('\r'))
            text.chop(1);
        if (text.isEmpty())
            continue;
        if (isHeader(text))
            columns = columnsOf(text);
        else if (readLine(text, columns, &line, wanted))
            take(line);
        else
            ++skipped;
    }
    return skipped;
}

// Whether a spreadsheet could take the text for a formula: one starts with
// = + - or @, also after blanks and invisible marks, which spreadsheets pass
// over, and also in the fullwidth and small forms that some of them fold
// into these; a tab or a carriage return first may start one, too.
bool likeFormula(const QString &text)
{
    if (text.startsWith(QLatin1Char('\t')) || text.startsWith(QLatin1Char('\r')))
        return true;
    for (const QChar c : text) {
        if (c.isSpace() || c.category() == QChar::Other_Format)
            continue;
        switch (c.unicode()) {
        case u'=':
        case u'+':
        case u'-':
        case u'@':
        case 0xFF1D:
        case 0xFF0B:
        case 0xFF0D:
        case 0xFF20:
        case 0xFE66:
        case 0xFE62:
        case 0xFE63:
        case 0xFE6B:
            return true;
        default:
            return false;
        }
    }
    return false;
}

QByteArray quoted(const QString &text, Fields fields)
{
    QByteArray field = text.toUtf8();
    if (fields == Fields::ForSpreadsheet && likeFormula(text))
        field.prepend('\'');
    // Each round stays one line, so that a torn line cannot run into the next
    // round. The Save As prompt takes one line of text; only a hand edit of
    // the preset file can give a name a line break.
    field.replace('\r', ' ').replace('\n', ' ');
    if (!field.contains(',') && !field.contains('"'))
        return field;
    field.replace("\"", "\"\"");
    return '"' + field + '"';
}

QByteArray isoTime(const QDateTime &time)
{
    const QDate date = time.date();
    const QTime clock = time.time();
    const int offset = time.offsetFromUtc() / 60;
    char text[48];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d%c%02d:%02d", date.year(), date.month(), date.day(),
        clock.hour(), clock.minute(), clock.second(), offset < 0 ? '-' : '+', qAbs(offset) / 60, qAbs(offset) % 60);
    return text;
}

QByteArray valueList(const QList<int> &values)
{
    QByteArray text;
    for (qsizetype i = 0; i < values.size(); ++i)
        text += (i ? " " : "") + QByteArray::number(values[i]);
    return text;
}

// Whether the round knows the action that dealt it and the ten values asked,
// with its missed values among them in row order.
bool askedKnown(const Round &round)
{
    if (round.kind == Kind::Unknown || round.asked.size() != Drill::taskCount || round.missed.size() > Drill::taskCount)
        return false;
    Facts facts;
    facts.askedCount = int(round.asked.size());
    std::copy(round.asked.cbegin(), round.asked.cend(), facts.asked.begin());
    facts.missedCount = int(round.missed.size());
    std::copy(round.missed.cbegin(), round.missed.cend(), facts.missed.begin());
    const auto outside
        = [&round](int value) { return value < round.settings.rangeMin || value > round.settings.rangeMax; };
    return inRowOrder(facts) && std::none_of(round.asked.cbegin(), round.asked.cend(), outside);
}

// Builds Rounds from lines, sharing the zones of equal offsets and the texts
// of equal preset names between them.
class RoundMaker
{
public:
    Round make(const Line &line)
    {
        const Facts &facts = line.facts;
        Round round;
        auto zone = zones.constFind(line.offset);
        if (zone == zones.cend())
            zone = zones.insert(line.offset, QTimeZone(line.offset));
        round.time = QDateTime::fromSecsSinceEpoch(facts.time, *zone);
        const QByteArrayView raw = line.preset.text();
        // A field without quotes holds none, so its bytes stand for one name either way.
        auto name = names.constFind(raw.toByteArray());
        if (name == names.cend())
            name = names.insert(raw.toByteArray(), QString::fromUtf8(unquoted(line.preset)));
        round.preset = *name;
        round.settings = facts.settings;
        round.right = facts.right;
        round.seconds = facts.seconds;
        round.missed = QList<int>(facts.missed.cbegin(), facts.missed.cbegin() + facts.missedCount);
        round.kind = facts.kind;
        round.asked = QList<int>(facts.asked.cbegin(), facts.asked.cbegin() + facts.askedCount);
        return round;
    }

private:
    QHash<int, QTimeZone> zones;
    // By the bytes of the field, for names written without quotes.
    QHash<QByteArray, QString> names;
};

} // namespace

bool operator==(const Round &a, const Round &b)
{
    return a.time == b.time && a.time.offsetFromUtc() == b.time.offsetFromUtc() && a.preset == b.preset
        && a.settings == b.settings && a.right == b.right && a.seconds == b.seconds && a.missed == b.missed
        && a.kind == b.kind && a.asked == b.asked;
}

QByteArray header()
{
    return headerOf(FieldCount);
}

QByteArray firstHeader()
{
    return headerOf(firstFieldCount);
}

bool isHeader(QByteArrayView line)
{
    // A round starts with its time, a digit; a header with a name.
    const auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    if (line.isEmpty() || !letter(line.front()))
        return false;
    Cells cells;
    int count = 0;
    if (!split(line, &cells, &count))
        return false;
    bool time = false;
    for (int i = 0; i < count; ++i) {
        const QByteArrayView name = cells[size_t(i)].text();
        const auto nameCharacter = [&letter](char c) { return letter(c) || (c >= '0' && c <= '9'); };
        if (cells[size_t(i)].quoted || name.isEmpty() || !letter(name.front())
            || !std::all_of(name.cbegin(), name.cend(), nameCharacter))
            return false;
        time = time || name == "time";
    }
    return time;
}

QByteArray csvLine(const Round &round, Fields fields)
{
    const auto truthText = [](bool value) { return value ? QByteArrayLiteral("true") : QByteArrayLiteral("false"); };
    const DrillSettings &s = round.settings;
    QByteArray line = isoTime(round.time);
    line += ',' + quoted(round.preset, fields);
    for (const int value : { s.baseSource, s.baseDestination, s.rangeMin, s.rangeMax })
        line += ',' + QByteArray::number(value);
    line += ',' + truthText(s.binInverse) + ',' + truthText(s.endianBig);
    line += ',' + QByteArray::number(round.right) + ',' + QByteArray::number(round.seconds);
    line += ',' + valueList(round.missed);
    // Both or neither, as a line is read.
    if (askedKnown(round))
        line += ',' + QByteArray(kindNames[int(round.kind)]) + ',' + valueList(round.asked);
    else
        line += ",,";
    line += ',' + QByteArray::number(int(s.signedForm));
    line += ',' + QByteArray::number(int(s.pointForm)) + ',' + QByteArray::number(s.fractionBits);
    return line;
}

std::optional<Round> parseLine(QByteArrayView text, QByteArrayView columns)
{
    Line line {};
    if (isHeader(text) || !readLine(text, columnsOf(columns), &line))
        return std::nullopt;
    RoundMaker maker;
    return maker.make(line);
}

Parsed parse(const QByteArray &content)
{
    Parsed parsed;
    parsed.rounds.reserve(content.count('\n') + 1);
    RoundMaker maker;
    parsed.skipped = scan(content, [&](const Line &line) { parsed.rounds.append(maker.make(line)); });
    return parsed;
}

int forEachRound(const QByteArray &content, const std::function<void(const Facts &)> &take,
    const std::function<bool(const DrillSettings &)> &wanted)
{
    return scan(
        content, [&take](const Line &line) { take(line.facts); }, wanted ? &wanted : nullptr);
}

} // namespace History

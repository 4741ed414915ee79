// SPDX-License-Identifier: GPL-3.0-or-later
#include "presetini.h"

#include <QHashFunctions>
#include <QLibraryInfo>
#include <QSet>
#include <QStringDecoder>
#include <QVersionNumber>

#include <algorithm>

// The rules of Qt's INI reader, as this parser follows them:
// - A line starts after any blanks and line breaks; a ";" there makes the rest
//   of the line a comment. A line ends at a line break outside double quotes,
//   or at a ";" outside them. A backslash takes the character after it along,
//   and a line break with it (CR LF and LF CR count as one break).
// - A line that starts with "[" is a header: its name runs to the first "]"
//   (or to the end of the line), blanks around it trimmed. "General" in any
//   case names the root, "%General" a group "General"; any other name is
//   unescaped as a key is. A line with "=" is an entry; any other is ignored.
// - A key is the text before the first "=" outside quotes, trimmed: "%XX" and
//   "%UXXXX" stand for their character, other bytes are UTF-8, "\" is "/".
//   A section's keys are its name, "/" and the key; the root's stand alone.
// - A byte order mark is skipped when looking for headers. Qt before 6.8
//   reads the root's first line from the mark on, so that where it shares the
//   mark's line, its key keeps its leading blanks (UTF-8 decoding drops the
//   mark itself); later versions skip the mark as a blank.
// - A value is the text after the "=": leading blanks skipped; "\a \b \f \n
//   \r \t \v \" \? \' \\" and "\x" hex and "\0" octal escapes (16 bits); any
//   other escaped character is dropped; double quotes group text and keep its
//   blanks; an unquoted comma makes a list; unquoted trailing blanks go.
//   A value starting with "@" is a typed value for Qt.
// - Sections of the same name are read as one. Where a key occurs more than
//   once, the last one wins, the sections taken in the order of their names.
// - This program reads a NUL byte as a line break, which Qt does not: a save
//   cut short in place can leave a run of them before a header.
namespace PresetIni {

namespace {

using Line = Document::Line;

const QByteArray byteOrderMark = QByteArrayLiteral("\xef\xbb\xbf");

bool isBreak(char c)
{
    return c == '\n' || c == '\r';
}

bool isSpace(char c)
{
    return isBreak(c) || c == ' ' || c == '\t';
}

bool blanksAfterMarkStayInKey()
{
    static const bool stay = QLibraryInfo::version() < QVersionNumber(6, 8);
    return stay;
}

// Printable ASCII without quotes, escapes or commas, as every value this
// program writes is: it reads as it stands, blanks around it trimmed.
bool isPlain(QByteArrayView text, bool keepsCommas)
{
    return std::all_of(text.cbegin(), text.cend(), [keepsCommas](char c) {
        return c >= ' ' && c <= '~' && c != '\\' && c != '"' && c != '%' && (keepsCommas || c != ',');
    });
}

// Reads one line from pos on; false at the end of the data.
bool readLine(QByteArrayView data, qsizetype &pos, Line &line)
{
    const qsizetype size = data.size();
    line = Line();
    line.lead = pos;
    qsizetype start = pos;
    while (start < size && isSpace(data[start]))
        ++start;
    qsizetype i = start;
    bool inQuotes = false;
    bool ended = false;
    while (i < size && !ended) {
        const char ch = data[i++];
        if (ch == '=') {
            if (!inQuotes && line.equals < 0)
                line.equals = i - 1;
        } else if (isBreak(ch)) {
            if (i == start + 1) {
                ++start;
            } else if (!inQuotes) {
                --i;
                ended = true;
            }
        } else if (ch == '\\') {
            if (i == size) {
                line.open = true;
            } else if (const char escaped = data[i++];
                       i < size && isBreak(escaped) && isBreak(data[i]) && data[i] != escaped) {
                ++i;
            } else if (i == size && escaped == '\r') {
                // The line break that a change would add would pair with it.
                line.open = true;
            }
        } else if (ch == '"') {
            inQuotes = !inQuotes;
        } else if (ch == ';') {
            if (i == start + 1) {
                while (i < size && !isBreak(data[i]))
                    ++i;
                while (i < size && isSpace(data[i]))
                    ++i;
                start = i;
            } else if (!inQuotes) {
                --i;
                ended = true;
            }
        }
    }
    line.atEnd = !ended;
    line.open = line.open || inQuotes;
    line.start = start;
    line.end = i;
    pos = i;
    return i > start;
}

// Qt looks a key up with its slashes tidied: none at either end, none doubled.
QString normalizedKey(const QString &key)
{
    QString result;
    result.reserve(key.size());
    for (const QChar ch : key) {
        if (ch == QLatin1Char('/') && (result.isEmpty() || result.endsWith(QLatin1Char('/'))))
            continue;
        result += ch;
    }
    if (result.endsWith(QLatin1Char('/')))
        result.chop(1);
    return result;
}

// The top-level group of a key, or nothing for a key of the root.
std::optional<QStringView> groupOf(const QString &key)
{
    const qsizetype slash = key.indexOf(QLatin1Char('/'));
    return slash < 0 ? std::nullopt : std::optional<QStringView>(QStringView(key).left(slash));
}

struct Splice
{
    qsizetype start;
    qsizetype end;
    QByteArray text;
};

QByteArray applied(const QByteArray &file, QList<Splice> splices)
{
    std::stable_sort(
        splices.begin(), splices.end(), [](const Splice &a, const Splice &b) { return a.start < b.start; });
    QByteArray result;
    result.reserve(file.size() + 256);
    qsizetype copied = 0;
    for (const Splice &splice : std::as_const(splices)) {
        result += QByteArrayView(file).sliced(copied, splice.start - copied);
        result += splice.text;
        copied = splice.end;
    }
    result += QByteArrayView(file).sliced(copied);
    return result;
}

QByteArray headerOf(const QString &preset)
{
    const QByteArray name = escapedKey(preset);
    // A bare "general" in any case would name the file's root.
    if (name.compare("general", Qt::CaseInsensitive) == 0)
        return "[%" + name + "]\n";
    return '[' + name + "]\n";
}

QByteArray linesOfEntries(const Entries &entries)
{
    QByteArray text;
    for (const auto &[key, value] : entries)
        text += escapedKey(key) + '=' + value + '\n';
    return text;
}

// The end of a line together with the line break that ends it.
qsizetype withBreak(QByteArrayView data, qsizetype end)
{
    if (end < data.size() && isBreak(data[end])) {
        const char first = data[end++];
        if (end < data.size() && isBreak(data[end]) && data[end] != first)
            ++end;
    }
    return end;
}

// Where the comment lines right above a header begin: a comment belongs to
// the section below it, unless a blank line parts them. What is left of the
// line before (the comment after an entry) stays with that line.
qsizetype commentStart(QByteArrayView data, const Line &header, bool firstLine)
{
    qsizetype blockStart = -1;
    qsizetype at = header.lead;
    bool restOfLineBefore = !firstLine;
    while (at < header.start) {
        qsizetype end = at;
        while (end < header.start && !isBreak(data[end]))
            ++end;
        if (end == header.start)
            break;
        const QByteArrayView text = data.sliced(at, end - at).trimmed();
        if (!restOfLineBefore) {
            if (text.isEmpty())
                blockStart = -1;
            else if (blockStart < 0)
                blockStart = at;
        }
        restOfLineBefore = false;
        at = withBreak(data, end);
    }
    return blockStart < 0 ? header.start : blockStart;
}

// A value that is not plain, read piece by piece as Qt reads it: escapes,
// quotes, commas and runs of other text.
class ValueReader
{
public:
    explicit ValueReader(QByteArrayView value)
        : value(value)
    {
    }

    ValueText read()
    {
        skipBlanks();
        while (at < value.size()) {
            const char ch = value[at];
            if (ch == '\\') {
                if (!readEscape())
                    continue;
            } else if (ch == '"') {
                readQuote();
            } else if (ch == ',' && !inQuotes) {
                readComma();
            } else {
                readText();
            }
            if (at >= value.size() && !quoted)
                chopBlanks();
        }
        return result;
    }

private:
    // False where nothing more is to be done after it: the value ended in the
    // escape, or a number ended it, which keeps the blanks before it.
    bool readEscape()
    {
        static const char escapes[][2] = { { 'a', '\a' }, { 'b', '\b' }, { 'f', '\f' }, { 'n', '\n' }, { 'r', '\r' },
            { 't', '\t' }, { 'v', '\v' }, { '"', '"' }, { '?', '?' }, { '\'', '\'' }, { '\\', '\\' } };
        if (++at >= value.size())
            return false;
        const char escaped = value[at++];
        const auto code = std::find_if(
            std::begin(escapes), std::end(escapes), [escaped](const char *e) { return e[0] == escaped; });
        if (code != std::end(escapes)) {
            result.text += QLatin1Char(code[0][1]);
        } else if (escaped == 'x') {
            if (at >= value.size())
                return false;
            if (digitOf(value[at]) < 16) {
                readNumber(16);
                return false;
            }
        } else if (escaped >= '0' && escaped <= '7') {
            --at;
            readNumber(8);
            return false;
        } else if (isBreak(escaped) && at < value.size() && isBreak(value[at]) && value[at] != escaped) {
            ++at;
        }
        keep = result.text.size();
        return true;
    }

    void readQuote()
    {
        ++at;
        quoted = true;
        inQuotes = !inQuotes;
        if (!inQuotes)
            skipBlanks();
    }

    // A list: its text is its last item's.
    void readComma()
    {
        if (!quoted)
            chopBlanks();
        result.list = true;
        result.text.clear();
        quoted = false;
        ++at;
        skipBlanks();
    }

    void readText()
    {
        qsizetype end = at + 1;
        while (end < value.size() && value[end] != '\\' && value[end] != '"' && value[end] != ',')
            ++end;
        result.text += decoder(value.sliced(at, end - at));
        at = end;
    }

    // Hex or octal digits after a backslash, as one 16-bit character.
    void readNumber(int radix)
    {
        uint code = 0;
        for (int digit; at < value.size() && (digit = digitOf(value[at])) < radix; ++at)
            code = code * uint(radix) + uint(digit);
        result.text += QChar(ushort(code & 0xFFFF));
        keep = result.text.size();
    }

    static int digitOf(char c)
    {
        return c >= '0' && c <= '9' ? c - '0'
            : c >= 'a' && c <= 'f'  ? c - 'a' + 10
            : c >= 'A' && c <= 'F'  ? c - 'A' + 10
                                    : 99;
    }

    void skipBlanks()
    {
        while (at < value.size() && (value[at] == ' ' || value[at] == '\t'))
            ++at;
        keep = result.text.size();
    }

    void chopBlanks()
    {
        QString &text = result.text;
        while (text.size() > keep && (text.back() == QLatin1Char(' ') || text.back() == QLatin1Char('\t')))
            text.chop(1);
    }

    const QByteArrayView value;
    // One decoder for the whole value, as Qt has: a character's bytes may
    // be parted by an escape, and only the value's first bytes may be a
    // byte order mark that goes.
    QStringDecoder decoder { QStringDecoder::Utf8 };
    ValueText result;
    qsizetype at = 0;
    bool inQuotes = false;
    bool quoted = false;
    // Blanks before this length came from escapes or quotes and stay.
    qsizetype keep = 0;
};

} // namespace

Document::Document(const QByteArray &file)
    : file(file)
    , view(file)
    , hashSeed(QHashSeed::globalSeed())
{
    if (view.contains('\0'))
        view.replace('\0', '\n');
    // Lines are kept as 32-bit places; the program reads no file near that size.
    Q_ASSERT(view.size() < qsizetype(0xFFFFFFF0));
    bodyStart = view.startsWith(byteOrderMark) ? byteOrderMark.size() : 0;
    sections.append(Section { quint32(bodyStart), quint32(bodyStart), 0, rootName });
    lines.reserve(view.count('\n') + 1);
    // Every key has an "=" and a line of its own, and every line a byte.
    const qsizetype mostKeys = qMin(view.count('='), view.count('\n') + view.count('\r') + 1);
    keySlots = QList<quint32>(mostKeys + mostKeys / 2 + 1, 0);
    while (indexBits < 32 && (quint64(1) << indexBits) <= quint64(view.size()) + 1)
        ++indexBits;

    qsizetype pos = bodyStart;
    Line line;
    QString prefix;
    QString key;
    QString other;
    // Read through a view: a subscript of the array itself would copy it.
    const QByteArrayView bytes(view);
    while (readLine(bytes, pos, line)) {
        if (bytes[line.start] == '[') {
            addSection(line);
            prefix = prefixOf(sections.size() - 1);
        } else {
            lines.append(quint32(line.start));
            if (line.equals >= 0)
                addKey(quint32(lines.size() - 1), line, prefix, key, other);
        }
    }
    lines.squeeze();
    sections.squeeze();
}

void Document::addSection(const Line &header)
{
    Section section { quint32(header.lead), quint32(header.start), quint32(lines.size()), plainName };
    sections.append(section);
    const QByteArrayView text = nameText(sections.size() - 1);
    if (text.compare("general", Qt::CaseInsensitive) == 0) {
        sections.last().name = rootName;
    } else if (!isPlain(text, true)) {
        sections.last().name = quint32(decodedNames.size());
        decodedNames.append((text.compare("%general", Qt::CaseInsensitive) == 0 ? QString::fromLatin1(text.sliced(1))
                                                                                : unescapedKey(text))
            + QLatin1Char('/'));
    }
}

void Document::addKey(quint32 index, const Line &line, const QString &prefix, QString &key, QString &other)
{
    const qsizetype section = sections.size() - 1;
    key.resize(0);
    key += prefix;
    appendKey(index, line, key);
    const size_t hash = qHash(QStringView(key), hashSeed);
    for (qsizetype slot = firstSlot(hash);; slot = nextSlot(slot)) {
        quint32 &held = keySlots[slot];
        if (held == 0) {
            held = slotValue(index, hash);
            return;
        }
        if (!mayHold(held, hash))
            continue;
        fullKeyInto(indexIn(held), other);
        if (other != key)
            continue;
        // The lines come in file order: a later one wins unless its section's name sorts first.
        const qsizetype heldSection = sectionOfLine(indexIn(held));
        if (heldSection == section || !(prefixOf(section) < prefixOf(heldSection)))
            held = slotValue(index, hash);
        return;
    }
}

qsizetype Document::firstSlot(size_t hash) const
{
    // The hash scaled to the table without a division.
    return qsizetype((quint64(quint32(hash)) * quint64(keySlots.size())) >> 32);
}

qsizetype Document::nextSlot(qsizetype slot) const
{
    return slot + 1 == keySlots.size() ? 0 : slot + 1;
}

// A slot holds the line's index plus one, and in the bits the index leaves
// free a few of the key's hash, so that most probes need not read a key.
quint32 Document::fingerprint(size_t hash) const
{
    if (indexBits >= 32)
        return 0;
    return quint32((quint64(hash) * 0x9E3779B97F4A7C15ULL) >> 40) & ((quint32(1) << (32 - indexBits)) - 1);
}

quint32 Document::slotValue(quint32 index, size_t hash) const
{
    return (index + 1) | (indexBits >= 32 ? 0 : fingerprint(hash) << indexBits);
}

bool Document::mayHold(quint32 held, size_t hash) const
{
    return indexBits >= 32 || held >> indexBits == fingerprint(hash);
}

qsizetype Document::indexIn(quint32 held) const
{
    return qsizetype((indexBits >= 32 ? held : held & ((quint32(1) << indexBits) - 1)) - 1);
}

qsizetype Document::find(QStringView key, QString &scratch) const
{
    const size_t hash = qHash(key, hashSeed);
    for (qsizetype slot = firstSlot(hash);; slot = nextSlot(slot)) {
        const quint32 held = keySlots[slot];
        if (held == 0)
            return -1;
        if (!mayHold(held, hash))
            continue;
        fullKeyInto(indexIn(held), scratch);
        if (scratch == key)
            return indexIn(held);
    }
}

// Whether the line's key is the one Qt ends up with for the key.
bool Document::wins(qsizetype index, QStringView key, QString &scratch) const
{
    const size_t hash = qHash(key, hashSeed);
    for (qsizetype slot = firstSlot(hash);; slot = nextSlot(slot)) {
        const quint32 held = keySlots[slot];
        if (held == 0)
            return false;
        if (indexIn(held) == index)
            return true;
        if (!mayHold(held, hash))
            continue;
        fullKeyInto(indexIn(held), scratch);
        if (scratch == key)
            return false;
    }
}

// The sections in file order, each one's prefix read once.
template<typename Visit> void Document::forEachKey(Visit visit) const
{
    QString key;
    QString scratch;
    for (qsizetype section = 0; section < sections.size(); ++section) {
        key.resize(0);
        appendPrefix(section, key);
        const qsizetype prefixLength = key.size();
        const qsizetype end = sections[section].first + linesIn(section);
        for (qsizetype index = sections[section].first; index < end; ++index) {
            const Line line = lineAt(index);
            if (line.equals < 0)
                continue;
            key.resize(prefixLength);
            appendKey(index, line, key);
            if (wins(index, key, scratch))
                visit(index, key);
        }
    }
}

Document::Line Document::lineAt(qsizetype index) const
{
    // Read again from its start, a line ends where it ended when first read.
    qsizetype pos = lines[index];
    Line line;
    readLine(view, pos, line);
    return line;
}

Document::Line Document::headerAt(qsizetype section) const
{
    qsizetype pos = sections[section].start;
    Line line;
    if (section > 0)
        readLine(view, pos, line);
    line.lead = sections[section].lead;
    return line;
}

qsizetype Document::linesIn(qsizetype section) const
{
    const qsizetype end = section + 1 < sections.size() ? qsizetype(sections[section + 1].first) : lines.size();
    return end - sections[section].first;
}

qsizetype Document::sectionOfLine(qsizetype index) const
{
    const auto after = std::upper_bound(sections.cbegin(), sections.cend(), quint32(index),
        [](quint32 at, const Section &section) { return at < section.first; });
    return (after - sections.cbegin()) - 1;
}

QByteArrayView Document::nameText(qsizetype section) const
{
    const Line header = headerAt(section);
    QByteArrayView text = QByteArrayView(view).sliced(header.start, header.end - header.start);
    const qsizetype close = text.indexOf(']');
    return text.first(close < 0 ? text.size() : close).sliced(1).trimmed();
}

void Document::appendPrefix(qsizetype section, QString &text) const
{
    const quint32 name = sections[section].name;
    if (name == rootName)
        return;
    if (name != plainName) {
        text += decodedNames[name];
        return;
    }
    text += QLatin1String(nameText(section));
    text += QLatin1Char('/');
}

QString Document::prefixOf(qsizetype section) const
{
    QString prefix;
    appendPrefix(section, prefix);
    return prefix;
}

void Document::appendKey(qsizetype index, const Line &line, QString &text) const
{
    const qsizetype start = sharesMarkLine(index, line) ? 0 : line.start;
    const QByteArrayView key = QByteArrayView(view).sliced(start, line.equals - start).trimmed();
    if (isPlain(key, true))
        text += QLatin1String(key);
    else
        text += unescapedKey(key);
}

QString Document::keyOf(qsizetype index, const Line &line) const
{
    QString key;
    appendKey(index, line, key);
    return key;
}

void Document::fullKeyInto(qsizetype index, QString &text) const
{
    // Keys are mostly asked for a section at a time, in the order of the file.
    if (lastSection < 0 || index < qsizetype(sections[lastSection].first)
        || index >= sections[lastSection].first + linesIn(lastSection)) {
        lastSection = sectionOfLine(index);
        lastPrefix = prefixOf(lastSection);
    }
    text.resize(0);
    text.append(QStringView(lastPrefix));
    appendKey(index, lineAt(index), text);
}

std::optional<QString> Document::valueAt(qsizetype index) const
{
    const Line line = lineAt(index);
    const ValueText value = unescapedValue(QByteArrayView(view).sliced(line.equals + 1, line.end - line.equals - 1));
    if (value.list || value.text.startsWith(QLatin1Char('@')))
        return std::nullopt;
    return value.text;
}

bool Document::sameValue(qsizetype index, const Document &other, qsizetype otherIndex) const
{
    const auto textOf = [](const Document &document, qsizetype at) {
        const Line line = document.lineAt(at);
        return QByteArrayView(document.view).sliced(line.equals + 1, line.end - line.equals - 1);
    };
    const QByteArrayView text = textOf(*this, index);
    const QByteArrayView otherText = textOf(other, otherIndex);
    // The same bytes read the same: so it is for every line a change leaves as it was.
    if (text == otherText)
        return true;
    // Values as this program writes them read as they stand, blanks around them trimmed.
    if (isPlain(text, false) && isPlain(otherText, false)) {
        const auto trimmed = [](QByteArrayView value) {
            while (value.startsWith(' '))
                value = value.sliced(1);
            while (value.endsWith(' '))
                value.chop(1);
            return value;
        };
        const QByteArrayView value = trimmed(text);
        const QByteArrayView otherValue = trimmed(otherText);
        const bool ours = !value.startsWith('@');
        return ours == !otherValue.startsWith('@') && (!ours || value == otherValue);
    }
    return valueAt(index) == other.valueAt(otherIndex);
}

// The root's first line, when it starts on the line of a byte order mark.
bool Document::sharesMarkLine(qsizetype index, const Line &line) const
{
    if (bodyStart == 0 || index != 0 || linesIn(0) == 0 || !blanksAfterMarkStayInKey())
        return false;
    const QByteArrayView before = QByteArrayView(view).sliced(bodyStart, line.start - bodyStart);
    return std::none_of(before.cbegin(), before.cend(), isBreak);
}

Document::Line Document::tailOf(qsizetype section) const
{
    const qsizetype count = linesIn(section);
    return count == 0 ? headerAt(section) : lineAt(sections[section].first + count - 1);
}

QStringList Document::presetNames() const
{
    // A section's prefix holds a "/", so its name alone gives the group of
    // every key in it; only the root's keys are looked at one by one.
    QStringList names;
    names.reserve(sections.size());
    QString key;
    for (qsizetype section = 0; section < sections.size(); ++section) {
        const qsizetype end = sections[section].first + linesIn(section);
        for (qsizetype index = sections[section].first; index < end; ++index) {
            const Line line = lineAt(index);
            if (line.equals < 0)
                continue;
            if (!isRoot(section)) {
                const QString prefix = prefixOf(section);
                names.append(prefix.left(prefix.indexOf(QLatin1Char('/'))));
                break;
            }
            key.resize(0);
            appendKey(index, line, key);
            if (const std::optional<QStringView> group = groupOf(key))
                names.append(group->toString());
        }
    }
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

bool Document::holdsPreset(const QString &name) const
{
    QString key;
    for (qsizetype section = 0; section < sections.size(); ++section) {
        if (!isRoot(section)) {
            key.resize(0);
            appendPrefix(section, key);
            if (QStringView(key).left(key.indexOf(QLatin1Char('/'))) != name)
                continue;
        }
        const qsizetype end = sections[section].first + linesIn(section);
        for (qsizetype index = sections[section].first; index < end; ++index) {
            const Line line = lineAt(index);
            if (line.equals < 0)
                continue;
            if (!isRoot(section))
                return true;
            key.resize(0);
            appendKey(index, line, key);
            if (const std::optional<QStringView> group = groupOf(key); group && *group == name)
                return true;
        }
    }
    return false;
}

void Document::shareBytes(const QByteArray &same)
{
    Q_ASSERT(same == file);
    const bool ownView = view.constData() != file.constData();
    file = same;
    if (!ownView)
        view = same;
}

std::optional<QString> Document::value(const QString &key) const
{
    // Qt answers nothing for an empty key.
    const QString normalized = normalizedKey(key);
    if (normalized.isEmpty())
        return std::nullopt;
    QString scratch;
    const qsizetype found = find(normalized, scratch);
    return found < 0 ? std::nullopt : valueAt(found);
}

QHash<QString, qsizetype> Document::keysPerPreset() const
{
    QHash<QString, qsizetype> keys;
    forEachKey([&keys](qsizetype, const QString &key) {
        if (const std::optional<QStringView> group = groupOf(key))
            ++keys[group->toString()];
    });
    return keys;
}

bool Document::agreesExcept(const Document &other, const QString &preset) const
{
    const auto outside = [&preset](const QString &key) {
        const std::optional<QStringView> group = groupOf(key);
        return !group || *group != preset;
    };
    qsizetype count = 0;
    bool agrees = true;
    QString scratch;
    forEachKey([&](qsizetype index, const QString &key) {
        if (!agrees || !outside(key))
            return;
        ++count;
        const qsizetype found = other.find(key, scratch);
        agrees = found >= 0 && sameValue(index, other, found);
    });
    if (!agrees)
        return false;
    other.forEachKey([&](qsizetype, const QString &key) { count -= outside(key); });
    return count == 0;
}

QByteArray Document::withEntries(const QString &preset, const Entries &entries) const
{
    const QString prefix = preset + QLatin1Char('/');
    QList<Splice> splices;
    QList<bool> found(entries.size(), false);
    qsizetype takesMore = -1;
    QString sectionPrefix;
    for (qsizetype section = 0; section < sections.size(); ++section) {
        if (isRoot(section))
            continue;
        sectionPrefix.resize(0);
        appendPrefix(section, sectionPrefix);
        if (sectionPrefix != prefix)
            continue;
        const qsizetype end = sections[section].first + linesIn(section);
        for (qsizetype index = sections[section].first; index < end; ++index) {
            const Line line = lineAt(index);
            if (line.equals < 0)
                continue;
            const QString key = keyOf(index, line);
            const auto entry
                = std::find_if(entries.cbegin(), entries.cend(), [&key](const auto &e) { return e.first == key; });
            if (entry == entries.cend())
                continue;
            splices.append({ line.start, line.end, escapedKey(entry->first) + '=' + entry->second });
            found[entry - entries.cbegin()] = true;
        }
        if (!tailOf(section).open)
            takesMore = section;
    }
    Entries missing;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        if (!found[i])
            missing.append(entries[i]);
    }
    if (missing.isEmpty())
        return applied(file, splices);
    if (takesMore >= 0) {
        const qsizetype at = tailOf(takesMore).end;
        QByteArray text = '\n' + linesOfEntries(missing);
        // A NUL that reads as a break here is none for other programs.
        if (at < file.size() && isBreak(file[at]))
            text.chop(1);
        splices.append({ at, at, text });
        return applied(file, splices);
    }

    // A new section: at the end of the file, or where the last line would
    // take in whatever follows it, before the first header.
    const QByteArray block = headerOf(preset) + linesOfEntries(missing);
    const qsizetype last = sections.size() - 1;
    const bool hasLines = sections.size() > 1 || linesIn(last) > 0;
    const Line tail = hasLines ? tailOf(last) : Line();
    if (!hasLines || !tail.open) {
        QByteArray text;
        if (hasLines || !file.isEmpty()) {
            if ((hasLines && tail.atEnd) || !isBreak(file.back()))
                text += '\n';
            text += '\n';
        }
        splices.append({ file.size(), file.size(), text + block });
    } else if (sections.size() == 1) {
        // Before the open line, and after the root's first line if it can:
        // that line's key depends on its place beside a byte order mark.
        const qsizetype at = sharesMarkLine(linesIn(0) - 1, tail) ? bodyStart : tail.start;
        splices.append({ at, at, (at > bodyStart && !isBreak(file[at - 1]) ? "\n" : "") + block + "\n[General]\n" });
    } else {
        const qsizetype at = sections[1].start;
        splices.append({ at, at, (at > bodyStart && !isBreak(file[at - 1]) ? "\n" : "") + block + '\n' });
    }
    return applied(file, splices);
}

QByteArray Document::withoutPreset(const QString &preset) const
{
    const QString prefix = preset + QLatin1Char('/');
    QList<Splice> splices;
    QString sectionPrefix;
    for (qsizetype i = 0; i < sections.size(); ++i) {
        if (!isRoot(i)) {
            sectionPrefix.resize(0);
            appendPrefix(i, sectionPrefix);
            if (!sectionPrefix.startsWith(prefix))
                continue;
            const Line header = headerAt(i);
            const qsizetype end = i + 1 < sections.size() ? commentStart(view, headerAt(i + 1), false) : file.size();
            splices.append({ commentStart(view, header, header.lead == bodyStart), end, QByteArray() });
            continue;
        }
        const qsizetype end = sections[i].first + linesIn(i);
        for (qsizetype index = sections[i].first; index < end; ++index) {
            const Line line = lineAt(index);
            if (line.equals < 0 || !keyOf(index, line).startsWith(prefix))
                continue;
            // The root's first line keeps its break, so that the next line
            // does not take its place beside a byte order mark.
            if (sharesMarkLine(index, line))
                splices.append({ bodyStart, line.end, QByteArray() });
            else
                splices.append({ line.start, withBreak(view, line.end), QByteArray() });
        }
    }
    return applied(file, splices);
}

QString unescapedKey(QByteArrayView key)
{
    if (isPlain(key, true))
        return QString::fromLatin1(key);
    const QString decoded = QString::fromUtf8(key);
    const qsizetype size = decoded.size();
    QString result;
    result.reserve(size);
    qsizetype i = 0;
    while (i < size) {
        const QChar ch = decoded.at(i);
        if (ch == QLatin1Char('\\')) {
            result += QLatin1Char('/');
            ++i;
            continue;
        }
        if (ch != QLatin1Char('%') || i == size - 1) {
            result += ch;
            ++i;
            continue;
        }
        const bool wide = decoded.at(i + 1) == QLatin1Char('U');
        const qsizetype first = wide ? i + 2 : i + 1;
        const qsizetype digits = wide ? 4 : 2;
        bool ok = false;
        const ushort code = first + digits > size ? 0 : QStringView(decoded).sliced(first, digits).toUShort(&ok, 16);
        if (!ok) {
            result += QLatin1Char('%');
            ++i;
            continue;
        }
        result += QChar(code);
        i = first + digits;
    }
    return result;
}

QByteArray escapedKey(const QString &key)
{
    static const char hexDigits[] = "0123456789ABCDEF";
    QByteArray result;
    result.reserve(key.size() * 3 / 2);
    for (const QChar qch : key) {
        const uint ch = qch.unicode();
        if (ch == '/') {
            result += '\\';
        } else if ((ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '_'
            || ch == '-' || ch == '.') {
            result += char(ch);
        } else if (ch <= 0xFF) {
            result += '%';
            result += hexDigits[ch / 16];
            result += hexDigits[ch % 16];
        } else {
            result += "%U";
            for (int shift = 12; shift >= 0; shift -= 4)
                result += hexDigits[(ch >> shift) & 0xF];
        }
    }
    return result;
}

ValueText unescapedValue(QByteArrayView value)
{
    if (isPlain(value, false)) {
        qsizetype start = 0;
        qsizetype end = value.size();
        while (start < end && value[start] == ' ')
            ++start;
        while (end > start && value[end - 1] == ' ')
            --end;
        return { QString::fromLatin1(value.sliced(start, end - start)), false };
    }
    return ValueReader(value).read();
}

} // namespace PresetIni

// SPDX-License-Identifier: GPL-3.0-or-later
#include "presetbytes.h"

#include <algorithm>

namespace PresetBytes {

namespace {

// Finds lines and sections in the bytes of an INI file and builds changed copies of it. readLine()
// divides the data, sectionsOf() groups the lines under their headers, and the editing functions
// turn what they find into splices, which applied() works into a copy. Offsets found in the output
// of lineView() hold in the file too, because both have the same length. Names are compared as
// decoded by unescapedKey() and written by escapedKey().
const QByteArray byteOrderMark = QByteArrayLiteral("\xef\xbb\xbf");

bool isBreak(char c)
{
    return c == '\n' || c == '\r';
}

bool isSpace(char c)
{
    return isBreak(c) || c == ' ' || c == '\t';
}

// One line as the reader takes it. It may run over several lines of the file
// (a quoted value, an escaped line break), and it ends early at a comment.
struct Line
{
    qsizetype start = 0;
    qsizetype end = 0;
    // Offset of the first "=" outside quotes, or -1 for a line that is no entry. A header such as
    // "[a=b]" has one too, so callers must tell headers apart first.
    qsizetype equals = -1;
    // Ran into the end of the file rather than ending at a line break.
    bool atEnd = false;
    // Ran into the end inside quotes or after a lone backslash: anything put
    // after it would join it.
    bool open = false;
};

// Reads one line from pos on the way the toolkit's INI reader does, which
// knows no state from one line to the next. False at the end of data.
bool readLine(QByteArrayView data, qsizetype &pos, Line &line)
{
    const qsizetype size = data.size();
    line = Line();
    qsizetype start = pos;
    // Line breaks count as space, so blank lines are passed over and never become a Line.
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
                // The break is handed back: it stays outside the line, and the next call skips it
                // as leading space.
                --i;
                ended = true;
            }
        } else if (ch == '\\') {
            // A backslash takes the next character with it, so an escaped quote does not open or
            // close a quoted part. When that character is a line break and the other kind follows,
            // as in CR LF, both are taken and the line goes on.
            if (i == size)
                line.open = true;
            else if (const char escaped = data[i++];
                     i < size && isBreak(escaped) && isBreak(data[i]) && data[i] != escaped)
                ++i;
        } else if (ch == '"') {
            inQuotes = !inQuotes;
        } else if (ch == ';') {
            // A ";" at the start is a comment: it is skipped with the space after it, and the line
            // begins anew behind it. Further on, outside quotes, it ends the line and is handed
            // back. So "a=1 ;note" gives the line "a=1 ", and the next call skips ";note".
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
    // False when only space and comments were left, so a line that is returned holds at least one
    // byte, which isHeader() relies on.
    return i > start;
}

// The byte order mark must not join the first line, or a header right after it would not start
// with "[".
qsizetype bodyStart(QByteArrayView data)
{
    return data.startsWith(byteOrderMark) ? byteOrderMark.size() : 0;
}

QList<Line> linesOf(QByteArrayView data)
{
    QList<Line> lines;
    qsizetype pos = bodyStart(data);
    Line line;
    while (readLine(data, pos, line))
        lines.append(line);
    return lines;
}

QByteArrayView textOf(QByteArrayView data, const Line &line)
{
    return data.sliced(line.start, line.end - line.start);
}

bool isHeader(QByteArrayView data, const Line &line)
{
    return data[line.start] == '[';
}

// Needs a line with an "=", since the length is taken from its offset. Space around the key is
// dropped before decoding.
QString keyOf(QByteArrayView data, const Line &line)
{
    return unescapedKey(data.sliced(line.start, line.equals - line.start).trimmed());
}

// Whether the escapes of a line may spell a value that starts with "@":
// a "@" itself, or a hexadecimal or octal escape.
bool mayHoldTypedValue(QByteArrayView line)
{
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line[i] == '@')
            return true;
        if (line[i] == '\\' && i + 1 < line.size()) {
            // Steps over the escaped character, so that the second backslash of a pair does not
            // start an escape of its own: "\\x" is a backslash and an x.
            const char escaped = line[++i];
            if (escaped == 'x' || (escaped >= '0' && escaped <= '7'))
                return true;
        }
    }
    return false;
}

struct Section
{
    // The entries before the first header, and those under "[General]".
    bool root = true;
    QString name;
    // From its header, or the start of the file, to the next header or the end.
    qsizetype start = 0;
    qsizetype end = 0;
    Line header;
    // Every line after the header, entries or not.
    QList<Line> lines;

    // The last line of the section, after which new entries can go; the header itself when nothing
    // follows it.
    const Line &tail() const
    {
        return lines.isEmpty() ? header : lines.last();
    }
};

// A header without "]" gives its whole line as the name. The test for "general" runs on the raw
// text, before decoding: "[General]" is the root, while "[%General]" is a section whose name is
// General.
Section sectionOf(QByteArrayView data, const Line &header)
{
    Section section;
    section.start = header.start;
    section.header = header;
    QByteArrayView text = textOf(data, header);
    const qsizetype close = text.indexOf(']');
    text = text.first(close < 0 ? text.size() : close).sliced(1).trimmed();
    section.root = text.compare("general", Qt::CaseInsensitive) == 0;
    if (section.root)
        return section;
    if (text.compare("%general", Qt::CaseInsensitive) == 0)
        section.name = QString::fromLatin1(text.sliced(1));
    else
        section.name = unescapedKey(text);
    return section;
}

// The list starts with a root section for what precedes the first header, so it is never empty. A
// section ends where the next header starts, so comments just above a header belong to the section
// before it.
QList<Section> sectionsOf(QByteArrayView data)
{
    QList<Section> sections(1);
    for (const Line &line : linesOf(data)) {
        if (isHeader(data, line)) {
            sections.last().end = line.start;
            sections.append(sectionOf(data, line));
        } else {
            sections.last().lines.append(line);
        }
    }
    sections.last().end = data.size();
    return sections;
}

// The bytes the reader divides into lines: NUL as a line break.
QByteArray lineView(const QByteArray &file)
{
    // One byte replaces one byte, which keeps each offset valid in the original file.
    QByteArray view = file;
    return file.contains('\0') ? view.replace('\0', '\n') : view;
}

// Replaces the bytes from start up to, but not including, end. Equal offsets insert, and an empty
// text deletes.
struct Splice
{
    qsizetype start;
    qsizetype end;
    QByteArray text;
};

// The splices may come in any order but must not overlap, since each copy runs from the end of the
// last one to the start of the next. The stable sort keeps insertions at the same offset in the
// order they were added.
QByteArray applied(const QByteArray &file, QList<Splice> splices)
{
    if (splices.isEmpty())
        return file;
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

// Keys are escaped here, but values go out as they are, so the caller must supply them already in
// the file's spelling.
QByteArray linesOfEntries(const Entries &entries)
{
    QByteArray text;
    for (const auto &[key, value] : entries)
        text += escapedKey(key) + '=' + value + '\n';
    return text;
}

// A new section for the preset, where no line of the file can take it in:
// at the end of the file, or else before the first header.
Splice newSection(const QByteArray &file, const QList<Section> &sections, const QByteArray &block)
{
    const Section &last = sections.last();
    const bool hasLines = sections.size() > 1 || !last.lines.isEmpty();
    // At the end of the file a blank line sets the section off. "x=1" without a final break gets
    // two breaks, "x=1" with one gets a single break. A file ending in an escaped line break has
    // atEnd set and also gets two, because that break belongs to the value.
    if (!hasLines || !last.tail().open) {
        QByteArray text;
        if (hasLines || !file.isEmpty()) {
            if ((hasLines && last.tail().atEnd) || !isBreak(file.back()))
                text += '\n';
            text += '\n';
        }
        return { file.size(), file.size(), text + block };
    }
    if (sections.size() == 1) {
        // With only root lines and the last one open, the block goes to the front. The "[General]"
        // after it puts the old entries back in the root, where they would otherwise fall into the
        // new section.
        const qsizetype start = bodyStart(file);
        return { start, start, block + "\n[General]\n" };
    }
    // Text before a header has ended properly, so the block can go there even when the last line
    // of the file is open. A break is added first if the header does not begin its line, as when
    // it is indented.
    const qsizetype at = sections[1].start;
    return { at, at, (at > bodyStart(file) && !isBreak(file[at - 1]) ? "\n" : "") + block + '\n' };
}

// The length of a root entry together with the line break that ends it.
qsizetype withBreak(const QByteArray &file, const Line &line)
{
    qsizetype end = line.end;
    if (end < file.size() && isBreak(file[end])) {
        ++end;
        // CR LF is one break; taking only its first byte would leave a stray LF behind.
        if (file[end - 1] == '\r' && end < file.size() && file[end] == '\n')
            ++end;
    }
    return end;
}

} // namespace

QByteArray readable(const QByteArray &file)
{
    const QByteArray view = lineView(file);
    QList<Splice> dropped;
    for (const Line &line : linesOf(view)) {
        // Only the line goes, not its break, so its neighbours stay separate. The header test
        // keeps a header that has both "=" and "@" in its name.
        if (line.equals >= 0 && !isHeader(view, line) && mayHoldTypedValue(textOf(view, line)))
            dropped.append({ line.start, line.end, QByteArray() });
    }
    return applied(view, dropped);
}

QByteArray withEntries(const QByteArray &file, const QString &preset, const Entries &entries)
{
    const QByteArray view = lineView(file);
    const QList<Section> sections = sectionsOf(view);
    QList<Splice> splices;
    QList<bool> found(entries.size(), false);
    // The last section of that name whose end is not open; anything added to an open one would
    // become part of its last value.
    const Section *takesMore = nullptr;
    for (const Section &section : sections) {
        if (section.root || section.name != preset)
            continue;
        for (const Line &line : section.lines) {
            if (line.equals < 0)
                continue;
            const QString key = keyOf(view, line);
            const auto entry
                = std::find_if(entries.cbegin(), entries.cend(), [&key](const auto &e) { return e.first == key; });
            if (entry == entries.cend())
                continue;
            // Each line with the key is rewritten, repeats included, so they agree whichever one a
            // reader takes. Keys not among the entries are left alone.
            splices.append({ line.start, line.end, escapedKey(entry->first) + '=' + entry->second });
            found[entry - entries.cbegin()] = true;
        }
        if (!section.tail().open)
            takesMore = &section;
    }
    Entries missing;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        if (!found[i])
            missing.append(entries[i]);
    }
    if (missing.isEmpty())
        return applied(file, splices);
    if (!takesMore) {
        splices.append(newSection(file, sections, headerOf(preset) + linesOfEntries(missing)));
        return applied(file, splices);
    }
    // The new lines go right behind the last line of the section. For "[p]", "a=1" and a final
    // break, the offset is 7, where a break already stands: the text loses its own last break, and
    // that one ends "b=2" instead.
    const qsizetype at = takesMore->tail().end;
    QByteArray text = '\n' + linesOfEntries(missing);
    if (at < file.size() && isBreak(file[at]))
        text.chop(1);
    splices.append({ at, at, text });
    return applied(file, splices);
}

QByteArray withoutPreset(const QByteArray &file, const QString &preset)
{
    const QByteArray view = lineView(file);
    // The separator is part of the prefix, so removing "ab" leaves "abc/x" in place.
    const QString inside = preset + QLatin1Char('/');
    QList<Splice> splices;
    for (const Section &section : sectionsOf(view)) {
        if (!section.root) {
            if (section.name == preset || section.name.startsWith(inside))
                splices.append({ section.start, section.end, QByteArray() });
            continue;
        }
        // The root is shared with other presets, so its entries are removed one by one, where
        // other sections go whole.
        for (const Line &line : section.lines) {
            if (line.equals >= 0 && keyOf(view, line).startsWith(inside))
                splices.append({ line.start, withBreak(file, line), QByteArray() });
        }
    }
    return applied(file, splices);
}

QString unescapedKey(QByteArrayView key)
{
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
        // Too few characters left, or a character that is no hexadecimal digit, leaves ok false;
        // the "%" is then kept as it stands and reading goes on behind it. "%41" gives "A" and
        // "%U20AC" gives the euro sign.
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
        uint ch = qch.unicode();
        if (ch == '/') {
            // The group separator is written as a backslash, so a real backslash must not be: it
            // falls to the branch below and becomes "%5C".
            result += '\\';
        } else if ((ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '_'
            || ch == '-' || ch == '.') {
            result += char(ch);
        } else if (ch <= 0xFF) {
            result += '%';
            result += hexDigits[ch / 16];
            result += hexDigits[ch % 16];
        } else {
            // The loop runs over UTF-16 units, so a character outside the basic plane becomes two
            // of these escapes. The shifts 12, 8, 4 and 0 give the digits from the highest down:
            // 0x20AC is "%U20AC".
            result += "%U";
            for (int shift = 12; shift >= 0; shift -= 4)
                result += hexDigits[(ch >> shift) & 0xF];
        }
    }
    return result;
}

QStringList presetNames(const QByteArray &file)
{
    const QByteArray view = readable(file);
    QStringList names;
    for (const Section &section : sectionsOf(view)) {
        for (const Line &line : section.lines) {
            if (line.equals < 0)
                continue;
            // A section counts only through its entries, so an empty one adds no name. Its path
            // always has a slash, and "a/b" yields "a"; a root entry yields a name only when its
            // key has a group.
            const QString path = section.root ? keyOf(view, line) : section.name + QLatin1Char('/');
            const qsizetype slash = path.indexOf(QLatin1Char('/'));
            if (slash >= 0)
                names.append(path.left(slash));
        }
    }
    // std::unique() drops only neighbouring repeats, so the names must be sorted first.
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

} // namespace PresetBytes

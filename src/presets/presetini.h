// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef PRESETINI_H
#define PRESETINI_H

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

// The preset file parsed the way Qt's INI reader parses it, with the place of
// every line kept, so that a change rewrites one preset's lines and leaves
// every other byte as it was. Plain code, for tests and fuzzers without a file.
namespace PresetIni {

// Keys with the text of their values, in the order they are written.
using Entries = QList<std::pair<QString, QByteArray>>;

class Document
{
public:
    explicit Document(const QByteArray &file = QByteArray());

    // The top-level groups, sorted as QSettings::childGroups() sorts them.
    QStringList presetNames() const;
    // Whether presetNames() would list the name.
    bool holdsPreset(const QString &name) const;
    // Keeps these bytes, the same as its own, in place of its own, so that
    // a reading of an unchanged file is not held beside them.
    void shareBytes(const QByteArray &same);
    // The text of a key such as "Hex/baseSource"; nothing where the file holds
    // no such key, or a value this program never writes (a list, or anything
    // starting with "@", which Qt would read as a typed value).
    std::optional<QString> value(const QString &key) const;
    // How many keys each top-level group holds.
    QHash<QString, qsizetype> keysPerPreset() const;
    // Whether the other document reads every key outside the preset as
    // this one does, and holds no other keys outside it.
    bool agreesExcept(const Document &other, const QString &preset) const;

    // The file with the preset's keys set to the entries: a key the preset
    // holds is rewritten where it stands; the others go after its last line,
    // or into a new section of its own.
    QByteArray withEntries(const QString &preset, const Entries &entries) const;
    // The file without the preset: its sections with the comment lines right
    // above them, the sections of groups inside it, and its keys in the root.
    QByteArray withoutPreset(const QString &preset) const;

    // A line as the reader takes it: it may run over several lines of the
    // file (a quoted value, an escaped line break) and ends early at a comment.
    struct Line
    {
        // Where reading it began: right after the line before.
        qsizetype lead = 0;
        qsizetype start = 0;
        qsizetype end = 0;
        qsizetype equals = -1;
        // Ran into the end of the file rather than ending at a line break.
        bool atEnd = false;
        // Whatever came after it would join it: it ends inside quotes, after
        // a lone backslash, or after a backslash and a carriage return.
        bool open = false;
    };

private:
    // A file of many presets is held once, as its bytes, with no more than
    // the place where each line starts: the rest of a line is read again
    // from there when asked for, which costs less than keeping it.
    struct Section
    {
        // Where reading its header began, and where the header starts; the
        // root before the first header has none.
        quint32 lead = 0;
        quint32 start = 0;
        // Its first line among the lines; it runs to the next section's first.
        quint32 first = 0;
        // plainName, rootName, or where the unescaped name stands in decodedNames.
        quint32 name = rootName;
    };
    static constexpr quint32 plainName = 0xFFFFFFFF;
    static constexpr quint32 rootName = 0xFFFFFFFE;

    void addSection(const Line &header);
    // Puts a line of the last section into the table, unless a line that wins over it holds its key.
    void addKey(quint32 index, const Line &line, const QString &prefix, QString &key, QString &other);
    qsizetype firstSlot(size_t hash) const;
    qsizetype nextSlot(qsizetype slot) const;
    quint32 fingerprint(size_t hash) const;
    quint32 slotValue(quint32 index, size_t hash) const;
    bool mayHold(quint32 held, size_t hash) const;
    qsizetype indexIn(quint32 held) const;
    qsizetype find(QStringView key, QString &scratch) const;
    bool wins(qsizetype index, QStringView key, QString &scratch) const;
    Line lineAt(qsizetype index) const;
    Line headerAt(qsizetype section) const;
    qsizetype linesIn(qsizetype section) const;
    qsizetype sectionOfLine(qsizetype index) const;
    // The section's name as it stands between the brackets.
    QByteArrayView nameText(qsizetype section) const;
    bool isRoot(qsizetype section) const
    {
        return sections[section].name == rootName;
    }
    // The names of keys in the section start with this: its name and "/".
    void appendPrefix(qsizetype section, QString &text) const;
    QString prefixOf(qsizetype section) const;
    // The key of a line after the prefix, added to text.
    void appendKey(qsizetype index, const Line &line, QString &text) const;
    QString keyOf(qsizetype index, const Line &line) const;
    // The whole key of the line, prefix and all, into text.
    void fullKeyInto(qsizetype index, QString &text) const;
    bool sharesMarkLine(qsizetype index, const Line &line) const;
    Line tailOf(qsizetype section) const;
    // The value of a line, as value() gives it.
    std::optional<QString> valueAt(qsizetype line) const;
    bool sameValue(qsizetype line, const Document &other, qsizetype otherLine) const;
    // Calls visit(line, key) for every key Qt ends up with.
    template<typename Visit> void forEachKey(Visit visit) const;

    QByteArray file;
    // The bytes as the reader divides them: a NUL byte reads as a line break.
    QByteArray view;
    qsizetype bodyStart = 0;
    QList<Section> sections;
    // Where each line after a header or before the first starts.
    QList<quint32> lines;
    // The names of sections that are not written in plain ASCII, unescaped, with "/".
    QStringList decodedNames;
    // Every key with the line of the value that Qt ends up with, as a table
    // open to probing: the line's index plus one, or 0 for an empty slot.
    // Where a key occurs more than once, the last one wins, the sections
    // taken in the order of their names, each one's lines in file order.
    QList<quint32> keySlots;
    size_t hashSeed = 0;
    // How many low bits of a slot hold the line's index plus one.
    int indexBits = 1;
    // The section of the key asked for last, and its prefix.
    mutable qsizetype lastSection = -1;
    mutable QString lastPrefix;
};

// Names as the reader takes them from a header or a key: %XX, %UXXXX and raw
// UTF-8, with "\" standing for the group separator.
QString unescapedKey(QByteArrayView key);
// The spelling that Qt's own writer gives a name.
QByteArray escapedKey(const QString &key);
// A value as the reader takes it: quotes, escapes, trailing blanks; a list
// when it holds an unquoted comma, whose text is then the last item's.
struct ValueText
{
    QString text;
    bool list = false;
};
ValueText unescapedValue(QByteArrayView value);

} // namespace PresetIni

#endif // PRESETINI_H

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
    struct Section
    {
        // The entries before the first header and under "[General]".
        bool root = true;
        // Unescaped and followed by "/"; empty for the root.
        QString prefix;
        Line header;
        // Every line after the header, as lines of the document.
        qsizetype first = 0;
        qsizetype count = 0;
    };

private:
    struct Lines
    {
        const Line *from;
        const Line *to;
        const Line *begin() const
        {
            return from;
        }
        const Line *end() const
        {
            return to;
        }
    };
    Lines linesOf(const Section &section) const;
    // The key of an entry, after the prefix.
    QString keyOf(const Line &line, const QString &prefix = QString()) const;
    bool sharesMarkLine(const Line &line) const;
    const Line &tailOf(const Section &section) const;

    QByteArray file;
    // The bytes as the reader divides them: a NUL byte reads as a line break.
    QByteArray view;
    qsizetype bodyStart = 0;
    QList<Section> sections;
    QList<Line> lines;
    // The value of a line, as value() gives it.
    std::optional<QString> valueAt(qsizetype line) const;
    bool sameValue(qsizetype line, const Document &other, qsizetype otherLine) const;

    // Every key with the line of the value that Qt ends up with: the sections
    // in the order of their names, each one's lines in the order of the file.
    // The value itself is read from its line when asked for, so that a file of
    // many presets is not held twice, once as bytes and once as text.
    QHash<QString, qsizetype> values;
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

// SPDX-License-Identifier: GPL-3.0-or-later
// The preset file's parser against Qt's own INI reader: the same names and
// the same values, and changes that touch one preset and no other.
#include "drillsettings.h"
#include "presetini.h"
#include "randompresets.h"

#include <QFile>
#include <QLibraryInfo>
#include <QMap>
#include <QRect>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QVersionNumber>

#include <memory>

namespace {

// Fixed, so that a failure can be replayed; RADIXIA_PRESET_FILES runs more
// files than the few seconds' worth that a test run takes.
constexpr quint32 seed = 20261219;
// Used when RADIXIA_PRESET_FILES is unset, not a number, zero or negative, since the first two
// also read as 0.
constexpr int defaultFileCount = 3000;

using PresetIni::Document;

// The order matters: withEntries() takes entries[0] and entries[3] as baseSource and rangeMax.
// changeProblem() expects all six after a save.
const PresetIni::Entries entries { { QStringLiteral("baseSource"), "16" }, { QStringLiteral("baseDestination"), "10" },
    { QStringLiteral("rangeMin"), "0" }, { QStringLiteral("rangeMax"), "300" },
    { QStringLiteral("binInverse"), "false" }, { QStringLiteral("endianBig"), "true" } };

// Created at the first call and removed with its files when the program ends. The view and written
// prefixes keep the files of its two users apart.
QTemporaryDir &scratch()
{
    static QTemporaryDir dir;
    return dir;
}

// What Qt reads from bytes, as this program reads them: NUL as a line break.
class ToolkitView
{
public:
    // Taken by value because the NUL replacement below edits the bytes in place; the caller's
    // array stays as it was.
    explicit ToolkitView(QByteArray bytes)
    {
        // Each view needs a path of its own: QSettings objects on the same path share cached
        // contents within a process, so a reused name could answer with an earlier file's keys.
        static int copies = 0;
        const QString name = scratch().filePath(QStringLiteral("view%1.ini").arg(++copies));
        QFile file(name);
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes.replace('\0', '\n'));
        // Closed before QSettings opens the same path, so that no bytes are still waiting in the
        // write buffer.
        file.close();
        settings = std::make_unique<QSettings>(name, QSettings::IniFormat);
    }

    QStringList names() const
    {
        return settings->childGroups();
    }
    QStringList keys() const
    {
        return settings->allKeys();
    }
    QVariant value(const QString &key) const
    {
        return settings->value(key);
    }
    // Keeps the full key and matches the whole first segment: "Hex/sub/k" belongs to Hex,
    // "Hexagon/k" does not. A root key "Hex" has no slash and is left out.
    QMap<QString, QVariant> valuesOf(const QString &preset) const
    {
        QMap<QString, QVariant> values;
        for (const QString &key : keys()) {
            if (key.section(QLatin1Char('/'), 0, 0) == preset && key.contains(QLatin1Char('/')))
                values.insert(key, value(key));
        }
        return values;
    }

private:
    std::unique_ptr<QSettings> settings;
};

// Empty when the document reads every name and value of the file as Qt does.
// A value that the document does not take (a list, a typed value) is one that
// Qt reads as something else than plain text, or as text starting with "@".
QString readingProblem(const Document &document, const ToolkitView &toolkit)
{
    // The lists are compared in order, so the document must also list its presets in the order Qt
    // does.
    if (document.presetNames() != toolkit.names())
        return QStringLiteral("names %1 against %2")
            .arg(document.presetNames().join(QLatin1Char('|')), toolkit.names().join(QLatin1Char('|')));
    // Counted before the empty-key check below skips anything, so a key that cannot be looked up
    // still counts towards its preset. Root keys have no slash and count nowhere.
    QHash<QString, qsizetype> counts;
    for (const QString &key : toolkit.keys()) {
        if (key.contains(QLatin1Char('/')))
            ++counts[key.section(QLatin1Char('/'), 0, 0)];
        // Qt looks up no empty key, and says so.
        if (key.section(QLatin1Char('/'), 0, -1, QString::SectionSkipEmpty).isEmpty())
            continue;
        const QVariant theirs = toolkit.value(key);
        const std::optional<QString> ours = document.value(key);
        const bool plainText = theirs.typeId() == QMetaType::QString;
        // Where the document has a value, Qt must have the same one as a plain string. Where it
        // has none, Qt must have another type or text starting with "@": "1,2" is a list to Qt and
        // "@@x" reads as "@x", so both may be missing, but a missing "8" is reported.
        if (ours ? !plainText || theirs.toString() != *ours
                 : plainText && !theirs.toString().startsWith(QLatin1Char('@')))
            return QStringLiteral("%1 is %2 against %3")
                .arg(key, ours ? *ours : QStringLiteral("<none>"), theirs.toString());
    }
    if (counts != document.keysPerPreset())
        return QStringLiteral("the keys per preset differ");
    // Asked for one name, the document answers as its list does: for every
    // listed name, and for names next to them that are not listed.
    const QStringList names = toolkit.names();
    // Root keys live in [General] without making a preset of that name, so General must be denied
    // unless the file really lists it.
    QStringList asked { QString(), QStringLiteral("General") };
    // For "Hex" this asks for "Hex", "He", "Hexx" and "Hex/". The qMin keeps an empty name from
    // being shortened by one. A probe that happens to be another listed name does no harm, as the
    // expected answer comes from the list.
    for (const QString &name : names)
        asked << name << name.chopped(qMin<qsizetype>(1, name.size())) << name + QLatin1Char('x')
              << name + QLatin1Char('/');
    for (const QString &name : std::as_const(asked)) {
        if (document.holdsPreset(name) != names.contains(name))
            return QStringLiteral("holds %1: %2").arg(name, document.holdsPreset(name) ? "yes" : "no");
    }
    return QString();
}

// Empty when after holds every preset of before as it was, and preset as it should be.
QString changeProblem(const ToolkitView &before, const ToolkitView &after, const QString &preset, bool saved)
{
    for (const QString &name : before.names()) {
        // Qt looks the keys of a group without a name ("[]") up elsewhere:
        // "/Hex/k" as "Hex/k". Only its being listed counts.
        if (name.isEmpty() && !after.names().contains(name))
            return QStringLiteral("the preset without a name is gone");
        // A preset that vanished is caught here too: its map was not empty before and is empty
        // after.
        if (!name.isEmpty() && name != preset && before.valuesOf(name) != after.valuesOf(name))
            return QStringLiteral("preset %1 changed").arg(name);
    }
    // Only membership is checked, not order, since a saved section may be put at the front of the
    // file.
    for (const QString &name : after.names()) {
        if (name != preset && !before.names().contains(name))
            return QStringLiteral("preset %1 came up").arg(name);
    }
    // Deleting a preset that was never there passes, as it is not listed afterwards either.
    if (after.names().contains(preset) != saved)
        return saved ? QStringLiteral("the preset is not listed") : QStringLiteral("the preset is still listed");
    // After a deletion the list is empty and no value is checked.
    for (const auto &[key, value] : saved ? entries : PresetIni::Entries()) {
        const QString text = after.value(preset + QLatin1Char('/') + key).toString();
        if (text != QLatin1String(value))
            return QStringLiteral("%1 is %2").arg(key, text);
    }
    return QString();
}

// Makes line breaks, NULs and bytes beyond ASCII visible in a failure message: "[A]" and a line
// feed become "[A]%0A". The percent sign is left alone so that a header such as [%48ex] shows as
// it is written.
QByteArray shown(const QByteArray &bytes)
{
    return bytes.toPercentEncoding(" =[]\\;\"@,%/");
}

} // namespace

// Checks the preset parser and its edits against QSettings as the reference. Each _data() slot
// fills a table and the slot of the same name runs once per row, fetching columns by name, so
// names and types must agree in both. Fixed rows pin exact results, while agreesWithToolkit() has
// no table and makes its own random files. Two helpers carry the comparison: readingProblem() sets
// one file's document against Qt's view, and changeProblem() sets Qt's views before and after an
// edit against each other.
class TestPresetIni : public QObject
{
    Q_OBJECT

private slots:
    void values_data();
    void values();
    void withEntries_data();
    void withEntries();
    void withoutPreset_data();
    void withoutPreset();
    void namesRoundTrip_data();
    void namesRoundTrip();
    void writtenByToolkit_data();
    void writtenByToolkit();
    void agreesWithToolkit();
};

void TestPresetIni::values_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("key");
    // "<none>" where the file holds no value of ours.
    QTest::addColumn<QString>("value");
    // Built by length, since a plain string literal would end at its first NUL. The run counts as
    // line breaks, so [B] behind it still starts a line and is a header.
    const QByteArray nulRun(40, '\0');
    QTest::newRow("a NUL run before a header") << "[A]\nbaseSource=3\n" + nulRun + "[B]\nbaseSource=8\n"
                                               << QStringList { "A", "B" } << "B/baseSource"
                                               << "8";
    QTest::newRow("a typed value") << QByteArray("[A]\nbaseSource=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x5)\nrangeMax=3\n")
                                   << QStringList { "A" } << "A/baseSource"
                                   << "<none>";
    // The escape \x40 is "@". Qt looks for typed values after undoing escapes, so it reads a
    // rectangle here, and the document must not offer the text.
    QTest::newRow("an escape that spells @")
        << QByteArray("[A]\nk=\\x40Rect(1 2 3 4)\n") << QStringList { "A" } << "A/k"
        << "<none>";
    QTest::newRow("a doubled @") << QByteArray("[A]\nk=@@x\n") << QStringList { "A" } << "A/k"
                                 << "<none>";
    QTest::newRow("a list") << QByteArray("[A]\nrangeMax=1,2\n") << QStringList { "A" } << "A/rangeMax"
                            << "<none>";
    QTest::newRow("a quoted comma") << QByteArray("[A]\nk=\"1,2\"\n") << QStringList { "A" } << "A/k"
                                    << "1,2";
    QTest::newRow("a comment after the value")
        << QByteArray("[A]\nbaseSource = 8 ; in base 8\n") << QStringList { "A" } << "A/baseSource"
        << "8";
    // A hex escape takes all hex digits that follow, so \x414 is one character, U+0414; octal \102
    // is "B", and the unknown \q yields nothing. The expected literal is split because its own
    // \x94 would otherwise swallow the "B".
    QTest::newRow("escapes") << QByteArray("[A]\nk=\\x414\\102\\t\\q\n") << QStringList { "A" } << "A/k"
                             << QString::fromUtf8("\xd0\x94"
                                                  "B\t");
    QTest::newRow("a later section of the same name wins")
        << QByteArray("[A]\nk=1\n[B]\nk=2\n[A]\nk=3\n") << QStringList { "A", "B" } << "A/k"
        << "3";
    // In the root, A\k means the key k of preset A, the same key as in [A]. The section's 1 wins
    // although the root's line comes later.
    QTest::newRow("a section wins over a key of the root")
        << QByteArray("[A]\nk=1\n[General]\nA\\k=2\n") << QStringList { "A" } << "A/k"
        << "1";
    // Qt before 6.8 keeps the first line's blanks after a byte order mark in its key.
    const QString afterMark = QLibraryInfo::version() < QVersionNumber(6, 8) ? "  Hex" : "Hex";
    // The backslash separates preset and key, so these are root keys of two presets. Only the
    // first line's blanks depend on the Qt version; Other is the same in all.
    QTest::newRow("a byte order mark before the first line's blanks")
        << QByteArray("\xef\xbb\xbf  Hex\\baseSource=16\nOther\\baseSource=8\n") << QStringList { afterMark, "Other" }
        << afterMark + "/baseSource"
        << "16";
    // The line break after the mark ends the first line, so the blanks before Hex are dropped
    // whatever the Qt version.
    QTest::newRow("a byte order mark on a line of its own")
        << QByteArray("\xef\xbb\xbf\n  Hex\\baseSource=16\n") << QStringList { "Hex" } << "Hex/baseSource"
        << "16";
    QTest::newRow("@ in a comment and a header")
        << QByteArray("; mail me@example.org\n[me@home]\nk=1\n") << QStringList { "me@home" } << "me@home/k"
        << "1";
}

void TestPresetIni::values()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, names);
    QFETCH(QString, key);
    QFETCH(QString, value);
    const Document document(file);
    QCOMPARE(document.presetNames(), names);
    QCOMPARE(document.value(key).value_or(QStringLiteral("<none>")), value);
    // The same file also goes to Qt, so a row whose expectation strays from what Qt reads cannot
    // pass.
    const QString problem = readingProblem(document, ToolkitView(file));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

void TestPresetIni::withEntries_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("preset");
    QTest::addColumn<QByteArray>("edited");
    // The section as it is written for a new preset; rows that append it expect one blank line
    // before it.
    const QByteArray hex = "[Hex]\nbaseSource=16\nrangeMax=300\n";
    QTest::newRow("an empty file") << QByteArray() << "Hex" << hex;
    QTest::newRow("after the last preset") << QByteArray("[Other]\nbaseSource=8\n") << "Hex"
                                           << "[Other]\nbaseSource=8\n\n" + hex;
    // The missing line break is supplied first, so the result equals that of the row above.
    QTest::newRow("a file without a last line break") << QByteArray("[Other]\nbaseSource=8") << "Hex"
                                                      << "[Other]\nbaseSource=8\n\n" + hex;
    // The comment behind the value survives, though the blank before its semicolon does not. The
    // missing rangeMax goes after the section's last entry, ahead of the blank line.
    QTest::newRow("lines of the preset rewritten where they are, the rest kept")
        << QByteArray("; mine\n[Hex]\nbaseSource=3 ; old\nnote=kept\n\n[Other]\nbaseSource=8\n") << "Hex"
        << QByteArray("; mine\n[Hex]\nbaseSource=16; old\nnote=kept\nrangeMax=300\n\n[Other]\nbaseSource=8\n");
    // %48 is "H", so both sections are Hex. Each key is changed in the section that holds it and
    // none is added twice.
    QTest::newRow("every section of the name, however spelled")
        << QByteArray("[Hex]\nbaseSource=1\n[Other]\nx=1\n[%48ex]\nrangeMax=2\n") << "Hex"
        << QByteArray("[Hex]\nbaseSource=16\n[Other]\nx=1\n[%48ex]\nrangeMax=300\n");
    QTest::newRow("a key spelled with an escape") << QByteArray("[Hex]\n%62aseSource=1\nrangeMax=2\n") << "Hex"
                                                  << QByteArray("[Hex]\nbaseSource=16\nrangeMax=300\n");
    // Anything appended would become part of the open value, so the new section goes to the front
    // instead.
    QTest::newRow("a quote left open at the end")
        << QByteArray("[Other]\nnote=\"open") << "Hex" << hex + "\n[Other]\nnote=\"open";
    QTest::newRow("a backslash at the very end")
        << QByteArray("[Other]\nnote=a\\") << "Hex" << hex + "\n[Other]\nnote=a\\";
    // The escaped break belongs to the value and does not end the line. It takes a second break to
    // end it and a third for the blank line.
    QTest::newRow("an escaped line break at the end") << QByteArray("[Other]\nnote=a\\\n") << "Hex"
                                                      << "[Other]\nnote=a\\\n\n\n" + hex;
    QTest::newRow("a backslash and a carriage return at the end of the preset")
        << QByteArray("[Other]\nk=1\n[Hex]\nnote=a\\\r") << "Hex"
        << QByteArray("[Hex]\nbaseSource=16\nrangeMax=300\n\n[Other]\nk=1\n[Hex]\nnote=a\\\r");
    // baseSource stands before the open quote and is changed in place. rangeMax cannot follow the
    // quote, so it gets a second Hex section at the front; Qt reads both as one preset.
    QTest::newRow("a quote left open in the preset's own section")
        << QByteArray("[Hex]\nbaseSource=1\nnote=\"open") << "Hex"
        << QByteArray("[Hex]\nrangeMax=300\n\n[Hex]\nbaseSource=16\nnote=\"open");
    // Lines before any header belong to the root. With [Hex] put in front, note would fall into
    // that preset, so a [General] header is added to hold it in the root.
    QTest::newRow("a quote left open without any header")
        << QByteArray("note=\"open") << "Hex" << hex + "\n[General]\nnote=\"open";
    // QByteArrayLiteral takes its length from the array and so keeps the NULs, where QByteArray's
    // constructor from a string would stop at the first.
    QTest::newRow("a header behind a NUL run")
        << QByteArrayLiteral("[A]\nk=3\n\0\0[Hex]\nbaseSource=4\n") << "Hex"
        << QByteArrayLiteral("[A]\nk=3\n\0\0[Hex]\nbaseSource=16\nrangeMax=300\n");
    QTest::newRow("a NUL run at the end of the preset") << QByteArrayLiteral(
        "[Hex]\nbaseSource=4\0\0") << "Hex" << QByteArrayLiteral("[Hex]\nbaseSource=16\nrangeMax=300\n\0\0");
    QTest::newRow("General, which a bare header would make the root") << QByteArray(
        "[General]\nk=1\n") << "General" << QByteArray("[General]\nk=1\n\n[%General]\nbaseSource=16\nrangeMax=300\n");
    // Characters up to U+00FF take two hex digits, as in %E1 for U+00E1, and those above take %U
    // and four, as in %U0414.
    QTest::newRow("a name the writer escapes")
        << QByteArray() << QString::fromUtf8("Dvojkov\xc3\xa1 & \xd0\x94")
        << QByteArray("[Dvojkov%E1%20%26%20%U0414]\nbaseSource=16\nrangeMax=300\n");
    // Neither byte is valid UTF-8, so decoding and rewriting these headers would not give the
    // bytes back. The edit has to copy them.
    QTest::newRow("invalid UTF-8 in other names stays")
        << QByteArray("[\xff]\nk=1\n\n[\xfe]\nk=2\n") << "Hex" << QByteArray("[\xff]\nk=1\n\n[\xfe]\nk=2\n\n") + hex;
    // New lines end in a bare line feed; the carriage return that closed the old baseSource line
    // now closes the last entry.
    QTest::newRow("line breaks of another system")
        << QByteArray("[Other]\r\nk=1\r\n[Hex]\r\nbaseSource=1\r\n") << "Hex"
        << QByteArray("[Other]\r\nk=1\r\n[Hex]\r\nbaseSource=16\nrangeMax=300\r\n");
    // The name's blanks are written as %20 so that they survive in a header. Qt reads 16 in either
    // case: before 6.8 the section wins over the root key, and later the first line belongs to
    // "Hex".
    QTest::newRow("a preset behind a byte order mark, with blanks")
        << QByteArray("\xef\xbb\xbf  Hex\\baseSource=3\n") << "  Hex"
        << QByteArray("\xef\xbb\xbf  Hex\\baseSource=3\n\n[%20%20Hex]\nbaseSource=16\nrangeMax=300\n");
}

void TestPresetIni::withEntries()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, preset);
    QFETCH(QByteArray, edited);
    const PresetIni::Entries two { entries[0], entries[3] };
    const QByteArray result = Document(file).withEntries(preset, two);
    QCOMPARE(shown(result), shown(edited));
    // Besides the exact bytes, Qt itself must find the new values, which also proves that the
    // header it reads names this preset.
    const ToolkitView view(result);
    QCOMPARE(view.value(preset + QStringLiteral("/baseSource")).toString(), QStringLiteral("16"));
    QCOMPARE(view.value(preset + QStringLiteral("/rangeMax")).toString(), QStringLiteral("300"));
}

void TestPresetIni::withoutPreset_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("preset");
    QTest::addColumn<QByteArray>("edited");
    QTest::newRow("one preset among others")
        << QByteArray("[A]\nx=1\n\n[Hex]\nbaseSource=3\n\n[B]\ny=2\n") << "Hex" << QByteArray("[A]\nx=1\n\n[B]\ny=2\n");
    // Hex\note and [Hex\sub] lie inside the preset and go. The root key Hex=3 is a value, not part
    // of it, and Hexagon only begins the same way.
    QTest::newRow("groups inside it and root keys under it")
        << QByteArray("Hex\\note=1\nother=2\nHex=3\n[Hex]\nbaseSource=3\n[Hex\\sub]\nk=1\n[Hexagon]\nk=2\n") << "Hex"
        << QByteArray("other=2\nHex=3\n[Hexagon]\nk=2\n");
    QTest::newRow("the last section") << QByteArray("[A]\nx=1\n[Hex]\nk=1") << "Hex" << QByteArray("[A]\nx=1\n");
    QTest::newRow("every spelling of it")
        << QByteArray("[%48ex]\nk=1\n[B]\ny=2\n[Hex]\nk=2\n") << "Hex" << QByteArray("[B]\ny=2\n");
    QTest::newRow("not there") << QByteArray("[Hexagon]\nk=1\n; Hex\n") << "Hex"
                               << QByteArray("[Hexagon]\nk=1\n; Hex\n");
    // A comment directly above a header belongs to that header's preset, not to the section it
    // follows.
    QTest::newRow("the comment above the next preset stays with it")
        << QByteArray("[A]\nx=1\n; B: for Monday\n[B]\ny=2\n") << "A" << QByteArray("; B: for Monday\n[B]\ny=2\n");
    QTest::newRow("its own comment goes with it")
        << QByteArray("[B]\ny=2\n\n; A: for Tuesday\n[A]\nx=1\n\n; C\n[C]\nz=3\n") << "A"
        << QByteArray("[B]\ny=2\n\n; C\n[C]\nz=3\n");
    QTest::newRow("a comment parted from it by a blank line stays")
        << QByteArray("; all my presets\n\n[A]\nx=1\n") << "A" << QByteArray("; all my presets\n\n");
    // Here a blank line parts the comment from [B], so it counts as the end of A's section.
    QTest::newRow("a comment after its last line goes with it")
        << QByteArray("[A]\nx=1 ; one\n; more on A\n\n[B]\ny=2\n") << "A" << QByteArray("[B]\ny=2\n");
    QTest::newRow("comments with line breaks of another system")
        << QByteArray("[A]\r\nx=1\r\n; B\r\n[B]\r\ny=2\r\n") << "A" << QByteArray("; B\r\n[B]\r\ny=2\r\n");
    // Before Qt 6.8 the first line is preset "  Hex" and goes, but the mark and a line break stay.
    // Without the break, Other would become the first line and its blanks part of its name. From
    // 6.8 on no preset has this name, so nothing changes.
    const QByteArray behindMark = "\xef\xbb\xbf  Hex\\k=1\n  Other\\k=2\n";
    QTest::newRow("behind a byte order mark, with blanks")
        << behindMark << "  Hex"
        << (QLibraryInfo::version() < QVersionNumber(6, 8) ? QByteArray("\xef\xbb\xbf\n  Other\\k=2\n") : behindMark);
}

void TestPresetIni::withoutPreset()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, preset);
    QFETCH(QByteArray, edited);
    const QByteArray result = Document(file).withoutPreset(preset);
    QCOMPARE(shown(result), shown(edited));
    const QString problem = changeProblem(ToolkitView(file), ToolkitView(result), preset, false);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

void TestPresetIni::namesRoundTrip_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("plain") << "Hex";
    QTest::newRow("Czech") << QString::fromUtf8("Dvojkov\xc3\xa1 \xc4\x8d\xc3\xadsla");
    QTest::newRow("beyond the basic plane") << QString::fromUtf8("\xf0\x9f\x98\x80");
    // A lone surrogate has no UTF-8 form, so it comes back only if it is written as an escape.
    QTest::newRow("a lone surrogate") << QString(QChar(0xD800)) + QStringLiteral("x");
    QTest::newRow("escape characters") << "100% = [a] ; \"b\" \\ c";
    // A raw NUL in the file would be read as a line break, so this name also depends on being
    // escaped.
    QTest::newRow("a NUL character") << QString(QChar(0)) + QStringLiteral("x");
    QTest::newRow("blanks") << "  ";
    QTest::newRow("the replacement character") << QString(QChar(0xFFFD));
}

// A name the program writes reads back as the same name.
void TestPresetIni::namesRoundTrip()
{
    QFETCH(QString, name);
    // Tests the escaping alone first, so that a failure here is not blamed on the file handling
    // below.
    QCOMPARE(PresetIni::unescapedKey(PresetIni::escapedKey(name)), name);
    const QByteArray file = Document().withEntries(name, entries);
    QCOMPARE(ToolkitView(file).names(), QStringList { name });
    QCOMPARE(Document(file).presetNames(), QStringList { name });
}

void TestPresetIni::writtenByToolkit_data()
{
    QTest::addColumn<QStringList>("names");
    // Earlier versions saved through QSettings, and took any name.
    QTest::newRow("names with blanks") << QStringList { "Preset 1", " Hex ", "   " };
    QTest::newRow("names with slashes") << QStringList { "x/y", "/Hex", "a/b/c" };
    QTest::newRow("names beyond ASCII") << QStringList { QString::fromUtf8("Двоичный режим"),
        QString::fromUtf8("Šestnáctková – příliš žluťoučký kůň"), QString::fromUtf8("\xf0\x9f\x98\x80") };
    QTest::newRow("General and its spellings") << QStringList { "General", "general", "GENERAL" };
    QTest::newRow("INI syntax in names") << QStringList { "[a]", "a=b", "a;b", "\"q\"", "100%", "a\\b", "Tom & Jerry" };
}

// Files written by Qt itself read as Qt reads them.
void TestPresetIni::writtenByToolkit()
{
    QFETCH(QStringList, names);
    static int files = 0;
    const QString name = scratch().filePath(QStringLiteral("written%1.ini").arg(++files));
    {
        // The inner scope ends the QSettings object, whose destructor writes the file, before the
        // file is opened for reading.
        QSettings settings(name, QSettings::IniFormat);
        int source = 2;
        for (const QString &preset : names) {
            DrillSettings record;
            // Each preset gets a base of its own, 2, 3, 4 and so on, so that values taken from the
            // wrong preset show up as a difference.
            record.baseSource = source++;
            for (const SettingKey &key : settingKeys())
                settings.setValue(preset + QLatin1Char('/') + key.name, key.text(record));
        }
    }
    QFile file(name);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    const Document document(bytes);
    const QString problem = readingProblem(document, ToolkitView(bytes));
    QVERIFY2(problem.isEmpty(), qPrintable(QStringLiteral("%1 in %2").arg(problem, QString::fromLatin1(shown(bytes)))));
    // Goes by the names found, not those saved: "x/y" followed by a key is listed as "x", because
    // only the first segment names a preset.
    for (const QString &preset : document.presetNames()) {
        // Both edits start from the same unchanged document, so the deletion does not see the
        // saved entries.
        for (const bool saving : { true, false }) {
            const QByteArray edited = saving ? document.withEntries(preset, entries) : document.withoutPreset(preset);
            const QString changed = changeProblem(ToolkitView(bytes), ToolkitView(edited), preset, saving);
            QVERIFY2(changed.isEmpty(), qPrintable(preset + QStringLiteral(": ") + changed));
        }
    }
}

// Random hand-edited files: the names and values are those Qt reads, and a
// change of one preset, saved or deleted, leaves every other as it was.
void TestPresetIni::agreesWithToolkit()
{
    // All draws come from this one generator in sequence; adding, removing or moving one changes
    // every later file for the same seed.
    RandomPresets generator(seed);
    const int fileCount = qEnvironmentVariableIntValue("RADIXIA_PRESET_FILES");
    QStringList problems;
    int listed = 0;
    // Stops once five problems are found. One file can add two, for saving and for deleting, so
    // six may be reported.
    for (int i = 0; i < (fileCount > 0 ? fileCount : defaultFileCount) && problems.size() < 5; ++i) {
        QByteArray file = generator.syntaxFile();
        // Damaged typed values could make Qt's reader take what it likes.
        if (generator.chance(20)) {
            file = generator.contentFile();
            // The word anywhere in the file is enough to skip it, so fewer files may be compared
            // than were asked for.
            if (file.contains("Variant"))
                continue;
        }
        const Document document(file);
        const ToolkitView before(file);
        const auto fail = [&](const QString &what) {
            problems << QStringLiteral("file %1 %2: %3").arg(i).arg(QString::fromLatin1(shown(file)), what);
        };
        // Edits are not tried on a file that is already read differently, as their failures would
        // only repeat this one.
        if (const QString problem = readingProblem(document, before); !problem.isEmpty()) {
            fail(problem);
            continue;
        }
        const QStringList names = document.presetNames();
        listed += names.size();
        // Often a name that the file does not hold, so that adding a preset and deleting an absent
        // one are tried as well as changing a listed one.
        QString preset = QString::fromUtf8(generator.spelledName());
        if (!names.isEmpty() && generator.below(2))
            preset = names[generator.below(int(names.size()))];
        // changeProblem() matches a preset by the first segment of its keys, so a name with a
        // separator would never be found; a bare General means the root, and Qt looks keys under
        // an empty name up elsewhere.
        if (preset.isEmpty() || preset.contains(QLatin1Char('/')) || preset.contains(QLatin1Char('\\'))
            || preset.compare(QLatin1String("general"), Qt::CaseInsensitive) == 0)
            preset = QStringLiteral("Hex");
        for (const bool saving : { true, false }) {
            const QByteArray edited = saving ? document.withEntries(preset, entries) : document.withoutPreset(preset);
            const ToolkitView after(edited);
            QString problem = changeProblem(before, after, preset, saving);
            // An edited file must also still be read alike by both sides. This is asked only if
            // the first check passed, so each edit reports one problem at most.
            if (problem.isEmpty())
                problem = readingProblem(Document(edited), after);
            if (!problem.isEmpty())
                fail(QStringLiteral("%1 %2: %3").arg(saving ? "saving" : "deleting", preset, problem));
        }
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    // Shows how much the run covered; a count near zero would mean that the files held hardly any
    // presets to compare.
    qInfo("%d presets listed", listed);
}

// Runs with a QCoreApplication only, so the test needs no display.
QTEST_GUILESS_MAIN(TestPresetIni)
#include "tst_presetini.moc"

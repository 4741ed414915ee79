// SPDX-License-Identifier: GPL-3.0-or-later
// The byte rules of the preset file against the toolkit's own INI reader:
// the same names, and changes that touch one preset and no other.
#include "presetbytes.h"

#include <QFile>
#include <QMap>
#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <iterator>
#include <memory>

namespace {

// Fixed, so that a failure can be replayed; RADIXIA_PRESET_FILES runs more
// files than the few seconds' worth that a test run takes.
constexpr quint32 seed = 20261219;
// Used when RADIXIA_PRESET_FILES is unset, not a number, zero or negative. A run may stop sooner,
// once five problems are collected.
constexpr int defaultFileCount = 3000;

// The full set that a save writes, with values as the text expected in the file. The order
// matters: withEntries() picks baseSource and rangeMax by their indexes 0 and 3. No value is
// empty, so a missing key, which reads as empty text, can't pass for a saved one.
const PresetBytes::Entries entries { { QStringLiteral("baseSource"), "16" },
    { QStringLiteral("baseDestination"), "10" }, { QStringLiteral("rangeMin"), "0" },
    { QStringLiteral("rangeMax"), "300" }, { QStringLiteral("binInverse"), "false" },
    { QStringLiteral("endianBig"), "true" } };

// What the toolkit reads from bytes: every key with its value as text.
class ToolkitView
{
public:
    // QSettings reads INI only from a path, so the bytes go through a real file. Each view takes a
    // new name because QSettings instances in one process share what they parsed from the same
    // path, and a reused name could show the content of an earlier view.
    explicit ToolkitView(const QByteArray &bytes)
    {
        static int copies = 0;
        const QString name = directory().filePath(QStringLiteral("view%1.ini").arg(++copies));
        QFile file(name);
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
        // Closing flushes the buffered bytes to disk before QSettings opens the same path.
        file.close();
        settings = std::make_unique<QSettings>(name, QSettings::IniFormat);
    }

    // A header alone is not enough to be listed: a group counts only when it holds at least one
    // key.
    QStringList names() const
    {
        return settings->childGroups();
    }
    // The number of keys under each top-level group.
    QMap<QString, int> keysPerGroup() const
    {
        QMap<QString, int> keys;
        for (const QString &key : settings->allKeys()) {
            // Root keys have no slash and are skipped. A nested key counts for its outermost
            // group: both "Hex/k" and "Hex/sub/k" add one to "Hex".
            if (key.contains(QLatin1Char('/')))
                ++keys[key.section(QLatin1Char('/'), 0, 0)];
        }
        return keys;
    }
    QString value(const QString &key) const
    {
        return settings->value(key).toString();
    }

private:
    // One directory for all views, created at the first use and removed with its files when the
    // program ends.
    static QTemporaryDir &directory()
    {
        static QTemporaryDir dir;
        return dir;
    }
    std::unique_ptr<QSettings> settings;
};

// Hand-edited preset files: INI syntax that a user, another program, a crash
// or a bad copy may leave, in random order.
class Generator
{
public:
    explicit Generator(quint32 seed)
        : rng(seed)
    {
    }

    // A number from 0 to n - 1, so n must be positive when the result is an index. As a condition
    // it is false once in n calls: below(8) leaves out the closing bracket of one header in eight.
    int below(int n)
    {
        return int(rng.bounded(quint32(n)));
    }

    QByteArray name()
    {
        // Several spellings decode to one name, as "%48ex" and "%U0048ex" do to "Hex", so a preset
        // may be split over sections. Others are cut-off escapes, invalid UTF-8, a lone surrogate,
        // or the special General in several cases.
        static const char *const names[] = { "Hex", "Other", "General", "general", "%General", "%gEnErAl", "a\\b",
            "Hex\\sub", "%48ex", "%U0048ex", " Hex ", "\xff", "\xfe", "\xd0\x94\xd0\xb2", "%UD800", "", "x=y", "a;b",
            "\"Hex\"", "Zeta", "%", "%4", "%U00", "Hex\\", "\\Hex", "Preset 1", "%0x41" };
        return names[below(int(std::size(names)))];
    }

    QByteArray line()
    {
        // "%62aseSource" is another spelling of baseSource. "Hex\\baseSource" ahead of any header
        // is a root line that still belongs to the group Hex.
        static const char *const keys[] = { "baseSource", "rangeMax", "note", "%62aseSource", "sub\\baseSource", "",
            " baseSource ", "Hex\\baseSource", "k\"=\"" };
        // Open quotes and trailing backslashes let a value run on into the next piece. "\\x40" and
        // "\\100" spell @ in hexadecimal and octal, so a typed value can start without a visible
        // @.
        static const char *const values[] = { "16", " 7 ", "\"a, b\"", "a, b", "\"open", "v\\", "v\\\n  more",
            "@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\x1)", "\\x40Variant()", "\\100x", "@@x", "x ; comment", "\"a;b\"",
            "\\\\x41", "" };
        switch (below(10)) {
        case 0:
            return '[' + name() + (below(8) ? "]" : "") + '\n';
        case 1:
            // Neither the quote nor the @ may count here: a comment opens no quoted value and
            // holds no typed one.
            return "; a comment with a \" and an @\n";
        case 2:
            // A run of 1 to 40 NULs with no line break of its own, so the next piece follows
            // directly behind it.
            return QByteArray(1 + below(40), '\0');
        case 3:
            return "a line without a value\n";
        default:
            // Five in six entries end in "\n"; the rest are split evenly between "\r\n" and no
            // ending at all, where the next piece joins this value.
            return QByteArray(keys[below(int(std::size(keys)))]) + '=' + values[below(int(std::size(values)))]
                + (below(6)        ? "\n"
                        : below(2) ? "\r\n"
                                   : "");
        }
    }

    QByteArray file()
    {
        // One file in twenty starts with a UTF-8 byte order mark. With 0 to 23 pieces, a file may
        // also be empty.
        QByteArray text = below(20) ? QByteArray() : QByteArrayLiteral("\xef\xbb\xbf");
        const int lines = below(24);
        for (int i = 0; i < lines; ++i)
            text += line();
        return text;
    }

private:
    QRandomGenerator rng;
};

// Empty when after holds every group of before except preset with as many
// keys, and preset as it should be.
QString changeProblem(const ToolkitView &before, const ToolkitView &after, const QString &preset, bool saved)
{
    QMap<QString, int> others = before.keysPerGroup();
    QMap<QString, int> othersAfter = after.keysPerGroup();
    // The preset may gain or lose keys, so it is taken out of both sides before they are compared.
    // {Hex: 2, Zeta: 1} and {Hex: 6, Zeta: 1} both become {Zeta: 1}. Whether it was listed has to
    // be read before its removal from the second map.
    others.remove(preset);
    const bool listed = othersAfter.contains(preset);
    othersAfter.remove(preset);
    if (others != othersAfter)
        return QStringLiteral("other presets changed");
    if (listed != saved)
        return saved ? QStringLiteral("the preset is not listed") : QStringLiteral("the preset is still listed");
    // After a deletion the list is empty and no value is checked. The conditional yields a
    // temporary, which the range-for keeps alive until the loop ends.
    for (const auto &[key, value] : saved ? entries : PresetBytes::Entries()) {
        if (after.value(preset + QLatin1Char('/') + key) != QLatin1String(value))
            return QStringLiteral("%1 is %2").arg(key, after.value(preset + QLatin1Char('/') + key));
    }
    return QString();
}

// Makes bytes printable for failure messages: a NUL shows as %00 and a line break as %0A. INI
// punctuation and % stay as they are, so escapes in the file remain legible.
QByteArray shown(const QByteArray &bytes)
{
    return bytes.toPercentEncoding(" =[]\\;\"@,%/");
}

} // namespace

// Qt Test runs each slot ending in _data first and then the slot of the same name once per row.
// agreesWithToolkit() has no rows and makes its own input.
class TestPresetBytes : public QObject
{
    Q_OBJECT

private slots:
    void readable_data();
    void readable();
    void withEntries_data();
    void withEntries();
    void withoutPreset_data();
    void withoutPreset();
    void namesRoundTrip_data();
    void namesRoundTrip();
    void agreesWithToolkit();
};

void TestPresetBytes::readable_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("readable");
    QTest::addColumn<QStringList>("names");
    const QByteArray nulRun(40, '\0');
    QTest::newRow("a NUL run before a header") << "[A]\nbaseSource=3\n" + nulRun + "[B]\nbaseSource=8\n"
                                               << "[A]\nbaseSource=3\n" + QByteArray(40, '\n') + "[B]\nbaseSource=8\n"
                                               << QStringList { "A", "B" };
    // The entry goes but its line break stays, so a blank line is left in its place.
    QTest::newRow("a typed value") << QByteArray("[A]\nbaseSource=@Variant(\\0\\0\\0\\x7f)\nrangeMax=3\n")
                                   << QByteArray("[A]\n\nrangeMax=3\n") << QStringList { "A" };
    // One typed element is enough to drop the whole list. That was the only key of A, so A is no
    // longer listed.
    QTest::newRow("a typed value in a list") << QByteArray("[A]\nnote=a, @ByteArray(x)\n[B]\nk=1\n")
                                             << QByteArray("[A]\n\n[B]\nk=1\n") << QStringList { "B" };
    QTest::newRow("an escape that spells @") << QByteArray("[A]\nk=\\x40Variant()\nl=\\100Rect(1 2 3 4)\nm=1\n")
                                             << QByteArray("[A]\n\n\nm=1\n") << QStringList { "A" };
    // The quoted value spans two lines, and both go as one entry, leaving a single line break.
    QTest::newRow("a quoted typed value over two lines")
        << QByteArray("[A]\nk=\"@Variant(\n)\"\nm=1\n") << QByteArray("[A]\n\nm=1\n") << QStringList { "A" };
    // The two backslashes form one escaped backslash, so the x41 behind them is plain text and the
    // entry stays.
    QTest::newRow("an escaped backslash before an x")
        << QByteArray("[A]\nk=a\\\\x41\n") << QByteArray("[A]\nk=a\\\\x41\n") << QStringList { "A" };
    QTest::newRow("@ in a comment and a header")
        << QByteArray("; mail me@example.org\n[me@home]\nk=1\n")
        << QByteArray("; mail me@example.org\n[me@home]\nk=1\n") << QStringList { "me@home" };
}

// What the reader is given: NUL as a line break, and no entry that may hold a typed value.
void TestPresetBytes::readable()
{
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, readable);
    QFETCH(QStringList, names);
    QCOMPARE(PresetBytes::readable(file), readable);
    QCOMPARE(ToolkitView(PresetBytes::readable(file)).names(), names);
    // Takes the raw file, not the readable bytes, so presetNames() has to apply the same rules by
    // itself.
    QCOMPARE(PresetBytes::presetNames(file), names);
}

void TestPresetBytes::withEntries_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("preset");
    QTest::addColumn<QByteArray>("edited");
    const QByteArray hex = "[Hex]\nbaseSource=16\nrangeMax=300\n";
    QTest::newRow("an empty file") << QByteArray() << "Hex" << hex;
    QTest::newRow("after the last preset") << QByteArray("[Other]\nbaseSource=8\n") << "Hex"
                                           << "[Other]\nbaseSource=8\n\n" + hex;
    QTest::newRow("a file without a last line break") << QByteArray("[Other]\nbaseSource=8") << "Hex"
                                                      << "[Other]\nbaseSource=8\n\n" + hex;
    // The blank before the semicolon belongs to the old value and goes with it. The missing
    // rangeMax is added after the last entry of the section, ahead of the blank line.
    QTest::newRow("lines of the preset rewritten where they are, the rest kept")
        << QByteArray("; mine\n[Hex]\nbaseSource=3 ; old\nnote=kept\n\n[Other]\nbaseSource=8\n") << "Hex"
        << QByteArray("; mine\n[Hex]\nbaseSource=16; old\nnote=kept\nrangeMax=300\n\n[Other]\nbaseSource=8\n");
    // Each section already holds one of the two keys, so both are rewritten in place and nothing
    // is added.
    QTest::newRow("every section of the name, however spelled")
        << QByteArray("[Hex]\nbaseSource=1\n[Other]\nx=1\n[%48ex]\nrangeMax=2\n") << "Hex"
        << QByteArray("[Hex]\nbaseSource=16\n[Other]\nx=1\n[%48ex]\nrangeMax=300\n");
    QTest::newRow("a key spelled with an escape") << QByteArray("[Hex]\n%62aseSource=1\nrangeMax=2\n") << "Hex"
                                                  << QByteArray("[Hex]\nbaseSource=16\nrangeMax=300\n");
    // Anything appended here would become part of the open value, so the new section goes in front
    // of the one that holds it.
    QTest::newRow("a quote left open at the end")
        << QByteArray("[Other]\nnote=\"open") << "Hex" << hex + "\n[Other]\nnote=\"open";
    QTest::newRow("a backslash at the very end")
        << QByteArray("[Other]\nnote=a\\") << "Hex" << hex + "\n[Other]\nnote=a\\";
    // The backslash uses up the line break behind it, so one more is needed to end the value, then
    // another for the blank line.
    QTest::newRow("an escaped line break at the end") << QByteArray("[Other]\nnote=a\\\n") << "Hex"
                                                      << "[Other]\nnote=a\\\n\n\n" + hex;
    // baseSource can be rewritten where it is, but a line after the open quote would be swallowed.
    // rangeMax therefore gets a section of its own in front.
    QTest::newRow("a quote left open in the preset's own section")
        << QByteArray("[Hex]\nbaseSource=1\nnote=\"open") << "Hex"
        << QByteArray("[Hex]\nrangeMax=300\n\n[Hex]\nbaseSource=16\nnote=\"open");
    // With [Hex] placed in front, the root key would fall into Hex; the added [General] header
    // keeps it at the root.
    QTest::newRow("a quote left open without any header")
        << QByteArray("note=\"open") << "Hex" << hex + "\n[General]\nnote=\"open";
    QTest::newRow("a header behind a NUL run")
        << QByteArrayLiteral("[A]\nk=3\n\0\0[Hex]\nbaseSource=4\n") << "Hex"
        << QByteArrayLiteral("[A]\nk=3\n\0\0[Hex]\nbaseSource=16\nrangeMax=300\n");
    QTest::newRow("a NUL run at the end of the preset") << QByteArrayLiteral(
        "[Hex]\nbaseSource=4\0\0") << "Hex" << QByteArrayLiteral("[Hex]\nbaseSource=16\nrangeMax=300\n\0\0");
    // [General] holds the root keys, while [%General] is a group really named General, so the
    // existing section is left alone.
    QTest::newRow("General, which a bare header would make the root") << QByteArray(
        "[General]\nk=1\n") << "General" << QByteArray("[General]\nk=1\n\n[%General]\nbaseSource=16\nrangeMax=300\n");
    // Characters below U+0100 take two hexadecimal digits, as %E1 does, and higher ones take four
    // after %U, as %U0414 does.
    QTest::newRow("a name the writer escapes")
        << QByteArray() << QString::fromUtf8("Dvojkov\xc3\xa1 & \xd0\x94")
        << QByteArray("[Dvojkov%E1%20%26%20%U0414]\nbaseSource=16\nrangeMax=300\n");
    QTest::newRow("invalid UTF-8 in other names stays")
        << QByteArray("[\xff]\nk=1\n\n[\xfe]\nk=2\n") << "Hex" << QByteArray("[\xff]\nk=1\n\n[\xfe]\nk=2\n\n") + hex;
    QTest::newRow("line breaks of another system")
        << QByteArray("[Other]\r\nk=1\r\n[Hex]\r\nbaseSource=1\r\n") << "Hex"
        << QByteArray("[Other]\r\nk=1\r\n[Hex]\r\nbaseSource=16\nrangeMax=300\r\n");
}

void TestPresetBytes::withEntries()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, preset);
    QFETCH(QByteArray, edited);
    const PresetBytes::Entries two { entries[0], entries[3] };
    const QByteArray result = PresetBytes::withEntries(file, preset, two);
    QCOMPARE(shown(result), shown(edited));
    // The expected bytes alone would not prove that the toolkit finds the values, so the result is
    // also read back through it.
    const ToolkitView view(PresetBytes::readable(result));
    QCOMPARE(view.value(preset + QStringLiteral("/baseSource")), QStringLiteral("16"));
    QCOMPARE(view.value(preset + QStringLiteral("/rangeMax")), QStringLiteral("300"));
}

void TestPresetBytes::withoutPreset_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("edited");
    QTest::newRow("one preset among others")
        << QByteArray("[A]\nx=1\n\n[Hex]\nbaseSource=3\n\n[B]\ny=2\n") << QByteArray("[A]\nx=1\n\n[B]\ny=2\n");
    // "Hex\\note" at the root is a key inside Hex and goes, as does the group Hex\sub. "Hex=3" is
    // a root key that only shares the name, and Hexagon only shares the first letters, so both
    // stay.
    QTest::newRow("groups inside it and root keys under it")
        << QByteArray("Hex\\note=1\nother=2\nHex=3\n[Hex]\nbaseSource=3\n[Hex\\sub]\nk=1\n[Hexagon]\nk=2\n")
        << QByteArray("other=2\nHex=3\n[Hexagon]\nk=2\n");
    QTest::newRow("the last section") << QByteArray("[A]\nx=1\n[Hex]\nk=1") << QByteArray("[A]\nx=1\n");
    QTest::newRow("every spelling of it")
        << QByteArray("[%48ex]\nk=1\n[B]\ny=2\n[Hex]\nk=2\n") << QByteArray("[B]\ny=2\n");
    QTest::newRow("not there") << QByteArray("[Hexagon]\nk=1\n; Hex\n") << QByteArray("[Hexagon]\nk=1\n; Hex\n");
}

void TestPresetBytes::withoutPreset()
{
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, edited);
    const QByteArray result = PresetBytes::withoutPreset(file, QStringLiteral("Hex"));
    QCOMPARE(shown(result), shown(edited));
    QVERIFY(!ToolkitView(result).names().contains(QStringLiteral("Hex")));
}

void TestPresetBytes::namesRoundTrip_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("plain") << "Hex";
    QTest::newRow("Czech") << QString::fromUtf8("Dvojkov\xc3\xa1 \xc4\x8d\xc3\xadsla");
    QTest::newRow("beyond the basic plane") << QString::fromUtf8("\xf0\x9f\x98\x80");
    // Half of a surrogate pair has no valid UTF-8 form, so the name survives only as an escape.
    QTest::newRow("a lone surrogate") << QString(QChar(0xD800)) + QStringLiteral("x");
    QTest::newRow("escape characters") << "100% = [a] ; \"b\" \\ c";
    QTest::newRow("a NUL character") << QString(QChar(0)) + QStringLiteral("x");
    QTest::newRow("blanks") << "  ";
    QTest::newRow("the replacement character") << QString(QChar(0xFFFD));
}

// A name the program writes reads back as the same name.
void TestPresetBytes::namesRoundTrip()
{
    QFETCH(QString, name);
    QCOMPARE(PresetBytes::unescapedKey(PresetBytes::escapedKey(name)), name);
    // The second half of the check passes the name through a whole file and the toolkit's reader,
    // not just through the two key functions.
    const QByteArray file = PresetBytes::withEntries(QByteArray(), name, entries);
    QCOMPARE(ToolkitView(file).names(), QStringList { name });
}

// Random hand-edited files: the names are those the toolkit lists, and a
// change of one preset, saved or deleted, leaves every other as it was.
void TestPresetBytes::agreesWithToolkit()
{
    Generator generator(seed);
    const int fileCount = qEnvironmentVariableIntValue("RADIXIA_PRESET_FILES");
    QStringList problems;
    int listed = 0;
    for (int i = 0; i < (fileCount > 0 ? fileCount : defaultFileCount) && problems.size() < 5; ++i) {
        const QByteArray file = generator.file();
        const ToolkitView before(PresetBytes::readable(file));
        const QStringList names = PresetBytes::presetNames(file);
        // The order of the names counts too. After a mismatch the edits are skipped, since their
        // checks rely on both sides agreeing on the groups.
        if (names != before.names()) {
            // The texts go into one arg() call, which fills its places in a single pass. Chained
            // calls would take a "%48" inside the shown file for another place to fill.
            problems << QStringLiteral("file %1 %2: names %3 against %4")
                            .arg(i)
                            .arg(QString::fromLatin1(shown(file)), names.join(QLatin1Char('|')),
                                before.names().join(QLatin1Char('|')));
            continue;
        }
        listed += names.size();
        // The bytes are used as a name, not as an escaped spelling: "%48ex" here is a preset whose
        // name starts with a percent sign. When the file lists presets, about half the runs take
        // one of those instead, so that existing sections are edited as well.
        QString preset = QString::fromUtf8(generator.name());
        if (!names.isEmpty() && generator.below(2))
            preset = names[generator.below(int(names.size()))];
        // changeProblem() looks presets up by their top-level group, so a name with a separator
        // could not be found there. Those names, the empty one and general in any case are
        // replaced with Hex.
        if (preset.isEmpty() || preset.contains(QLatin1Char('/')) || preset.contains(QLatin1Char('\\'))
            || preset.compare(QLatin1String("general"), Qt::CaseInsensitive) == 0)
            preset = QStringLiteral("Hex");
        // Both edits start from the same original file; the deletion does not work on the saved
        // result.
        for (const bool saving : { true, false }) {
            const QByteArray edited
                = saving ? PresetBytes::withEntries(file, preset, entries) : PresetBytes::withoutPreset(file, preset);
            const QString problem = changeProblem(before, ToolkitView(PresetBytes::readable(edited)), preset, saving);
            if (!problem.isEmpty()) {
                problems << QStringLiteral("file %1 %2, %3 %4: %5")
                                .arg(i)
                                .arg(QString::fromLatin1(shown(file)),
                                    saving ? QStringLiteral("saving") : QStringLiteral("deleting"), preset, problem);
            }
        }
    }
    // A failure returns from here, so the count below is printed only when all files agreed. It
    // shows how many presets the random files held; agreement on empty lists would prove little.
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    qInfo("%d presets listed", listed);
}

QTEST_GUILESS_MAIN(TestPresetBytes)
#include "tst_presetbytes.moc"

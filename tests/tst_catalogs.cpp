// SPDX-License-Identifier: GPL-3.0-or-later
#include "correction.h"
#include "drill.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

namespace {

// SOURCE_DIR must be defined by the build as a string literal. Paths are built on it, so the tests
// work from any current folder.
const QString sourceDir = QStringLiteral(SOURCE_DIR);
// inStepWithCode() makes its copies in this order and pairs them with these names by index.
const QStringList catalogNames = { QStringLiteral("digitrain_cs.ts"), QStringLiteral("digitrain_ru.ts") };

// One message element of a .ts file, with the context it stands in. A translation element without
// a type leaves unfinished false, so it counts as finished.
struct Message
{
    QString context;
    QString source;
    QString translation;
    bool unfinished = false;

    // Joins context and source, since one source text may occur in several contexts. The test rows
    // spell this form out, as in "MainWindow | %1 %", so the separator cannot change alone.
    QString key() const
    {
        return context + QStringLiteral(" | ") + source;
    }
};

struct Catalog
{
    QString language;
    QList<Message> messages;
};

QString catalogPath(const QString &name)
{
    return sourceDir + QStringLiteral("/resources/trans/") + name;
}

// Walks the start elements once, in document order, and appends a message when its translation is
// reached. A message with no translation element is therefore left out of the result.
Catalog readCatalog(const QString &fileName)
{
    Catalog catalog;
    QFile file(fileName);
    // An unreadable file gives no messages, just as a malformed one does, so callers can catch
    // both with one isEmpty().
    if (!file.open(QIODevice::ReadOnly))
        return catalog;
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        // readElementText() also consumes the end tag of its element. An error makes atEnd() true,
        // so a broken file ends the loop.
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto element = xml.name();
        if (element == QLatin1String("TS")) {
            catalog.language = xml.attributes().value(QLatin1String("language")).toString();
        } else if (element == QLatin1String("name")) {
            // The name stands ahead of the messages of its context and holds for them until the
            // next name.
            context = xml.readElementText();
        } else if (element == QLatin1String("message")) {
            // Starting afresh matters: a source left from the message before would raise the
            // two-sources error on the next one.
            message = Message();
            message.context = context;
        } else if (element == QLatin1String("source")) {
            // A second source in one message, as a careless merge leaves it,
            // would give lupdate and Qt Linguist one text where there are two.
            if (!message.source.isEmpty())
                xml.raiseError(QStringLiteral("a message with two sources"));
            message.source = xml.readElementText();
        } else if (element == QLatin1String("translation")) {
            message.unfinished = xml.attributes().value(QLatin1String("type")) == QLatin1String("unfinished");
            // A plural message holds its forms as elements of their own;
            // reading it as plain text would stop the reader there for good.
            message.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            catalog.messages.append(message);
        }
    }
    // A catalog read only in part would pass for one that lacks the rest.
    if (xml.hasError())
        catalog.messages.clear();
    return catalog;
}

// Sorted, so that the lists in a failure text do not depend on the order in which lupdate writes
// the messages.
QStringList keysOf(const QString &fileName)
{
    QStringList keys;
    for (const Message &message : readCatalog(fileName).messages)
        keys.append(message.key());
    keys.sort();
    return keys;
}

// Keeps the order and the repeats of the left list: {a, a, b} minus {b} is {a, a}. Swapping the
// arguments turns lacking texts into surplus ones.
QStringList minus(const QStringList &left, const QStringList &right)
{
    QStringList rest;
    for (const QString &key : left) {
        if (!right.contains(key))
            rest.append(key);
    }
    return rest;
}

// What the translator must carry over unchanged: place markers, tags,
// entities and the keyboard mnemonic.
QStringList markupOf(const QString &text)
{
    // The entity comes before the bare ampersand, so that "&nbsp;" is one token and not a
    // mnemonic. "&Open <b>%1</b>" gives "%1", "&", "</b>" and "<b>" once sorted; the last sign of
    // "%1 %" has no digit after it and gives nothing.
    static const QRegularExpression pattern(QStringLiteral("%\\d+|<[^>]*>|&[a-z]+;|&"));
    QStringList tokens;
    for (auto it = pattern.globalMatch(text); it.hasNext();)
        tokens.append(it.next().captured());
    // Sorting lets a translation put its markers in another order, while the number of each must
    // still agree.
    tokens.sort();
    return tokens;
}

} // namespace

// Checks the translations at both ends: the .ts catalogs against the code and against their own
// source texts, and the compiled .qm files in the resources. The .ts side goes through
// readCatalog(), the .qm side through QTranslator, and correctionInItsContext() takes its texts
// from the one to look them up in the other. The tests share no state, and lupdate works on
// copies, so they can run alone or in any order.
class TestCatalogs : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls the slot with the _data suffix first, then runs its partner once for each row.
    void inStepWithCode_data();
    void inStepWithCode();
    void everyKeyTranslated_data();
    void everyKeyTranslated();
    void markupKept();
    void correctionInItsContext_data();
    void correctionInItsContext();
    void bundle_data();
    void bundle();
};

// lupdate, run over the code into copies of the catalogs, adds the texts the
// catalogs lack and drops (-no-obsolete) those the code no longer has.
void TestCatalogs::inStepWithCode_data()
{
    // The values of a row follow the order of these columns, and QFETCH finds them by the same
    // names and types.
    QTest::addColumn<QStringList>("sources");
    QTest::addColumn<QString>("expectedLacking");
    QTest::addColumn<QString>("expectedSurplus");

    // An empty expectation means that no text at all may be lacking or surplus.
    QTest::newRow("the code as it is") << QStringList { QStringLiteral("src") } << QString() << QString();
    // "@extra" stands in for a path that exists only once the test has made its temporary folder.
    QTest::newRow("a new text in the code") << QStringList { QStringLiteral("src"), QStringLiteral("@extra") }
                                            << QStringLiteral("MainWindow | A text that no catalog holds") << QString();

    // Lists the files of src one by one, leaving out those of the dialog, whose texts must then
    // turn up as surplus. The paths are relative to the source folder, where lupdate is started.
    QStringList withoutDialog;
    const QDir root(sourceDir);
    for (QDirIterator it(sourceDir + QStringLiteral("/src"), QDir::Files, QDirIterator::Subdirectories);
         it.hasNext();) {
        const QFileInfo file(it.next());
        if (!file.fileName().startsWith(QLatin1String("presetconfdlg.")))
            withoutDialog.append(root.relativeFilePath(file.filePath()));
    }
    QTest::newRow("a text gone from the code") << withoutDialog << QString() << QStringLiteral("PresetConfDlg | Close");
}

void TestCatalogs::inStepWithCode()
{
    QFETCH(QStringList, sources);
    QFETCH(QString, expectedLacking);
    QFETCH(QString, expectedSurplus);

    // The folder and all in it go when the test returns, by a failed check too.
    QTemporaryDir work;
    QVERIFY(work.isValid());
    const QString extra = work.filePath(QStringLiteral("extra.cpp"));
    {
        // The inner block closes the file, so its text is on disk before lupdate reads it.
        QFile file(extra);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("#include <QCoreApplication>\n"
                   "QString text() { return QCoreApplication::translate(\"MainWindow\", \"A text that no catalog "
                   "holds\"); }\n");
    }
    // Changes the fetched copy of the list, not the row. Rows without the placeholder pass through
    // unchanged.
    sources.replaceInStrings(QStringLiteral("@extra"), extra);

    QStringList copies;
    for (const QString &name : catalogNames) {
        copies.append(work.filePath(name));
        QVERIFY(QFile::copy(catalogPath(name), copies.last()));
    }

    QProcess lupdate;
    // Relative entries such as "src" are looked up from here.
    lupdate.setWorkingDirectory(sourceDir);
    // The names after -ts are the catalogs to update, so the sources have to come before it. One
    // run updates both copies.
    lupdate.start(QStringLiteral(LUPDATE),
        QStringList { QStringLiteral("-no-obsolete"), QStringLiteral("-locations"), QStringLiteral("none") } + sources
            + QStringList { QStringLiteral("-ts") } + copies);
    // Allows a minute instead of the default 30 seconds, and is false as well when lupdate could
    // not be started.
    QVERIFY(lupdate.waitForFinished(60000));
    // The exit code means something only after a normal exit, so that is tested first.
    QVERIFY2(lupdate.exitStatus() == QProcess::NormalExit && lupdate.exitCode() == 0,
        lupdate.readAllStandardError().constData());

    for (int i = 0; i < catalogNames.size(); ++i) {
        const QStringList before = keysOf(catalogPath(catalogNames[i]));
        const QStringList after = keysOf(copies[i]);
        // Without this, two catalogs that could not be read would differ in nothing and pass.
        QVERIFY(!before.isEmpty());
        const QStringList lacking = minus(after, before);
        const QStringList surplus = minus(before, after);
        const QString where = catalogNames[i] + QStringLiteral(" lacks [") + lacking.join(QStringLiteral("], ["))
            + QStringLiteral("] and holds no longer used [") + surplus.join(QStringLiteral("], [")) + QLatin1Char(']');
        // The extra file adds a single text, so the lacking list must hold that one and no other.
        if (expectedLacking.isEmpty())
            QVERIFY2(lacking.isEmpty(), qPrintable(where));
        else
            QVERIFY2(lacking == QStringList { expectedLacking }, qPrintable(where));
        // Only containment is asked here, because further texts of the dialog may go along with
        // "Close".
        if (expectedSurplus.isEmpty())
            QVERIFY2(surplus.isEmpty(), qPrintable(where));
        else
            QVERIFY2(surplus.contains(expectedSurplus), qPrintable(where));
    }
}

void TestCatalogs::everyKeyTranslated_data()
{
    QTest::addColumn<QString>("catalog");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("untranslated");

    QTest::newRow("Czech") << QStringLiteral("digitrain_cs.ts") << QStringLiteral("cs") << QStringList();
    // The Russian catalog leaves the per-cent score in its source form.
    QTest::newRow("Russian") << QStringLiteral("digitrain_ru.ts") << QStringLiteral("ru")
                             << QStringList { QStringLiteral("MainWindow | %1 %") };
}

void TestCatalogs::everyKeyTranslated()
{
    QFETCH(QString, catalog);
    QFETCH(QString, language);
    QFETCH(QStringList, untranslated);

    const Catalog read = readCatalog(catalogPath(catalog));
    QCOMPARE(read.language, language);
    QVERIFY(!read.messages.isEmpty());
    QStringList missing;
    for (const Message &message : read.messages) {
        // Either sign is enough: a text marked unfinished counts as missing even when it has a
        // translation.
        if (message.unfinished || message.translation.isEmpty())
            missing.append(message.key());
    }
    // An exact comparison, so a listed exception that has since been translated fails the test as
    // well.
    QCOMPARE(missing, untranslated);
}

void TestCatalogs::markupKept()
{
    for (const QString &name : catalogNames) {
        for (const Message &message : readCatalog(catalogPath(name)).messages) {
            // everyKeyTranslated() judges empty translations; here they would only be reported a
            // second time.
            if (message.translation.isEmpty())
                continue;
            const QStringList expected = markupOf(message.source);
            const QStringList found = markupOf(message.translation);
            QVERIFY2(found == expected,
                qPrintable(
                    QStringLiteral("%1, [%2]: [%3] instead of [%4]")
                        .arg(name, message.key(), found.join(QLatin1Char(' ')), expected.join(QLatin1Char(' ')))));
        }
    }
}

void TestCatalogs::correctionInItsContext_data()
{
    QTest::addColumn<QString>("catalog");
    QTest::addColumn<QString>("fileName");

    QTest::newRow("Czech") << QStringLiteral("digitrain_cs.ts") << QStringLiteral("digitrain_cs.qm");
    QTest::newRow("Russian") << QStringLiteral("digitrain_ru.ts") << QStringLiteral("digitrain_ru.qm");
}

// The corrections, which the worksheet's key prints with no window, translate
// under a context of their own, and every one of its texts comes out translated.
void TestCatalogs::correctionInItsContext()
{
    QFETCH(QString, catalog);
    QFETCH(QString, fileName);

    QStringList sources;
    for (const Message &message : readCatalog(catalogPath(catalog)).messages) {
        if (message.context == QLatin1String("Correction"))
            sources.append(message.source);
    }
    // These checks keep the loop below from passing on an empty list, and cover the two texts
    // compared at the end.
    QVERIFY(sources.contains(QStringLiteral("Your answer has one digit wrong.")));
    QVERIFY(sources.contains(QStringLiteral("Right answer: %1")));

    QTranslator translator;
    QVERIFY(translator.load(fileName, QStringLiteral(":/trans")));
    // translate() gives an empty string for a text it does not know, where tr() would fall back on
    // the source.
    for (const QString &source : std::as_const(sources))
        QVERIFY2(!translator.translate("Correction", source.toUtf8().constData()).isEmpty(), qPrintable(source));

    // Both texts must be made while the translator is installed. The expected ones come straight
    // from the translator, which answers without being installed.
    QVERIFY(QCoreApplication::installTranslator(&translator));
    const QString slip = Correction::slipText(Drill::Slip::OneDigitWrong);
    DrillSettings settings;
    settings.baseSource = 10;
    settings.baseDestination = 2;
    // 6 is 4 + 2, thus 110 in base 2, expected padded to eight digits as 00000110 and then put in
    // spoken form.
    const QString steps = Correction::spokenText(Drill::workedSteps(6, settings));
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(slip, translator.translate("Correction", "Your answer has one digit wrong."));
    QVERIFY(
        steps.endsWith(translator.translate("Correction", "Right answer: %1").arg(Drill::spokenDigits(u"00000110"))));
}

void TestCatalogs::bundle_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("selfName");
    QTest::addColumn<bool>("percentTranslated");

    // The last column mirrors the exception in everyKeyTranslated_data(): "%1 %" is left
    // untranslated in the Russian catalog alone.
    QTest::newRow("Czech") << QStringLiteral("digitrain_cs.qm") << QStringLiteral("český") << true;
    QTest::newRow("Russian") << QStringLiteral("digitrain_ru.qm") << QStringLiteral("Русский") << false;
}

// The compiled catalogs, as the program finds them in its resources.
void TestCatalogs::bundle()
{
    QFETCH(QString, fileName);
    QFETCH(QString, selfName);
    QFETCH(bool, percentTranslated);

    // The whole folder is compared, so a catalog added to the resources has to be added here too.
    QCOMPARE(QDir(QStringLiteral(":/trans")).entryList(),
        QStringList({ QStringLiteral("digitrain_cs.qm"), QStringLiteral("digitrain_ru.qm") }));
    QTranslator catalog;
    QVERIFY(catalog.load(fileName, QStringLiteral(":/trans")));
    QCOMPARE(catalog.translate("MainWindow", "English"), selfName);
    QCOMPARE(!catalog.translate("MainWindow", "%1 %").isEmpty(), percentTranslated);
    QVERIFY(!catalog.translate("PresetConfDlg", "Close").isEmpty());
    QVERIFY(!catalog.translate("MainWindow", "Simulator \"Radixia\"").isEmpty());
}

// Makes a QCoreApplication, which installing a translator needs, and no window system.
QTEST_GUILESS_MAIN(TestCatalogs)

#include "tst_catalogs.moc"

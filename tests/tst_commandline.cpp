// SPDX-License-Identifier: GPL-3.0-or-later
// The program itself from the command line, as a teacher runs it: with no
// display, from a fresh home.
#include "pdftools.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <sys/resource.h>

namespace {

const QString program = QStringLiteral(DIGITRAIN);

struct Run
{
    int status = -1;
    QString out;
    QString err;
};

QByteArray readAll(const QString &file)
{
    QFile in(file);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

bool writeAll(const QString &file, const QByteArray &content)
{
    QFile out(file);
    return out.open(QIODevice::WriteOnly) && out.write(content) == content.size();
}

const QByteArray presetFile = "[Hex]\nbaseSource=16\nbaseDestination=10\nrangeMin=0\nrangeMax=255\n"
                              "binInverse=false\nendianBig=false\n"
                              "[Halves]\nbaseSource=10\nbaseDestination=2\nrangeMin=24\nrangeMax=24\npointForm=1\n";

} // namespace

class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void errors_data();
    void errors();
    void errorsInTheSystemLanguage();
    void unwritableFileLeftAsItWas();
    void writesWithoutDisplay_data();
    void writesWithoutDisplay();
    void sameSeedAcrossRuns();
    void decimalSeparatorOfTheSheet_data();
    void decimalSeparatorOfTheSheet();
    void helpAndVersion();
    void windowWithoutOptionsStillNeedsDisplay();

private:
    // Runs the program in an environment of nothing but a home, a locale and
    // a path: no display, no platform, no runtime directory.
    Run run(const QStringList &arguments, const QString &locale = QStringLiteral("C"),
        rlim_t fileSizeLimit = RLIM_INFINITY);
    QString path(const QString &name) const
    {
        return home->filePath(name);
    }

    std::unique_ptr<QTemporaryDir> home;
};

void TestCommandLine::initTestCase()
{
    const QString missing = PdfTools::missing();
    if (!missing.isEmpty())
        QFAIL(qPrintable(missing));
}

void TestCommandLine::init()
{
    home = std::make_unique<QTemporaryDir>();
    QVERIFY(QDir(home->path()).mkpath(QStringLiteral(".config/digitrain")));
    QVERIFY(writeAll(path(QStringLiteral(".config/digitrain/config.ini")), presetFile));
    QVERIFY(writeAll(path(QStringLiteral("plain")), "a plain file\n"));
    QVERIFY(QDir(home->path()).mkdir(QStringLiteral("folder.pdf")));
}

Run TestCommandLine::run(const QStringList &arguments, const QString &locale, rlim_t fileSizeLimit)
{
    QProcess process;
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("HOME"), home->path());
    environment.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
    environment.insert(QStringLiteral("LC_ALL"), locale);
    for (const char *sanitizer : { "ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS" }) {
        if (qEnvironmentVariableIsSet(sanitizer))
            environment.insert(QLatin1String(sanitizer), qEnvironmentVariable(sanitizer));
    }
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(home->path());
    if (fileSizeLimit != RLIM_INFINITY) {
        process.setChildProcessModifier([fileSizeLimit] {
            const rlimit limit { fileSizeLimit, fileSizeLimit };
            setrlimit(RLIMIT_FSIZE, &limit);
        });
    }
    process.start(program, arguments);
    Run result;
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return result;
    result.status = process.exitCode();
    result.out = QString::fromUtf8(process.readAllStandardOutput());
    result.err = QString::fromUtf8(process.readAllStandardError());
    return result;
}

void TestCommandLine::errors_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");

    const auto row = [](const char *name, const QStringList &arguments, const char *message) {
        QTest::newRow(name) << arguments << QString::fromUtf8(message);
    };
    const QString out = QStringLiteral("out.pdf");
    const QString worksheet = QStringLiteral("--worksheet");
    row("unknown option", { worksheet, out, QStringLiteral("--colour") }, "Unknown option 'colour'.");
    row("no file", { worksheet }, "Missing value after '--worksheet'.");
    row("empty file name", { worksheet, QString() }, "--worksheet needs the name of the PDF file to write");
    row("no worksheet", { QStringLiteral("--tasks"), QStringLiteral("10") },
        "--tasks goes with --worksheet FILE.pdf, which is missing");
    row("stray argument", { worksheet, out, QStringLiteral("extra") }, "unexpected argument \"extra\"");
    row("no tasks", { worksheet, out, QStringLiteral("--tasks"), QStringLiteral("0") },
        "--tasks takes a whole number from 1 to 200, not \"0\"");
    row("too many tasks", { worksheet, out, QStringLiteral("--tasks=201") },
        "--tasks takes a whole number from 1 to 200, not \"201\"");
    row("tasks in words", { worksheet, out, QStringLiteral("--tasks"), QStringLiteral("forty") },
        "--tasks takes a whole number from 1 to 200, not \"forty\"");
    row("negative seed", { worksheet, out, QStringLiteral("--seed"), QStringLiteral("-1") },
        "--seed takes a whole number from 0 to 2147483647, not \"-1\"");
    row("seed too large", { worksheet, out, QStringLiteral("--seed"), QStringLiteral("2147483648") },
        "--seed takes a whole number from 0 to 2147483647, not \"2147483648\"");
    row("seed in hex", { worksheet, out, QStringLiteral("--seed"), QStringLiteral("0x10") },
        "--seed takes a whole number from 0 to 2147483647, not \"0x10\"");
    row("unknown key", { worksheet, out, QStringLiteral("--key"), QStringLiteral("all") },
        "--key takes none, answers or steps, not \"all\"");
    row("unknown paper", { worksheet, out, QStringLiteral("--paper"), QStringLiteral("a5") },
        "--paper takes a4 or letter, not \"a5\"");
    row("unknown language", { worksheet, out, QStringLiteral("--language"), QStringLiteral("de") },
        "--language takes en, cs, ru, not \"de\"");
    row("unknown preset", { worksheet, out, QStringLiteral("--preset"), QStringLiteral("Octal") },
        "there is no preset \"Octal\" in HOME/.config/digitrain/config.ini");
    row("empty preset name", { worksheet, out, QStringLiteral("--preset="), QStringLiteral("--tasks=3") },
        "--preset needs the name of a preset");
    row("folder missing", { worksheet, QStringLiteral("no/such/folder/out.pdf") },
        "cannot write no/such/folder/out.pdf: No such file or directory");
    row("file where the folder goes", { worksheet, QStringLiteral("plain/out.pdf") },
        "cannot write plain/out.pdf: Not a directory");
    row("folder where the file goes", { worksheet, QStringLiteral("folder.pdf") },
        "cannot write folder.pdf: Filename refers to a directory");
}

// One line naming the cause, status 2, and no file.
void TestCommandLine::errors()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    const QStringList before = QDir(home->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    const Run result = run(arguments);
    QCOMPARE(result.status, 2);
    QCOMPARE(result.err,
        QStringLiteral("digitrain: ") + QString(message).replace(QLatin1String("HOME"), home->path())
            + QLatin1Char('\n'));
    QCOMPARE(result.out, QString());
    QCOMPARE(QDir(home->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);
    QVERIFY(QDir(path(QStringLiteral("folder.pdf"))).isEmpty());
}

// What is said, is said in the system's language, whatever the sheet's.
void TestCommandLine::errorsInTheSystemLanguage()
{
    const Run range = run({ QStringLiteral("--worksheet"), QStringLiteral("x.pdf"), QStringLiteral("--tasks=0") },
        QStringLiteral("cs_CZ.UTF-8"));
    QCOMPARE(range.status, 2);
    QCOMPARE(range.err, QStringLiteral("digitrain: --tasks bere celé číslo od 1 do 200, ne „0“\n"));
    const Run unwritten
        = run({ QStringLiteral("--worksheet"), QStringLiteral("plain/x.pdf"), QStringLiteral("--language=ru") },
            QStringLiteral("cs_CZ.UTF-8"));
    QCOMPARE(unwritten.status, 2);
    QVERIFY2(
        unwritten.err.startsWith(QStringLiteral("digitrain: nelze zapsat plain/x.pdf: ")), qPrintable(unwritten.err));
    QCOMPARE(unwritten.err.count(QLatin1Char('\n')), 1);
}

// A full disk: the sheet there before stays as it was, byte for byte.
void TestCommandLine::unwritableFileLeftAsItWas()
{
    const QByteArray before = "last week's sheet\n";
    QVERIFY(writeAll(path(QStringLiteral("sheet.pdf")), before));
    const Run result = run({ QStringLiteral("--worksheet"), QStringLiteral("sheet.pdf") }, QStringLiteral("C"), 2048);
    QCOMPARE(result.status, 2);
    QCOMPARE(result.err, QStringLiteral("digitrain: cannot write sheet.pdf: File too large\n"));
    QCOMPARE(readAll(path(QStringLiteral("sheet.pdf"))), before);
    QCOMPARE(QDir(home->path()).entryList({ QStringLiteral("sheet.pdf*") }, QDir::Files | QDir::Hidden),
        QStringList { QStringLiteral("sheet.pdf") });
}

void TestCommandLine::writesWithoutDisplay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("paper");
    QTest::addColumn<int>("tasks");
    QTest::addColumn<QString>("keyText");

    QTest::newRow("defaults") << QStringList() << QStringLiteral("C") << QStringLiteral("Noname: base 2 to base 10")
                              << QStringLiteral("(A4)") << 40 << QStringLiteral("Key: Noname");
    QTest::newRow("Letter from the locale")
        << QStringList() << QStringLiteral("en_US.UTF-8") << QStringLiteral("Noname: base 2 to base 10")
        << QStringLiteral("(letter)") << 40 << QStringLiteral("Key: Noname");
    QTest::newRow("a preset, steps, Letter") << QStringList { QStringLiteral("--preset"), QStringLiteral("Hex"),
        QStringLiteral("--tasks"), QStringLiteral("12"), QStringLiteral("--key"), QStringLiteral("steps"),
        QStringLiteral("--paper"), QStringLiteral("Letter") }
                                             << QStringLiteral("C") << QStringLiteral("Hex: base 16 to base 10")
                                             << QStringLiteral("(letter)") << 12 << QStringLiteral("Right answer:");
    QTest::newRow("no key") << QStringList { QStringLiteral("--key=none"), QStringLiteral("--tasks=200") }
                            << QStringLiteral("C") << QStringLiteral("Noname: base 2 to base 10")
                            << QStringLiteral("(A4)") << 200 << QString();
    QTest::newRow("Czech") << QStringList { QStringLiteral("--language"), QStringLiteral("cs"), QStringLiteral("--key"),
        QStringLiteral("steps"), QStringLiteral("--paper"), QStringLiteral("a4") }
                           << QStringLiteral("en_US.UTF-8") << QStringLiteral("Noname: ze základu 2 do základu 10")
                           << QStringLiteral("(A4)") << 40 << QStringLiteral("Správná odpověď:");
    QTest::newRow("English under a Czech locale")
        << QStringList { QStringLiteral("--language"), QStringLiteral("en") } << QStringLiteral("cs_CZ.UTF-8")
        << QStringLiteral("Noname: base 2 to base 10") << QStringLiteral("(A4)") << 40 << QStringLiteral("Key: Noname");
    QTest::newRow("Russian from the locale")
        << QStringList() << QStringLiteral("ru_RU.UTF-8") << QStringLiteral("Noname: с основания 2 на основание 10")
        << QStringLiteral("(A4)") << 40 << QStringLiteral("Ключ: Noname");
}

// Exit 0, nothing said, and a sheet that reads as asked.
void TestCommandLine::writesWithoutDisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, locale);
    QFETCH(QString, title);
    QFETCH(QString, paper);
    QFETCH(int, tasks);
    QFETCH(QString, keyText);
    const Run result
        = run(QStringList { QStringLiteral("--worksheet"), QStringLiteral("sheet.pdf") } + arguments, locale);
    QCOMPARE(result.err, QString());
    QCOMPARE(result.out, QString());
    QCOMPARE(result.status, 0);
    const QString file = path(QStringLiteral("sheet.pdf"));
    QVERIFY(readAll(file).startsWith("%PDF-"));
    QVERIFY2(PdfTools::pageSize(file).endsWith(paper), qPrintable(PdfTools::pageSize(file)));
    const QString text = PdfTools::layoutText(file);
    QVERIFY2(text.contains(title), qPrintable(text.left(300)));
    QCOMPARE(PdfTools::entries(PdfTools::pages(text).constFirst()).begin()->first, 1);
    QVERIFY(text.contains(QStringLiteral("%1. ").arg(tasks)));
    QVERIFY(!text.contains(QStringLiteral("%1. ").arg(tasks + 1)));
    if (keyText.isEmpty())
        QVERIFY(!text.contains(QLatin1String("Key")));
    else
        QVERIFY2(text.contains(keyText), qPrintable(keyText));
    // The footer names the seed, which makes the same sheet again.
    QVERIFY(text.contains(QRegularExpression(QStringLiteral("(seed|semínko|зерно) \\d+"))));
}

void TestCommandLine::sameSeedAcrossRuns()
{
    const QStringList arguments { QStringLiteral("--seed"), QStringLiteral("90210"), QStringLiteral("--key"),
        QStringLiteral("steps"), QStringLiteral("--preset"), QStringLiteral("Hex") };
    QCOMPARE(run(QStringList { QStringLiteral("--worksheet"), QStringLiteral("a.pdf") } + arguments).status, 0);
    QCOMPARE(run(QStringList { QStringLiteral("--worksheet"), QStringLiteral("b.pdf") } + arguments).status, 0);
    const QByteArray first = PdfTools::layoutBytes(path(QStringLiteral("a.pdf")));
    QVERIFY(first.contains("seed 90210"));
    QCOMPARE(PdfTools::layoutBytes(path(QStringLiteral("b.pdf"))), first);
    // Without a seed each run deals anew.
    QCOMPARE(run({ QStringLiteral("--worksheet"), QStringLiteral("c.pdf") }).status, 0);
    QCOMPARE(run({ QStringLiteral("--worksheet"), QStringLiteral("d.pdf") }).status, 0);
    QVERIFY(
        PdfTools::layoutBytes(path(QStringLiteral("c.pdf"))) != PdfTools::layoutBytes(path(QStringLiteral("d.pdf"))));
}

void TestCommandLine::decimalSeparatorOfTheSheet_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("other");
    QTest::newRow("English under a Czech locale") << "en"
                                                  << "cs_CZ.UTF-8"
                                                  << "1.5"
                                                  << "1,5";
    QTest::newRow("Czech") << "cs"
                           << "C"
                           << "1,5"
                           << "1.5";
    QTest::newRow("Russian") << "ru"
                             << "en_US.UTF-8"
                             << "1,5"
                             << "1.5";
}

// A sheet writes numbers with a point as its language does. Every task of
// the preset is 1.5 in Q4.4.
void TestCommandLine::decimalSeparatorOfTheSheet()
{
    QFETCH(QString, language);
    QFETCH(QString, locale);
    QFETCH(QString, shown);
    QFETCH(QString, other);
    const Run result = run({ QStringLiteral("--worksheet"), QStringLiteral("sheet.pdf"), QStringLiteral("--preset"),
                               QStringLiteral("Halves"), QStringLiteral("--tasks"), QStringLiteral("3"),
                               QStringLiteral("--language"), language },
        locale);
    QCOMPARE(result.err, QString());
    QCOMPARE(result.status, 0);
    const QString text = PdfTools::layoutText(path(QStringLiteral("sheet.pdf")));
    QVERIFY2(text.contains(shown) && !text.contains(other), qPrintable(text));
}

void TestCommandLine::helpAndVersion()
{
    for (const char *option : { "--help", "-h" }) {
        const Run help = run({ QLatin1String(option) });
        QCOMPARE(help.status, 0);
        QCOMPARE(help.err, QString());
        for (const char *text : { "--worksheet <FILE.pdf>", "--preset <NAME>", "--tasks <N>", "--seed <S>",
                 "--key <none|answers|steps>", "--paper <a4|letter>", "--language <en|cs|ru>", "--version" })
            QVERIFY2(help.out.contains(QLatin1String(text)), text);
    }
    const Run all = run({ QStringLiteral("--help-all") });
    QCOMPARE(all.status, 0);
    QVERIFY(all.out.contains(QLatin1String("--worksheet <FILE.pdf>")));
    QVERIFY(all.out.contains(QLatin1String("--platform")));
    const Run czech = run({ QStringLiteral("--help") }, QStringLiteral("cs_CZ.UTF-8"));
    QVERIFY(czech.out.contains(QStringLiteral("Zapsat pracovní list do tohoto souboru PDF.")));
    for (const char *option : { "--version", "-v" }) {
        const Run version = run({ QLatin1String(option) });
        QCOMPARE(version.status, 0);
        QCOMPARE(version.out, QStringLiteral("digitrain %1\n").arg(QStringLiteral(RADIXIA_VERSION_TEXT)));
        QCOMPARE(version.err, QString());
    }
}

// Without an option of its own the program is the window, which needs a display.
void TestCommandLine::windowWithoutOptionsStillNeedsDisplay()
{
    const Run window = run({});
    QCOMPARE(window.status, 1);
    QVERIFY(window.err.startsWith(QLatin1String("digitrain: no display to open a window on")));
}

QTEST_GUILESS_MAIN(TestCommandLine)

#include "tst_commandline.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
// The program itself from the command line, as a teacher runs it: with no
// display, from a fresh home.
#include "pdftools.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <QRegularExpression>
#include <QSet>

#include <algorithm>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

// DIGITRAIN must be a string literal given by the build, since QStringLiteral takes nothing else.
// It should be an absolute path: the children work in a temporary home, and sh and script look the
// program up from there, so a path relative to the build folder would not be found.
const QString program = QStringLiteral(DIGITRAIN);

// What one finished child left behind. A default-made Run also stands for a child that could not
// be started, crashed or ran out of time, so the tests need no separate check for these.
struct Run
{
    // No exit code is negative on Unix, so -1 fails a comparison with 0, 1 or 2 alike.
    int status = -1;
    // Decoded from UTF-8 for comparing messages. Empty when the child's output was sent to a file
    // instead.
    QString out;
    QString err;
    // The same output as bytes. A PDF is binary, and decoding it as UTF-8 would replace the bytes
    // that are no valid text, so a PDF is taken from here.
    QByteArray outBytes;
};

QByteArray readAll(const QString &file)
{
    // A file that cannot be opened gives the same empty array as an empty file. The checks for
    // "%PDF-" or for a known content then fail on it, with no error path of their own.
    QFile in(file);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

bool writeAll(const QString &file, const QByteArray &content)
{
    // Opening truncates what was there. The result is false when the open fails or fewer bytes are
    // taken than given. The file is closed as the function returns, before a program started next
    // reads it.
    QFile out(file);
    return out.open(QIODevice::WriteOnly) && out.write(content) == content.size();
}

// Two presets. Hex serves the tests that need a named one. Halves has a range of the one number
// 24, so its tasks cannot vary: 24 / 16 = 1.5 with four fraction bits. The rows that ask for
// "Octal" count on no preset of that name here.
const QByteArray presetFile = "[Hex]\nbaseSource=16\nbaseDestination=10\nrangeMin=0\nrangeMax=255\n"
                              "binInverse=false\nendianBig=false\n"
                              "[Halves]\nbaseSource=10\nbaseDestination=2\nrangeMin=24\nrangeMax=24\npointForm=1\n";

// As a teacher's spreadsheet saves it: a heading, names that need quotes, Cyrillic, a blank line.
const QByteArray classFile = "# 7.B\r\nAnn Lee,2024-17\r\n\"Nov\xC3\xA1k, Ji\xC5\x99\xC3\xAD\",2024-18\r\n\r\n"
                             "\"Bob \"\"Bobby\"\" Ray\"\r\n\xD0\x90\xD0\xBD\xD0\xBD\xD0\xB0 "
                             "\xD0\x9F\xD0\xB5\xD1\x82\xD1\x80\xD0\xBE\xD0\xB2\xD0\xB0,2024-19\r\n";
// The pupils classFile names, in its order, without the heading and the blank line. The order
// matters: classSet takes sheet i, key i and row i + 1 of the marks to belong to name i. The
// quotes and the comma are here as read, no longer as CSV writes them.
const QStringList classNames { QStringLiteral("Ann Lee"), QStringLiteral("Novák, Jiří"),
    QStringLiteral("Bob \"Bobby\" Ray"), QStringLiteral("Анна Петрова") };

// The pages of a PDF's text in parts, each from a page whose text begins
// with the pattern to the next.
QStringList parts(const QStringList &pages, const QRegularExpression &start)
{
    // Pages are joined, not dropped: of the pages start, other, start come two parts, the first
    // holding two pages of text.
    QStringList found;
    for (const QString &page : pages) {
        // The empty check comes into play when the first page does not match: it still opens a
        // part, as last() must not be called on an empty list.
        if (start.match(page).hasMatch() || found.isEmpty())
            found.append(page);
        else
            found.last() += page;
    }
    return found;
}

} // namespace

// Runs the built program as a child process and checks what it leaves: exit status, messages, PDF
// text, files. Qt Test calls initTestCase once, then init before each test function and each row
// of its _data function, so a test starts from a freshly filled home and none relies on another.
// The tests start the program through run() with names relative to that home, then read the files
// back through path() and PdfTools. The home is the state they share.
class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    // Qt Test pairs a function with its rows by name: errors_data fills the table for errors, and
    // so for the other pairs below. A function renamed without its partner loses its rows.
    void errors_data();
    void errors();
    void errorsInTheSystemLanguage();
    void presetFileNotARegularFile_data();
    void presetFileNotARegularFile();
    void fileNameNotUtf8();
    void standardOutput();
    void qtPlatformLeftOut_data();
    void qtPlatformLeftOut();
    void settingsFromOptions_data();
    void settingsFromOptions();
    void footerRemakesTheSheet_data();
    void footerRemakesTheSheet();
    void unwritableFileLeftAsItWas();
    void onlyOverAFile_data();
    void onlyOverAFile();
    void writesWithoutDisplay_data();
    void writesWithoutDisplay();
    void sameSeedAcrossRuns();
    void decimalSeparatorOfTheSheet_data();
    void decimalSeparatorOfTheSheet();
    void questionsWithoutDisplay_data();
    void questionsWithoutDisplay();
    void questionsDealtAsTheSheet();
    void classSet();
    void classSetAgain();
    void classMarksFailAfterTheSheets();
    void helpAndVersion();
    void windowWithoutOptionsStillNeedsDisplay();

private:
    // Runs the program in an environment of nothing but a home, a locale and
    // a path: no display, no platform, no runtime directory.
    Run run(const QStringList &arguments, const QString &locale = QStringLiteral("C"),
        rlim_t fileSizeLimit = RLIM_INFINITY, const QString &outputFile = QString());
    // Starts another command than the program, such as a shell that in turn starts it. It has no
    // default arguments, so a call that leaves some out can mean only the overload above.
    Run run(const QString &command, const QStringList &arguments, const QString &locale, rlim_t fileSizeLimit,
        const QString &outputFile);
    QString path(const QString &name) const
    {
        // Absolute, because the test process does not itself work in the home. The program is
        // given the bare name and finds it there through its working directory.
        return home->filePath(name);
    }

    // Null until the first init(). Replacing it deletes the folder before, with what the last test
    // wrote, as QTemporaryDir removes its folder when destroyed.
    std::unique_ptr<QTemporaryDir> home;
};

// Runs once, ahead of the tests. The umask is inherited by the children as well, so it holds for
// the files they write too.
void TestCommandLine::initTestCase()
{
    // The home's folders open to no one else, as the program reads presets from no other.
    ::umask(022);
    // An empty answer means that nothing is lacking. A failure here makes Qt Test skip the test
    // functions, so a lacking tool is reported once and not as a failure of each test.
    const QString missing = PdfTools::missing();
    if (!missing.isEmpty())
        QFAIL(qPrintable(missing));
}

// Lays out the files the tests and the rows of errors_data name. Adding or renaming one here can
// change what a row meets: several rows need a certain thing to stand at a name, others need
// nothing there.
void TestCommandLine::init()
{
    // A new folder for each row, so the listings taken before and after a run are not disturbed by
    // files of an earlier one.
    home = std::make_unique<QTemporaryDir>();
    QVERIFY(QDir(home->path()).mkpath(QStringLiteral(".config/digitrain")));
    QVERIFY(writeAll(path(QStringLiteral(".config/digitrain/config.ini")), presetFile));
    // A file used as a folder: "plain/out.pdf" makes the system answer "Not a directory", also for
    // root, whom permissions would not stop.
    QVERIFY(writeAll(path(QStringLiteral("plain")), "a plain file\n"));
    // A folder with a PDF's name, for the case where the sheet cannot take its place. It serves as
    // a class list that is no file, too.
    QVERIFY(QDir(home->path()).mkdir(QStringLiteral("folder.pdf")));
    QVERIFY(writeAll(path(QStringLiteral("class.csv")), classFile));
    // A heading and a blank line, neither of which is a pupil, so the list can be read and is
    // still refused.
    QVERIFY(writeAll(path(QStringLiteral("empty.csv")), "# no pupils yet\n\n"));
    QVERIFY(writeAll(path(QStringLiteral("broken.csv")), "Ann Lee\n\"Bob, 7\nCyril\nDora, 1, 2\n"));
    QByteArray crowd;
    // One pupil more than the 200 a class may have, so the count runs to 201 and the row checks
    // the limit at its edge.
    for (int pupil = 1; pupil <= 201; ++pupil)
        crowd += "Pupil " + QByteArray::number(pupil) + '\n';
    QVERIFY(writeAll(path(QStringLiteral("crowd.csv")), crowd));
    // The marks of taken.pdf go to taken-marks.csv. A folder of that name bars them before a sheet
    // is written.
    QVERIFY(QDir(home->path()).mkdir(QStringLiteral("taken-marks.csv")));
    // A good class list that bears the name the marks of 7c.pdf would get, so writing them would
    // destroy it.
    QVERIFY(writeAll(path(QStringLiteral("7c-marks.csv")), classFile));
}

// Puts the program's own path in front and leaves the rest to the overload below.
Run TestCommandLine::run(
    const QStringList &arguments, const QString &locale, rlim_t fileSizeLimit, const QString &outputFile)
{
    return run(program, arguments, locale, fileSizeLimit, outputFile);
}

// Starts the command in the home, waits for its end and collects status and output. A child that
// does not end normally within a minute gives the default Run, whose status is -1.
Run TestCommandLine::run(const QString &command, const QStringList &arguments, const QString &locale,
    rlim_t fileSizeLimit, const QString &outputFile)
{
    QProcess process;
    // Made this way the environment is empty, not a copy of the test's own. DISPLAY,
    // WAYLAND_DISPLAY, QT_QPA_PLATFORM and the like therefore do not reach the child, even when
    // the tests are run from a desktop.
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("HOME"), home->path());
    // Kept so that commands given by bare name, such as script, can still be found.
    environment.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
    // LC_ALL goes before LANG and the single LC_ variables, so this one value settles the language
    // and the paper the child takes from its locale.
    environment.insert(QStringLiteral("LC_ALL"), locale);
    // A build with sanitizers reads its options from these. Without handing them on, the child
    // would run with other settings than the test itself.
    for (const char *sanitizer : { "ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS" }) {
        if (qEnvironmentVariableIsSet(sanitizer))
            environment.insert(QLatin1String(sanitizer), qEnvironmentVariable(sanitizer));
    }
    process.setProcessEnvironment(environment);
    // Lets the tests pass short names such as "sheet.pdf", which the messages then repeat as
    // given, and not a temporary path that differs from run to run.
    process.setWorkingDirectory(home->path());
    if (fileSizeLimit != RLIM_INFINITY) {
        // Runs in the child between fork and exec, so the limit binds the program and not the test
        // process. Going over it raises SIGXFSZ, which by default ends a process; only one that
        // ignores or handles the signal sees the write fail with "File too large", as
        // unwritableFileLeftAsItWas expects.
        process.setChildProcessModifier([fileSizeLimit] {
            const rlimit limit { fileSizeLimit, fileSizeLimit };
            setrlimit(RLIMIT_FSIZE, &limit);
        });
    }
    // The child then writes straight to that file and nothing comes back through the pipe, so out
    // and outBytes stay empty.
    if (!outputFile.isEmpty())
        process.setStandardOutputFile(outputFile);
    process.start(command, arguments);
    Run result;
    // Also false when the command could not be started. After a timeout the child still runs; the
    // destructor of process kills it on return.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return result;
    result.status = process.exitCode();
    result.outBytes = process.readAllStandardOutput();
    result.out = QString::fromUtf8(result.outBytes);
    result.err = QString::fromUtf8(process.readAllStandardError());
    return result;
}

// One row for each way a command line can be refused, with the exact message. The program is run
// once a row, so the rows need not be in any order.
void TestCommandLine::errors_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");

    // Messages are kept as UTF-8 and may hold the word HOME. The rows are built before init()
    // makes the folder they will run in, so errors() puts its path in later.
    const auto row = [](const char *name, const QStringList &arguments, const char *message) {
        QTest::newRow(name) << arguments << QString::fromUtf8(message);
    };
    const QString out = QStringLiteral("out.pdf");
    const QString worksheet = QStringLiteral("--worksheet");
    row("unknown option", { worksheet, out, QStringLiteral("--colour") }, "Unknown option 'colour'.");
    row("no file", { worksheet }, "Missing value after '--worksheet'.");
    // An empty name is a value that was given, so it gets another message than the option with
    // nothing after it in the row above.
    row("empty file name", { worksheet, QString() }, "--worksheet needs the name of the PDF file to write");
    // --tasks alone says nothing of what to write, so the message has to name both options that
    // could.
    row("no worksheet", { QStringLiteral("--tasks"), QStringLiteral("10") },
        "--tasks goes with --worksheet FILE.pdf or --questions FILE, and neither is given");
    row("stray argument", { worksheet, out, QStringLiteral("extra") }, "unexpected argument \"extra\"");
    // 0 and 201 are the nearest numbers outside 1 to 200, so a limit off by one shows in this row
    // or the next.
    row("no tasks", { worksheet, out, QStringLiteral("--tasks"), QStringLiteral("0") },
        "--tasks takes a whole number from 1 to 200, not \"0\"");
    row("too many tasks", { worksheet, out, QStringLiteral("--tasks=201") },
        "--tasks takes a whole number from 1 to 200, not \"201\"");
    row("tasks in words", { worksheet, out, QStringLiteral("--tasks"), QStringLiteral("forty") },
        "--tasks takes a whole number from 1 to 200, not \"forty\"");
    row("negative seed", { worksheet, out, QStringLiteral("--seed"), QStringLiteral("-1") },
        "--seed takes a whole number from 0 to 2147483647, not \"-1\"");
    // As a number -0 is 0 and would be in range. The row holds the program to judging the text,
    // where a sign is not accepted.
    row("negative zero seed", { worksheet, out, QStringLiteral("--seed=-0") },
        "--seed takes a whole number from 0 to 2147483647, not \"-0\"");
    // One more than 2147483647, the largest signed 32-bit number. It has to be refused and not
    // wrap round to a negative seed.
    row("seed too large", { worksheet, out, QStringLiteral("--seed"), QStringLiteral("2147483648") },
        "--seed takes a whole number from 0 to 2147483647, not \"2147483648\"");
    // Only decimal digits count: neither 16 nor the leading 0 may be taken from "0x10".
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
    // The option after it must not be swallowed as the name: an empty value after the equals sign
    // is a value, and the wrong one.
    row("empty preset name", { worksheet, out, QStringLiteral("--preset="), QStringLiteral("--tasks=3") },
        "--preset needs the name of a preset");
    // The words after the colon are the system's own for the failed call, so this row and the next
    // tell a folder that does not exist from a file in its place.
    row("folder missing", { worksheet, QStringLiteral("no/such/folder/out.pdf") },
        "cannot write no/such/folder/out.pdf: No such file or directory");
    row("file where the folder goes", { worksheet, QStringLiteral("plain/out.pdf") },
        "cannot write plain/out.pdf: Not a directory");
    // Here the program itself names the cause, as what stands at the name is found to be no
    // regular file.
    row("folder where the file goes", { worksheet, QStringLiteral("folder.pdf") },
        "cannot write folder.pdf: it is not a regular file");
    // A value quoted in the error keeps it on one line.
    row("line break in the tasks", { worksheet, out, QStringLiteral("--tasks"), QStringLiteral("5\nx") },
        "--tasks takes a whole number from 1 to 200, not \"5\\nx\"");
    row("line break in the language", { worksheet, out, QStringLiteral("--language=c\ns") },
        "--language takes en, cs, ru, not \"c\\ns\"");
    // U+2028 is a line separator, which breaks lines in some viewers though it is no control
    // character. Like the carriage return and the line feed it must come out as an escape.
    row("line break in the preset", { worksheet, out, QStringLiteral("--preset"), QStringLiteral("He\r\nx\u2028") },
        "there is no preset \"He\\r\\nx\\u2028\" in HOME/.config/digitrain/config.ini");
    row("line break in the file", { worksheet, QStringLiteral("no/such\n.pdf") },
        "cannot write no/such\\n.pdf: No such file or directory");
    // A tab does not break the line but is escaped all the same. The message begins with a
    // capital, unlike most here, also in the rows for other unknown options.
    row("line break in an unknown option", { worksheet, out, QStringLiteral("--col\tour") },
        "Unknown option 'col\\tour'.");
    row("tasks twice", { worksheet, out, QStringLiteral("--tasks"), QStringLiteral("5"), QStringLiteral("--tasks=6") },
        "--tasks is given more than once");
    // One dash and two name the same option, so a repeat in the other spelling is still a repeat.
    // The first file must not quietly give way to the second.
    row("file twice", { worksheet, out, QStringLiteral("-worksheet"), QStringLiteral("b.pdf") },
        "--worksheet is given more than once");
    row("switch twice", { worksheet, out, QStringLiteral("--reversed"), QStringLiteral("-reversed") },
        "--reversed is given more than once");
    row("one dash, unknown", { worksheet, out, QStringLiteral("-colour") }, "Unknown option 'colour'.");
    // %1 stands for the value as given and is filled for each row below.
    const char *bases = "--bases takes the source and the destination base, each from 2 to 36, as "
                        "SOURCE,DESTINATION, not \"%1\"";
    // In turn: one base, three bases, a base below 2, one above 36, a prefix, a sign, words,
    // nothing. 1 and 37 lie just outside the limits, so both ends are checked.
    for (const char *given : { "16", "16,10,2", "1,10", "16,37", "0x10,10", "+16,10", "sixteen,ten", "" }) {
        QTest::addRow("bases \"%s\"", given)
            << QStringList { worksheet, out, QStringLiteral("--bases=%1").arg(QLatin1String(given)) }
            << QString::fromLatin1(bases).arg(QLatin1String(given));
    }
    const char *range = "--range takes the smallest and the largest number, from 0 to 65535, as MIN-MAX, not \"%1\"";
    // In turn: ends in the wrong order, a largest number one above 65535, no smallest number, no
    // dash, three numbers, letters. "-5" is not taken as minus five, the dash being the separator.
    for (const char *given : { "5-3", "0-65536", "-5", "5", "0-1-2", "a-b" }) {
        QTest::addRow("range \"%s\"", given)
            << QStringList { worksheet, out, QStringLiteral("--range=%1").arg(QLatin1String(given)) }
            << QString::fromLatin1(range).arg(QLatin1String(given));
    }
    row("unknown signed form", { worksheet, out, QStringLiteral("--signed"), QStringLiteral("twos-complement") },
        "--signed takes unsigned, twos, ones or sign-magnitude, not \"twos-complement\"");
    // Settings alone are refused like --tasks alone, so a forgotten output option does not end in
    // the window.
    row("settings without worksheet", { QStringLiteral("--bases"), QStringLiteral("16,10") },
        "--bases goes with --worksheet FILE.pdf or --questions FILE, and neither is given");

    const QString questions = QStringLiteral("--questions");
    const QString gift = QStringLiteral("q.gift");
    const char *extension
        = "--questions writes GIFT to a file named .gift or .txt, or Moodle XML to one named .xml, not \"%1\"";
    // The last suffix alone decides the format: "q.gift.bak" ends in .bak, and "gift" and "q" have
    // no suffix. "-" is refused by the same rule, since without a name there is nothing to tell
    // GIFT from XML.
    for (const char *given : { "q.pdf", "q", "q.gift.bak", "-", "gift" }) {
        QTest::addRow("questions to \"%s\"", given) << QStringList { questions, QLatin1String(given) }
                                                    << QString::fromLatin1(extension).arg(QLatin1String(given));
    }
    row("no questions file", { questions, QString() }, "--questions needs the name of the file to write");
    // Neither option wins over the other: with both given nothing is written, not even the first.
    row("questions and worksheet", { questions, gift, worksheet, out },
        "--worksheet and --questions each write a file of their own: give one of them");
    row("questions twice", { questions, gift, QStringLiteral("--questions=r.xml") },
        "--questions is given more than once");
    // With --questions the upper limit in the message is 1000 and not 200, although the number is
    // too small either way.
    row("no questions", { questions, gift, QStringLiteral("--tasks=0") },
        "--tasks takes a whole number from 1 to 1000, not \"0\"");
    // --tasks stands before --questions here, so its limit can be chosen only once the whole
    // command line is known.
    row("too many questions", { QStringLiteral("--tasks=1001"), questions, QStringLiteral("q.xml") },
        "--tasks takes a whole number from 1 to 1000, not \"1001\"");
    // The count that is good for questions is still too many on a sheet.
    row("a thousand tasks on a sheet", { worksheet, out, QStringLiteral("--tasks=1000") },
        "--tasks takes a whole number from 1 to 200, not \"1000\"");
    // Options that shape a sheet have no meaning for a question file and are refused, not ignored.
    // section() cuts the row's argument at the equals sign, so "--key=none" is expected in the
    // message as "--key".
    for (const char *option : { "--key=none", "--paper=a4", "--title=Quiz", "--class=class.csv" }) {
        QTest::addRow("questions with %s", option)
            << QStringList { questions, gift, QLatin1String(option) }
            << QStringLiteral("%1 goes with --worksheet FILE.pdf, not with --questions")
                   .arg(QString::fromLatin1(option).section(QLatin1Char('='), 0, 0));
    }
    row("questions where the folder goes", { questions, QStringLiteral("plain/q.xml") },
        "cannot write plain/q.xml: Not a directory");
    row("questions of an unknown preset", { questions, gift, QStringLiteral("--preset=Octal") },
        "there is no preset \"Octal\" in HOME/.config/digitrain/config.ini");

    const QString classOption = QStringLiteral("--class");
    row("class without worksheet", { classOption, QStringLiteral("class.csv") },
        "--class goes with --worksheet FILE.pdf, which is missing");
    row("no class list", { worksheet, out, classOption, QString() },
        "--class needs the name of the class list to read");
    row("class list missing", { worksheet, out, classOption, QStringLiteral("7b.csv") },
        "there is no class list 7b.csv");
    row("class list a folder", { worksheet, out, classOption, QStringLiteral("folder.pdf") },
        "the class list folder.pdf is not a file");
    row("class list of no pupil", { worksheet, out, classOption, QStringLiteral("empty.csv") },
        "the class list names no pupil");
    row("class of 201", { worksheet, out, classOption, QStringLiteral("crowd.csv") },
        "the class list names 201 pupils, more than 200");
    row("class list with lines unread", { worksheet, out, classOption, QStringLiteral("broken.csv") },
        "line 2 of the class list broken.csv names no pupil: a quote is opened and not closed; nor do lines 4");
    // A class makes two files, and the name of the second comes from that of the first. Standard
    // output has no name to take it from.
    row("class to standard output", { worksheet, QStringLiteral("-"), classOption, QStringLiteral("class.csv") },
        "the sheets of a class go to a file, beside the file of their marks, not to standard output");
    // Found before the sheets are written, unlike the failure in classMarksFailAfterTheSheets.
    row("a folder where the marks go",
        { worksheet, QStringLiteral("taken.pdf"), classOption, QStringLiteral("class.csv") },
        "cannot write taken.pdf: taken-marks.csv stands where the marks go, and is not a file");
    // "class.csv" and "./class.csv" are one file in two spellings, so comparing the two names as
    // text would not catch it. The message repeats the list's name as it was typed.
    row("the sheets over the class list",
        { worksheet, QStringLiteral("class.csv"), classOption, QStringLiteral("./class.csv") },
        "the sheets or their marks would be written over the class list ./class.csv: name the PDF otherwise");
    // The PDF's name is harmless here; it is the marks' name made from it, 7c.pdf to 7c-marks.csv,
    // that meets the list.
    row("the marks over the class list",
        { worksheet, QStringLiteral("7c.pdf"), classOption, QStringLiteral("7c-marks.csv") },
        "the sheets or their marks would be written over the class list 7c-marks.csv: name the PDF otherwise");
    row("class sheets where the folder goes",
        { worksheet, QStringLiteral("plain/c.pdf"), classOption, QStringLiteral("class.csv") },
        "cannot write plain/c.pdf: Not a directory");
}

// One line naming the cause, status 2, and no file.
void TestCommandLine::errors()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    // Hidden entries count too, so a temporary file left behind under a dotted name would show.
    // The listing covers the home itself, not what lies within its folders.
    const QStringList before = QDir(home->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    const Run result = run(arguments);
    QCOMPARE(result.status, 2);
    // The whole of standard error is compared, so a second line, or a warning from Qt, fails the
    // row as well.
    QCOMPARE(result.err,
        QStringLiteral("digitrain: ") + QString(message).replace(QLatin1String("HOME"), home->path())
            + QLatin1Char('\n'));
    QCOMPARE(result.out, QString());
    QCOMPARE(QDir(home->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);
    // The listing before does not look into folder.pdf, where a file could have been put in place
    // of the refused one.
    QVERIFY(QDir(path(QStringLiteral("folder.pdf"))).isEmpty());
}

// What is said, is said in the system's language, whatever the sheet's.
void TestCommandLine::errorsInTheSystemLanguage()
{
    // Checks the translated text with its Czech quotation marks as well, which the messages under
    // the C locale cannot show.
    const Run range = run({ QStringLiteral("--worksheet"), QStringLiteral("x.pdf"), QStringLiteral("--tasks=0") },
        QStringLiteral("cs_CZ.UTF-8"));
    QCOMPARE(range.status, 2);
    QCOMPARE(range.err, QStringLiteral("digitrain: --tasks bere celé číslo od 1 do 200, ne „0“\n"));
    // Locale and sheet language disagree on purpose: Czech is expected though the sheet was to be
    // Russian.
    const Run unwritten
        = run({ QStringLiteral("--worksheet"), QStringLiteral("plain/x.pdf"), QStringLiteral("--language=ru") },
            QStringLiteral("cs_CZ.UTF-8"));
    QCOMPARE(unwritten.status, 2);
    // Only the program's own words are compared. The system's cause after the colon is left open,
    // and the count of line breaks below still holds it to one line.
    QVERIFY2(
        unwritten.err.startsWith(QStringLiteral("digitrain: nelze zapsat plain/x.pdf: ")), qPrintable(unwritten.err));
    QCOMPARE(unwritten.err.count(QLatin1Char('\n')), 1);
}

void TestCommandLine::onlyOverAFile_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("cause");
    // Qt Test turns a plain literal put into a row into a QString, which is what the columns are
    // declared as.
    QTest::newRow("a named pipe") << "fifo"
                                  << "it is not a regular file";
    QTest::newRow("a device, run as root") << "device"
                                           << "it is not a regular file";
    QTest::newRow("a link of another user's") << "others' link"
                                              << " is a link owned by ";
}

// Whatever stands at the name and is not a regular file, or is reached only
// through another user's link, stays as it is: one line, status 2.
void TestCommandLine::onlyOverAFile()
{
    QFETCH(QString, what);
    QFETCH(QString, cause);
    const QString name = QStringLiteral("there.pdf");
    const QByteArray file = QFile::encodeName(path(name));
    const QByteArray victim = "the teacher's own file\n";
    // The word struct is needed, as a function of the same name hides the type. The empty braces
    // set the fields to zero.
    struct stat before
    {
    };
    if (what == QLatin1String("fifo")) {
        // Opening a pipe to write waits until someone reads, and here nobody does. A program that
        // opened it would hang until run() gives up, and the status would be -1 and not 2.
        QVERIFY(::mkfifo(file.constData(), 0644) == 0);
    } else if (::geteuid() != 0) {
        // Making a device and giving a file away are for root, so an ordinary user runs the pipe's
        // row and skips the other two.
        QSKIP("needs root, to make a device or give a link to another user");
    } else if (what == QLatin1String("device")) {
        // What /dev/null is, in the test's own folder.
        QVERIFY(::mknod(file.constData(), S_IFCHR | 0666, makedev(1, 3)) == 0);
    } else {
        QVERIFY(writeAll(path(QStringLiteral("victim.pdf")), victim));
        // The target is a bare name, which the system looks up from the folder the link is in.
        QVERIFY(::symlink("victim.pdf", file.constData()) == 0);
        // lchown changes the link and not the file it leads to. The link then belongs to an id
        // other than the root's that runs the program, while victim.pdf stays the runner's own.
        QVERIFY(::lchown(file.constData(), 65534, 65534) == 0);
    }
    // lstat looks at the link itself. stat would follow it, and a link replaced by a plain file
    // could go unnoticed.
    QVERIFY(::lstat(file.constData(), &before) == 0);
    const Run result = run({ QStringLiteral("--worksheet"), name });
    QCOMPARE(result.status, 2);
    QVERIFY2(result.err.startsWith(QStringLiteral("digitrain: cannot write %1: ").arg(name))
            && result.err.contains(cause) && result.err.count(QLatin1Char('\n')) == 1,
        qPrintable(result.err));
    struct stat after
    {
    };
    QVERIFY(::lstat(file.constData(), &after) == 0);
    // A file written beside and renamed into place would have another inode, so an equal number
    // and mode show that the thing itself is still there.
    QCOMPARE(after.st_ino, before.st_ino);
    QCOMPARE(after.st_mode, before.st_mode);
    // The link could be left alone and the file behind it still be overwritten, so that content is
    // compared on its own.
    if (what == QLatin1String("others' link"))
        QCOMPARE(readAll(path(QStringLiteral("victim.pdf"))), victim);
}

// A full disk: the sheet there before stays as it was, byte for byte.
void TestCommandLine::unwritableFileLeftAsItWas()
{
    const QByteArray before = "last week's sheet\n";
    QVERIFY(writeAll(path(QStringLiteral("sheet.pdf")), before));
    // The sheet comes to more than 2048 bytes, so writing fails partway. The old file has 18 bytes
    // and would fit, which leaves the new content as the cause of the failure.
    const Run result = run({ QStringLiteral("--worksheet"), QStringLiteral("sheet.pdf") }, QStringLiteral("C"), 2048);
    QCOMPARE(result.status, 2);
    QCOMPARE(result.err, QStringLiteral("digitrain: cannot write sheet.pdf: File too large\n"));
    QCOMPARE(readAll(path(QStringLiteral("sheet.pdf"))), before);
    // A temporary file named after the sheet with something added would match the pattern and show
    // up as a second entry.
    QCOMPARE(QDir(home->path()).entryList({ QStringLiteral("sheet.pdf*") }, QDir::Files | QDir::Hidden),
        QStringList { QStringLiteral("sheet.pdf") });
}

// The rows set options against locale: where an option is given it decides, otherwise the locale
// does, and the C locale gives English and A4.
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
    // No option differs from the row before; the locale alone turns the paper to Letter.
    QTest::newRow("Letter from the locale")
        << QStringList() << QStringLiteral("en_US.UTF-8") << QStringLiteral("Noname: base 2 to base 10")
        << QStringLiteral("(letter)") << 40 << QStringLiteral("Key: Noname");
    // "Letter" is written with a capital here, so the paper's name is accepted in either case.
    QTest::newRow("a preset, steps, Letter") << QStringList { QStringLiteral("--preset"), QStringLiteral("Hex"),
        QStringLiteral("--tasks"), QStringLiteral("12"), QStringLiteral("--key"), QStringLiteral("steps"),
        QStringLiteral("--paper"), QStringLiteral("Letter") }
                                             << QStringLiteral("C") << QStringLiteral("Hex: base 16 to base 10")
                                             << QStringLiteral("(letter)") << 12 << QStringLiteral("Right answer:");
    // An empty keyText tells the test that no key may be there. 200 is the most tasks a sheet
    // takes, so the upper limit is checked as allowed.
    QTest::newRow("no key") << QStringList { QStringLiteral("--key=none"), QStringLiteral("--tasks=200") }
                            << QStringLiteral("C") << QStringLiteral("Noname: base 2 to base 10")
                            << QStringLiteral("(A4)") << 200 << QString();
    // The locale would give English words and Letter paper, and both are overruled by options.
    QTest::newRow("Czech") << QStringList { QStringLiteral("--language"), QStringLiteral("cs"), QStringLiteral("--key"),
        QStringLiteral("steps"), QStringLiteral("--paper"), QStringLiteral("a4") }
                           << QStringLiteral("en_US.UTF-8") << QStringLiteral("Noname: ze základu 2 do základu 10")
                           << QStringLiteral("(A4)") << 40 << QStringLiteral("Správná odpověď:");
    QTest::newRow("English under a Czech locale")
        << QStringList { QStringLiteral("--language"), QStringLiteral("en") } << QStringLiteral("cs_CZ.UTF-8")
        << QStringLiteral("Noname: base 2 to base 10") << QStringLiteral("(A4)") << 40 << QStringLiteral("Key: Noname");
    QTest::newRow("Russian from the locale")
        << QStringList() << QStringLiteral("ru_RU.UTF-8")
        << QStringLiteral("Noname: из системы с основанием 2 в систему с основанием 10") << QStringLiteral("(A4)") << 40
        << QStringLiteral("Ключ: Noname");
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
    // The row's arguments come after the fixed ones, so an empty list runs the program with its
    // defaults.
    const Run result
        = run(QStringList { QStringLiteral("--worksheet"), QStringLiteral("sheet.pdf") } + arguments, locale);
    // Compared ahead of the status, so that a failing run shows its message in the test's log and
    // not a bare number.
    QCOMPARE(result.err, QString());
    QCOMPARE(result.out, QString());
    QCOMPARE(result.status, 0);
    const QString file = path(QStringLiteral("sheet.pdf"));
    QVERIFY(readAll(file).startsWith("%PDF-"));
    QVERIFY2(PdfTools::pageSize(file).endsWith(paper), qPrintable(PdfTools::pageSize(file)));
    const QString text = PdfTools::layoutText(file);
    // A long title goes on over a second line.
    QVERIFY2(text.simplified().contains(title), qPrintable(text.left(300)));
    // The entries are a map ordered by number, so the first one is the lowest: numbering has to
    // begin at 1 on the first page.
    QCOMPARE(PdfTools::entries(PdfTools::pages(text).constFirst()).begin()->first, 1);
    // With 40 tasks "40. " must be in the text and "41. " must not, which fixes the count without
    // reading each task.
    QVERIFY(text.contains(QStringLiteral("%1. ").arg(tasks)));
    QVERIFY(!text.contains(QStringLiteral("%1. ").arg(tasks + 1)));
    // The word looked for is the English one, which suits the one row without a key.
    if (keyText.isEmpty())
        QVERIFY(!text.contains(QLatin1String("Key")));
    else
        QVERIFY2(text.contains(keyText), qPrintable(keyText));
    // The footer names the seed, which makes the same sheet again.
    QVERIFY(text.contains(QRegularExpression(QStringLiteral("(seed|číslo varianty|вариант) \\d+"))));
}

void TestCommandLine::sameSeedAcrossRuns()
{
    const QStringList arguments { QStringLiteral("--seed"), QStringLiteral("90210"), QStringLiteral("--key"),
        QStringLiteral("steps"), QStringLiteral("--preset"), QStringLiteral("Hex") };
    QCOMPARE(run(QStringList { QStringLiteral("--worksheet"), QStringLiteral("a.pdf") } + arguments).status, 0);
    QCOMPARE(run(QStringList { QStringLiteral("--worksheet"), QStringLiteral("b.pdf") } + arguments).status, 0);
    // What is compared is the text PdfTools reads from the pages, not the files byte for byte, so
    // other differences within the PDFs do not count.
    const QByteArray first = PdfTools::layoutBytes(path(QStringLiteral("a.pdf")));
    QVERIFY(first.contains("seed 90210"));
    QCOMPARE(PdfTools::layoutBytes(path(QStringLiteral("b.pdf"))), first);
    // Without a seed each run deals anew.
    QCOMPARE(run({ QStringLiteral("--worksheet"), QStringLiteral("c.pdf") }).status, 0);
    // The footer names the seed, so two runs with different seeds differ in their text even if
    // some tasks were alike.
    QCOMPARE(run({ QStringLiteral("--worksheet"), QStringLiteral("d.pdf") }).status, 0);
    QVERIFY(
        PdfTools::layoutBytes(path(QStringLiteral("c.pdf"))) != PdfTools::layoutBytes(path(QStringLiteral("d.pdf"))));
}

void TestCommandLine::presetFileNotARegularFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("pipe") << QStringLiteral("pipe");
    QTest::newRow("link to a device") << QStringLiteral("device");
    QTest::newRow("folder") << QStringLiteral("folder");
}

// The cause, as the window names it, not "no preset".
void TestCommandLine::presetFileNotARegularFile()
{
    QFETCH(QString, kind);
    const QString presets = path(QStringLiteral(".config/digitrain/config.ini"));
    // The good file from init() has to go first: mkfifo, link and mkdir each fail on a name that
    // is taken.
    QVERIFY(QFile::remove(presets));
    // Reading would go wrong in its own way for each kind: a pipe without a writer makes the
    // opener wait, /dev/zero has no end, a folder gives no bytes. The kind has to be found out
    // before the file is read.
    if (kind == QLatin1String("pipe"))
        QCOMPARE(mkfifo(QFile::encodeName(presets).constData(), 0600), 0);
    else if (kind == QLatin1String("device"))
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), presets));
    else
        QVERIFY(QDir().mkdir(presets));
    const Run result = run({ QStringLiteral("--worksheet"), QStringLiteral("x.pdf"), QStringLiteral("--preset=Hex") });
    QCOMPARE(result.status, 2);
    QCOMPARE(result.err, QStringLiteral("digitrain: the preset file %1 is not a regular file\n").arg(presets));
    QVERIFY(!QFile::exists(path(QStringLiteral("x.pdf"))));
    // The start-up settings need no preset file.
    QCOMPARE(
        run({ QStringLiteral("--worksheet"), QStringLiteral("x.pdf"), QStringLiteral("--preset=Noname") }).status, 0);
}

// A name that is not UTF-8 would be written under another name, with U+FFFD
// in it: refused, and nothing written.
void TestCommandLine::fileNameNotUtf8()
{
    // QProcess takes arguments as QString and cannot carry a lone byte 0xFF, so the shell makes
    // it: printf turns octal 377 into that byte. The argument after the script becomes $0, which
    // is the program, and exec puts it in the shell's place.
    const Run result = run(QStringLiteral("/bin/sh"),
        { QStringLiteral("-c"), QStringLiteral("exec \"$0\" --tasks 3 --worksheet \"$(printf 'sheet\\377.pdf')\""),
            program },
        QStringLiteral("C.UTF-8"), RLIM_INFINITY, QString());
    QCOMPARE(result.status, 2);
    // The count begins after the program's name: --tasks is 1, 3 is 2, --worksheet is 3, and the
    // file name is 4.
    QCOMPARE(result.err,
        QStringLiteral("digitrain: argument 4 is not UTF-8, and a file or preset cannot be named by it as it "
                       "stands\n"));
    // The pattern would find the name with a replacement character in it, as well as one with the
    // raw byte.
    QCOMPARE(
        QDir(home->path()).entryList({ QStringLiteral("sheet*") }, QDir::AllEntries | QDir::Hidden), QStringList());
}

// "-" writes the PDF to standard output, and a failed write there says so.
void TestCommandLine::standardOutput()
{
    const Run written = run({ QStringLiteral("--worksheet"), QStringLiteral("-"), QStringLiteral("--tasks=7") });
    QCOMPARE(written.err, QString());
    QCOMPARE(written.status, 0);
    // "-" must not be taken for the name of a file in the working directory.
    QVERIFY(!QFile::exists(path(QStringLiteral("-"))));
    // The tools behind PdfTools read files, so the captured bytes are put into one. The raw bytes
    // are needed here, not the decoded text.
    const PdfTools::PdfFile file(written.outBytes);
    // One page of tasks and one of the key, which is there by default.
    QCOMPARE(PdfTools::pageCount(file.path()), 2);
    // The map holds a number once, so the key's repeating of 1 to 7 cannot raise the count above
    // seven.
    QCOMPARE(PdfTools::entries(PdfTools::layoutText(file.path())).size(), size_t(7));

    // Writes to /dev/full fail with "No space left on device", while opening it succeeds. The
    // error therefore comes from the writing alone and must not be lost when buffered output is
    // flushed.
    const Run full = run({ QStringLiteral("--worksheet"), QStringLiteral("-") }, QStringLiteral("C"), RLIM_INFINITY,
        QStringLiteral("/dev/full"));
    QCOMPARE(full.status, 2);
    QCOMPARE(full.err, QStringLiteral("digitrain: cannot write standard output: No space left on device\n"));

    // Not on a terminal, where it would be bytes on the screen.
    const Run terminal = run(QStringLiteral("script"),
        { QStringLiteral("-qec"), QStringLiteral("'%1' --worksheet -").arg(program), QStringLiteral("/dev/null") },
        QStringLiteral("C"), RLIM_INFINITY, QString());
    // script runs the command on a terminal of its own; its -e hands on the command's exit status,
    // without which the 2 would not arrive here.
    QCOMPARE(terminal.status, 2);
    // On that terminal standard error and standard output are one stream, so the message is looked
    // for in out and not in err.
    QVERIFY2(terminal.out.contains(QLatin1String(
                 "digitrain: a PDF is not written to a terminal: send standard output to a file or a program")),
        qPrintable(terminal.out));
    QVERIFY(!terminal.out.contains(QLatin1String("%PDF")));
}

// One dash and two, ahead of the program's own option and after it: the option and its value have
// to be passed over in both places, or "xcb" would be a stray argument.
void TestCommandLine::qtPlatformLeftOut_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("-platform xcb first") << QStringList { QStringLiteral("-platform"), QStringLiteral("xcb"),
        QStringLiteral("--worksheet"), QStringLiteral("x.pdf") };
    QTest::newRow("--platform wayland last") << QStringList { QStringLiteral("--worksheet"), QStringLiteral("x.pdf"),
        QStringLiteral("--platform"), QStringLiteral("wayland") };
}

// A platform without a display would end the run; a sheet needs none.
void TestCommandLine::qtPlatformLeftOut()
{
    QFETCH(QStringList, arguments);
    const Run result = run(arguments);
    // Not even a warning is wanted: the platform asked for is passed over in silence.
    QCOMPARE(result.err, QString());
    QCOMPARE(result.status, 0);
    QVERIFY(readAll(path(QStringLiteral("x.pdf"))).startsWith("%PDF-"));
}

// Title, footer and instruction name the settings each in their own way. An asterisk after the
// preset's name means that the options changed something in it.
void TestCommandLine::settingsFromOptions_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("footer");
    QTest::addColumn<QString>("instruction");

    // The texts hold a middle dot, which is not ASCII, so they are decoded as UTF-8. The footers
    // stop at "seed" or before it, the seed being another one each run.
    const auto row = [](const char *name, const QStringList &arguments, const char *title, const char *footer,
                         const char *instruction) {
        QTest::newRow(name) << arguments << QString::fromUtf8(title) << QString::fromUtf8(footer)
                            << QString::fromUtf8(instruction);
    };
    row("bases and range", { QStringLiteral("--bases"), QStringLiteral("16,2"), QStringLiteral("--range=256-65535") },
        "Noname*: base 16 to base 2", "Noname* · base 16 to base 2 · numbers 256 to 65535 · seed",
        "Write each number of base 16 in base 2.");
    row("one dash", { QStringLiteral("-bases"), QStringLiteral("8,10"), QStringLiteral("-tasks"), QStringLiteral("3") },
        "Noname*: base 8 to base 10", "Noname* · base 8 to base 10 · numbers 0 to 255 · seed",
        "Write each number of base 8 in base 10.");
    row("digits reversed", { QStringLiteral("--reversed") }, "Noname*: base 2 to base 10",
        "Noname* · base 2 to base 10 · numbers 0 to 255 · binary least significant digit first · seed",
        "Numbers in base 2 are written least significant digit first.");
    row("bytes exchanged",
        { QStringLiteral("--swapped"), QStringLiteral("--bases=16,10"), QStringLiteral("--range=0-65535") },
        "Noname*: base 16 to base 10", "Noname* · base 16 to base 10 · numbers 0 to 65535 · bytes exchanged · seed",
        "Numbers in base 16 are written with the two bytes of their 16-bit value exchanged.");
    // The width follows from the range: 255 fits in 8 bits. The next row goes up to 65535 and so
    // gets 16.
    row("two's complement", { QStringLiteral("--signed"), QStringLiteral("twos") }, "Noname*: base 2 to base 10",
        "Noname* · base 2 to base 10 · numbers 0 to 255 · two's complement, 8 bits · seed",
        "The numbers are signed, in 8-bit two's complement.");
    row("sign and magnitude, wide",
        { QStringLiteral("--signed=sign-magnitude"), QStringLiteral("--range=0-65535"),
            QStringLiteral("--bases=10,16") },
        "Noname*: base 10 to base 16",
        "Noname* · base 10 to base 16 · numbers 0 to 65535 · sign and magnitude, 16 bits",
        "The numbers are signed, in 16-bit sign and magnitude.");
    // Three of the 8 bits are the fraction and 8 - 3 = 5 are left before the point, hence Q5.3.
    row("fixed point",
        { QStringLiteral("--point=fixed"), QStringLiteral("--fraction-bits=3"), QStringLiteral("--signed=twos") },
        "Noname*: base 2 to base 10",
        "Noname* · base 2 to base 10 · numbers 0 to 255 · two's complement, 8 bits · fixed point Q5.3",
        "Each number in base 10 stands for a pattern of 8 bits in fixed point Q5.3, two's complement.");
    // The instruction is cut after "a sign bit," as the text is searched with its line breaks in
    // it, and a longer piece could run over one.
    row("floating point, wide",
        { QStringLiteral("--point"), QStringLiteral("floating"), QStringLiteral("--bases=10,16"),
            QStringLiteral("--range=0-65535") },
        "Noname*: base 10 to base 16",
        "Noname* · base 10 to base 16 · numbers 0 to 65535 · floating point, IEEE 754 half precision",
        "Each number in base 10 stands for a pattern of 16 bits in IEEE 754 half precision: a sign bit,");
    row("the start-up settings by name", { QStringLiteral("--preset"), QStringLiteral("Noname") },
        "Noname: base 2 to base 10", "Noname · base 2 to base 10 · numbers 0 to 255 · seed",
        "Write each number of base 2 in base 10.");
    // An option that repeats the setting already there changes nothing, so there is no asterisk:
    // the settings are compared, not the options counted.
    row("the start-up settings, as given", { QStringLiteral("--preset=Noname"), QStringLiteral("--bases=2,10") },
        "Noname: base 2 to base 10", "Noname · base 2 to base 10 · numbers 0 to 255 · seed",
        "Write each number of base 2 in base 10.");
    row("over a preset", { QStringLiteral("--preset=Hex"), QStringLiteral("--range=0-15") }, "Hex*: base 16 to base 10",
        "Hex* · base 16 to base 10 · numbers 0 to 15 · seed", "Write each number of base 16 in base 10.");
    // "Hex*" is what a footer prints for a changed Hex. Given as a name it finds the preset Hex,
    // and the asterisk is not doubled.
    row("a preset named as a changed one", { QStringLiteral("--preset=Hex*"), QStringLiteral("--signed=ones") },
        "Hex*: base 16 to base 10", "Hex* · base 16 to base 10 · numbers 0 to 255 · one's complement, 8 bits",
        "The numbers are signed, in 8-bit one's complement.");
    // The asterisk in the given name is not carried over. Base 16 to 10 is what Hex has already,
    // so the sheet says plain "Hex".
    row("a preset unchanged", { QStringLiteral("--preset=Hex*"), QStringLiteral("--bases=16,10") },
        "Hex: base 16 to base 10", "Hex · base 16 to base 10 · numbers 0 to 255 · seed",
        "Write each number of base 16 in base 10.");
    // A title of one's own replaces the heading only; the footer still tells the settings.
    row("title", { QStringLiteral("--title"), QStringLiteral("Friday's test") }, "Friday's test",
        "Noname · base 2 to base 10", "Write each number of base 2 in base 10.");
}

// Every setting from an option, and the sheet names them as the window's would.
void TestCommandLine::settingsFromOptions()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, title);
    QFETCH(QString, footer);
    QFETCH(QString, instruction);
    const Run result = run(QStringList { QStringLiteral("--worksheet"), QStringLiteral("sheet.pdf") } + arguments);
    QCOMPARE(result.err, QString());
    QCOMPARE(result.status, 0);
    const QString text = PdfTools::layoutText(path(QStringLiteral("sheet.pdf")));
    const QStringList lines = text.split(QLatin1Char('\n'));
    // The title must be the whole first line, so an asterisk too many fails here, where a search
    // within the text could let it pass. trimmed() takes off the spaces that stand for its place
    // on the page.
    QCOMPARE(lines.constFirst().trimmed(), title);
    QVERIFY2(text.contains(footer), qPrintable(text.right(300)));
    QVERIFY2(text.contains(instruction), qPrintable(text.left(400)));
}

// Between them the rows bring up each kind of footer part in the table of options below. A new
// kind needs a row here as well as an entry there.
void TestCommandLine::footerRemakesTheSheet_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("a preset changed") << QStringList { QStringLiteral("--preset=Hex"), QStringLiteral("--bases=10,16"),
        QStringLiteral("--range=0-65535"), QStringLiteral("--swapped"), QStringLiteral("--signed=twos") };
    QTest::newRow("the start-up settings changed") << QStringList { QStringLiteral("--bases=2,10"),
        QStringLiteral("--range=3-200"), QStringLiteral("--reversed") };
    QTest::newRow("fixed point") << QStringList { QStringLiteral("--point=fixed"), QStringLiteral("--fraction-bits=6"),
        QStringLiteral("--signed=ones") };
    QTest::newRow("floating point") << QStringList { QStringLiteral("--bases=16,10"), QStringLiteral("--range=0-65535"),
        QStringLiteral("--point=floating") };
    QTest::newRow("the start-up settings") << QStringList();
}

// The footer's words are the options that make the same sheet again.
void TestCommandLine::footerRemakesTheSheet()
{
    QFETCH(QStringList, arguments);
    // The footer does not tell the number of tasks or the kind of key, so both runs are given
    // these by hand.
    const QStringList common { QStringLiteral("--tasks=30"), QStringLiteral("--key=steps") };
    QCOMPARE(
        run(QStringList { QStringLiteral("--worksheet"), QStringLiteral("a.pdf") } + common + arguments).status, 0);
    // The footer of the last page, its line breaks where the page wrapped it taken out.
    const QString text = PdfTools::pages(PdfTools::layoutText(path(QStringLiteral("a.pdf")))).constLast().simplified();
    // Captures from the preset's name up to the program's name, which follows the last part. The
    // middle part is greedy, so it goes on past the separators in between.
    static const QRegularExpression footer(QStringLiteral("((?:Hex|Noname)\\*? · .*) · Radixia "));
    // Within this function the list hides the helper parts() above. Without a match captured(1) is
    // empty and the split gives a single empty string.
    const QStringList parts = footer.match(text).captured(1).split(QStringLiteral(" · "));
    // Name, bases, range and seed are there at the least. The check also stops the test before
    // parts[0] is used when no footer was found.
    QVERIFY2(parts.size() >= 4, qPrintable(text.right(200)));

    // The name is passed on as printed, asterisk and all; the options that follow restore what was
    // changed.
    QStringList again { QStringLiteral("--worksheet"), QStringLiteral("b.pdf"), QStringLiteral("--preset"), parts[0] };
    // A footer part on the left, the option that brings it about on the right. The patterns span
    // the whole part, so a part with further words in it does not match by its beginning. Widths
    // in bits are matched but not captured, as the range decides them.
    static const QList<std::pair<QRegularExpression, QString>> options {
        { QRegularExpression(QStringLiteral("^base (\\d+) to base (\\d+)$")), QStringLiteral("--bases=%1,%2") },
        { QRegularExpression(QStringLiteral("^numbers (\\d+) to (\\d+)$")), QStringLiteral("--range=%1-%2") },
        { QRegularExpression(QStringLiteral("^seed (\\d+)$")), QStringLiteral("--seed=%1") },
        { QRegularExpression(QStringLiteral("^binary least significant digit first$")), QStringLiteral("--reversed") },
        { QRegularExpression(QStringLiteral("^bytes exchanged$")), QStringLiteral("--swapped") },
        { QRegularExpression(QStringLiteral("^two's complement, \\d+ bits$")), QStringLiteral("--signed=twos") },
        { QRegularExpression(QStringLiteral("^one's complement, \\d+ bits$")), QStringLiteral("--signed=ones") },
        { QRegularExpression(QStringLiteral("^fixed point Q\\d+\\.(\\d+)$")),
            QStringLiteral("--point=fixed --fraction-bits=%1") },
        { QRegularExpression(QStringLiteral("^floating point, .*$")), QStringLiteral("--point=floating") },
    };
    for (const QString &part : parts.mid(1)) {
        const auto known = std::find_if(options.cbegin(), options.cend(),
            [&part](const auto &option) { return option.first.match(part).hasMatch(); });
        // A part the table does not know fails the test, so new words in the footer cannot be
        // added without an option that remakes them.
        QVERIFY2(known != options.cend(), qPrintable(part));
        const QRegularExpressionMatch match = known->first.match(part);
        QString option = known->second;
        // arg() fills the lowest placeholder left: "base 2 to base 10" turns "--bases=%1,%2" into
        // "--bases=2,%2" and then "--bases=2,10". Patterns without a group leave the option as it
        // is.
        for (int i = 1; i <= match.lastCapturedIndex(); ++i)
            option = option.arg(match.captured(i));
        // The fixed-point entry holds two options, which have to reach the program as two
        // arguments. For the others the split gives one. It works as no value in the table has a
        // space.
        again.append(option.split(u' '));
    }
    // The seed comes from the footer too, so this run deals the same tasks only if the words were
    // turned back rightly.
    QCOMPARE(run(again + common).status, 0);
    QCOMPARE(
        PdfTools::layoutBytes(path(QStringLiteral("b.pdf"))), PdfTools::layoutBytes(path(QStringLiteral("a.pdf"))));
}

// In each row the locale's way differs from the sheet language's, so a separator taken from the
// locale would show.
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
    // The other form must be absent from the whole text, key included, so a single number written
    // the wrong way fails the row.
    QVERIFY2(text.contains(shown) && !text.contains(other), qPrintable(text));
}

// count is the number of questions expected, 40 where --tasks is not given. The file's name alone
// picks the format.
void TestCommandLine::questionsWithoutDisplay_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("text");

    QTest::newRow("GIFT") << QStringLiteral("bank.gift") << QStringList { QStringLiteral("--tasks=12") }
                          << QStringLiteral("C") << 12 << QStringLiteral("[plain]Write the number ");
    QTest::newRow("GIFT as .txt") << QStringLiteral("bank.txt") << QStringList() << QStringLiteral("C") << 40
                                  << QStringLiteral("$CATEGORY: $course$/top/Radixia/Noname · base 2 to base 10");
    // The most questions a file may have, five times what a sheet allows.
    QTest::newRow("Moodle XML, a thousand")
        << QStringLiteral("bank.xml") << QStringList { QStringLiteral("--tasks=1000") } << QStringLiteral("C") << 1000
        << QStringLiteral("<question type=\"numerical\">");
    // The suffix is read without regard to case.
    QTest::newRow("Moodle XML in capitals, a preset")
        << QStringLiteral("BANK.XML") << QStringList { QStringLiteral("--preset=Hex"), QStringLiteral("--tasks=5") }
        << QStringLiteral("C") << 5 << QStringLiteral("Hex · base 16 to base 10");
    QTest::newRow("Czech") << QStringLiteral("bank.gift")
                           << QStringList { QStringLiteral("--language=cs"), QStringLiteral("--tasks=3") }
                           << QStringLiteral("C") << 3 << QStringLiteral("[plain]Zapište číslo ");
    // Cut off before its ending, which in Russian changes with the grammar, so the row holds for
    // more than one form of the word.
    QTest::newRow("Russian from the locale")
        << QStringLiteral("bank.xml") << QStringList { QStringLiteral("--tasks=3") } << QStringLiteral("ru_RU.UTF-8")
        << 3 << QStringLiteral("основани");
    QTest::newRow("settings from options")
        << QStringLiteral("bank.gift")
        << QStringList { QStringLiteral("--bases=10,2"), QStringLiteral("--range=0-65535"),
               QStringLiteral("--signed=twos"), QStringLiteral("--tasks=4") }
        << QStringLiteral("C") << 4 << QStringLiteral("The numbers are signed, in 16-bit two's complement.");
}

// A question a task, in the format of the name, in the language asked for.
void TestCommandLine::questionsWithoutDisplay()
{
    QFETCH(QString, file);
    QFETCH(QStringList, arguments);
    QFETCH(QString, locale);
    QFETCH(int, count);
    QFETCH(QString, text);
    const Run result = run(QStringList { QStringLiteral("--questions"), file } + arguments, locale);
    QCOMPARE(result.err, QString());
    QCOMPARE(result.out, QString());
    QCOMPARE(result.status, 0);
    const QString written = QString::fromUtf8(readAll(path(file)));
    QVERIFY2(written.contains(text), qPrintable(written.left(600)));
    // Chooses the checks as the program chooses the format, by the suffix in either case.
    if (file.endsWith(QLatin1String("xml"), Qt::CaseInsensitive)) {
        QVERIFY(written.startsWith(QLatin1String("<?xml")));
        // The category, then the questions.
        QCOMPARE(written.count(QLatin1String("<question ")), count + 1);
        // xmllint looks for well-formed XML and no more. It inherits the test's own environment
        // and folder, so it gets the full path; if it cannot be started the wait fails.
        QProcess lint;
        lint.start(QStringLiteral("xmllint"), { QStringLiteral("--noout"), path(file) });
        QVERIFY(lint.waitForFinished(60000));
        QCOMPARE(lint.readAllStandardError(), QByteArray());
        QCOMPARE(lint.exitCode(), 0);
    } else {
        // One such line comes with each question. The line break in the pattern leaves out the
        // same words in the middle of a line.
        QCOMPARE(written.count(QLatin1String("\n// [id:radixia-")), count);
    }
}

// The same seed and settings deal the bank's questions as the sheet's tasks, in order.
void TestCommandLine::questionsDealtAsTheSheet()
{
    const QStringList common { QStringLiteral("--preset=Hex"), QStringLiteral("--seed=2026"),
        QStringLiteral("--tasks=30"), QStringLiteral("--swapped"), QStringLiteral("--range=0-65535") };
    QCOMPARE(run(QStringList { QStringLiteral("--questions"), QStringLiteral("q.gift") } + common).status, 0);
    QCOMPARE(run(QStringList { QStringLiteral("--worksheet"), QStringLiteral("s.pdf") } + common).status, 0);
    // Taken from the first page alone, where the 30 tasks fit; the key on later pages uses the
    // same numbers.
    const std::map<int, PdfTools::Entry> tasks
        = PdfTools::entries(PdfTools::pages(PdfTools::layoutText(path(QStringLiteral("s.pdf")))).constFirst());
    QCOMPARE(tasks.size(), size_t(30));
    // A question's name looks like "::7 · 1A2B (base 16) to base 10::". The first group is its
    // number, the second the digits to convert. The multiline option lets the pattern begin at
    // each line and not only at the start of the file.
    static const QRegularExpression name(
        QStringLiteral("^::(\\d+) · (\\S+) \\(base 16\\) to base 10::"), QRegularExpression::MultilineOption);
    auto names = name.globalMatch(QString::fromUtf8(readAll(path(QStringLiteral("q.gift")))));
    int questions = 0;
    while (names.hasNext()) {
        const QRegularExpressionMatch match = names.next();
        ++questions;
        // Compares the printed number with a running count, so a gap, a repeat or a change of
        // order fails at once.
        QCOMPARE(match.captured(1).toInt(), questions);
        QCOMPARE(match.captured(2), tasks.at(questions).task);
    }
    // Needed after the loop, which would pass without a single comparison if no name matched.
    QCOMPARE(questions, 30);
    QVERIFY(readAll(path(QStringLiteral("q.gift"))).contains("seed 2026"));
}

// A sheet for every pupil with the name on it, the key a part a pupil, and the marks beside.
void TestCommandLine::classSet()
{
    // One run writes both files: the sheets and keys to 7b.pdf and the marks to 7b-marks.csv. What
    // the run printed is then tied together pupil by pupil.
    const Run result = run({ QStringLiteral("--worksheet"), QStringLiteral("7b.pdf"), QStringLiteral("--class"),
        QStringLiteral("class.csv"), QStringLiteral("--seed=77"), QStringLiteral("--tasks=12") });
    QCOMPARE(result.err, QString());
    QCOMPARE(result.status, 0);
    const QStringList pages = PdfTools::pages(PdfTools::layoutText(path(QStringLiteral("7b.pdf"))));
    static const QRegularExpression keyStart(QStringLiteral("^\\s*Key: "));
    // The place of the first key page. When there is none, find_if gives the end and the result
    // equals the number of pages.
    const qsizetype firstKey = std::find_if(pages.cbegin(), pages.cend(), [](const QString &page) {
        return keyStart.match(page).hasMatch();
    }) - pages.cbegin();
    // Zero would mean a key with no sheet before it, and the full count no key at all. Past this
    // check the pages can be cut in two.
    QVERIFY(firstKey > 0 && firstKey < pages.size());
    // A sheet may take more than one page, so the pages are grouped by their headings and the
    // groups counted, one for each pupil.
    const QStringList sheets = parts(pages.mid(0, firstKey), QRegularExpression(QStringLiteral("^\\s*Noname: ")));
    const QStringList keys = parts(pages.mid(firstKey), keyStart);
    QCOMPARE(sheets.size(), classNames.size());
    QCOMPARE(keys.size(), classNames.size());

    const QByteArray marksFile = readAll(path(QStringLiteral("7b-marks.csv")));
    // The mark that makes a spreadsheet read UTF-8.
    QVERIFY(marksFile.startsWith("\xEF\xBB\xBFName,ID number,Seed,Tasks,Score\r\n"));
    // Three bytes of the mark at the start are cut off before decoding. After the split the
    // heading is row 0, the pupils are rows 1 to 4, and the last line's ending leaves an empty
    // string behind it.
    const QStringList marks = QString::fromUtf8(marksFile.mid(3)).split(QStringLiteral("\r\n"));
    static const QRegularExpression seedOf(QStringLiteral("seed (\\d+) · Radixia"));
    // Holds each pupil's tasks as one string. Equal sheets would fall together, so the set has as
    // many members as there are pupils only if no two got the same tasks.
    QSet<QString> dealt;
    for (qsizetype i = 0; i < classNames.size(); ++i) {
        const QString &sheet = sheets[i];
        const QString &name = classNames[i];
        // The name is escaped, as it is put into a pattern and must be taken literally. It has to
        // stand between "Name:" and "Date:", not just somewhere on the page.
        QVERIFY2(sheet.contains(
                     QRegularExpression(QStringLiteral("Name: +%1 +Date:").arg(QRegularExpression::escape(name)))),
            qPrintable(sheet.left(300)));
        const std::map<int, PdfTools::Entry> tasks = PdfTools::entries(sheet);
        QCOMPARE(tasks.size(), size_t(12));
        QString taskTexts;
        for (const auto &task : tasks)
            taskTexts += task.second.task + QLatin1Char(' ');
        dealt.insert(taskTexts);
        // The seed on the sheet heads its key, stands in the marks, and makes the sheet again alone.
        const QString seed = seedOf.match(sheet.simplified()).captured(1);
        // An empty seed would make the searches below look for less than they seem to.
        QVERIFY(!seed.isEmpty());
        QVERIFY2(keys[i].contains(QStringLiteral("Key: %1 · seed %2").arg(name, seed)), qPrintable(keys[i].left(200)));
        // Row 0 is the heading, hence i + 1. value() gives an empty string past the end, so too
        // short a file fails the check and does not stop the test program.
        QVERIFY2(marks.value(i + 1).contains(QStringLiteral(",%1,12,").arg(seed)), qPrintable(marks.value(i + 1)));
        const QString alone = QStringLiteral("alone%1.pdf").arg(i);
        // No class this time: the seed printed on the sheet must be enough to make it again.
        QCOMPARE(
            run({ QStringLiteral("--worksheet"), alone, QStringLiteral("--seed"), seed, QStringLiteral("--tasks=12") })
                .status,
            0);
        const std::map<int, PdfTools::Entry> again
            = PdfTools::entries(PdfTools::pages(PdfTools::layoutText(path(alone))).constFirst());
        // The sizes must be compared first, since this form of std::equal reads as many entries of
        // the second map as the first one has.
        QVERIFY(again.size() == tasks.size()
            && std::equal(again.cbegin(), again.cend(), tasks.cbegin(),
                [](const auto &a, const auto &b) { return a.first == b.first && a.second.task == b.second.task; }));
    }
    QCOMPARE(dealt.size(), classNames.size());
    // The seed is not known beforehand, so it is taken from the row itself, field 2 counted from
    // 0, and the rest is compared whole. The row ends with a comma: the score is left for the
    // teacher to fill in.
    QCOMPARE(
        marks.value(1), QStringLiteral("Ann Lee,2024-17,%1,12,").arg(marks.value(1).section(QLatin1Char(','), 2, 2)));
    // The name has a comma in it and must go back into quotes, or a spreadsheet would read one
    // field too many.
    QVERIFY(marks.value(2).startsWith(QStringLiteral("\"Novák, Jiří\",2024-18,")));
    // Quotes within the name are doubled, and the two commas enclose the number this pupil has
    // none of.
    QVERIFY(marks.value(3).startsWith(QStringLiteral("\"Bob \"\"Bobby\"\" Ray\",,")));
    QVERIFY(marks.value(4).startsWith(QStringLiteral("Анна Петрова,2024-19,")));
    // Four pupils, the heading and the empty string after the last line ending make six.
    QCOMPARE(marks.size(), classNames.size() + 2);
}

// The same class seed makes the same set again; another seed another set.
void TestCommandLine::classSetAgain()
{
    // Writes a class set for one seed and tells whether the program ended with 0. The marks' file
    // follows from the name given, so the three calls do not overwrite each other's.
    const auto classSet = [this](const QString &file, const QString &seed) {
        return run({ QStringLiteral("--worksheet"), file, QStringLiteral("--class=class.csv"), QStringLiteral("--seed"),
                       seed, QStringLiteral("--key=steps"), QStringLiteral("--tasks=8") })
                   .status
            == 0;
    };
    QVERIFY(classSet(QStringLiteral("a.pdf"), QStringLiteral("5")));
    QVERIFY(classSet(QStringLiteral("b.pdf"), QStringLiteral("5")));
    QVERIFY(classSet(QStringLiteral("c.pdf"), QStringLiteral("6")));
    const QByteArray first = PdfTools::layoutBytes(path(QStringLiteral("a.pdf")));
    QCOMPARE(PdfTools::layoutBytes(path(QStringLiteral("b.pdf"))), first);
    QCOMPARE(readAll(path(QStringLiteral("b-marks.csv"))), readAll(path(QStringLiteral("a-marks.csv"))));
    QVERIFY(PdfTools::layoutBytes(path(QStringLiteral("c.pdf"))) != first);
    // The marks hold each pupil's seed, so another class seed has to change them too.
    QVERIFY(readAll(path(QStringLiteral("c-marks.csv"))) != readAll(path(QStringLiteral("a-marks.csv"))));
}

// The one line tells that the sheets are there and the marks are not.
void TestCommandLine::classMarksFailAfterTheSheets()
{
    // The file is needed as the target of the link below; where there is no such file the test is
    // skipped and not failed.
    if (!QFileInfo(QStringLiteral("/proc/version")).isFile())
        QSKIP("no /proc/version, a file beside which nothing can be written");
    // The link leads to a regular file and belongs to the user running the test, so it is not
    // refused beforehand as the folder taken-marks.csv is. Writing then fails in /proc, where no
    // file can be made, by which time the sheets are done.
    QVERIFY(QFile::link(QStringLiteral("/proc/version"), path(QStringLiteral("7b-marks.csv"))));
    const Run result = run({ QStringLiteral("--worksheet"), QStringLiteral("7b.pdf"), QStringLiteral("--class"),
        QStringLiteral("class.csv") });
    QCOMPARE(result.status, 2);
    // The system's cause in the middle is left open; what must be there is the file that failed
    // and the one that was written.
    QVERIFY2(result.err.startsWith(QLatin1String("digitrain: cannot write the marks to 7b-marks.csv: "))
            && result.err.endsWith(QLatin1String("; the sheets are written to 7b.pdf\n"))
            && result.err.count(QLatin1Char('\n')) == 1,
        qPrintable(result.err));
    // The message says the sheets are there, so the test looks.
    QVERIFY(readAll(path(QStringLiteral("7b.pdf"))).startsWith("%PDF-"));
}

void TestCommandLine::helpAndVersion()
{
    // Help goes to standard output with status 0, and standard error stays empty, unlike with a
    // wrong option.
    for (const char *option : { "--help", "-h" }) {
        const Run help = run({ QLatin1String(option) });
        QCOMPARE(help.status, 0);
        QCOMPARE(help.err, QString());
        for (const char *text : { "--worksheet <FILE.pdf>", "--preset <NAME>", "--bases <SOURCE,DESTINATION>",
                 "--range <MIN-MAX>", "--reversed ", "--swapped ", "--signed <FORM>", "--tasks <N>", "--seed <S>",
                 "--title <TEXT>", "--key <none|answers|steps>", "--paper <a4|letter>", "--language <en|cs|ru>",
                 "--version", "--questions <FILE.gift|FILE.xml>", "--class <FILE>" })
            QVERIFY2(help.out.contains(QLatin1String(text)), text);
    }
    // The long form adds the options Qt itself takes, of which --platform is one.
    const Run all = run({ QStringLiteral("--help-all") });
    QCOMPARE(all.status, 0);
    QVERIFY(all.out.contains(QLatin1String("--worksheet <FILE.pdf>")));
    QVERIFY(all.out.contains(QLatin1String("--platform")));
    // The help breaks its lines to fit a width, so the text is joined up before the sentence is
    // looked for.
    const Run czech = run({ QStringLiteral("--help") }, QStringLiteral("cs_CZ.UTF-8"));
    QVERIFY(czech.out.simplified().contains(
        QStringLiteral("Zapsat pracovní list do tohoto souboru PDF, nebo pro - na standardní výstup.")));
    for (const char *option : { "--version", "-v" }) {
        const Run version = run({ QLatin1String(option) });
        QCOMPARE(version.status, 0);
        // The version comes from the same definition the test was built with, so the number need
        // not be changed here for a release.
        QCOMPARE(version.out, QStringLiteral("digitrain %1\n").arg(QStringLiteral(RADIXIA_VERSION_TEXT)));
        QCOMPARE(version.err, QString());
    }
}

// Without an option of its own the program is the window, which needs a display.
void TestCommandLine::windowWithoutOptionsStillNeedsDisplay()
{
    // An empty list of arguments, and an environment in which run() leaves no display.
    const Run window = run({});
    // 1 and not 2: the command line was not at fault, so this end differs from that of the errors
    // above.
    QCOMPARE(window.status, 1);
    QVERIFY(window.err.startsWith(QLatin1String("digitrain: no display to open a window on")));
}

// Makes a main() with QCoreApplication and no window system, so the test itself runs without a
// display, as the program has to.
QTEST_GUILESS_MAIN(TestCommandLine)

#include "tst_commandline.moc"

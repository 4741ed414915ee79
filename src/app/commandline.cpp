// SPDX-License-Identifier: GPL-3.0-or-later
#include "commandline.h"

#include "basedirectories.h"
#include "catalogs.h"
#include "checkedfile.h"
#include "classlist.h"
#include "drill.h"
#include "pointdrill.h"
#include "presetstore.h"
#include "questionfile.h"
#include "radixiaversion.h"
#include "savedfile.h"
#include "settingsinforce.h"
#include "worksheetpdf.h"

#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>
#include <QLocale>
#include <QTranslator>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iterator>

#include <unistd.h>

namespace {

using Request = CommandLine::Request;

// Takes an option's value into the request; what is wrong with it, or nothing.
using Reader = QString (*)(const QString &value, Request &request);

// One of the program's own options: its name, the name of its value (none for
// a switch), and how its value is read.
struct SheetOption
{
    // Spelled without dashes: parse() looks the option up under this name, and isWanted() compares
    // the arguments with it.
    const char *name;
    // A null pointer marks a switch: addOptions() then declares the option without a value, and
    // parse() hands its reader an empty text.
    const char *valueName;
    // Called only for an option that was given. A text that is not empty is the error to show, and
    // it ends the parse.
    Reader read;
};

// Only an empty name is refused here; whether the name stands for standard output is decided in
// writeSheet() and writeClass().
QString readFile(const QString &value, Request &request)
{
    if (value.isEmpty())
        return CommandLine::tr("--worksheet needs the name of the PDF file to write");
    request.file = value;
    return QString();
}

QString readQuestions(const QString &value, Request &request)
{
    if (value.isEmpty())
        return CommandLine::tr("--questions needs the name of the file to write");
    // An ending that fits neither format is refused here, before any task is dealt, and not when
    // the file is written.
    if (!QuestionFile::formatFor(value)) {
        return CommandLine::tr("--questions writes GIFT to a file named .gift or .txt, or Moodle XML to one "
                               "named .xml, not \"%1\"")
            .arg(value);
    }
    // Has to be set before readTasks() runs, which takes its upper limit from this field; the
    // order of sheetOptions sees to that.
    request.output = CommandLine::Output::Questions;
    request.file = value;
    return QString();
}

// Stores only the name. The list itself is read in writeClass(), once the seed is settled.
QString readClass(const QString &value, Request &request)
{
    if (value.isEmpty())
        return CommandLine::tr("--class needs the name of the class list to read");
    request.classFile = value;
    return QString();
}

// An empty name is an error because settingsOfSheet() takes an empty preset for none given and
// would deal from the start-up settings without a word.
QString readPreset(const QString &value, Request &request)
{
    if (value.isEmpty())
        return CommandLine::tr("--preset needs the name of a preset");
    request.preset = value;
    return QString();
}

// A whole number of decimal digits alone, as a teacher copies it off a sheet.
std::optional<int> decimal(const QString &text, int lowest, int highest)
{
    bool read = false;
    const int number = text.toInt(&read);
    // toInt() accepts a leading sign, so "+8" and "-0" are turned away by their first character.
    // Text that is no number, or one too large for an int, leaves read false.
    if (!read || text.startsWith(QLatin1Char('+')) || text.startsWith(QLatin1Char('-')) || number < lowest
        || number > highest)
        return std::nullopt;
    return number;
}

QString readBases(const QString &value, Request &request)
{
    const QStringList bases = value.trimmed().split(QLatin1Char(','));
    // value() gives an empty text for a part that is missing, so "16" alone yields no destination
    // instead of a read past the end of the list. "16, 2" is taken, as each part is trimmed, while
    // "16,2,8" fails the size test below.
    const std::optional<int> source = decimal(bases.value(0).trimmed(), Drill::minBase, Drill::maxBase);
    const std::optional<int> destination = decimal(bases.value(1).trimmed(), Drill::minBase, Drill::maxBase);
    if (bases.size() != 2 || !source || !destination) {
        return CommandLine::tr("--bases takes the source and the destination base, each from %1 to %2, as "
                               "SOURCE,DESTINATION, not \"%3\"")
            .arg(Drill::minBase)
            .arg(Drill::maxBase)
            .arg(value.trimmed());
    }
    request.given.baseSource = source;
    request.given.baseDestination = destination;
    return QString();
}

QString readRange(const QString &value, Request &request)
{
    // With "-" as the separator, a negative end cannot be written: "-5-10" splits into an empty
    // text, "5" and "10" and fails the size test. "0-255" gives 0 and 255, and equal ends such as
    // "7-7" pass as a range of one number.
    const QStringList ends = value.trimmed().split(QLatin1Char('-'));
    const std::optional<int> lowest = decimal(ends.value(0).trimmed(), 0, Drill::wideFullScale);
    const std::optional<int> highest = decimal(ends.value(1).trimmed(), 0, Drill::wideFullScale);
    if (ends.size() != 2 || !lowest || !highest || *lowest > *highest) {
        return CommandLine::tr("--range takes the smallest and the largest number, from 0 to %1, as MIN-MAX, "
                               "not \"%2\"")
            .arg(Drill::wideFullScale)
            .arg(value.trimmed());
    }
    request.given.rangeMin = lowest;
    request.given.rangeMax = highest;
    return QString();
}

QString readReversed(const QString &, Request &request)
{
    // The switch can only turn the reversal on. over() joins it to the preset's own setting by
    // "or", so leaving it out does not undo a reversal that the preset asks for.
    request.given.reversed = true;
    return QString();
}

QString readSwapped(const QString &, Request &request)
{
    // Joined to the preset's setting in over() in the same way as --reversed.
    request.given.swapped = true;
    return QString();
}

QString readSigned(const QString &value, Request &request)
{
    const QString form = value.trimmed().toLower();
    // "unsigned" counts as given like the other forms: it replaces a signed form of the preset in
    // over(), whereas leaving the option out keeps the preset's form.
    if (form == QLatin1String("unsigned"))
        request.given.form = SignedForm::Unsigned;
    else if (form == QLatin1String("twos"))
        request.given.form = SignedForm::TwosComplement;
    else if (form == QLatin1String("ones"))
        request.given.form = SignedForm::OnesComplement;
    else if (form == QLatin1String("sign-magnitude"))
        request.given.form = SignedForm::SignAndMagnitude;
    else
        return CommandLine::tr("--signed takes unsigned, twos, ones or sign-magnitude, not \"%1\"")
            .arg(value.trimmed());
    return QString();
}

QString readPoint(const QString &value, Request &request)
{
    const QString point = value.trimmed().toLower();
    // As with --signed, "none" is a choice of its own that overrides the preset's point form, not
    // the same as leaving the option out.
    if (point == QLatin1String("none"))
        request.given.point = PointForm::None;
    else if (point == QLatin1String("fixed"))
        request.given.point = PointForm::FixedPoint;
    else if (point == QLatin1String("floating"))
        request.given.point = PointForm::FloatingPoint;
    else
        return CommandLine::tr("--point takes none, fixed or floating, not \"%1\"").arg(value.trimmed());
    return QString();
}

QString readFractionBits(const QString &value, Request &request)
{
    // The width decides how many the range allows; the settings bound them to it.
    const std::optional<int> bits = decimal(value.trimmed(), 1, 15);
    if (!bits)
        return CommandLine::tr("--fraction-bits takes a whole number from 1 to 15, not \"%1\"").arg(value.trimmed());
    request.given.fractionBits = bits;
    return QString();
}

QString readTasks(const QString &value, Request &request)
{
    // A bank holds more questions than a sheet has room for tasks.
    const int most
        = request.output == CommandLine::Output::Questions ? QuestionBank::maxQuestions : Worksheet::maxTasks;
    const std::optional<int> count = decimal(value.trimmed(), Worksheet::minTasks, most);
    if (!count) {
        return CommandLine::tr("--tasks takes a whole number from %1 to %2, not \"%3\"")
            .arg(Worksheet::minTasks)
            .arg(most)
            .arg(value.trimmed());
    }
    request.sheet.taskCount = *count;
    return QString();
}

QString readSeed(const QString &value, Request &request)
{
    // decimal() compares ints, so this limit holds only as long as maxSeed fits into an int. The
    // result is not negative, which keeps the cast to quint32 below exact.
    const std::optional<int> seed = decimal(value.trimmed(), 0, int(Worksheet::maxSeed));
    if (!seed) {
        return CommandLine::tr("--seed takes a whole number from 0 to %1, not \"%2\"")
            .arg(Worksheet::maxSeed)
            .arg(value.trimmed());
    }
    request.sheet.seed = quint32(*seed);
    return QString();
}

QString readTitle(const QString &value, Request &request)
{
    // Any text passes, an empty one included, and its outer spaces are kept.
    request.sheet.title = value;
    return QString();
}

QString readKey(const QString &value, Request &request)
{
    const QString key = value.trimmed().toLower();
    if (key == QLatin1String("none"))
        request.sheet.key = Worksheet::Key::None;
    else if (key == QLatin1String("answers"))
        request.sheet.key = Worksheet::Key::Answers;
    else if (key == QLatin1String("steps"))
        request.sheet.key = Worksheet::Key::Steps;
    else
        return CommandLine::tr("--key takes none, answers or steps, not \"%1\"").arg(value.trimmed());
    return QString();
}

QString readPaper(const QString &value, Request &request)
{
    // Without this option the sheet keeps the paper that parse() took from
    // Worksheet::defaultPaper().
    const QString paper = value.trimmed().toLower();
    if (paper == QLatin1String("a4"))
        request.sheet.paper = Worksheet::Paper::A4;
    else if (paper == QLatin1String("letter"))
        request.sheet.paper = Worksheet::Paper::Letter;
    else
        return CommandLine::tr("--paper takes a4 or letter, not \"%1\"").arg(value.trimmed());
    return QString();
}

QString readLanguage(const QString &value, Request &request)
{
    const QString language = value.trimmed().toLower();
    // The codes come from languages(), so another catalog is accepted here without a change. The
    // "en|cs|ru" that the help shows stands in sheetOptions and is kept by hand.
    const QStringList known = CommandLine::languages();
    if (!known.contains(language))
        return CommandLine::tr("--language takes %1, not \"%2\"")
            .arg(known.join(QStringLiteral(", ")), value.trimmed());
    request.language = language;
    return QString();
}

// In the order that the help lists them and that their values are checked:
// what is written comes first, as the limit of --tasks depends on it.
// Only names: the window's start looks here for options of its own.
constexpr SheetOption sheetOptions[] = {
    { "worksheet", "FILE.pdf", readFile },
    { "questions", "FILE.gift|FILE.xml", readQuestions },
    { "class", "FILE", readClass },
    { "preset", "NAME", readPreset },
    { "bases", "SOURCE,DESTINATION", readBases },
    { "range", "MIN-MAX", readRange },
    { "reversed", nullptr, readReversed },
    { "swapped", nullptr, readSwapped },
    { "signed", "FORM", readSigned },
    { "point", "none|fixed|floating", readPoint },
    { "fraction-bits", "N", readFractionBits },
    { "tasks", "N", readTasks },
    { "seed", "S", readSeed },
    { "title", "TEXT", readTitle },
    { "key", "none|answers|steps", readKey },
    { "paper", "a4|letter", readPaper },
    { "language", "en|cs|ru", readLanguage },
};

// What the help says of each option, in the order of sheetOptions.
QStringList optionDescriptions()
{
    // Put together at each call and not kept as a constant, because tr() has to run after run()
    // has installed the translators; otherwise the help would stay English.
    return {
        CommandLine::tr("Write a worksheet to this PDF file, or to standard output for -."),
        CommandLine::tr("Write the tasks as quiz questions for Moodle to this file: GIFT for a name ending in "
                        ".gift or .txt, Moodle XML for .xml."),
        CommandLine::tr("With --worksheet, a sheet for every pupil of this class list, one pupil a line: a "
                        "name, and optionally a comma and an ID number. The marks go beside the PDF, in a CSV "
                        "file of its name with %1 in place of .pdf.")
            .arg(QStringLiteral("-marks.csv")),
        CommandLine::tr("Deal the tasks from this preset instead of the start-up settings, which are named %1.")
            .arg(defaultPresetName()),
        CommandLine::tr("The bases of the tasks and of their answers, 2 to 36."),
        CommandLine::tr("The numbers the tasks are dealt from, 0 to %1.").arg(Drill::wideFullScale),
        CommandLine::tr("Numbers in base 2 are written least significant digit first."),
        CommandLine::tr("Numbers in base 2 or 16 of a range above 255 are written with their two bytes exchanged."),
        CommandLine::tr("The signed form of the numbers of base 10: unsigned, twos (two's complement), ones "
                        "(one's complement) or sign-magnitude, 8 bits wide up to 255 and 16 above."),
        CommandLine::tr("How base 10 reads the patterns of base 2 or 16: as whole numbers (none), in fixed point, "
                        "or in floating point (IEEE 754 half precision above 255, an 8-bit minifloat up to it)."),
        CommandLine::tr("The bits after the point in fixed point, 1 to the width less one (default 4)."),
        CommandLine::tr("The number of tasks, %1 to %2, or to %3 questions (default %4).")
            .arg(Worksheet::minTasks)
            .arg(Worksheet::maxTasks)
            .arg(QuestionBank::maxQuestions)
            .arg(Worksheet::defaultTasks),
        CommandLine::tr("The seed that deals the tasks, 0 to %1 (default: a new one, printed on the sheet).")
            .arg(Worksheet::maxSeed),
        CommandLine::tr("The title of the sheet (default: the preset and the bases)."),
        CommandLine::tr("What the key after the tasks shows: nothing, the right answers, or the answers with "
                        "their worked steps (default answers)."),
        CommandLine::tr("The paper size (default: the one of the locale)."),
        CommandLine::tr("The language of the sheet (default: the one of the locale)."),
    };
}

QString optionOf(const QString &argument)
{
    // Gives the bare name of an option: "--tasks=20" and "-tasks=20" both yield "tasks". An
    // argument without a leading dash yields an empty text, and so do "-" and "--" alone.
    if (!argument.startsWith(QLatin1Char('-')))
        return QString();
    const QString option = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
    return option.section(QLatin1Char('='), 0, 0);
}

void addOptions(QCommandLineParser &parser)
{
    parser.setApplicationDescription(CommandLine::tr(
        "Radixia, a drill for converting whole numbers between bases 2 to 36. Without options it opens its "
        "window; with --worksheet it writes a worksheet of tasks and its key as PDF, with --questions the "
        "tasks as quiz questions for Moodle, and needs no display."));
    // "-worksheet" is the option, not eight options of one letter.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // Qt adds help-all beside help here, which is why parse() can ask for both.
    parser.addHelpOption();
    parser.addVersionOption();
    const QStringList descriptions = optionDescriptions();
    // The two lists are matched by index alone, and builds without assertions skip this check. An
    // option added to sheetOptions needs its description at the same place in
    // optionDescriptions(), or the help pairs the wrong texts.
    Q_ASSERT(descriptions.size() == qsizetype(std::size(sheetOptions)));
    for (qsizetype i = 0; i < descriptions.size(); ++i) {
        const SheetOption &option = sheetOptions[i];
        parser.addOption(QCommandLineOption(QString::fromLatin1(option.name), descriptions[i],
            option.valueName ? QString::fromLatin1(option.valueName) : QString()));
    }
}

// The options of a printed sheet, which a question bank has no use for.
bool sheetOnly(const QString &name)
{
    // misplaced() refuses these names wherever --worksheet is absent. Options that serve both
    // kinds of output, such as preset, tasks and seed, must stay out of this list.
    for (const char *option : { "class", "title", "key", "paper" }) {
        if (name == QLatin1String(option))
            return true;
    }
    return false;
}

// What is wrong with the options before their values are read.
QString misplaced(const QCommandLineParser &parser)
{
    const QStringList named = parser.optionNames();
    // optionNames() repeats a name for each time it was given, so a count above one shows a
    // duplicate. Without this check value() would quietly take the last of them.
    for (const QString &name : named) {
        if (named.count(name) > 1)
            return CommandLine::tr("--%1 is given more than once").arg(name);
    }
    // Catches, for example, a title without quotes: "--title My sheet" takes "My" as the title and
    // leaves "sheet" over as a positional argument.
    if (!parser.positionalArguments().isEmpty())
        return CommandLine::tr("unexpected argument \"%1\"").arg(parser.positionalArguments().constFirst());
    const bool worksheet = parser.isSet(QStringLiteral("worksheet"));
    const bool questions = parser.isSet(QStringLiteral("questions"));
    if (worksheet && questions)
        return CommandLine::tr("--worksheet and --questions each write a file of their own: give one of them");
    // At most one of the two outputs is set from here on. "--questions quiz.gift --key steps" is
    // refused for "key" with the first text; "--key steps" alone gets the second, which names the
    // missing worksheet.
    for (const QString &name : named) {
        if (!worksheet && sheetOnly(name)) {
            return questions ? CommandLine::tr("--%1 goes with --worksheet FILE.pdf, not with --questions").arg(name)
                             : CommandLine::tr("%1 goes with --worksheet FILE.pdf, which is missing")
                                   .arg(QStringLiteral("--") + name);
        }
    }
    // What is left are options that either output would take, such as "--seed 5", given without
    // any output.
    if (!worksheet && !questions && !named.isEmpty())
        return CommandLine::tr("%1 goes with --worksheet FILE.pdf or --questions FILE, and neither is given")
            .arg(QStringLiteral("--") + named.constFirst());
    return QString();
}

// Our catalog of a language and Qt's own, the one for Qt's texts of the
// option parser; English is the texts as they stand.
class Language
{
public:
    explicit Language(const QString &code)
    {
        use(code);
    }
    // Not copyable, because the application keeps pointers to the two translators of this very
    // object.
    Language(const Language &) = delete;
    Language &operator=(const Language &) = delete;

    // In place of the language used before.
    void use(const QString &code)
    {
        // Both come out before the new language is tried, so that English, or a language whose
        // catalogs do not load, shows the source texts and not those of the language before.
        QCoreApplication::removeTranslator(&program);
        QCoreApplication::removeTranslator(&toolkit);
        // Noted even where no catalog loads, so that a caller who saves code(), switches and hands
        // it back arrives at the state it started from.
        inUse = code;
        if (code == QLatin1String("en") || !Catalogs::load(program, toolkit, code))
            return;
        QCoreApplication::installTranslator(&program);
        QCoreApplication::installTranslator(&toolkit);
    }
    QString code() const
    {
        return inUse;
    }

private:
    QTranslator program;
    QTranslator toolkit;
    QString inUse;
};

// Started from cron or a bare console, Qt notes on its way that the session
// has no runtime directory, or (Qt 6.8) that the C locale is not UTF-8 and
// it takes C.UTF-8 instead: neither matters to a worksheet, and a script
// reads standard error for the one line of an error.
void dropEnvironmentNotices(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Both notices are known by Qt's own wording at the start of the message. One that is worded
    // otherwise goes on to the output like any other message.
    if (type == QtWarningMsg
        && (message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set"))
            || (message.startsWith(QLatin1String("Detected locale \""))
                && message.contains(QLatin1String("which is not UTF-8")))))
        return;
    qt_message_output(type, context, message);
}

void printLine(std::FILE *stream, const QString &text)
{
    std::fprintf(stream, "%s\n", text.toLocal8Bit().constData());
}

// A worksheet needs fonts, not a screen: the platform that Qt's own option
// names is left out, so that a display it cannot open does not end the run.
int withoutPlatform(int argc, char **argv)
{
    // The program's name stays in place, and argv is compacted where it stands: kept never passes
    // i, so no argument is overwritten before it is read. "prog -platform xcb --seed 5" becomes
    // "prog --seed 5", and 3 is returned.
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0) {
            // Steps over the platform's name as well. Where the option comes last there is none,
            // and the loop simply ends.
            ++i;
            continue;
        }
        argv[kept++] = argv[i];
    }
    // The list has to stay ended by a null pointer, as main() receives it. With nothing removed,
    // kept equals argc and this writes over the null that is there already.
    argv[kept] = nullptr;
    return kept;
}

// The first argument that is not UTF-8, which a file name or a preset name
// would be written under another name, or 0.
int undecodable(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        const QByteArray given(argv[i]);
        // Bytes that do not decode are replaced on the way to QString and do not come back the
        // same, so the round trip shows them.
        if (QString::fromLocal8Bit(given).toLocal8Bit() != given)
            return i;
    }
    // 0 is free to mean none, since the program's own name at index 0 is not looked at.
    return 0;
}

// The settings of the preset named, or of the start-up settings under their
// name; the sheet's name with a "*" where the options change them.
QString settingsOfSheet(const Request &request, Worksheet &sheet)
{
    DrillSettings base;
    QString name = defaultPresetName();
    if (!request.preset.isEmpty()) {
        // A sheet of changed settings names its preset with a "*", as the window does.
        name = request.preset;
        SettingsInForce loaded;
        // The name is tried as given first, so that a preset whose own name ends in "*" is found
        // before the star is taken for the mark of changed settings.
        bool found = loaded.load(name);
        if (!found && name.endsWith(QLatin1Char('*'))) {
            // From here on the name is without its star: for "Hex*" the preset "Hex" is loaded,
            // and the star returns below only if the options change its settings.
            name.chop(1);
            found = loaded.load(name);
        }
        // The start-up settings need no entry in the preset file: asked for by their own name and
        // not found, they pass both branches with base as it was constructed.
        if (found) {
            base = loaded.settings();
        } else if (name != defaultPresetName()) {
            const QString file = QDir::toNativeSeparators(PresetStore::path());
            // load() tells only that the preset was not found, so the file is read once more to
            // learn why. A missing file and a readable one without the preset share the text after
            // the switch.
            switch (CheckedFile::read(CheckedFile::linkTarget(PresetStore::path())).state) {
            case CheckedFile::Reading::NotAFile:
                return CommandLine::tr("the preset file %1 is not a regular file").arg(file);
            case CheckedFile::Reading::Unreadable:
            case CheckedFile::Reading::Changing:
                return CommandLine::tr("the preset file %1 cannot be read").arg(file);
            case CheckedFile::Reading::Missing:
            case CheckedFile::Reading::Read:
                break;
            }
            return CommandLine::tr("there is no preset \"%1\" in %2").arg(request.preset, file);
        }
    }
    sheet.settings = request.given.over(base);
    // Compared by value after the options are merged, so an option that repeats the preset adds no
    // star: "--bases 16,2" on a preset from base 16 to base 2 keeps the plain name.
    sheet.presetName = sheet.settings == base ? name : name + QLatin1Char('*');
    return QString();
}

// All of the PDF to standard output, but never to a terminal.
QString writeToStandardOutput(const QByteArray &pdf)
{
    if (isatty(STDOUT_FILENO))
        return CommandLine::tr("a PDF is not written to a terminal: send standard output to a file or a program");
    const SavedFile::SizeLimitSignalIgnored ignored;
    qsizetype done = 0;
    while (done < pdf.size()) {
        // write() may take only part of the bytes, as it can on a pipe, so each round goes on from
        // done until all are out.
        const ssize_t written = ::write(STDOUT_FILENO, pdf.constData() + done, size_t(pdf.size() - done));
        // A signal came before any byte was taken: the same stretch is tried again.
        if (written < 0 && errno == EINTR)
            continue;
        // A result of 0 ends the run as well, since the loop would otherwise make no progress and
        // never finish.
        if (written <= 0)
            return CommandLine::tr("cannot write standard output: %1")
                .arg(QString::fromLocal8Bit(std::strerror(errno)));
        done += written;
    }
    return QString();
}

// The questions in the sheet's language, what is said about the file in the system's.
QString writeQuestions(const Request &request, Language &language)
{
    const QString said = language.code();
    language.use(request.language);
    // formatFor() is dereferenced without a test: this output is chosen only in readQuestions(),
    // which has already refused any name without a format.
    const QByteArray bytes
        = QuestionFile::inFormat(QuestionBank::of(request.sheet), *QuestionFile::formatFor(request.file));
    // Switched back before the file is written, so that the reason for a failure and the error
    // text come in the system's language.
    language.use(said);
    const WorksheetPdf::Saved saved = WorksheetPdf::write(bytes, request.file);
    if (!saved.written)
        return CommandLine::tr("cannot write %1: %2").arg(QDir::toNativeSeparators(request.file), saved.reason);
    return QString();
}

// Why the class list is not to be used: unreadable, no pupil or too many,
// or a line that names no pupil, whose pupil would go without a sheet.
QString classListProblem(const ClassList &list, const QString &file)
{
    if (!list.usable())
        return list.error;
    if (list.problems.isEmpty())
        return QString();
    const ClassList::Problem &first = list.problems.constFirst();
    QString problem = CommandLine::tr("line %1 of the class list %2 names no pupil: %3")
                          .arg(first.line)
                          .arg(QDir::toNativeSeparators(file), first.reason);
    if (list.problems.size() > 1) {
        QStringList lines;
        for (const ClassList::Problem &other : list.problems.mid(1))
            lines.append(QString::number(other.line));
        problem += CommandLine::tr("; nor do lines %1").arg(lines.join(QStringLiteral(", ")));
    }
    return problem;
}

// A sheet for every pupil in the sheet's language, and their marks beside it.
QString writeClass(const Request &request, Language &language)
{
    if (request.file == QLatin1String(CommandLine::standardOutput))
        return CommandLine::tr("the sheets of a class go to a file, beside the file of their marks, not to "
                               "standard output");
    // This one list goes both to render() and to marksCsv(), so that the sheets and the table of
    // marks agree on the pupils and their order.
    const ClassList list = ClassList::read(request.classFile, request.sheet.seed);
    const QString unusable = classListProblem(list, request.classFile);
    if (!unusable.isEmpty())
        return unusable;
    // Has to come before anything is written, as the class list would be lost afterwards. The file
    // of marks counts too, since its name is made from that of the PDF.
    if (ClassList::writtenOver(request.classFile, request.file)) {
        return CommandLine::tr("the sheets or their marks would be written over the class list %1: name the PDF "
                               "otherwise")
            .arg(QDir::toNativeSeparators(request.classFile));
    }
    const QString said = language.code();
    language.use(request.language);
    const QByteArray pdf = WorksheetPdf::render(request.sheet, list.pupils);
    // Only the PDF is rendered in the sheet's language; the table of marks and any error text are
    // made after this switch back.
    language.use(said);
    const WorksheetPdf::Saved saved
        = WorksheetPdf::writeClass(pdf, ClassList::marksCsv(list.pupils, request.sheet.taskCount), request.file);
    // Tested before saved.written, because this is the case in which the sheets did reach the disk
    // and only the marks did not; the text has to say both.
    if (!saved.marksUnwritten.isEmpty()) {
        return CommandLine::tr("cannot write the marks to %1: %2; the sheets are written to %3")
            .arg(QDir::toNativeSeparators(saved.marksUnwritten), saved.reason, QDir::toNativeSeparators(request.file));
    }
    if (!saved.written)
        return CommandLine::tr("cannot write %1: %2").arg(QDir::toNativeSeparators(request.file), saved.reason);
    return QString();
}

// Loads the settings and writes the sheet or the questions in the sheet's
// language; an empty text when it was written.
QString writeSheet(Request request, Language &language)
{
    // The request is a copy, so its own sheet can be completed here. settingsOfSheet() reads the
    // preset and the given options and fills in the sheet's settings and preset name.
    const QString unsettled = settingsOfSheet(request, request.sheet);
    if (!unsettled.isEmpty())
        return unsettled;
    // Has to follow settingsOfSheet(), which replaces the settings as a whole. Coming after the
    // comparison there, the separator of the sheet's language does not earn the preset's name a
    // star either.
    request.sheet.settings.decimalSeparator = PointDrill::decimalSeparatorOf(request.language);
    if (request.output == CommandLine::Output::Questions)
        return writeQuestions(request, language);
    // A class list can only be here together with --worksheet, as misplaced() refuses it
    // otherwise.
    if (!request.classFile.isEmpty())
        return writeClass(request, language);
    // The sheet in its language, what is said about it in the system's.
    const QString said = language.code();
    language.use(request.language);
    const QByteArray pdf = WorksheetPdf::render(request.sheet);
    language.use(said);
    if (request.file == QLatin1String(CommandLine::standardOutput))
        return writeToStandardOutput(pdf);
    const WorksheetPdf::Saved saved = WorksheetPdf::write(pdf, request.file);
    if (!saved.written)
        return CommandLine::tr("cannot write %1: %2").arg(QDir::toNativeSeparators(request.file), saved.reason);
    return QString();
}

} // namespace

// What was given wins, and what was left out keeps the value passed in: bases 16 and 2 over a
// preset of bases 10 and 2 with range 0 to 255 change the source base and leave the range. Each
// value is merged on its own, without a look at whether the results fit together.
DrillSettings CommandLine::GivenSettings::over(DrillSettings settings) const
{
    settings.baseSource = baseSource.value_or(settings.baseSource);
    settings.baseDestination = baseDestination.value_or(settings.baseDestination);
    settings.rangeMin = rangeMin.value_or(settings.rangeMin);
    settings.rangeMax = rangeMax.value_or(settings.rangeMax);
    settings.binInverse = settings.binInverse || reversed;
    settings.endianBig = settings.endianBig || swapped;
    if (form)
        settings.signedForm = *form;
    settings.pointForm = point.value_or(settings.pointForm);
    settings.fractionBits = fractionBits.value_or(settings.fractionBits);
    return settings;
}

bool CommandLine::isWanted(const QStringList &arguments)
{
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString option = optionOf(arguments[i]);
        if (option.isEmpty())
            continue;
        // Qt's own options, which addOptions() adds without an entry in sheetOptions.
        for (const char *asked : { "h", "help", "help-all", "v", "version" }) {
            if (option == QLatin1String(asked))
                return true;
        }
        // An option such as --seed counts even without an output beside it, so that misplaced()
        // gets to say what is missing.
        for (const SheetOption &known : sheetOptions) {
            if (option == QLatin1String(known.name))
                return true;
        }
    }
    return false;
}

QStringList CommandLine::languages()
{
    // English is the source texts and loads no catalog, so its code is put in front by hand;
    // parse() falls back on it.
    return QStringList { QStringLiteral("en") } + Catalogs::codes();
}

QString CommandLine::oneLine(const QString &text)
{
    QString line;
    line.reserve(text.size());
    // File and preset names in an error may hold line breaks or control characters. Written as
    // escapes, they neither split the one line that a script reads nor steer the terminal.
    for (const QChar c : text) {
        if (c == QLatin1Char('\n'))
            line += QLatin1String("\\n");
        else if (c == QLatin1Char('\r'))
            line += QLatin1String("\\r");
        else if (c == QLatin1Char('\t'))
            line += QLatin1String("\\t");
        else if (c.category() == QChar::Other_Control || c.category() == QChar::Separator_Line
            || c.category() == QChar::Separator_Paragraph)
            line += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        else
            line += c;
    }
    return line;
}

CommandLine::Parsed CommandLine::parse(const QStringList &arguments, const QString &systemLanguage)
{
    QCommandLineParser parser;
    addOptions(parser);
    // parse() and not process(), which would print an error and exit by itself. This way the
    // outcomes go back to run() as values, apart from help-all below.
    if (!parser.parse(arguments))
        return Error { parser.errorText() };
    // Only Qt itself knows its own options, and prints them as it exits.
    if (parser.isSet(QStringLiteral("help-all")))
        parser.process(arguments);
    // Help and version are answered before misplaced() is asked, so they work even beside options
    // that it would refuse. An unknown option has already failed above.
    if (parser.isSet(QStringLiteral("help")))
        return Help { parser.helpText() };
    if (parser.isSet(QStringLiteral("version")))
        return Version { QStringLiteral("digitrain %1").arg(QStringLiteral(RADIXIA_VERSION)) };
    const QString wrong = misplaced(parser);
    if (!wrong.isEmpty())
        return Error { wrong };

    Request request;
    // The defaults go in before the readers run, so that an option given overwrites them.
    request.sheet.seed = Worksheet::newSeed();
    request.sheet.paper = Worksheet::defaultPaper();
    // A system language that languages() does not list gives an English sheet.
    request.language = languages().contains(systemLanguage) ? systemLanguage : QStringLiteral("en");
    // Goes through the table and not the command line, so "--tasks" typed before "--questions"
    // still gets the limit for questions. The first value that is wrong ends the parse.
    for (const SheetOption &option : sheetOptions) {
        const QString name = QString::fromLatin1(option.name);
        if (!parser.isSet(name))
            continue;
        // A switch has no value, and newer Qt warns when one is asked for.
        const QString error = option.read(option.valueName ? parser.value(name) : QString(), request);
        if (!error.isEmpty())
            return Error { error };
    }
    return request;
}

int CommandLine::run(int argc, char **argv)
{
    BaseDirectories::ignoreRelative();
    // Set before the application object is built, which picks its platform plugin then; offscreen
    // needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(dropEnvironmentNotices);
    // Has to look at argv before withoutPlatform() shifts it, so that the number in the error
    // counts the arguments as the caller gave them.
    const int notText = undecodable(argc, argv);
    // QGuiApplication would follow a -platform argument in preference to the variable set above,
    // so it must be gone before the object is built.
    argc = withoutPlatform(argc, argv);
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("digitrain"));
    QCoreApplication::setApplicationVersion(QStringLiteral(RADIXIA_VERSION));
    // Help and errors speak the system's language, as the window does at start.
    const QString systemLanguage = QLocale::system().name().left(2);
    // Needs the application object for installing translators and, declared after it, is also
    // destroyed before it.
    Language language(systemLanguage);

    // An argument that does not decode keeps the parser from running at all, since arguments()
    // already holds an altered text in its place.
    const Parsed parsed = notText ? Error { tr("argument %1 is not UTF-8, and a file or preset cannot be named by "
                                               "it as it stands")
                                                .arg(notText) }
                                  : parse(QCoreApplication::arguments(), systemLanguage);
    if (const auto *help = std::get_if<Help>(&parsed)) {
        std::fputs(help->text.toLocal8Bit().constData(), stdout);
        return 0;
    }
    if (const auto *version = std::get_if<Version>(&parsed)) {
        printLine(stdout, version->text);
        return 0;
    }
    // parse() yields Help, Version, Error or a Request. With the first two answered above and
    // Error tested here, std::get() finds a Request. Errors in the options and in the writing then
    // leave by the same path.
    QString error;
    if (const auto *failure = std::get_if<Error>(&parsed))
        error = failure->line;
    else
        error = writeSheet(std::get<Request>(parsed), language);
    if (error.isEmpty())
        return 0;
    printLine(stderr, QStringLiteral("digitrain: ") + oneLine(error));
    return failed;
}

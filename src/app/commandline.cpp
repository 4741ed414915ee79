// SPDX-License-Identifier: GPL-3.0-or-later
#include "commandline.h"

#include "basedirectories.h"
#include "pointdrill.h"
#include "presetstore.h"
#include "radixiaversion.h"
#include "settingsinforce.h"
#include "worksheetpdf.h"

#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cstdio>
#include <iterator>

namespace {

const QString catalogDirectory = QStringLiteral(":/trans");

// The program's options, each with the name of its value or none.
struct OptionName
{
    const char *name;
    const char *value;
};
constexpr OptionName sheetOptions[] = {
    { "worksheet", "FILE.pdf" },
    { "preset", "NAME" },
    { "tasks", "N" },
    { "seed", "S" },
    { "key", "none|answers|steps" },
    { "paper", "a4|letter" },
    { "language", "en|cs|ru" },
};

QString optionOf(const QString &argument)
{
    if (!argument.startsWith(QLatin1Char('-')))
        return QString();
    const QString option = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
    return option.section(QLatin1Char('='), 0, 0);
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
    Language(const Language &) = delete;
    Language &operator=(const Language &) = delete;

    // In place of the language used before.
    void use(const QString &code)
    {
        QCoreApplication::removeTranslator(&program);
        QCoreApplication::removeTranslator(&toolkit);
        inUse = code;
        if (code == QLatin1String("en") || !program.load(QStringLiteral("digitrain_") + code, catalogDirectory))
            return;
        QCoreApplication::installTranslator(&program);
        if (toolkit.load(QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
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

// Loads the preset and writes the sheet in its language; an empty text when it was written.
QString writeSheet(CommandLine::Request request, Language &language)
{
    if (!request.preset.isEmpty()) {
        SettingsInForce loaded;
        if (!loaded.load(request.preset)) {
            const QString file = QDir::toNativeSeparators(PresetStore::path());
            if (PresetStore::instance()->list().unreadable)
                return CommandLine::tr("the preset file %1 cannot be read").arg(file);
            return CommandLine::tr("there is no preset \"%1\" in %2").arg(request.preset, file);
        }
        request.sheet.settings = loaded.settings();
        request.sheet.presetName = loaded.presetName();
    }
    request.sheet.settings.decimalSeparator = PointDrill::decimalSeparatorOf(request.language);
    // The sheet in its language, what is said about it in the system's.
    const QString said = language.code();
    language.use(request.language);
    const QByteArray pdf = WorksheetPdf::render(request.sheet);
    language.use(said);
    const WorksheetPdf::Saved saved = WorksheetPdf::write(pdf, request.file);
    if (!saved.written)
        return CommandLine::tr("cannot write %1: %2").arg(QDir::toNativeSeparators(request.file), saved.reason);
    return QString();
}

} // namespace

bool CommandLine::isWanted(const QStringList &arguments)
{
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString option = optionOf(arguments[i]);
        if (option.isEmpty())
            continue;
        for (const char *asked : { "h", "help", "help-all", "v", "version" }) {
            if (option == QLatin1String(asked))
                return true;
        }
        for (const OptionName &known : sheetOptions) {
            if (option == QLatin1String(known.name))
                return true;
        }
    }
    return false;
}

QStringList CommandLine::languages()
{
    QStringList codes { QStringLiteral("en") };
    for (const QString &catalog : QDir(catalogDirectory).entryList({ QStringLiteral("digitrain_*.qm") })) {
        const QString rest = catalog.mid(catalog.indexOf(QLatin1Char('_')) + 1);
        codes.append(rest.left(rest.lastIndexOf(QLatin1Char('.'))));
    }
    return codes;
}

CommandLine::Parsed CommandLine::parse(const QStringList &arguments, const QString &systemLanguage)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        tr("Radixia, a drill for converting whole numbers between bases 2 to 36. Without options it opens its "
           "window; with --worksheet it writes a worksheet of tasks and its key as PDF, and needs no display."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QString descriptions[] = {
        tr("Write a worksheet to this PDF file."),
        tr("Deal the tasks from this preset instead of the start-up settings."),
        tr("The number of tasks, %1 to %2 (default %3).")
            .arg(Worksheet::minTasks)
            .arg(Worksheet::maxTasks)
            .arg(Worksheet::defaultTasks),
        tr("The seed that deals the tasks, 0 to %1 (default: a new one, printed on the sheet).")
            .arg(Worksheet::maxSeed),
        tr("What the key after the tasks shows: nothing, the right answers, or the answers with their worked steps "
           "(default answers)."),
        tr("The paper size (default: the one of the locale)."),
        tr("The language of the sheet (default: the one of the locale)."),
    };
    for (size_t i = 0; i < std::size(sheetOptions); ++i) {
        parser.addOption(QCommandLineOption(
            QString::fromLatin1(sheetOptions[i].name), descriptions[i], QString::fromLatin1(sheetOptions[i].value)));
    }
    const auto value = [&parser](const char *name) { return parser.value(QString::fromLatin1(name)).trimmed(); };
    const auto isSet = [&parser](const char *name) { return parser.isSet(QString::fromLatin1(name)); };

    if (!parser.parse(arguments))
        return Error { parser.errorText() };
    // Only Qt itself knows its own options, and prints them as it exits.
    if (parser.isSet(QStringLiteral("help-all")))
        parser.process(arguments);
    if (parser.isSet(help))
        return Help { parser.helpText() };
    if (parser.isSet(version))
        return Version { QStringLiteral("digitrain %1").arg(QStringLiteral(RADIXIA_VERSION)) };
    if (!parser.positionalArguments().isEmpty())
        return Error { tr("unexpected argument \"%1\"").arg(parser.positionalArguments().constFirst()) };
    if (!isSet("worksheet")) {
        QString given;
        for (const OptionName &option : sheetOptions) {
            if (given.isEmpty() && isSet(option.name))
                given = QStringLiteral("--") + QLatin1String(option.name);
        }
        return Error { tr("%1 goes with --worksheet FILE.pdf, which is missing").arg(given) };
    }

    Request request;
    request.file = parser.value(QStringLiteral("worksheet"));
    if (request.file.isEmpty())
        return Error { tr("--worksheet needs the name of the PDF file to write") };
    request.preset = parser.value(QStringLiteral("preset"));
    if (isSet("preset") && request.preset.isEmpty())
        return Error { tr("--preset needs the name of a preset") };

    if (isSet("tasks")) {
        bool read = false;
        const int count = value("tasks").toInt(&read);
        if (!read || count < Worksheet::minTasks || count > Worksheet::maxTasks) {
            return Error { tr("--tasks takes a whole number from %1 to %2, not \"%3\"")
                               .arg(Worksheet::minTasks)
                               .arg(Worksheet::maxTasks)
                               .arg(value("tasks")) };
        }
        request.sheet.taskCount = count;
    }

    request.sheet.seed = Worksheet::newSeed();
    if (isSet("seed")) {
        bool read = false;
        const uint seed = value("seed").toUInt(&read);
        if (!read || seed > Worksheet::maxSeed || value("seed").startsWith(QLatin1Char('+'))) {
            return Error {
                tr("--seed takes a whole number from 0 to %1, not \"%2\"").arg(Worksheet::maxSeed).arg(value("seed"))
            };
        }
        request.sheet.seed = seed;
    }

    if (isSet("key")) {
        const QString key = value("key").toLower();
        if (key == QLatin1String("none"))
            request.sheet.key = Worksheet::Key::None;
        else if (key == QLatin1String("answers"))
            request.sheet.key = Worksheet::Key::Answers;
        else if (key == QLatin1String("steps"))
            request.sheet.key = Worksheet::Key::Steps;
        else
            return Error { tr("--key takes none, answers or steps, not \"%1\"").arg(value("key")) };
    }

    request.sheet.paper = Worksheet::defaultPaper();
    if (isSet("paper")) {
        const QString paper = value("paper").toLower();
        if (paper == QLatin1String("a4"))
            request.sheet.paper = Worksheet::Paper::A4;
        else if (paper == QLatin1String("letter"))
            request.sheet.paper = Worksheet::Paper::Letter;
        else
            return Error { tr("--paper takes a4 or letter, not \"%1\"").arg(value("paper")) };
    }

    const QStringList known = languages();
    request.language = known.contains(systemLanguage) ? systemLanguage : QStringLiteral("en");
    if (isSet("language")) {
        const QString language = value("language").toLower();
        if (!known.contains(language)) {
            return Error {
                tr("--language takes %1, not \"%2\"").arg(known.join(QStringLiteral(", ")), value("language"))
            };
        }
        request.language = language;
    }
    return request;
}

int CommandLine::run(int argc, char **argv)
{
    BaseDirectories::ignoreRelative();
    // A worksheet needs fonts, not a screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(dropEnvironmentNotices);
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("digitrain"));
    QCoreApplication::setApplicationVersion(QStringLiteral(RADIXIA_VERSION));
    // Help and errors speak the system's language, as the window does at start.
    const QString systemLanguage = QLocale::system().name().left(2);
    Language language(systemLanguage);

    const Parsed parsed = parse(QCoreApplication::arguments(), systemLanguage);
    if (const auto *help = std::get_if<Help>(&parsed)) {
        std::fputs(help->text.toLocal8Bit().constData(), stdout);
        return 0;
    }
    if (const auto *version = std::get_if<Version>(&parsed)) {
        printLine(stdout, version->text);
        return 0;
    }
    QString error;
    if (const auto *failure = std::get_if<Error>(&parsed))
        error = failure->line;
    else
        error = writeSheet(std::get<Request>(parsed), language);
    if (error.isEmpty())
        return 0;
    printLine(stderr, QStringLiteral("digitrain: ") + error);
    return failed;
}

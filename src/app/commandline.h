// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef COMMANDLINE_H
#define COMMANDLINE_H

#include "drillsettings.h"
#include "worksheet.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <optional>
#include <variant>

// What the program does from the command line without a window, and so
// without a display: write a worksheet, a sheet for every pupil of a class or
// a question bank, say how it is used, say its version.
class CommandLine
{
    Q_DECLARE_TR_FUNCTIONS(CommandLine)

public:
    // True when an argument is one of the program's own options; without
    // one, the arguments are Qt's and the window opens.
    static bool isWanted(const QStringList &arguments);
    // Runs the command line in place of the window; the exit status.
    static int run(int argc, char **argv);

    static constexpr int failed = 2;
    // The file name that stands for standard output.
    static constexpr char standardOutput[] = "-";

    // The settings that options give, each in place of the one of the preset
    // or of the start-up settings.
    struct GivenSettings
    {
        std::optional<int> baseSource;
        std::optional<int> baseDestination;
        std::optional<int> rangeMin;
        std::optional<int> rangeMax;
        bool reversed = false;
        bool swapped = false;
        std::optional<SignedForm> form;
        std::optional<PointForm> point;
        std::optional<int> fractionBits;

        DrillSettings over(DrillSettings settings) const;
    };

    // What a run writes: a worksheet as PDF, or its tasks as a question bank.
    enum class Output { Worksheet, Questions };

    // A worksheet or question bank to write; the preset and the class list,
    // if any, are read when it is written.
    struct Request
    {
        Output output = Output::Worksheet;
        QString file;
        // A class list, for a sheet each; empty for one sheet.
        QString classFile;
        // Empty for the start-up settings.
        QString preset;
        GivenSettings given;
        Worksheet sheet;
        // The language of the sheet's texts: "en" or a catalog's code.
        QString language;
    };
    struct Help
    {
        QString text;
    };
    struct Version
    {
        QString text;
    };
    // One line that names the cause, without the program's name.
    struct Error
    {
        QString line;
    };
    using Parsed = std::variant<Request, Help, Version, Error>;
    // Reads the arguments, the program's name first, as Qt left them; the
    // language and the paper default to those of the system.
    static Parsed parse(const QStringList &arguments, const QString &systemLanguage);

    // The languages that a sheet can be written in.
    static QStringList languages();
    // The text with every line break and other control character written
    // out as an escape, so that an error quoting a value stays one line.
    static QString oneLine(const QString &text);
};

#endif // COMMANDLINE_H

// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef HISTORYFORMAT_H
#define HISTORYFORMAT_H

#include "drill.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QList>
#include <QString>

#include <array>
#include <functional>
#include <optional>

// The lines of the history file. A header names the columns of the lines
// after it, so that the lines of every version are read by name, and a
// version that adds a column appends a header of the new shape.
namespace History {

// The action that dealt a round.
enum class Kind {
    // Not kept by the version that wrote the line.
    Unknown,
    Start,
    Retry,
    Review,
};

struct Round
{
    // The moment of the Check, with the offset from UTC it had there.
    QDateTime time;
    QString preset;
    DrillSettings settings;
    int right = 0;
    int seconds = 0;
    // The values of the rows not marked "Ok", in row order.
    QList<int> missed;
    Kind kind = Kind::Unknown;
    // The values of the ten rows in row order; empty where they are not known.
    QList<int> asked;
};

bool operator==(const Round &a, const Round &b);

// The header that every round this version writes comes after.
QByteArray header();
// The header of the first files, whose lines hold neither kind nor asked;
// lines before any header are read in this shape.
QByteArray firstHeader();
// A line that names columns rather than holding a round: names only, one of
// them "time".
bool isHeader(QByteArrayView line);

enum class Fields {
    // As the history file keeps them.
    AsStored,
    // With a ' before a text that a spreadsheet would run as a formula:
    // one that starts with =, +, -, @, a tab or a carriage return.
    ForSpreadsheet,
};
// One round as one line of the file, in the shape of header(), without its line break.
QByteArray csvLine(const Round &round, Fields fields = Fields::AsStored);
// A line in the shape of the header given, without its line break; nothing
// for a line that is not a round: a header, a torn line, a hand edit that
// breaks the format.
std::optional<Round> parseLine(QByteArrayView line, QByteArrayView columns = header());

struct Parsed
{
    // In the order of the file.
    QList<Round> rounds;
    // Lines that hold something and are neither a round nor a header.
    int skipped = 0;
};
Parsed parse(const QByteArray &content);

// What a round's line says, without the text of its preset: enough for the
// schedule of review, read from a long history without building a Round.
struct Facts
{
    // Seconds since the epoch.
    qint64 time = 0;
    DrillSettings settings;
    int right = 0;
    int seconds = 0;
    Kind kind = Kind::Unknown;
    int missedCount = 0;
    std::array<int, Drill::taskCount> missed {};
    // None where the values asked are not known.
    int askedCount = 0;
    std::array<int, Drill::taskCount> asked {};
};
// Hands every round of the content to take, in the order of the file, and
// returns the count of lines that are neither a round nor a header. Where
// wanted is given, only rounds of the settings it wants are read in full
// and handed on; the others count as lines left out.
int forEachRound(const QByteArray &content, const std::function<void(const Facts &)> &take,
    const std::function<bool(const DrillSettings &)> &wanted = {});

} // namespace History

#endif // HISTORYFORMAT_H

// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef CLASSLIST_H
#define CLASSLIST_H

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QString>

// A class list for a worksheet each: one pupil a line as in a CSV file, a
// name and optionally a comma and an ID number, a field that holds a comma
// or a quote in double quotes (a quote in it doubled); blank lines and lines
// that begin with "#" are skipped. Each pupil's sheet is dealt from a seed of
// its own, made from the class's seed and the pupil's line.
class ClassList
{
    Q_DECLARE_TR_FUNCTIONS(ClassList)

public:
    static constexpr int maxPupils = 200;
    // As long as a name that the platform keeps; a longer one is no name.
    static constexpr int maxFieldLength = 100;

    struct Pupil
    {
        QString name;
        QString idNumber;
        // From 1, counting every line of the file.
        int line = 0;
        quint32 seed = 0;
    };
    // A line that names no pupil, and why.
    struct Problem
    {
        int line = 0;
        QString reason;
    };

    QList<Pupil> pupils;
    QList<Problem> problems;
    // Why the list as a whole is not to be used: none read, more than
    // maxPupils, or the file unreadable. Empty when it can be used.
    QString error;

    bool usable() const
    {
        return error.isEmpty();
    }

    // The pupils of a file's bytes in UTF-8.
    static ClassList parse(const QByteArray &bytes, quint32 classSeed);
    static ClassList read(const QString &file, quint32 classSeed);

    // Another seed for every line, from 0 to the largest seed a sheet takes,
    // so that a pupil's sheet can be made again from the seed on it alone.
    static quint32 pupilSeed(quint32 classSeed, int line);

    // The class for the teacher's marks, one row a pupil with an empty
    // score, in UTF-8 for a spreadsheet and the platform's grade import,
    // which matches pupils by the "ID number" column.
    static QByteArray marksCsv(const QList<Pupil> &pupils, int taskCount);
    // Where the marks of a class's PDF go: beside it, named after it with
    // "-marks.csv" in place of ".pdf", so that a class list named after the
    // PDF, as "7b.csv" beside "7b.pdf", is not written over.
    static QString marksFile(const QString &pdfFile);
    // True when the class's PDF, or its marks beside it, would be written over
    // the class list itself, under its name or through a link.
    static bool writtenOver(const QString &classFile, const QString &pdfFile);
};

#endif // CLASSLIST_H

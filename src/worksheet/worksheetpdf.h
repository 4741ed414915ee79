// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef WORKSHEETPDF_H
#define WORKSHEETPDF_H

#include "classlist.h"
#include "worksheet.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

// Draws a worksheet as PDF: the tasks with a box for each answer on the
// first pages, then, on pages of their own, the key. Its fonts are embedded,
// so that every glyph of every language shows wherever the file is opened.
class WorksheetPdf
{
    Q_DECLARE_TR_FUNCTIONS(WorksheetPdf)

public:
    struct Pages
    {
        int sheet = 0;
        int key = 0;
    };

    static QByteArray render(const Worksheet &sheet, Pages *pages = nullptr);
    // A sheet for each pupil, dealt from the pupil's seed and with the pupil's
    // name in its Name field, then the key, a part a pupil headed by the name
    // and the seed. Without pupils, the one sheet.
    static QByteArray render(const Worksheet &sheet, const QList<ClassList::Pupil> &pupils, Pages *pages = nullptr);

    struct Saved
    {
        bool written = false;
        // Why not, in the system's words.
        QString reason;
        Pages pages;
        // The marks' file, where the sheets of a class are written and only their marks are not.
        QString marksUnwritten;
    };
    // Puts the file in place only once the whole PDF is written; a failure
    // leaves whatever was there as it was.
    static Saved save(const Worksheet &sheet, const QString &file);
    // The pupils' sheets, and beside them the class for the marks, at
    // ClassList::marksFile(file). Nothing is written where the marks' place
    // holds something other than a file.
    static Saved saveClass(const Worksheet &sheet, const QList<ClassList::Pupil> &pupils, const QString &file);
    // The same for a class's PDF and marks already made.
    static Saved writeClass(const QByteArray &pdf, const QByteArray &marksCsv, const QString &file);
    // The same for a PDF already rendered.
    static Saved write(const QByteArray &pdf, const QString &file);
};

#endif // WORKSHEETPDF_H

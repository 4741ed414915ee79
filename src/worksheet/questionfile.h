// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef QUESTIONFILE_H
#define QUESTIONFILE_H

#include "questionbank.h"
#include "worksheet.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <optional>

// A question bank in the two formats that Moodle imports, GIFT and Moodle
// XML, in UTF-8 with plain-text question texts: a category question first,
// then one question a task. The texts are those of the translators installed.
class QuestionFile
{
    Q_DECLARE_TR_FUNCTIONS(QuestionFile)

public:
    enum class Format { Gift, MoodleXml };

    // From the file's extension: .gift or .txt for GIFT, .xml for Moodle XML.
    static std::optional<Format> formatFor(const QString &file);

    // Where the category stands among the course's: the course's top, then ours.
    static QString categoryPath(const QuestionBank &bank);
    static QByteArray gift(const QuestionBank &bank);
    static QByteArray moodleXml(const QuestionBank &bank);
    static QByteArray inFormat(const QuestionBank &bank, Format format);

    struct Saved
    {
        bool written = false;
        // Why not, in the system's words, or the format unknown.
        QString reason;
        int questions = 0;
    };
    // Deals the sheet's questions and writes them in the format of the file's
    // name; the file is put in place only whole, and left as it was on failure.
    static Saved save(const Worksheet &sheet, const QString &file);
};

#endif // QUESTIONFILE_H

// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef QUESTIONBANK_H
#define QUESTIONBANK_H

#include "worksheet.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

// A worksheet's tasks as questions for a learning platform's quiz: one
// question a task, dealt as the sheet deals them, with every answer the drill
// marks "Ok" in the forms a pupil types, the known slips that are one exact
// wrong answer, and the worked steps as feedback. Writing them in a file
// format is QuestionFile's part.
class QuestionBank
{
    Q_DECLARE_TR_FUNCTIONS(QuestionBank)

public:
    static constexpr int minQuestions = 1;
    static constexpr int maxQuestions = 1000;

    struct Answer
    {
        QString text;
        // Per cent: 100 for a right answer, 0 for a slip.
        int fraction = 100;
        QString feedback;
    };
    struct Question
    {
        // The task's number on the sheet, from 1.
        int number = 1;
        int value = 0;
        QString task;
        QString name;
        QString idNumber;
        QString text;
        // A number compared with tolerance 0, else a text compared without
        // regard to letter case.
        bool numerical = false;
        // The right answers first, then the slips.
        QList<Answer> answers;
        QString generalFeedback;
    };

    // The name of the category of its own, after the preset, the bases and the seed.
    QString category;
    // What the file says of itself: the sheet's footer.
    QString description;
    QList<Question> questions;

    // The sheet's task count is taken from 1 to 1,000, more than a sheet holds;
    // the first tasks are the sheet's own.
    static QuestionBank of(const Worksheet &sheet);
    // The question of one dealt value, numbered among count questions.
    static Question question(int number, int count, int value, const Worksheet &sheet);
    // The writings of a value that the drill marks "Ok": as a task in the
    // destination base shows it, and without its fill zeros.
    static QStringList rightForms(int value, const DrillSettings &settings);
    // The question's text, a sentence a line: the task, then the twists and
    // the signed form that apply.
    static QString questionText(const QString &task, const Worksheet &sheet);
};

#endif // QUESTIONBANK_H

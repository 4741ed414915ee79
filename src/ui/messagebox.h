// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef MESSAGEBOX_H
#define MESSAGEBOX_H

#include <QList>
#include <QString>

#include <optional>

class QWidget;

// Every warning that the program shows and every question it asks the user
// go through here. While a Script is in place, nothing opens: the warnings are
// kept for the script to read and the questions take its answers, so that a
// test says what the user answers without a modal window.
class MessageBox
{
public:
    static void warning(QWidget *parent, const QString &title, const QString &text);
    // A box that tells about the program, with rich text.
    static void about(QWidget *parent, const QString &title, const QString &text);
    // The line of text the user typed and confirmed; nothing when cancelled.
    static std::optional<QString> getText(QWidget *parent, const QString &title, const QString &label);
    // The file the user chose to write; empty when cancelled.
    static QString getSaveFileName(
        QWidget *parent, const QString &caption, const QString &startFile, const QString &filter);
    // The existing file the user chose to read; empty when cancelled.
    static QString getOpenFileName(
        QWidget *parent, const QString &caption, const QString &startDirectory, const QString &filter);

    struct Warning
    {
        QString title;
        QString text;
        QWidget *parent = nullptr;
    };

    // Stands in for the user while it lives. The answers are taken in the
    // order given; a question without one is cancelled, and counted.
    class Script
    {
    public:
        Script();
        Script(const Script &) = delete;
        Script &operator=(const Script &) = delete;
        ~Script();

        // The next answer to a question; nothing cancels it.
        void answer(const std::optional<QString> &next);

        QList<Warning> warnings;
        // The About boxes shown, as the warnings are.
        QList<Warning> abouts;
        // The questions asked, by title, answered or not.
        QList<QString> questions;
        // The label beside the field of each line of text asked for, and the
        // filter of each file asked for.
        QList<QString> labels;
        QList<QString> filters;
        int unanswered = 0;

    private:
        friend class MessageBox;
        std::optional<QString> next();

        QList<std::optional<QString>> answers;
        Script *previous;
    };

private:
    static Script *&script();
};

#endif // MESSAGEBOX_H

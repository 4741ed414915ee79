// SPDX-License-Identifier: GPL-3.0-or-later
#include "messagebox.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

// Sends each message box and prompt either to Qt's modal dialogs or to the Script in place, which
// the wrappers look up first through the one pointer held here. It is returned by reference so
// that a Script can install itself on construction and step back on destruction; null means the
// real dialogs open.
MessageBox::Script *&MessageBox::script()
{
    static Script *current = nullptr;
    return current;
}

void MessageBox::warning(QWidget *parent, const QString &title, const QString &text)
{
    if (Script *answering = script()) {
        answering->warnings.append({ title, text, parent });
        return;
    }
    QMessageBox::warning(parent, title, text);
}

void MessageBox::about(QWidget *parent, const QString &title, const QString &text)
{
    if (Script *answering = script()) {
        answering->abouts.append({ title, text, parent });
        return;
    }
    QMessageBox::about(parent, title, text);
}

std::optional<QString> MessageBox::getText(QWidget *parent, const QString &title, const QString &label)
{
    if (Script *answering = script()) {
        answering->questions.append(title);
        answering->labels.append(label);
        return answering->next();
    }
    bool accepted = false;
    const QString text = QInputDialog::getText(parent, title, label, QLineEdit::Normal, QString(), &accepted);
    // The flag, not the text, marks a cancel: confirming an empty field gives an empty string, not
    // nullopt.
    return accepted ? std::optional<QString>(text) : std::nullopt;
}

QString MessageBox::getSaveFileName(
    QWidget *parent, const QString &caption, const QString &startFile, const QString &filter)
{
    if (Script *answering = script()) {
        answering->questions.append(caption);
        answering->filters.append(filter);
        // A cancel becomes an empty string, as QFileDialog itself returns.
        return answering->next().value_or(QString());
    }
    return QFileDialog::getSaveFileName(parent, caption, startFile, filter);
}

QString MessageBox::getOpenFileName(
    QWidget *parent, const QString &caption, const QString &startDirectory, const QString &filter)
{
    if (Script *answering = script()) {
        answering->questions.append(caption);
        answering->filters.append(filter);
        return answering->next().value_or(QString());
    }
    return QFileDialog::getOpenFileName(parent, caption, startDirectory, filter);
}

MessageBox::Script::Script()
    : previous(script())
{
    // The initialiser has already kept the outer script in previous, so scripts can nest.
    script() = this;
}

MessageBox::Script::~Script()
{
    // Scripts must end in reverse order of creation, or this could bring back one already
    // destroyed.
    script() = previous;
}

void MessageBox::Script::answer(const std::optional<QString> &next)
{
    answers.append(next);
}

std::optional<QString> MessageBox::Script::next()
{
    // Only a question beyond the queue is counted: one answer and two questions leave unanswered
    // at 1, while a queued nullopt cancels without counting.
    if (answers.isEmpty()) {
        ++unanswered;
        return std::nullopt;
    }
    return answers.takeFirst();
}

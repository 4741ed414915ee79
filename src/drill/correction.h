// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef CORRECTION_H
#define CORRECTION_H

#include "drill.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <functional>

// Puts the worked steps of a correction into words, one line a step: as rich
// text with the digits in the task's monospace font for the tooltip, and as
// plain text with the digits one by one for a screen reader. Its texts have a
// catalog context of their own, since the worksheet's key prints them too.
class Correction
{
    Q_DECLARE_TR_FUNCTIONS(Correction)

public:
    // A slip that explains the answer goes first, in a line of its own.
    static QString richText(
        const QList<Drill::Step> &steps, const QString &monospaceFamily, Drill::Slip slip = Drill::Slip::None);
    static QString spokenText(const QList<Drill::Step> &steps, Drill::Slip slip = Drill::Slip::None);
    // What went wrong, in a sentence; empty for no slip. The range of a signed
    // form is said from the steps, which name the form and the width.
    static QString slipText(Drill::Slip slip, const QList<Drill::Step> &steps = {});

private:
    // How digits and translated words are written, and how a long step goes
    // on to a line of its own (not at all in plain text).
    struct Format
    {
        std::function<QString(const QString &)> digits;
        std::function<QString(const QString &)> text;
        QString lineBreak;
    };
    static QStringList lines(const QList<Drill::Step> &steps, Drill::Slip slip, const Format &format);
    static QString sumLine(const Drill::PlaceValues &step, const Format &format);
    static QString groupingLine(const Drill::Grouping &step, const Format &format);
    static QString signedReadLine(const Drill::SignedRead &step);
    static QString signedWrittenLine(const Drill::SignedWritten &step);
    static QString rangeText(SignedForm form, int bits);
};

#endif // CORRECTION_H

// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef PRESETNOTIFIER_H
#define PRESETNOTIFIER_H

#include <QObject>

// Tells every window of the process that a Save As or Delete changed the
// preset file, so that none of them keeps listing what is no longer there.
class PresetNotifier : public QObject
{
    Q_OBJECT

public:
    static PresetNotifier *instance();

signals:
    void presetsChanged();

private:
    using QObject::QObject;
};

#endif // PRESETNOTIFIER_H

// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef STEPSPINBOX_H
#define STEPSPINBOX_H

#include <QSpinBox>

// A spin box that tells each step the user takes: an arrow, Page Up or Down,
// the wheel. A typed value is told by editingFinished() as in any spin box.
class StepSpinBox : public QSpinBox
{
    Q_OBJECT

public:
    using QSpinBox::QSpinBox;

    void stepBy(int steps) override;

signals:
    void stepped();
};

#endif // STEPSPINBOX_H

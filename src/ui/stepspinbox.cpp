// SPDX-License-Identifier: GPL-3.0-or-later
#include "stepspinbox.h"

// A step that leaves the value unchanged, as at a limit, emits nothing.
void StepSpinBox::stepBy(int steps)
{
    const int before = value();
    QSpinBox::stepBy(steps);
    if (value() != before)
        emit stepped();
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "presetnotifier.h"

// Every caller gets the same notifier, built on the first call.
PresetNotifier *PresetNotifier::instance()
{
    static PresetNotifier notifier;
    return &notifier;
}

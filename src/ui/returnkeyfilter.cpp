// SPDX-License-Identifier: GPL-3.0-or-later
#include "returnkeyfilter.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPushButton>

#include <utility>

// Installed on each watched widget, the filter puts key presses through the checks in
// eventFilter() and leaves the verdict to the handler: true stops the event there, false lets it
// go on to the widget.
ReturnKeyFilter::ReturnKeyFilter(Options options, Handler handler, QObject *parent)
    : QObject(parent)
    , options(options)
    , handler(std::move(handler))
{
}

void ReturnKeyFilter::watch(QObject *watched)
{
    watched->installEventFilter(this);
}

bool ReturnKeyFilter::clickButton(QObject *watched)
{
    auto *button = qobject_cast<QPushButton *>(watched);
    if (!button)
        return false;
    button->click();
    return true;
}

bool ReturnKeyFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
        return false;
    // Qt marks the keypad's Enter with KeypadModifier, so that bit is masked out first;
    // Shift+Return still fails the test.
    if (options.testFlag(PlainKeyOnly) && (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    if (options.testFlag(HeldKeyIgnored) && key->isAutoRepeat())
        return true;
    return handler(watched);
}

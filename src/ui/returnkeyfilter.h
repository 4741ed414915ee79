// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef RETURNKEYFILTER_H
#define RETURNKEYFILTER_H

#include <QFlags>
#include <QObject>

#include <functional>

// Hands Return and Enter, pressed on the widgets it watches, to a handler that
// says whether it used the key; a used key goes no further. The window and the
// preset dialog share it and differ only in which presses count.
class ReturnKeyFilter : public QObject
{
    Q_OBJECT

public:
    enum Option {
        // Return with Ctrl, Alt, Shift or Meta held goes on to the widget;
        // the keypad's Enter still counts.
        PlainKeyOnly = 0x1,
        // A held key's repeats are swallowed, so that it cannot run through
        // a whole drill.
        HeldKeyIgnored = 0x2,
    };
    Q_DECLARE_FLAGS(Options, Option)

    using Handler = std::function<bool(QObject *watched)>;

    ReturnKeyFilter(Options options, Handler handler, QObject *parent);

    void watch(QObject *watched);
    // A handler for buttons: Return and Enter press a focused button as Space does.
    static bool clickButton(QObject *watched);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    const Options options;
    const Handler handler;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(ReturnKeyFilter::Options)

#endif // RETURNKEYFILTER_H

// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef MODALSUPPORT_H
#define MODALSUPPORT_H

#include "mainwindow.h"
#include "presetconfdlg.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include <functional>

// Answers the next modal window of type T from inside its own event loop.
// Without one after a few seconds it rejects whatever modal window is open,
// so that a window that fails to appear fails the test instead of hanging it.
template<class T> class ModalAnswer
{
public:
    explicit ModalAnswer(std::function<void(T *)> answer)
        : act(std::move(answer))
    {
        QObject::connect(&poll, &QTimer::timeout, [this] { look(); });
        clock.start();
        poll.start(10);
    }
    ModalAnswer(const ModalAnswer &) = delete;
    ModalAnswer &operator=(const ModalAnswer &) = delete;

    bool shown() const
    {
        return seen;
    }

private:
    void look()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (T *window = qobject_cast<T *>(modal); window && window->isVisible()) {
            poll.stop();
            seen = true;
            act(window);
        } else if (clock.hasExpired(5000)) {
            poll.stop();
            if (auto *dialog = qobject_cast<QDialog *>(modal))
                dialog->reject();
        }
    }

    std::function<void(T *)> act;
    QTimer poll;
    QElapsedTimer clock;
    bool seen = false;
};

// Rejects every modal window still open after a long while, for windows that
// no ModalAnswer expects: a test that opens one fails instead of hanging.
class ModalWatchdog
{
public:
    ModalWatchdog()
    {
        QObject::connect(&poll, &QTimer::timeout, [this] {
            if (!clock.hasExpired(10000))
                return;
            if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
                fired = true;
                dialog->reject();
            }
        });
        clock.start();
        poll.start(100);
    }
    ModalWatchdog(const ModalWatchdog &) = delete;
    ModalWatchdog &operator=(const ModalWatchdog &) = delete;

    bool hasFired() const
    {
        return fired;
    }

private:
    QTimer poll;
    QElapsedTimer clock;
    bool fired = false;
};

// Opens the preset dialog the way the Preset menu does, acts in it, and
// returns once it is gone.
inline void inPresetDialog(MainWindow &window, const std::function<void(PresetConfDlg *)> &act)
{
    // A check that fails inside leaves the dialog open; close it so that exec() returns.
    ModalAnswer<PresetConfDlg> answer([&act](PresetConfDlg *shown) {
        act(shown);
        if (shown->isVisible())
            shown->reject();
    });
    window.findChild<QAction *>(QStringLiteral("presetAction"))->trigger();
    QVERIFY(answer.shown());
    QVERIFY(!QApplication::activeModalWidget());
}

#endif // MODALSUPPORT_H

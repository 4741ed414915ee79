// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef MODALSUPPORT_H
#define MODALSUPPORT_H

#include "mainwindow.h"
#include "presetconfdlg.h"

#include <QAction>
#include <QApplication>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTest>

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

class ModalWatchdog;

// What a test expects to do with a modal window of some kind.
struct ModalExpectation
{
    std::function<bool(QWidget *)> fits;
    std::function<void(QWidget *)> act;
    bool everyWindow = false;
    // A window is being answered; the next one of its kind goes elsewhere.
    bool busy = false;
    int answered = 0;
};

// Sees each modal window open and answers it from inside its own event loop:
// the Show of the window hands it to the oldest expectation of its kind that
// waits, and the answer runs once the window's loop runs and the window has
// become active, with the focus that a user's keys would go to. Acting in the
// Show itself would come before exec() starts its loop, which would then
// never end.
//
// Every Show also arms a watchdog for that window: still open after the
// patience of the newest ModalWatchdog (ten seconds without one), it is
// rejected once no other modal window stands above it, so that a test that
// opens a window nobody answers, or leaves one open, fails instead of hanging.
class ModalWindows : public QObject
{
    Q_OBJECT

public:
    static ModalWindows &instance();

    void expect(const std::weak_ptr<ModalExpectation> &expectation);
    void watch(ModalWatchdog *watchdog);
    void unwatch(ModalWatchdog *watchdog);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    friend class ModalWatchdog;

    struct Showing
    {
        QPointer<QWidget> window;
        quint64 serial = 0;
        std::weak_ptr<ModalExpectation> answer;
        bool acted = false;
        bool expired = false;
    };

    explicit ModalWindows(QObject *parent);
    static QPointer<ModalWindows> &current();

    void shown(QWidget *window);
    void hidden(QWidget *window);
    std::weak_ptr<ModalExpectation> claim(QWidget *window);
    void answer(quint64 serial);
    void expire(quint64 serial);
    void rejectExpiredOnTop();
    void reject(QWidget *window);
    Showing *find(quint64 serial);
    Showing *find(const QWidget *window);
    void forget(quint64 serial);
    std::chrono::milliseconds patience() const;

    std::vector<std::weak_ptr<ModalExpectation>> waiting;
    std::vector<Showing> showings;
    std::vector<ModalWatchdog *> watchdogs;
    quint64 lastSerial = 0;
};

// How many modal windows one answer takes.
enum class Answering { NextWindow, EveryWindow };

// Answers the next modal window of type T, or every one while it lasts.
template<class T> class ModalAnswer
{
public:
    explicit ModalAnswer(std::function<void(T *)> answer, Answering answering = Answering::NextWindow)
        : expectation(std::make_shared<ModalExpectation>())
    {
        expectation->fits = [](QWidget *window) { return qobject_cast<T *>(window) != nullptr; };
        expectation->act = [answer = std::move(answer)](QWidget *window) { answer(static_cast<T *>(window)); };
        expectation->everyWindow = answering == Answering::EveryWindow;
        ModalWindows::instance().expect(expectation);
    }
    ModalAnswer(const ModalAnswer &) = delete;
    ModalAnswer &operator=(const ModalAnswer &) = delete;

    bool shown() const
    {
        return expectation->answered > 0;
    }

private:
    std::shared_ptr<ModalExpectation> expectation;
};

// Tells whether a modal window had to be rejected while it lasted; the newest
// one's patience is how long a modal window may stay open.
class ModalWatchdog
{
public:
    explicit ModalWatchdog(std::chrono::milliseconds patience = std::chrono::seconds(10));
    ModalWatchdog(const ModalWatchdog &) = delete;
    ModalWatchdog &operator=(const ModalWatchdog &) = delete;
    ~ModalWatchdog();

    bool hasFired() const
    {
        return !rejected.isEmpty();
    }
    // The windows it rejected, by kind and title.
    QStringList rejectedWindows() const
    {
        return rejected;
    }

private:
    friend class ModalWindows;

    const std::chrono::milliseconds patience;
    QStringList rejected;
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

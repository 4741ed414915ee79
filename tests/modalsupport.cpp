// SPDX-License-Identifier: GPL-3.0-or-later
#include "modalsupport.h"

#include <QDialog>
#include <QEvent>
#include <QTimer>

#include <algorithm>

namespace {

// Turns the Show and Hide events of modal windows into numbered records, and runs answers and
// timeouts from the event loop. A Show makes a record, claims a matching expectation and queues
// the answer and a timer; both carry just the serial and look the record up again, since it may
// have gone or moved by then. A Hide drops the record.
constexpr std::chrono::milliseconds defaultPatience(10000);

} // namespace

// The QPointer turns null when the application deletes the watcher, so instance() can make another
// for a later application.
QPointer<ModalWindows> &ModalWindows::current()
{
    static QPointer<ModalWindows> watcher;
    return watcher;
}

ModalWindows &ModalWindows::instance()
{
    QPointer<ModalWindows> &watcher = current();
    if (!watcher) {
        if (!qApp)
            qFatal("modal windows are answered only once the application is there");
        watcher = new ModalWindows(qApp);
    }
    return *watcher;
}

ModalWindows::ModalWindows(QObject *parent)
    : QObject(parent)
{
    qApp->installEventFilter(this);
}

void ModalWindows::expect(const std::weak_ptr<ModalExpectation> &expectation)
{
    waiting.push_back(expectation);
}

void ModalWindows::watch(ModalWatchdog *watchdog)
{
    watchdogs.push_back(watchdog);
}

void ModalWindows::unwatch(ModalWatchdog *watchdog)
{
    watchdogs.erase(std::remove(watchdogs.begin(), watchdogs.end(), watchdog), watchdogs.end());
}

bool ModalWindows::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if ((type != QEvent::Show && type != QEvent::Hide) || !watched->isWidgetType())
        return false;
    auto *widget = static_cast<QWidget *>(watched);
    // A Hide counts only for a window with a record, so hidden() can use the result of find()
    // unchecked.
    if (type == QEvent::Show && widget->isWindow() && widget->isModal())
        shown(widget);
    else if (type == QEvent::Hide && find(widget))
        hidden(widget);
    return false;
}

void ModalWindows::shown(QWidget *window)
{
    showings.erase(
        std::remove_if(showings.begin(), showings.end(), [](const Showing &s) { return !s.window; }), showings.end());
    // A window shown again gives its old claim back before claim() runs below, so the same
    // expectation can take it again.
    if (const Showing *before = find(window))
        forget(before->serial);
    Showing showing;
    showing.window = window;
    showing.serial = ++lastSerial;
    showing.answer = claim(window);
    showings.push_back(showing);
    const quint64 serial = showing.serial;
    if (!showing.answer.expired()) {
        // Posted events come first in a round of the loop, and the first
        // loop to run is the one that exec() starts right after the Show. The
        // window system's events of the Show, which make the window active
        // and so give it the focus, come later in that first round: the
        // answer runs in the second.
        QMetaObject::invokeMethod(
            this,
            [this, serial] {
                QMetaObject::invokeMethod(
                    this, [this, serial] { answer(serial); }, Qt::QueuedConnection);
            },
            Qt::QueuedConnection);
    }
    // The patience is read now: a watchdog made later leaves this timer as it is. If the window
    // has gone by then, its serial finds nothing.
    QTimer::singleShot(patience(), this, [this, serial] { expire(serial); });
}

void ModalWindows::hidden(QWidget *window)
{
    forget(find(window)->serial);
    // A window whose time ran out while this one stood above it goes now.
    QMetaObject::invokeMethod(
        this, [this] { rejectExpiredOnTop(); }, Qt::QueuedConnection);
}

std::weak_ptr<ModalExpectation> ModalWindows::claim(QWidget *window)
{
    // The test's ModalAnswer owns the expectation, so one that has gone out of scope drops out
    // here, and lock() below cannot give null.
    waiting.erase(std::remove_if(waiting.begin(), waiting.end(),
                      [](const std::weak_ptr<ModalExpectation> &e) { return e.expired(); }),
        waiting.end());
    for (const std::weak_ptr<ModalExpectation> &candidate : waiting) {
        const std::shared_ptr<ModalExpectation> expectation = candidate.lock();
        if (expectation->busy || (!expectation->everyWindow && expectation->answered > 0))
            continue;
        if (expectation->fits(window)) {
            // Claimed already at the Show, so that a second window opening before the answer runs
            // goes to another expectation.
            expectation->busy = true;
            return expectation;
        }
    }
    return {};
}

void ModalWindows::answer(quint64 serial)
{
    Showing *showing = find(serial);
    if (!showing || showing->acted || !showing->window)
        return;
    // Set before act runs: when act closes the window, forget() then leaves busy alone, and it
    // stays set until act returns.
    showing->acted = true;
    // The shared pointer keeps the expectation alive through act, even if its owner goes
    // meanwhile.
    const std::shared_ptr<ModalExpectation> expectation = showing->answer.lock();
    const QPointer<QWidget> window = showing->window;
    // The answer may open and close other windows: showing is not to be used after it.
    if (!expectation)
        return;
    if (!window->isVisible()) {
        expectation->busy = false;
        return;
    }
    ++expectation->answered;
    expectation->act(window);
    expectation->busy = false;
}

void ModalWindows::expire(quint64 serial)
{
    Showing *showing = find(serial);
    if (!showing)
        return;
    if (!showing->window) {
        forget(serial);
        return;
    }
    // With ten seconds' patience, if A opens at 0 s and B above it at 5 s, A is only marked at 10
    // s; it is rejected once B hides.
    showing->expired = true;
    if (QApplication::activeModalWidget() == showing->window)
        reject(showing->window);
}

void ModalWindows::rejectExpiredOnTop()
{
    QWidget *top = QApplication::activeModalWidget();
    const Showing *showing = top ? find(top) : nullptr;
    if (showing && showing->expired)
        reject(top);
}

void ModalWindows::reject(QWidget *window)
{
    // Taken before the window closes, as closing may delete it. Each registered watchdog gets the
    // name, not just the newest.
    const QString name = QStringLiteral("%1 \"%2\"")
                             .arg(QString::fromLatin1(window->metaObject()->className()), window->windowTitle());
    for (ModalWatchdog *watchdog : watchdogs)
        watchdog->rejected.append(name);
    if (auto *dialog = qobject_cast<QDialog *>(window))
        dialog->reject();
    else
        window->close();
}

// The pointer leads into the vector, so it holds only until a record is added or erased.
ModalWindows::Showing *ModalWindows::find(quint64 serial)
{
    const auto found
        = std::find_if(showings.begin(), showings.end(), [serial](const Showing &s) { return s.serial == serial; });
    return found == showings.end() ? nullptr : &*found;
}

ModalWindows::Showing *ModalWindows::find(const QWidget *window)
{
    const auto found
        = std::find_if(showings.begin(), showings.end(), [window](const Showing &s) { return s.window == window; });
    return found == showings.end() ? nullptr : &*found;
}

// A window gone before its answer ran leaves the answer to the next one.
void ModalWindows::forget(quint64 serial)
{
    const Showing *showing = find(serial);
    if (!showing)
        return;
    if (!showing->acted) {
        if (const std::shared_ptr<ModalExpectation> expectation = showing->answer.lock())
            expectation->busy = false;
    }
    showings.erase(showings.begin() + (showing - showings.data()));
}

std::chrono::milliseconds ModalWindows::patience() const
{
    // Watchdogs nest: when the newest goes, the one before it sets the patience again.
    return watchdogs.empty() ? defaultPatience : watchdogs.back()->patience;
}

ModalWatchdog::ModalWatchdog(std::chrono::milliseconds patience)
    : patience(patience)
{
    ModalWindows::instance().watch(this);
}

ModalWatchdog::~ModalWatchdog()
{
    // Uses current(), as instance() would make a new watcher, or abort when the application has
    // gone.
    if (ModalWindows *watcher = ModalWindows::current())
        watcher->unwatch(this);
}

// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef FIRSTFRAME_H
#define FIRSTFRAME_H

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>

// Quits the application once the watched window has painted its first frame.
// A widget window paints into its backing store on the first expose and
// flushes it to the platform window in the same pass; the quit is queued, so
// that it runs after that flush has returned to the event loop.
class QuitAfterFirstFrame : public QObject
{
public:
    explicit QuitAfterFirstFrame(QObject *window)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !seen) {
            seen = true;
            watched->removeEventFilter(this);
            QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
        }
        return false;
    }

private:
    bool seen = false;
};

#endif // FIRSTFRAME_H

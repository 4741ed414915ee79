// SPDX-License-Identifier: GPL-3.0-or-later
#include "afterfirstframe.h"

#include <QEvent>
#include <QWidget>

namespace {

class FirstFrameWatcher : public QObject
{
public:
    FirstFrameWatcher(QWidget *window, std::function<void()> function)
        : QObject(window)
        , function(std::move(function))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const bool minimized
            = event->type() == QEvent::WindowStateChange && static_cast<QWidget *>(watched)->isMinimized();
        if (event->type() == QEvent::Paint || minimized) {
            watched->removeEventFilter(this);
            // The frame being painted is flushed to the screen when the paint
            // event returns; queued, the function runs after that.
            QMetaObject::invokeMethod(this, &FirstFrameWatcher::run, Qt::QueuedConnection);
        }
        return false;
    }

private:
    void run()
    {
        deleteLater();
        function();
    }

    const std::function<void()> function;
};

} // namespace

void afterFirstFrame(QWidget *window, std::function<void()> function)
{
    new FirstFrameWatcher(window, std::move(function));
}

// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef AFTERFIRSTFRAME_H
#define AFTERFIRSTFRAME_H

#include <functional>

class QWidget;

// Runs a function once, from the event loop, right after the given window has
// painted its first frame and handed it to the screen; or, if the window is
// minimized before it paints one, right after that. A window manager has
// framed the window by then, so its frame's size is known. Nothing runs if
// the window is destroyed first.
void afterFirstFrame(QWidget *window, std::function<void()> function);

#endif // AFTERFIRSTFRAME_H

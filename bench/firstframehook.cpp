// SPDX-License-Identifier: GPL-3.0-or-later
// Preloaded into a Qt Widgets program (LD_PRELOAD), ends the process right
// after its first frame: the first QBackingStore::flush, which hands a painted
// window to the platform. So a whole program and its reference are timed to
// the same moment, and their peak memory is read there, whatever they would
// do afterwards. Built without Qt: the class is declared only to take the
// member function's place.
#include <dlfcn.h>
#include <unistd.h>

class QPoint;
class QRegion;
class QWindow;

class QBackingStore
{
public:
    void flush(const QRegion &region, QWindow *window, const QPoint &offset);
};

void QBackingStore::flush(const QRegion &region, QWindow *window, const QPoint &offset)
{
    using Flush = void (*)(QBackingStore *, const QRegion &, QWindow *, const QPoint &);
    static const auto real
        = reinterpret_cast<Flush>(dlsym(RTLD_NEXT, "_ZN13QBackingStore5flushERK7QRegionP7QWindowRK6QPoint"));
    real(this, region, window, offset);
    _exit(0);
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "platformfiles.h"

#include <QByteArray>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace PlatformFiles {

// Picks at compile time between Linux calls and portable fallbacks, so callers need no
// conditionals: a missing call fails with -1 and errno set, while the byte search is done by hand.
bool canExchange()
{
#ifdef RADIXIA_HAVE_RENAME_EXCHANGE
    return true;
#else
    return false;
#endif
}

// True speaks for the build only: openUnnamed can still fail at run time, for instance without
// /proc.
bool hasUnnamedFiles()
{
#ifdef RADIXIA_HAVE_UNNAMED_FILES
    return true;
#else
    return false;
#endif
}

int exchange(const char *from, const char *to)
{
#ifdef RADIXIA_HAVE_RENAME_EXCHANGE
    return ::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_EXCHANGE);
#else
    Q_UNUSED(from);
    Q_UNUSED(to);
    errno = ENOSYS;
    return -1;
#endif
}

int openUnnamed(const char *directory, int mode)
{
#ifdef RADIXIA_HAVE_UNNAMED_FILES
    // Linking such a file into place goes through /proc.
    if (::access("/proc/self/fd", F_OK) == 0)
        return ::open(directory, O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
#else
    Q_UNUSED(directory);
    Q_UNUSED(mode);
#endif
    // Also reached when the build has O_TMPFILE but /proc/self/fd is absent, replacing the errno
    // that access left.
    errno = EOPNOTSUPP;
    return -1;
}

int linkUnnamed(int fd, const char *name)
{
#ifdef RADIXIA_HAVE_UNNAMED_FILES
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
    // The /proc entry is a symbolic link; without AT_SYMLINK_FOLLOW, linkat would try to link that
    // entry itself.
    return ::linkat(AT_FDCWD, self.constData(), AT_FDCWD, name, AT_SYMLINK_FOLLOW);
#else
    Q_UNUSED(fd);
    Q_UNUSED(name);
    errno = EOPNOTSUPP;
    return -1;
#endif
}

std::ptrdiff_t lastIndexOf(const char *bytes, char value, std::size_t size)
{
#ifdef RADIXIA_HAVE_MEMRCHR
    const void *found = ::memrchr(bytes, value, size);
    return found ? static_cast<const char *>(found) - bytes : -1;
#else
    // Counts one past the index, since an unsigned index could not drop below 0: for "a\nb" and
    // '\n', at goes 3, 2 and gives 1.
    for (std::size_t at = size; at > 0; --at) {
        if (bytes[at - 1] == value)
            return std::ptrdiff_t(at - 1);
    }
    return -1;
#endif
}

} // namespace PlatformFiles

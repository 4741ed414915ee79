// SPDX-License-Identifier: GPL-3.0-or-later
// A library for LD_PRELOAD that makes one call of the C library fail, the way
// a disk, a network file system or a full quota makes it fail, so that a test
// can watch a helper process handle it. It counts from the moment the helper
// has read from standard input the line that lets it go (helpersupport.h), so
// that only the work after that counts, and it leaves standard input, output
// and error alone.
//
// RADIXIA_FAULT=function:n  fails the n-th call of function (open, read,
//                           write, fdatasync, fsync, close, rename, unlink
//                           or link, each with its *at and 64 variants) with EIO
// RADIXIA_FAULT_REPORT=file  at exit, "fired" or "missed", then one line per
//                           call counted: the function and its file or descriptor
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/types.h>
#include <unistd.h>

static int armed;
static int fired;
static char faultName[32];
static long faultCall;
static long calls[16];
static const char *const names[]
    = { "open", "read", "write", "fdatasync", "fsync", "close", "rename", "unlink", "link" };
enum { Open, Read, Write, Fdatasync, Fsync, Close, Rename, Unlink, Link, Count };

static char trace[1 << 16];
static size_t traced;

static void *next(const char *symbol)
{
    return dlsym(RTLD_NEXT, symbol);
}

static void note(int function, const char *what, long descriptor)
{
    if (traced + 512 >= sizeof trace)
        return;
    int length = what ? snprintf(trace + traced, 512, "%s %s\n", names[function], what)
                      : snprintf(trace + traced, 512, "%s %ld\n", names[function], descriptor);
    if (length > 0)
        traced += (size_t)length;
}

// Whether this call is the one to fail. Calls on standard input, output and
// error do not count.
static int failing(int function, const char *what, long descriptor)
{
    if (!armed || (!what && descriptor >= 0 && descriptor <= 2))
        return 0;
    note(function, what, descriptor);
    if (strcmp(faultName, names[function]) != 0 || ++calls[function] != faultCall)
        return 0;
    fired = 1;
    errno = EIO;
    return 1;
}

__attribute__((constructor)) static void setUp(void)
{
    const char *fault = getenv("RADIXIA_FAULT");
    const char *colon = fault ? strchr(fault, ':') : NULL;
    if (colon && (size_t)(colon - fault) < sizeof faultName) {
        memcpy(faultName, fault, (size_t)(colon - fault));
        faultCall = atol(colon + 1);
    }
}

__attribute__((destructor)) static void report(void)
{
    const char *file = getenv("RADIXIA_FAULT_REPORT");
    if (!file)
        return;
    armed = 0;
    int (*realOpen)(const char *, int, ...) = next("open");
    ssize_t (*realWrite)(int, const void *, size_t) = next("write");
    int (*realClose)(int) = next("close");
    int fd = realOpen(file, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return;
    const char *outcome = fired ? "fired\n" : "missed\n";
    ssize_t written = realWrite(fd, outcome, strlen(outcome));
    if (written >= 0)
        written = realWrite(fd, trace, traced);
    (void)written;
    realClose(fd);
}

static mode_t modeOf(int flags, va_list arguments)
{
    return (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE ? (mode_t)va_arg(arguments, int) : 0;
}

#define OPEN(name, real)                                                                                               \
    int name(const char *path, int flags, ...)                                                                         \
    {                                                                                                                  \
        va_list arguments;                                                                                             \
        va_start(arguments, flags);                                                                                    \
        mode_t mode = modeOf(flags, arguments);                                                                        \
        va_end(arguments);                                                                                             \
        if (failing(Open, path, -1))                                                                                   \
            return -1;                                                                                                 \
        int (*call)(const char *, int, ...) = next(real);                                                              \
        return call(path, flags, mode);                                                                                \
    }
OPEN(open, "open")
OPEN(open64, "open64")

#define OPENAT(name, real)                                                                                             \
    int name(int directory, const char *path, int flags, ...)                                                          \
    {                                                                                                                  \
        va_list arguments;                                                                                             \
        va_start(arguments, flags);                                                                                    \
        mode_t mode = modeOf(flags, arguments);                                                                        \
        va_end(arguments);                                                                                             \
        if (failing(Open, path, -1))                                                                                   \
            return -1;                                                                                                 \
        int (*call)(int, const char *, int, ...) = next(real);                                                         \
        return call(directory, path, flags, mode);                                                                     \
    }
OPENAT(openat, "openat")
OPENAT(openat64, "openat64")

int __open_2(const char *path, int flags)
{
    return open(path, flags);
}

int __open64_2(const char *path, int flags)
{
    return open64(path, flags);
}

int __openat_2(int directory, const char *path, int flags)
{
    return openat(directory, path, flags);
}

int __openat64_2(int directory, const char *path, int flags)
{
    return openat64(directory, path, flags);
}

ssize_t read(int fd, void *buffer, size_t size)
{
    ssize_t (*call)(int, void *, size_t) = next("read");
    if (failing(Read, NULL, fd))
        return -1;
    ssize_t got = call(fd, buffer, size);
    // The helper's line on standard input lets the counting begin.
    if (fd == 0 && got > 0 && !armed)
        armed = 1;
    return got;
}

// Qt reads standard input through stdio when it is handed the FILE.
char *fgets(char *line, int size, FILE *stream)
{
    char *(*call)(char *, int, FILE *) = next("fgets");
    char *got = call(line, size, stream);
    if (stream == stdin && got)
        armed = 1;
    return got;
}

size_t fread(void *buffer, size_t size, size_t count, FILE *stream)
{
    size_t (*call)(void *, size_t, size_t, FILE *) = next("fread");
    size_t got = call(buffer, size, count, stream);
    if (stream == stdin && got > 0)
        armed = 1;
    return got;
}

ssize_t __read_chk(int fd, void *buffer, size_t size, size_t room)
{
    (void)room;
    return read(fd, buffer, size);
}

ssize_t write(int fd, const void *buffer, size_t size)
{
    ssize_t (*call)(int, const void *, size_t) = next("write");
    return failing(Write, NULL, fd) ? -1 : call(fd, buffer, size);
}

int fdatasync(int fd)
{
    int (*call)(int) = next("fdatasync");
    return failing(Fdatasync, NULL, fd) ? -1 : call(fd);
}

int fsync(int fd)
{
    int (*call)(int) = next("fsync");
    return failing(Fsync, NULL, fd) ? -1 : call(fd);
}

// As on Linux, the descriptor is gone even when closing it reports an error.
int close(int fd)
{
    int (*call)(int) = next("close");
    if (failing(Close, NULL, fd)) {
        call(fd);
        errno = EIO;
        return -1;
    }
    return call(fd);
}

int rename(const char *from, const char *to)
{
    int (*call)(const char *, const char *) = next("rename");
    return failing(Rename, to, -1) ? -1 : call(from, to);
}

int renameat(int fromDirectory, const char *from, int toDirectory, const char *to)
{
    int (*call)(int, const char *, int, const char *) = next("renameat");
    return failing(Rename, to, -1) ? -1 : call(fromDirectory, from, toDirectory, to);
}

int renameat2(int fromDirectory, const char *from, int toDirectory, const char *to, unsigned int flags)
{
    int (*call)(int, const char *, int, const char *, unsigned int) = next("renameat2");
    return failing(Rename, to, -1) ? -1 : call(fromDirectory, from, toDirectory, to, flags);
}

int unlink(const char *path)
{
    int (*call)(const char *) = next("unlink");
    return failing(Unlink, path, -1) ? -1 : call(path);
}

int unlinkat(int directory, const char *path, int flags)
{
    int (*call)(int, const char *, int) = next("unlinkat");
    return failing(Unlink, path, -1) ? -1 : call(directory, path, flags);
}

int link(const char *from, const char *to)
{
    int (*call)(const char *, const char *) = next("link");
    return failing(Link, to, -1) ? -1 : call(from, to);
}

int linkat(int fromDirectory, const char *from, int toDirectory, const char *to, int flags)
{
    int (*call)(int, const char *, int, const char *, int) = next("linkat");
    return failing(Link, to, -1) ? -1 : call(fromDirectory, from, toDirectory, to, flags);
}

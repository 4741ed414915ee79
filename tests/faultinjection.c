// SPDX-License-Identifier: GPL-3.0-or-later
// A library for LD_PRELOAD that makes one call of the C library fail, the way
// a disk, a network file system or a full quota makes it fail, so that a test
// can watch a helper process handle it. It counts from the moment the helper
// has read from standard input the line that lets it go (processhelpers.h), so
// that only the work after that counts, and it leaves standard input, output
// and error alone.
//
// RADIXIA_FAULT=function:n   fails the n-th call of function (open, read,
//                            write, fdatasync, fsync, close, rename, unlink or
//                            link, each with its *at and 64 variants) with EIO;
//                            shortwrite:n makes the n-th write write half and
//                            the write after it fail with ENOSPC, as a disk that
//                            fills up in the middle of a write
// RADIXIA_NO_TMPFILE=1       every open of a file without a name (O_TMPFILE)
//                            fails with EOPNOTSUPP, as on file systems that
//                            have none
// RADIXIA_FAULT_REPORT=file  at exit, "fired" or "missed", then one line per
//                            call counted, dup() and mkostemp() (as "open")
//                            among them: the function, what it was called on,
//                            "=", and what it returned or "injected"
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

enum { Open, Read, Write, Fdatasync, Fsync, Close, Rename, Unlink, Link, Dup, Count };
static const char *const names[Count]
    = { "open", "read", "write", "fdatasync", "fsync", "close", "rename", "unlink", "link", "dup" };

static int armed;
static int fired;
static int withoutUnnamedFiles;
static char faultName[32];
static long faultCall;
static long calls[Count];

static char trace[1 << 17];
static size_t traced;

static void *next(const char *symbol)
{
    return dlsym(RTLD_NEXT, symbol);
}

// Calls on standard input, output and error do not count.
static int counts(long descriptor)
{
    return armed && (descriptor < 0 || descriptor > 2);
}

static void note(int function, const char *what, const char *result)
{
    if (traced + 1024 >= sizeof trace)
        return;
    int length = snprintf(trace + traced, 1024, "%s %s = %s\n", names[function], what, result);
    if (length > 0)
        traced += (size_t)length;
}

static long noted(int function, const char *what, long result)
{
    char text[24];
    snprintf(text, sizeof text, "%ld", result);
    note(function, what, text);
    return result;
}

// Whether this call is the one to fail; if so, it is noted as failed.
static int fails(int function, const char *what)
{
    if (strcmp(faultName, names[function]) != 0 || ++calls[function] != faultCall)
        return 0;
    fired = 1;
    note(function, what, "injected");
    errno = EIO;
    return 1;
}

static const char *numbered(char *text, size_t size, long descriptor)
{
    snprintf(text, size, "%ld", descriptor);
    return text;
}

static const char *paired(char *text, size_t size, const char *from, const char *to)
{
    snprintf(text, size, "%s %s", from, to);
    return text;
}

__attribute__((constructor)) static void setUp(void)
{
    withoutUnnamedFiles = getenv("RADIXIA_NO_TMPFILE") != NULL;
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

static int unnamedRefused(int flags)
{
    if (!withoutUnnamedFiles || (flags & O_TMPFILE) != O_TMPFILE)
        return 0;
    errno = EOPNOTSUPP;
    return 1;
}

#define OPEN(name, real)                                                                                               \
    int name(const char *path, int flags, ...)                                                                         \
    {                                                                                                                  \
        va_list arguments;                                                                                             \
        va_start(arguments, flags);                                                                                    \
        mode_t mode = modeOf(flags, arguments);                                                                        \
        va_end(arguments);                                                                                             \
        int (*call)(const char *, int, ...) = next(real);                                                              \
        if (unnamedRefused(flags))                                                                                     \
            return -1;                                                                                                 \
        if (!counts(-1))                                                                                               \
            return call(path, flags, mode);                                                                            \
        return fails(Open, path) ? -1 : (int)noted(Open, path, call(path, flags, mode));                               \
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
        int (*call)(int, const char *, int, ...) = next(real);                                                         \
        if (unnamedRefused(flags))                                                                                     \
            return -1;                                                                                                 \
        if (!counts(-1))                                                                                               \
            return call(directory, path, flags, mode);                                                                 \
        return fails(Open, path) ? -1 : (int)noted(Open, path, call(directory, path, flags, mode));                    \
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

// The C library opens the file it makes without the open() above.
int mkostemp(char *pattern, int flags)
{
    int (*call)(char *, int) = next("mkostemp");
    if (!counts(-1))
        return call(pattern, flags);
    return fails(Open, pattern) ? -1 : (int)noted(Open, pattern, call(pattern, flags));
}

ssize_t read(int fd, void *buffer, size_t size)
{
    ssize_t (*call)(int, void *, size_t) = next("read");
    char what[24];
    if (counts(fd))
        return fails(Read, numbered(what, sizeof what, fd)) ? -1 : noted(Read, what, call(fd, buffer, size));
    ssize_t got = call(fd, buffer, size);
    // The helper's line on standard input lets the counting begin.
    if (fd == 0 && got > 0)
        armed = 1;
    return got;
}

ssize_t __read_chk(int fd, void *buffer, size_t size, size_t room)
{
    (void)room;
    return read(fd, buffer, size);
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

// The write after a short one fails.
static int shortened;

ssize_t write(int fd, const void *buffer, size_t size)
{
    ssize_t (*call)(int, const void *, size_t) = next("write");
    char what[24];
    if (!counts(fd))
        return call(fd, buffer, size);
    numbered(what, sizeof what, fd);
    if (shortened) {
        shortened = 0;
        note(Write, what, "injected");
        errno = ENOSPC;
        return -1;
    }
    if (strcmp(faultName, "shortwrite") == 0 && size > 1 && ++calls[Write] == faultCall) {
        fired = 1;
        shortened = 1;
        return noted(Write, what, call(fd, buffer, size / 2));
    }
    return fails(Write, what) ? -1 : noted(Write, what, call(fd, buffer, size));
}

int fdatasync(int fd)
{
    int (*call)(int) = next("fdatasync");
    char what[24];
    if (!counts(fd))
        return call(fd);
    return fails(Fdatasync, numbered(what, sizeof what, fd)) ? -1 : (int)noted(Fdatasync, what, call(fd));
}

int fsync(int fd)
{
    int (*call)(int) = next("fsync");
    char what[24];
    if (!counts(fd))
        return call(fd);
    return fails(Fsync, numbered(what, sizeof what, fd)) ? -1 : (int)noted(Fsync, what, call(fd));
}

// As on Linux, the descriptor is gone even when closing it reports an error.
int close(int fd)
{
    int (*call)(int) = next("close");
    char what[24];
    if (!counts(fd))
        return call(fd);
    if (fails(Close, numbered(what, sizeof what, fd))) {
        call(fd);
        errno = EIO;
        return -1;
    }
    return (int)noted(Close, what, call(fd));
}

int dup(int fd)
{
    int (*call)(int) = next("dup");
    char what[24];
    return counts(fd) ? (int)noted(Dup, numbered(what, sizeof what, fd), call(fd)) : call(fd);
}

int rename(const char *from, const char *to)
{
    int (*call)(const char *, const char *) = next("rename");
    char what[2048];
    if (!counts(-1))
        return call(from, to);
    return fails(Rename, paired(what, sizeof what, from, to)) ? -1 : (int)noted(Rename, what, call(from, to));
}

int renameat(int fromDirectory, const char *from, int toDirectory, const char *to)
{
    int (*call)(int, const char *, int, const char *) = next("renameat");
    char what[2048];
    if (!counts(-1))
        return call(fromDirectory, from, toDirectory, to);
    return fails(Rename, paired(what, sizeof what, from, to))
        ? -1
        : (int)noted(Rename, what, call(fromDirectory, from, toDirectory, to));
}

int renameat2(int fromDirectory, const char *from, int toDirectory, const char *to, unsigned int flags)
{
    int (*call)(int, const char *, int, const char *, unsigned int) = next("renameat2");
    char what[2048];
    if (!counts(-1))
        return call(fromDirectory, from, toDirectory, to, flags);
    return fails(Rename, paired(what, sizeof what, from, to))
        ? -1
        : (int)noted(Rename, what, call(fromDirectory, from, toDirectory, to, flags));
}

int unlink(const char *path)
{
    int (*call)(const char *) = next("unlink");
    if (!counts(-1))
        return call(path);
    return fails(Unlink, path) ? -1 : (int)noted(Unlink, path, call(path));
}

int unlinkat(int directory, const char *path, int flags)
{
    int (*call)(int, const char *, int) = next("unlinkat");
    if (!counts(-1))
        return call(directory, path, flags);
    return fails(Unlink, path) ? -1 : (int)noted(Unlink, path, call(directory, path, flags));
}

int link(const char *from, const char *to)
{
    int (*call)(const char *, const char *) = next("link");
    char what[2048];
    if (!counts(-1))
        return call(from, to);
    return fails(Link, paired(what, sizeof what, from, to)) ? -1 : (int)noted(Link, what, call(from, to));
}

int linkat(int fromDirectory, const char *from, int toDirectory, const char *to, int flags)
{
    int (*call)(int, const char *, int, const char *, int) = next("linkat");
    char what[2048];
    if (!counts(-1))
        return call(fromDirectory, from, toDirectory, to, flags);
    return fails(Link, paired(what, sizeof what, from, to))
        ? -1
        : (int)noted(Link, what, call(fromDirectory, from, toDirectory, to, flags));
}

// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef PLATFORMFILES_H
#define PLATFORMFILES_H

#include <cstddef>

// The few calls of the file layer that only some systems have, each with what
// the others do instead; which one a build uses is settled when it is
// configured (RADIXIA_PORTABLE_FILES forces the portable ones).
namespace PlatformFiles {

// Whether the calls below are the system's own or their portable stand-ins.
bool canExchange();
bool hasUnnamedFiles();

// Exchanges the two names in one step. -1 with ENOSYS where the system cannot.
int exchange(const char *from, const char *to);
// A new file in the directory that has no name until linked, or -1 with
// EOPNOTSUPP where the system has none.
int openUnnamed(const char *directory, int mode);
// Gives a file of openUnnamed a name; fails where a name exists.
int linkUnnamed(int fd, const char *name);
// Where the last byte of the value stands among the first size bytes, or -1.
std::ptrdiff_t lastIndexOf(const char *bytes, char value, std::size_t size);

} // namespace PlatformFiles

#endif // PLATFORMFILES_H

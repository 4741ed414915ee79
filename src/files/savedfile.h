// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef SAVEDFILE_H
#define SAVEDFILE_H

#include <QByteArray>
#include <QString>

// A document the user names, such as an export or a worksheet, written whole
// in the place of a new name or of a regular file, or not at all.
namespace SavedFile {

enum class Outcome {
    Written,
    // Something other than a regular file stands at the name: it is left alone.
    NotAFile,
    // A link at the name, or on the way, belongs to another user: it is not followed.
    LinkOfOther,
    // Nothing has been changed at the name.
    NotWritten,
    // The file is in place, but its folder could not be synced after it.
    NotSynced,
};
struct Result
{
    Outcome outcome = Outcome::NotWritten;
    // An errno value, for NotWritten and NotSynced where the system gave one.
    int error = 0;
    // What Qt said where the system gave no errno value, or the link at fault.
    QString reason;
};

// Links are followed to where they end, as long as the user owns them.
Result write(const QString &file, const QByteArray &bytes);

// Writing past a file size limit raises SIGXFSZ, which would end the program;
// while one of these lives, the write fails instead, to be reported.
class SizeLimitSignalIgnored
{
public:
    SizeLimitSignalIgnored();
    SizeLimitSignalIgnored(const SizeLimitSignalIgnored &) = delete;
    SizeLimitSignalIgnored &operator=(const SizeLimitSignalIgnored &) = delete;
    ~SizeLimitSignalIgnored();

private:
    void (*previous)(int);
};

} // namespace SavedFile

#endif // SAVEDFILE_H

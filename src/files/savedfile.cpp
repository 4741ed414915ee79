// SPDX-License-Identifier: GPL-3.0-or-later
#include "savedfile.h"

#include "checkedfile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <csignal>
#include <sys/stat.h>

namespace SavedFile {

Result write(const QString &file, const QByteArray &bytes)
{
    const CheckedFile::Trust trust = CheckedFile::trustedTarget(file, false);
    if (!trust.problem.isEmpty())
        return { Outcome::LinkOfOther, 0, trust.problem };
    struct stat status
    {
    };
    if (trust.target.isEmpty()
        || (::lstat(QFile::encodeName(trust.target).constData(), &status) == 0 && !S_ISREG(status.st_mode)))
        return { Outcome::NotAFile, 0, QString() };

    {
        // Also while the file is let go of: a failed flush leaves its bytes to be tried again then.
        const SizeLimitSignalIgnored ignored;
        QSaveFile out(trust.target);
        errno = 0;
        // Qt 6.4 commits a file whose buffered bytes could not all be written
        // on the way, so the flush is checked before.
        const bool written
            = out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size() && out.flush() && out.commit();
        // Qt does not always say why a buffered write failed; the system does.
        if (!written)
            return { Outcome::NotWritten, errno, errno ? QString() : out.errorString() };
    }
    // After the rename, the new name lasts through a crash only once its folder is synced.
    if (const int error = CheckedFile::syncDirectory(QFileInfo(trust.target).absolutePath()))
        return { Outcome::NotSynced, error, QString() };
    return { Outcome::Written, 0, QString() };
}

SizeLimitSignalIgnored::SizeLimitSignalIgnored()
    : previous(std::signal(SIGXFSZ, SIG_IGN))
{
}

SizeLimitSignalIgnored::~SizeLimitSignalIgnored()
{
    std::signal(SIGXFSZ, previous);
}

} // namespace SavedFile

// SPDX-License-Identifier: GPL-3.0-or-later
#include "historyexport.h"

#include "checkedfile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <sys/stat.h>

namespace HistoryExport {

QByteArray content(const QList<History::Round> &rounds)
{
    QByteArray bytes = History::header() + '\n';
    for (const History::Round &round : rounds)
        bytes += History::csvLine(round, History::Fields::ForSpreadsheet) + '\n';
    return bytes;
}

Result write(const QString &file, const QByteArray &bytes)
{
    const QString target = CheckedFile::linkTarget(file);
    struct stat status
    {
    };
    if (target.isEmpty() || (::lstat(QFile::encodeName(target).constData(), &status) == 0 && !S_ISREG(status.st_mode)))
        return { Outcome::NotAFile, 0, QString() };

    {
        // Also while the file is let go of: a failed flush leaves its bytes to be tried again then.
        const History::SizeLimitSignalIgnored ignored;
        QSaveFile out(target);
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
    if (const int error = CheckedFile::syncDirectory(QFileInfo(target).absolutePath()))
        return { Outcome::NotSynced, error, QString() };
    return { Outcome::Written, 0, QString() };
}

} // namespace HistoryExport

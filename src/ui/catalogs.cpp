// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogs.h"

#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

const QString directory = QStringLiteral(":/trans");
const QString prefix = QStringLiteral("digitrain_");
const QString suffix = QStringLiteral(".qm");

} // namespace

QStringList Catalogs::codes()
{
    // Picked by name rather than by a wildcard filter, which would build a
    // regular expression at every start of the window.
    QStringList found;
    for (const QString &fileName : QDir(directory).entryList(QDir::Files, QDir::Name)) {
        if (fileName.startsWith(prefix) && fileName.endsWith(suffix))
            found.append(fileName.mid(prefix.size(), fileName.size() - prefix.size() - suffix.size()));
    }
    return found;
}

bool Catalogs::load(QTranslator &program, QTranslator &toolkit, const QString &code)
{
    const bool found = loadProgram(program, code);
    // Loading no file only empties the translator; where Qt has no catalog of
    // the language, its texts stay English.
    static_cast<void>(toolkit.load(
        found ? QStringLiteral("qtbase_") + code : QString(), QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
    return found;
}

bool Catalogs::loadProgram(QTranslator &program, const QString &code)
{
    // A catalog that is not there leaves the translator empty, and its texts in English.
    return program.load(prefix + code, directory);
}

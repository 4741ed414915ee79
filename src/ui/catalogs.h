// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef CATALOGS_H
#define CATALOGS_H

#include <QString>
#include <QStringList>

class QTranslator;

// The program's translation catalogs in its resources, for the window and the
// command line alike.
class Catalogs
{
public:
    // The languages of the catalogs, in the order of their file names; English,
    // the texts as they stand, has none.
    static QStringList codes();
    // Our catalog of a language, and Qt's own for its dialog buttons, context
    // menus and option parser from where Qt keeps its catalogs. Qt's follows
    // ours: where we have no catalog, both translators are left empty and Qt's
    // texts stay English like the rest. Whether ours was found.
    static bool load(QTranslator &program, QTranslator &toolkit, const QString &code);
    // Only ours, which names its language.
    static bool loadProgram(QTranslator &program, const QString &code);
};

#endif // CATALOGS_H

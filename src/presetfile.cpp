// SPDX-License-Identifier: GPL-3.0-or-later
#include "presetfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QVariantMap>

namespace PresetFile {

namespace {

std::unique_ptr<QSettings> openAt(const QString &organization, const QString &application)
{
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, organization, application);
}

bool sameContent(const QString &first, const QString &second)
{
    QFile a(first);
    QFile b(second);
    if (!a.open(QIODevice::ReadOnly) || !b.open(QIODevice::ReadOnly))
        return false;
    return a.size() == b.size() && a.readAll() == b.readAll();
}

QVariantMap sectionValues(QSettings &settings, const QString &name)
{
    QVariantMap values;
    settings.beginGroup(name);
    const QStringList keys = settings.allKeys();
    for (const QString &key : keys)
        values.insert(key, settings.value(key));
    settings.endGroup();
    return values;
}

} // namespace

std::unique_ptr<QSettings> open()
{
    return openAt(QStringLiteral("digitrain"), QStringLiteral("config"));
}

QString path()
{
    return open()->fileName();
}

QString legacyPath()
{
    return openAt(QStringLiteral("Ormwick"), QStringLiteral("digitrain"))->fileName();
}

bool migrateLegacy(const QString &targetName)
{
    const QString target = QFileInfo(targetName).absoluteFilePath();
    if (QFileInfo::exists(target))
        return false;
    const QString legacy = legacyPath();
    if (!QFileInfo::exists(legacy))
        return false;
    if (!QDir().mkpath(QFileInfo(target).absolutePath()))
        return false;
    if (!QFile::copy(legacy, target) || !sameContent(legacy, target)) {
        // A partial copy would stop every later start from trying again.
        QFile::remove(target);
        return false;
    }
    return QFile::remove(legacy);
}

NameProblem nameProblem(const QString &name)
{
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')))
        return NameProblem::Separator;
    if (name != QLatin1String("General") && name.compare(QLatin1String("general"), Qt::CaseInsensitive) == 0)
        return NameProblem::FoldsIntoGeneral;
    if (name.toUcs4().size() > maxNameLength)
        return NameProblem::TooLong;
    return NameProblem::None;
}

bool changeSection(
    const QString &name, const std::function<void(QSettings &)> &change, const std::function<void()> &whileOpen)
{
    const std::unique_ptr<QSettings> settings = open();
    const QVariantMap before = sectionValues(*settings, name);
    change(*settings);
    settings->sync();
    // A hand-edited line that the parser skips leaves FormatError behind even
    // though the file was written; only AccessError means it was not. A status
    // once set is never replaced, so after FormatError a new object on the file,
    // which tries any change still unwritten once more, tells how the write went.
    const QSettings::Status status = settings->status();
    if (status == QSettings::NoError
        || (status == QSettings::FormatError && open()->status() != QSettings::AccessError)) {
        if (whileOpen)
            whileOpen();
        return true;
    }

    settings->remove(name);
    settings->beginGroup(name);
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        settings->setValue(it.key(), it.value());
    settings->endGroup();
    return false;
}

} // namespace PresetFile

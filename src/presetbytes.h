// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef PRESETBYTES_H
#define PRESETBYTES_H

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

// The preset file as bytes: how the toolkit's INI reader divides them into
// lines and sections, and changes that rewrite one preset's lines and leave
// every other byte of the file as it was. Plain functions, so that a test or
// a fuzzer can call them without a file.
namespace PresetBytes {

// Keys with the text of their values, in the order they are written.
using Entries = QList<std::pair<QString, QByteArray>>;

// What the reader is given instead of the file itself: a NUL byte reads as a
// line break, so that a header after a run of them is still a header, and an
// entry that may hold a typed value ("@Variant(...)", "@ByteArray(...)" and
// the like, which this program never writes) is left out, so that no file
// can make the reader recurse without end. A key left out reads as missing.
QByteArray readable(const QByteArray &file);

// The file with the preset's keys set to the entries: where a section of that
// name holds a key, its line is rewritten in place; the keys it lacks are
// added to its last section, or to a new section for the preset.
QByteArray withEntries(const QByteArray &file, const QString &preset, const Entries &entries);

// The file without the preset: every section of that name or of a group
// inside it, and every entry of the file's root under it.
QByteArray withoutPreset(const QByteArray &file, const QString &preset);

// Names as the reader takes them from a header or a key: %XX, %UXXXX and
// raw UTF-8, with "\" standing for the group separator.
QString unescapedKey(QByteArrayView key);
// The spelling that the toolkit's own writer gives a name.
QByteArray escapedKey(const QString &key);

// The top-level groups that the reader lists for the readable file, sorted.
QStringList presetNames(const QByteArray &file);

} // namespace PresetBytes

#endif // PRESETBYTES_H

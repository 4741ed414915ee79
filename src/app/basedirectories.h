// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef BASEDIRECTORIES_H
#define BASEDIRECTORIES_H

// The XDG base directory rules: a relative path in XDG_CONFIG_HOME or
// XDG_DATA_HOME is invalid and is ignored, so that nothing is written below
// whatever directory the program was started in. Call before anything reads
// them, the application object included.
namespace BaseDirectories {

void ignoreRelative();

} // namespace BaseDirectories

#endif // BASEDIRECTORIES_H

// Settings files of sections and keys ("[Recent Files]", "RecentFile1=..."), read and written with the
// semantics of the classic profile functions:
// - names of sections and keys match whatever their letter case; blanks around names and values are
//   not part of them, and a value in matching quotes loses the quotes;
// - a read of a missing file, section or key gives the default; a read returns at most size - 1
//   characters of the value (the classic buffer keeps one for its terminator);
// - a write replaces the key's value or adds the key (and its section, and the file) where missing,
//   and keeps every other line of the file as it was.
// A file name without a folder ("tandril.ini") lives in the settings folder. Files are UTF-8.
#pragma once

#include <QString>

namespace platform {

// The user's configuration folder: $XDG_CONFIG_HOME, else ~/.config.
QString settingsFolder();

// The path a profile file name stands for: a bare name in the settings folder, any other path as given.
QString profilePath(const QString& fileName);

// The classic read into a buffer of `size` characters (the design's buffers hold 255).
QString GetPrivateProfileString(const QString& section, const QString& key, const QString& defaultValue,
                                int size, const QString& fileName);

// Writes the value; false when the file could not be written (the old file then stays as it was).
bool WritePrivateProfileString(const QString& section, const QString& key, const QString& value,
                               const QString& fileName);

} // namespace platform

// The one report of a file the program could not write: a decision file, the decision situation beside
// it, a printout's PDF file.
#pragma once

#include <QString>

namespace platform {

// Why `path` cannot be written, in the system's words ("Permission denied", "Is a directory"), found by
// opening it for writing without changing it; empty when it can be written.
QString WhyNotWritable(const QString& path);

// The sentence of the report: "The file <path> cannot be saved: <reason>.", the reason as the end of the
// sentence (its first letter lowered unless it begins an acronym, a closing full stop dropped).
QString FileNotSavedText(const QString& path, const QString& reason);

// Shows that sentence in an exclamation box titled "Orvex". The reason is the system's (WhyNotWritable);
// where the file can be opened after all (the failure came later, a full disk), `failure` is.
void ShowFileNotSaved(const QString& path, const QString& failure);

} // namespace platform

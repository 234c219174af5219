// Program-wide values of the main program: the program folder and where the user's decision files live.
#pragma once

#include <QString>

namespace state {

// The folder the program started from, taken once start-up has made it the current folder. It names the
// folder of the help file and is passed to every wizard as the program folder.
inline QString OrvexDir;

// The settings file, in the user's configuration folder.
inline constexpr char SettingsFile[] = "tandril.ini";

// The help file's full path: "Orvex.HLP" in OrvexDir.
QString HelpFilePath();

// The folder of the running executable, or the one a ScopedProgramFolder names.
QString ProgramFolder();

// Puts a program folder of its own in place of the executable's for its lifetime (tests keep their files
// out of the build tree this way).
class ScopedProgramFolder {
public:
    explicit ScopedProgramFolder(const QString& folder);
    ~ScopedProgramFolder();
    ScopedProgramFolder(const ScopedProgramFolder&) = delete;
    ScopedProgramFolder& operator=(const ScopedProgramFolder&) = delete;

private:
    QString previous_;
};

// "My Decisions": under the program folder when that folder takes new files, else in the user's home
// folder; created when missing. Ends with a separator, as the open and save dialogs expect.
QString MyDecisionsFolder();

// The decision files' filter of the open and save dialogs.
inline constexpr char OrvexFilter[] = "Orvex Files (*.ORX)|*.ORX";

// Ends the program with status 0. Safe before the event loop runs: Main reports it, and main() then
// returns instead of entering the loop.
void EndProgram();
bool ProgramEnded();

} // namespace state

/*
 * Builds the program's paths and keeps two values for the whole process, the folder override and
 * the ended flag; MyDecisionsFolder follows the override through ProgramFolder, while HelpFilePath
 * reads OrvexDir.
 */
#include "Program.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace state {

namespace {
bool ended = false;
QString folderOverride;
} // namespace

// Overrides may nest if they end in reverse order, since each puts back the folder it found.
ScopedProgramFolder::ScopedProgramFolder(const QString& folder) : previous_(folderOverride) { folderOverride = folder; }

ScopedProgramFolder::~ScopedProgramFolder() { folderOverride = previous_; }

QString HelpFilePath() { return OrvexDir + QStringLiteral("/Orvex.HLP"); }

QString ProgramFolder() { return folderOverride.isEmpty() ? QCoreApplication::applicationDirPath() : folderOverride; }

QString MyDecisionsFolder()
{
    const QString name = QStringLiteral("My Decisions");
    const QFileInfo program(ProgramFolder());
    QDir base = program.isDir() && program.isWritable() ? QDir(ProgramFolder()) : QDir::home();
    if (!base.exists(name) && !base.mkdir(name))
        base = QDir::home(); // the program folder refused after all
    // Needed after the fallback to the home folder; otherwise the folder already exists and this
    // call changes nothing.
    base.mkdir(name);
    return base.filePath(name) + QLatin1Char('/');
}

void EndProgram()
{
    ended = true;
    QCoreApplication::exit(0);
}

bool ProgramEnded() { return ended; }

} // namespace state

// The program's messages for run-time errors, chosen by error number, and the one mapping of failed
// file operations to those numbers. A caller (a document's save) stores the number in LastErrorNumber
// and calls ShowErrorMessage, then goes on with its own error handling:
//     state::LastErrorNumber = static_cast<std::int16_t>(state::fileErrorNumber(error, path, FileAccess::Write));
//     state::ShowErrorMessage();
#pragma once

#include <QFileDevice>
#include <QString>

#include <cstdint>

namespace state {

// The number of the last run-time error handed to ShowErrorMessage.
inline std::int16_t LastErrorNumber = 0;
// The name used by the server errors' texts; nothing sets it, so it stays empty.
inline QString ServerName;

// The error numbers of failed file operations.
namespace FileError {
inline constexpr int DeviceIO = 57;
inline constexpr int FileNotFound = 53;
inline constexpr int DiskFull = 61;
inline constexpr int BadFileName = 64;
inline constexpr int PermissionDenied = 70;
inline constexpr int PathFileAccess = 75;
inline constexpr int PathNotFound = 76;
} // namespace FileError

enum class FileAccess { Read, Write };

// The error number for a file operation on `path` that failed with `error` (0 for NoError): disk full,
// a name that cannot be a file name, a missing folder, a missing file (when reading), no permission,
// and anything else the file system refused.
int fileErrorNumber(QFileDevice::FileError error, const QString& path, FileAccess access);

// Shows the message of LastErrorNumber: 280..297 server errors, 28..76 file errors, 400..404 form
// errors, 30000..31015 control errors, nothing for any other number. "File is not found." (53) is not
// shown while a document is created or opened (BusyState Busy::OpeningDocument).
void ShowErrorMessage();

// The four families; each reads LastErrorNumber.
void ShowServerError();
void ShowFileError();
void ShowFormError();
void ShowControlError();

} // namespace state

#include "ErrorMessages.h"

#include "DocumentState.h"
#include <platform/ui/MsgBox.h>

#include <QFileInfo>

#include <algorithm>

namespace state {

using namespace platform;

namespace {

const QString OrvexTitle = QStringLiteral("Orvex");

struct ErrorText {
    int number;
    const char* text;
    int icon;
};

template <std::size_t N>
const ErrorText* findText(const ErrorText (&texts)[N], int number)
{
    const auto it = std::find_if(std::begin(texts), std::end(texts),
                                 [number](const ErrorText& entry) { return entry.number == number; });
    return it == std::end(texts) ? nullptr : it;
}

// Each file name part may hold at most this many bytes.
constexpr qsizetype MaxNameBytes = 255;

bool isBadFileName(const QString& path)
{
    if (path.trimmed().isEmpty() || path.contains(QChar(0)))
        return true;
    const QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    return std::any_of(parts.begin(), parts.end(),
                       [](const QString& part) { return part.toUtf8().size() > MaxNameBytes; });
}

} // namespace

int fileErrorNumber(QFileDevice::FileError error, const QString& path, FileAccess access)
{
    switch (error) {
    case QFileDevice::NoError: return 0;
    case QFileDevice::ResourceError: return FileError::DiskFull; // what Qt reports for a full disk
    case QFileDevice::ReadError:
    case QFileDevice::WriteError: {
        // A safe save refuses at its open with a write error when the target is a folder or cannot be
        // written; only a failure while the data moves is a disk error.
        const QFileInfo file(path);
        if (file.isDir())
            return FileError::PathFileAccess;
        if (file.exists() && !(access == FileAccess::Read ? file.isReadable() : file.isWritable()))
            return FileError::PermissionDenied;
        return FileError::DeviceIO;
    }
    case QFileDevice::PermissionsError: return FileError::PermissionDenied;
    case QFileDevice::RenameError:
    case QFileDevice::RemoveError:
    case QFileDevice::CopyError: return FileError::PathFileAccess;
    default: break;
    }
    // An open that failed: Qt does not say why, the path does.
    if (isBadFileName(path))
        return FileError::BadFileName;
    const QFileInfo file(path);
    const QFileInfo folder(file.absolutePath());
    if (!folder.isDir())
        return FileError::PathNotFound;
    if (!file.exists())
        return access == FileAccess::Read ? FileError::FileNotFound
               : folder.isWritable()      ? FileError::PathFileAccess
                                          : FileError::PermissionDenied;
    if (file.isDir())
        return FileError::PathFileAccess;
    if ((access == FileAccess::Read && !file.isReadable()) || (access == FileAccess::Write && !file.isWritable()))
        return FileError::PermissionDenied;
    // A save writes a new copy beside the file, which needs a folder that takes new files.
    if (access == FileAccess::Write && !folder.isWritable())
        return FileError::PermissionDenied;
    return FileError::PathFileAccess;
}

void ShowErrorMessage()
{
    const int number = LastErrorNumber;
    if (number >= 280 && number <= 297)
        ShowServerError();
    else if (number >= 28 && number <= 76)
        ShowFileError();
    else if (number >= 400 && number <= 404)
        ShowFormError();
    else if (number >= 30000 && number <= 31015)
        ShowControlError();
}

void ShowServerError()
{
    if (LastErrorNumber == 282)
        MsgBox(QStringLiteral("Starting Server ") + ServerName, vbOKOnly);
    else if (LastErrorNumber == 283)
        MsgBox(QStringLiteral("Suggest you open Program Manager") + QStringLiteral(" NOW and Use End Task ")
                   + QStringLiteral(" to terminate the LAST ") + QStringLiteral(" INSTANCE of ") + ServerName,
               vbOKOnly);
}

void ShowFileError()
{
    static const ErrorText texts[] = {
        {48, "Disk Error", vbInformation},
        {52, "File name is illegal.", vbExclamation},
        {53, "File is not found.", vbExclamation},
        {54, "Can't open file in current mode.", vbInformation},
        {55, "File already open.", vbInformation},
        {57, "Internal disk error.", vbExclamation},
        {61, "Disk full.", vbInformation},
        {62, "Attempting to read past EOF.", vbExclamation},
        {64, "File name is illegal.", vbExclamation},
        {68, "Device unavailable.", vbInformation},
        {71, "Drive not ready.", vbExclamation},
        {76, "Path does not exist.", vbInformation},
        // Numbers of the file range that the mapping of file failures produces, which would otherwise
        // show an empty box.
        {70, "Permission denied.", 0},
        {75, "The file cannot be accessed.", 0},
    };
    const int number = LastErrorNumber;
    if (number == FileError::FileNotFound && state::BusyState == state::Busy::OpeningDocument)
        return;
    if (const ErrorText* entry = findText(texts, number))
        MsgBox(QString::fromUtf8(entry->text), vbOKOnly + entry->icon, OrvexTitle);
    else
        MsgBox(QStringLiteral("File error %1.").arg(number), vbOKOnly, OrvexTitle);
}

void ShowFormError()
{
    static const ErrorText texts[] = {
        {400, "Form already displayed, can't show modally. ", vbInformation},
        {401, "Can't show modal form when a modal form is displayed.", vbInformation},
        {402, "Must close or hide topmost modal form first.", vbExclamation},
        {403, "MDI forms can not be shown modally.", vbExclamation},
        {404, "MDI child forms can not be shown modally.", vbInformation},
    };
    // The answer is not used: the caller's own error handling goes on either way.
    if (const ErrorText* entry = findText(texts, LastErrorNumber))
        MsgBox(QString::fromUtf8(entry->text), vbAbortRetryIgnore + entry->icon, OrvexTitle);
}

void ShowControlError()
{
    if (LastErrorNumber == 30005)
        MsgBox(QStringLiteral("OLE_Error_Stream"), vbOKOnly);
}

} // namespace state

/*
 * Tests which message box an error number brings up, and which number a failed Qt file operation
 * is given. ShowErrorMessage takes no argument: a test sets LastErrorNumber, and at times
 * ServerName or BusyState, and then reads the box from a ScriptedUi installed by ScopedUiServices.
 * These values are global, so the tests of the boxes hold an ErrorState that resets them at the
 * end. The file tests provoke mostly real failures in a temporary folder and pass Qt's error, the
 * path and the kind of access to fileErrorNumber.
 */
#include <state/DocumentState.h>
#include <state/ErrorMessages.h>
#include <platform/ui/MsgBox.h>
#include <platform/testing/ScriptedUi.h>

#include <QFile>
#include <QGuiApplication>
#include <QSaveFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

using namespace platform;
using namespace state;

namespace {

// Sets the program-wide values of one test and puts them back.
struct ErrorState {
    ErrorState() { QGuiApplication::setApplicationDisplayName("Orvex"); }
    // Sets fixed idle values, not those found on entry. A BusyState left at OpeningDocument, for
    // one, would silence error 53 in a later test. The display name stays set.
    ~ErrorState()
    {
        LastErrorNumber = 0;
        ServerName.clear();
        state::BusyState = state::Busy::Idle;
    }
};

} // namespace

TEST(ErrorMessages, EachNumberShowsItsFamilysTextIconButtonsAndTitle)
{
    ErrorState state;
    struct Case {
        int number;
        const char* text;
        int style;
    };
    // The text for 283 ends in a blank because the server name follows it, and that name is empty
    // in this test.
    const Case cases[] = {
        {48, "Disk Error", vbOKOnly + vbInformation},
        {52, "File name is illegal.", vbOKOnly + vbExclamation},
        {53, "File is not found.", vbOKOnly + vbExclamation},
        {54, "Can't open file in current mode.", vbOKOnly + vbInformation},
        {55, "File already open.", vbOKOnly + vbInformation},
        {57, "Internal disk error.", vbOKOnly + vbExclamation},
        {61, "Disk full.", vbOKOnly + vbInformation},
        {62, "Attempting to read past EOF.", vbOKOnly + vbExclamation},
        {64, "File name is illegal.", vbOKOnly + vbExclamation},
        {68, "Device unavailable.", vbOKOnly + vbInformation},
        {71, "Drive not ready.", vbOKOnly + vbExclamation},
        {76, "Path does not exist.", vbOKOnly + vbInformation},
        {400, "Form already displayed, can't show modally. ", vbAbortRetryIgnore + vbInformation},
        {401, "Can't show modal form when a modal form is displayed.", vbAbortRetryIgnore + vbInformation},
        {402, "Must close or hide topmost modal form first.", vbAbortRetryIgnore + vbExclamation},
        {403, "MDI forms can not be shown modally.", vbAbortRetryIgnore + vbExclamation},
        {404, "MDI child forms can not be shown modally.", vbAbortRetryIgnore + vbInformation},
        {282, "Starting Server ", vbOKOnly},
        {283, "Suggest you open Program Manager NOW and Use End Task  to terminate the LAST  INSTANCE of ", vbOKOnly},
        {30005, "OLE_Error_Stream", vbOKOnly},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        // A fresh script for each number, so that the first message is the one this number caused.
        // The scope is declared after it and so ends first, before the script it refers to is
        // destroyed.
        ScriptedUi ui;
        ScopedUiServices scope(ui);
        // The low four bits of the style hold the button set. vbOKOnly is 0 there and is answered
        // with OK; Abort, Retry, Ignore is not 0 and has no OK button, so it gets Ignore.
        ui.answerMessage(c.style & 0x0F ? vbIgnore : vbOK);
        LastErrorNumber = static_cast<std::int16_t>(c.number);
        ShowErrorMessage();
        ASSERT_EQ(ui.messages().size(), 1u);
        const auto& shown = ui.messages()[0];
        EXPECT_EQ(shown.text, c.text);
        // The script records buttons and icon apart; their sum is the style the table gives.
        EXPECT_EQ(shown.buttons + shown.icon, c.style);
        EXPECT_EQ(shown.title, "Orvex"); // given, or the application's title for server and control errors
    }
}

TEST(ErrorMessages, NumbersWithoutAMessage)
{
    ErrorState state;
    // Some of these lie right beside numbers that do have a message: 399 and 405 enclose the 400
    // to 404 of the table above. The largest, 31016, still fits the 16 bits of LastErrorNumber.
    for (int number : {5, 91, 27, 77, 280, 297, 399, 405, 30000, 31015, 29999, 31016, 0, -1}) {
        SCOPED_TRACE(number);
        ScriptedUi ui;
        ScopedUiServices scope(ui);
        LastErrorNumber = static_cast<std::int16_t>(number);
        ShowErrorMessage();
        EXPECT_TRUE(ui.messages().empty());
    }
}

TEST(ErrorMessages, ServerTextsCarryTheServerName)
{
    ErrorState state;
    ScriptedUi ui;
    ScopedUiServices scope(ui);
    ui.answerMessage(vbOK);
    ServerName = "Curvana";
    LastErrorNumber = 283;
    ShowErrorMessage();
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_TRUE(ui.messages()[0].text.endsWith(" INSTANCE of Curvana"));
}

TEST(ErrorMessages, FileNotFoundIsSilentOnlyWhileADocumentIsCreatedOrOpened)
{
    ErrorState state;
    using state::Busy;
    for (Busy busy : {Busy::Idle, Busy::LoadingWindow, Busy::OpeningDocument, Busy::ClosingWindow, Busy::SavingAs,
                      Busy::RedrawingHierarchy}) {
        SCOPED_TRACE(static_cast<int>(busy));
        // Lenient, because no answer is given in advance although a box appears in every state but
        // one.
        ScriptedUi ui(ScriptedUi::Mode::Lenient);
        ScopedUiServices scope(ui);
        state::BusyState = busy;
        LastErrorNumber = 53;
        ShowErrorMessage();
        // Only OpeningDocument silences error 53; LoadingWindow, for instance, still shows it.
        EXPECT_EQ(ui.messages().size(), busy == Busy::OpeningDocument ? 0u : 1u);
    }
    // Other file errors still show while a document is opened.
    ScriptedUi ui(ScriptedUi::Mode::Lenient);
    ScopedUiServices scope(ui);
    state::BusyState = state::Busy::OpeningDocument;
    LastErrorNumber = 61;
    ShowErrorMessage();
    EXPECT_EQ(ui.messages().size(), 1u);
}

TEST(ErrorMessages, FileRangeNumbersWithoutTheirOwnTextStillSaySomething)
{
    ErrorState state;
    // None of the three is in the table of texts above. The checks ask for some text, the title
    // and a lone OK button, and leave the wording and the icon open.
    for (int number : {28, 70, 75}) {
        SCOPED_TRACE(number);
        ScriptedUi ui;
        ScopedUiServices scope(ui);
        ui.answerMessage(vbOK);
        LastErrorNumber = static_cast<std::int16_t>(number);
        ShowErrorMessage();
        ASSERT_EQ(ui.messages().size(), 1u);
        EXPECT_FALSE(ui.messages()[0].text.isEmpty());
        EXPECT_EQ(ui.messages()[0].title, "Orvex");
        EXPECT_EQ(ui.messages()[0].buttons, vbOKOnly);
    }
}

TEST(ErrorMessages, FailedFileOperationsMapToTheirNumbers)
{
    QTemporaryDir dir;
    const QString missingFile = dir.filePath("absent.ORX");
    const QString missingFolder = dir.filePath("no such folder/a.ORX");
    // The name has 304 characters, more than the 255 bytes that common Linux file systems allow,
    // so the open fails because of its length and not because the file is missing.
    const QString tooLong = dir.filePath(QString(300, 'n') + ".ORX");

    QFile reading(missingFile);
    ASSERT_FALSE(reading.open(QIODevice::ReadOnly));
    EXPECT_EQ(fileErrorNumber(reading.error(), missingFile, FileAccess::Read), FileError::FileNotFound);

    // QSaveFile first writes a temporary file in the target's folder, so a missing folder already
    // fails at open.
    QSaveFile intoMissingFolder(missingFolder);
    ASSERT_FALSE(intoMissingFolder.open(QIODevice::WriteOnly));
    EXPECT_EQ(fileErrorNumber(intoMissingFolder.error(), missingFolder, FileAccess::Write), FileError::PathNotFound);

    QFile longName(tooLong);
    ASSERT_FALSE(longName.open(QIODevice::ReadOnly));
    EXPECT_EQ(fileErrorNumber(longName.error(), tooLong, FileAccess::Read), FileError::BadFileName);
    // OpenError names no cause, so the path has to supply it: an empty one is a bad file name.
    EXPECT_EQ(fileErrorNumber(QFileDevice::OpenError, "", FileAccess::Read), FileError::BadFileName);

    // The path exists but is a folder, which cannot be opened for writing; this must not be
    // reported as a missing path.
    QFile folderAsFile(dir.path());
    ASSERT_FALSE(folderAsFile.open(QIODevice::WriteOnly));
    EXPECT_EQ(fileErrorNumber(folderAsFile.error(), dir.path(), FileAccess::Write), FileError::PathFileAccess);
    QSaveFile saveOverFolder(dir.path()); // the way a decision file is saved
    ASSERT_FALSE(saveOverFolder.open(QIODevice::WriteOnly));
    EXPECT_EQ(fileErrorNumber(saveOverFolder.error(), dir.path(), FileAccess::Write), FileError::PathFileAccess);

    // Qt reports a full disk as a resource error; a failed rename is what a safe save's last step gives.
    EXPECT_EQ(fileErrorNumber(QFileDevice::ResourceError, missingFile, FileAccess::Write), FileError::DiskFull);
    EXPECT_EQ(fileErrorNumber(QFileDevice::RenameError, missingFile, FileAccess::Write), FileError::PathFileAccess);
    EXPECT_EQ(fileErrorNumber(QFileDevice::NoError, missingFile, FileAccess::Write), 0);
}

TEST(ErrorMessages, AFileWithoutPermissionMapsToPermissionDenied)
{
    // The superuser may open files whatever their permissions, so the opens below would succeed
    // and the assertions fail.
    if (geteuid() == 0)
        GTEST_SKIP() << "permissions do not stop the superuser";
    QTemporaryDir dir;
    const QString path = dir.filePath("locked.ORX");
    {
        // The inner block closes the file before its permissions are taken away.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // An empty set removes all permissions, so reading and writing both fail.
    QFile::setPermissions(path, QFileDevice::Permissions());
    QFile file(path);
    ASSERT_FALSE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(fileErrorNumber(file.error(), path, FileAccess::Read), FileError::PermissionDenied);
    // The folder would still take a temporary file, but QSaveFile refuses at open when the
    // existing target is not writable.
    QSaveFile save(path);
    ASSERT_FALSE(save.open(QIODevice::WriteOnly));
    EXPECT_EQ(fileErrorNumber(save.error(), path, FileAccess::Write), FileError::PermissionDenied);

    // A writable file in a folder that takes no new files: a safe save cannot place its copy there.
    const QString kept = dir.filePath("kept.ORX");
    {
        QFile file(kept);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // Without write permission the folder takes no new file; the execute permission stays because
    // kept.ORX could not be reached without it.
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    QSaveFile saveKept(kept);
    // The outcome is stored and asserted only after the folder's permissions are back. A failing
    // ASSERT leaves the test at once, and QTemporaryDir could not remove the files from a folder
    // it may not write to.
    const bool opened = saveKept.open(QIODevice::WriteOnly);
    const int number = fileErrorNumber(saveKept.error(), kept, FileAccess::Write);
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    ASSERT_FALSE(opened);
    EXPECT_EQ(number, FileError::PermissionDenied);
}

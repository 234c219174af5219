// The modal questions the program asks the user: message boxes, the beep and the common dialogs.
//
// Everything that waits for a person goes through the current UiServices, so a test can install a
// scripted responder (ScriptedUi.h) and drive every modal question without a person. The program
// itself runs on QtUiServices, which shows Qt's dialogs.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>

#include <optional>

namespace platform {

// One message box as the caller asked for it. `buttons`, `icon` and `defaultButton` hold the classic
// constants of MsgBox.h (vbYesNo, vbQuestion, vbDefaultButton2 ...), already split apart.
struct MessageBoxRequest {
    QString text;
    QString title;
    int buttons = 0;
    int icon = 0;
    int defaultButton = 0;
    // F1 on the box opens this help file at this context; no help file, no F1 help.
    QString helpFile;
    int helpContext = 0;
};

// The open and save dialogs. `filter` is in the classic form "Orvex Files (*.ORX)|*.ORX" (description
// and pattern pairs separated by "|"); `fileName` is the name proposed when the dialog opens.
struct FileDialogRequest {
    QString title;
    QString filter;
    QString initialDir;
    QString fileName;
    int filterIndex = 1; // 1-based, as the classic dialog counts
    int flags = 0;       // cdlOFN... flags below
};

inline constexpr int cdlOFNReadOnly = 0x1;        // the read-only box is ticked
inline constexpr int cdlOFNOverwritePrompt = 0x2; // save: ask before replacing an existing file
inline constexpr int cdlOFNHideReadOnly = 0x4;    // no read-only box
inline constexpr int cdlOFNPathMustExist = 0x800;
inline constexpr int cdlOFNFileMustExist = 0x1000;

// The outcome of an open or save dialog: cancelled, or the chosen file's full path.
struct FileDialogResult {
    bool cancelled = true;
    QString fileName;
    int filterIndex = 1;

    static FileDialogResult cancel() { return {}; }
    static FileDialogResult chosen(const QString& path, int filterIndex = 1) { return {false, path, filterIndex}; }
};

struct ColorDialogRequest {
    QString title;
    QColor initial;
};

struct FontDialogRequest {
    QString title;
    QFont initial;
};

class UiServices {
public:
    virtual ~UiServices();

    // Shows the message box and returns the classic result of the button pressed (vbOK ... vbNo).
    virtual int messageBox(const MessageBoxRequest& request) = 0;
    virtual void beep() = 0;
    virtual FileDialogResult openFile(const FileDialogRequest& request) = 0;
    virtual FileDialogResult saveFile(const FileDialogRequest& request) = 0;
    // std::nullopt when the user cancelled.
    virtual std::optional<QColor> chooseColor(const ColorDialogRequest& request) = 0;
    virtual std::optional<QFont> chooseFont(const FontDialogRequest& request) = 0;
};

// The services in force: the one installed by the innermost live ScopedUiServices, else Qt's.
UiServices& currentUi();

// Installs `services` as the current ones for its own lifetime and restores the previous ones after.
// Guards nest; they must end in the reverse order of their creation (they live on the stack).
class ScopedUiServices {
public:
    explicit ScopedUiServices(UiServices& services);
    ~ScopedUiServices();
    ScopedUiServices(const ScopedUiServices&) = delete;
    ScopedUiServices& operator=(const ScopedUiServices&) = delete;

private:
    UiServices* previous_;
};

} // namespace platform

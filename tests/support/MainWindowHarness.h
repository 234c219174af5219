// The main program started for a test as a user meets it: the main window's load runs, with its welcome
// dialog answered by the test's choice (by default its close box, which chooses nothing). Everything the
// program writes goes to a temporary program folder and configuration folder; every message box and
// file dialog goes to the scripted responder; saves go to a double that records what it was given.
#pragma once

#include <state/DocSlots.h>
#include <state/Program.h>
#include <state/DocumentFiles.h>
#include <document/frmDDG.h>
#include <document/frmTemplate.h>
#include <shell/DocumentWindows.h>
#include <shell/FileCommands.h>
#include <shell/frmMDI.h>
#include <shell/frmWelcome.h>

#include <platform/testing/ScriptedUi.h>

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

namespace harness {

// Records every save and open it is asked for and answers as told. A successful save of an untitled document
// gives it a file in the program's My Decisions folder, as the Save As of a real save would.
struct SaveDouble final : state::DocumentFiles {
    struct Call {
        QString kind; // "SaveActiveDocument" or "SaveDecisionFile"
        int slot;
        document::frmTemplate* window;
        QString path;
    };
    bool succeed = true;
    std::vector<Call> calls;

    bool SaveActiveDocument(int slot, document::frmTemplate& window) override
    {
        calls.push_back({QStringLiteral("SaveActiveDocument"), slot, &window, {}});
        if (succeed && state::docSlot(slot).state.FileName.isEmpty()) {
            state::docSlot(slot).state.FileFolder = state::MyDecisionsFolder();
            state::docSlot(slot).state.FileName = QStringLiteral("Saved%1.ORX").arg(slot + 1);
        }
        return succeed;
    }
    bool SaveDecisionFile(int slot, document::frmTemplate& window, const QString& path) override
    {
        calls.push_back({QStringLiteral("SaveDecisionFile"), slot, &window, path});
        return succeed;
    }
    void OpenDecisionFile(const QString& path) override { opened << path; }
    QStringList opened;
};

inline shell::frmWelcome* findWelcome()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* welcome = qobject_cast<shell::frmWelcome*>(widget); welcome && welcome->isVisible())
            return welcome;
    return nullptr;
}

// Answers the decision-goal dialog that every new decision opens, as soon as it shows.
class GoalDialogAnswer final : public QObject {
public:
    std::function<void(document::frmDDG&)> answer = [](document::frmDDG& dialog) { dialog.CmdCancel_Click(); };

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            if (auto* dialog = qobject_cast<document::frmDDG*>(watched)) {
                const QPointer<document::frmDDG> shown = dialog;
                QTimer::singleShot(0, dialog, [this, shown] {
                    if (shown && answer)
                        answer(*shown);
                });
            }
        return false;
    }
};

class MainWindowHarness;

inline void closeWelcome(shell::frmWelcome& welcome, MainWindowHarness&) { welcome.close(); }

class MainWindowHarness {
public:
    // The user's choice in the welcome dialog; the harness gives the scripted responder to answer
    // what the choice asks.
    using Choice = std::function<void(shell::frmWelcome&, MainWindowHarness&)>;

    explicit MainWindowHarness(Choice choose = closeWelcome,
                               platform::ScriptedUi::Mode mode = platform::ScriptedUi::Mode::Strict)
        : ui(mode), uiScope_(ui), filesScope_(saves)
    {
        // A test before may have ended the program, after which every event loop (a modal dialog's, a
        // pop-up menu's) would return at once; one turn of the application's own loop clears that.
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
        QDir().mkpath(programFolder());
        previousConfig_ = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", configFolder().toUtf8());
        programScope_ = std::make_unique<state::ScopedProgramFolder>(programFolder());
        qApp->installEventFilter(&goalDialog);
        main = new shell::frmMDI;
        QTimer::singleShot(0, main, [this, choose] {
            if (shell::frmWelcome* welcome = findWelcome())
                choose(*welcome, *this);
        });
        main->load();
        QApplication::processEvents();
    }

    ~MainWindowHarness()
    {
        // Whatever the test left open goes without questions.
        for (document::frmTemplate* window : document::DocumentWindows())
            state::docSlot(window->slot()).state.IsModified = false;
        delete main.data();
        QApplication::processEvents();
        qApp->removeEventFilter(&goalDialog);
        programScope_.reset();
        qputenv("XDG_CONFIG_HOME", previousConfig_);
    }

    QString programFolder() const { return dir_.path() + QStringLiteral("/program"); }
    QString configFolder() const { return dir_.path() + QStringLiteral("/config"); }

    // A new document through the main window's File > New.
    document::frmTemplate& newDocument()
    {
        main->mnuFNew_Click();
        QApplication::processEvents();
        return *document::ActiveDocumentWindow();
    }

    platform::ScriptedUi ui;
    SaveDouble saves;
    // The goal dialog of a new decision is cancelled unless the test answers it otherwise.
    GoalDialogAnswer goalDialog;
    QPointer<shell::frmMDI> main;

private:
    QTemporaryDir dir_;
    QByteArray previousConfig_;
    platform::ScopedUiServices uiScope_;
    state::ScopedDocumentFiles filesScope_;
    std::unique_ptr<state::ScopedProgramFolder> programScope_;
};

} // namespace harness

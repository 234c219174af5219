// What every benchmark of the program starts with, once its QApplication exists: the program's name and
// fonts, temporary program and configuration folders, and the main window loaded with its welcome dialog
// closed. Before the QApplication, UseOffscreenPlatform picks the offscreen platform unless another was
// chosen.
#pragma once

#include <state/Program.h>
#include <document/DocumentWindowList.h>
#include <shell/FileCommands.h>
#include <shell/frmMDI.h>
#include <shell/frmWelcome.h>

#include <platform/ui/DesignStyle.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace bench {

inline void UseOffscreenPlatform()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

class BenchProgram {
public:
    BenchProgram()
    {
        QApplication::setApplicationName(QStringLiteral("Orvex"));
        platform::installDesignLook();
        qputenv("XDG_CONFIG_HOME", dir_.filePath(QStringLiteral("config")).toUtf8());
        program_ = std::make_unique<state::ScopedProgramFolder>(dir_.filePath(QStringLiteral("program")));
        main = new shell::frmMDI;
        QTimer::singleShot(0, main, [] {
            for (QWidget* widget : QApplication::topLevelWidgets())
                if (auto* welcome = qobject_cast<shell::frmWelcome*>(widget); welcome && welcome->isVisible())
                    welcome->close();
        });
        main->load();
        QApplication::processEvents();
    }
    ~BenchProgram() { delete main; }
    BenchProgram(const BenchProgram&) = delete;
    BenchProgram& operator=(const BenchProgram&) = delete;

    // A new decision document as File > New makes it, and its window; nullptr (with a message) when none came.
    document::frmTemplate* newDocument() const
    {
        shell::NewDecisionDocument();
        QApplication::processEvents();
        document::frmTemplate* window = document::ActiveDocumentWindow();
        if (!window)
            std::fprintf(stderr, "no document window\n");
        return window;
    }

    // A path in the benchmark's temporary folder.
    QString filePath(const QString& name) const { return dir_.filePath(name); }

    shell::frmMDI* main = nullptr;

private:
    QTemporaryDir dir_;
    std::unique_ptr<state::ScopedProgramFolder> program_;
};

inline double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return (values[values.size() / 2] + values[(values.size() - 1) / 2]) / 2;
}

} // namespace bench

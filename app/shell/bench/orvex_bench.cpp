// Times what a user waits for: from the start of the program's process until the welcome dialog is shown,
// beside a bare Qt Widgets program (bare_qt_floor, a main window and a dialog) started the same way in
// turn, with their ratio; and from File New until the new document window is shown. Median of 10 runs
// each (or of N), under the offscreen platform, with a temporary configuration folder. The benchmark is
// linked as the program is (orvex_link_own_libraries), so its child starts as the program does.
//
//     orvex_bench            both measurements
//     orvex_bench --runs N   both, over N runs each (the starts' medians are steadier over a hundred)
//     orvex_bench --child    (used by the benchmark itself) start the main window, report the welcome
//                            dialog on stdout and end
#include <state/Program.h>
#include <document/frmTemplate.h>
#include <shell/DocumentWindows.h>
#include <shell/FileCommands.h>
#include <shell/frmMDI.h>
#include <shell/frmWelcome.h>

#include <platform/ui/DesignStyle.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>
#include <vector>

namespace {

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

shell::frmWelcome* shownWelcome()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* welcome = qobject_cast<shell::frmWelcome*>(widget); welcome && welcome->isVisible())
            return welcome;
    return nullptr;
}

// The child: the main window's load shows the welcome dialog; the first turn of its event loop reports it.
int child()
{
    QTimer::singleShot(0, [] {
        if (shownWelcome()) {
            std::fputs("welcome\n", stdout);
            std::fflush(stdout);
        }
        std::_Exit(0);
    });
    auto* main = new shell::frmMDI;
    main->load();
    return 1;
}

double startToWelcome(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    QElapsedTimer timer;
    timer.start();
    process.start(program, arguments);
    process.waitForReadyRead(10000);
    const double ms = timer.nsecsElapsed() / 1e6;
    process.waitForFinished(10000);
    return process.readAll().startsWith("welcome") ? ms : -1;
}

double newToWindow(shell::frmMDI& main)
{
    QElapsedTimer timer;
    timer.start();
    shell::NewDecisionDocument();
    QApplication::processEvents();
    const double ms = timer.nsecsElapsed() / 1e6;
    if (!document::ActiveDocumentWindow() || !document::ActiveDocumentWindow()->isVisible())
        return -1;
    return ms;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const bool isChild = argc == 2 && std::strcmp(argv[1], "--child") == 0;
    // The configuration folder reaches each child through the environment. A child makes none of its own:
    // the program does not, and its _Exit would leave the folder behind.
    std::optional<QTemporaryDir> folder;
    if (!isChild) {
        folder.emplace();
        qputenv("XDG_CONFIG_HOME", (folder->path() + QStringLiteral("/config")).toUtf8());
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvex"));
    platform::installDesignLook();
    if (isChild)
        return child();
    const QStringList arguments = QApplication::arguments();
    const qsizetype runsAt = arguments.indexOf(QStringLiteral("--runs"));
    const int runs = runsAt > 0 && runsAt + 1 < arguments.size() ? std::max(1, arguments[runsAt + 1].toInt()) : 10;

    // The program and the bare floor started in turn, so that both meet the same load of the machine.
    std::vector<double> starts;
    std::vector<double> floors;
    const QString floor = QApplication::applicationDirPath() + QStringLiteral("/bare_qt_floor");
    for (int k = 0; k < runs; ++k) {
        starts.push_back(startToWelcome(QApplication::applicationFilePath(), {QStringLiteral("--child")},
                                        QProcessEnvironment::systemEnvironment()));
        floors.push_back(startToWelcome(floor, {}, QProcessEnvironment::systemEnvironment()));
    }

    // New documents in a main window whose welcome dialog was closed without a choice.
    auto* main = new shell::frmMDI;
    QTimer::singleShot(0, [] {
        if (shell::frmWelcome* welcome = shownWelcome())
            welcome->close();
    });
    main->load();
    std::vector<double> news;
    for (int k = 0; k < runs; ++k) {
        news.push_back(newToWindow(*main));
        shell::CloseActiveDocument();
        QApplication::processEvents();
    }
    std::printf("process start to welcome dialog shown: median %.1f ms; bare Qt program %.1f ms; ratio %.3f "
                "(target <= 1.15; %d starts each)\n",
                median(starts), median(floors), median(starts) / median(floors), runs);
    std::printf("File New to document window shown:     median %.1f ms (goal < 100 ms)\n", median(news));
    delete main;
    return 0;
}

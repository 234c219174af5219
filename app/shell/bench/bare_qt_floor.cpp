// The floor of orvex_bench's start-up time: a bare Qt Widgets program, a main window shown maximised and
// a modal dialog with two option buttons and two buttons over it, on the same platform plugin. Started by
// orvex_bench the same way as the program; it reports "welcome" on stdout at the first turn of the
// dialog's event loop and ends.
#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow main;
    main.menuBar()->addMenu(QStringLiteral("&File"));
    main.statusBar()->showMessage(QStringLiteral("Ready."));
    main.showMaximized();
    QDialog welcome(&main);
    auto* layout = new QVBoxLayout(&welcome);
    layout->addWidget(new QRadioButton(QStringLiteral("&Create a new template"), &welcome));
    layout->addWidget(new QRadioButton(QStringLiteral("&Work on an existing template"), &welcome));
    layout->addWidget(new QPushButton(QStringLiteral("OK"), &welcome));
    layout->addWidget(new QPushButton(QStringLiteral("E&xit Orvex"), &welcome));
    QTimer::singleShot(0, [&] {
        if (welcome.isVisible()) {
            std::fputs("welcome\n", stdout);
            std::fflush(stdout);
        }
        std::_Exit(0);
    });
    welcome.exec();
    return 1;
}

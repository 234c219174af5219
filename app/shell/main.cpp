// Orvex: desktop tool for multi-criteria decision analysis.
#include <platform/ui/Fonts.h>

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("Orvex");
    platform::installFontSubstitutions();

    QMainWindow window;
    window.setWindowTitle("Orvex");
    window.setCentralWidget(new QMdiArea(&window));
    window.resize(1024, 720);
    window.show();
    return QApplication::exec();
}

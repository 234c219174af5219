// Orvex: desktop tool for multi-criteria decision analysis.
#include <shell/Startup.h>

#include <platform/ui/Fonts.h>

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvex"));
    platform::installDesignFonts();
    if (!shell::Main())
        return 0;
    return QApplication::exec();
}

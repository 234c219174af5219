// Orvex: desktop tool for multi-criteria decision analysis.
#include <shell/Startup.h>

#include <platform/ui/DesignStyle.h>

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvex"));
    platform::installDesignLook();
    if (!shell::Main())
        return 0;
    return QApplication::exec();
}

#include "PaperPrinter.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>

#include <dlfcn.h>
#include <link.h>

namespace platform {

namespace {

// The module's two entry points (PrintSupportModule.cpp).
struct PrintSupport {
    PaperPrinter* (*newPrinter)() = nullptr;
    void (*defaultPrinterName)(QString* name) = nullptr;
};

// Loaded once for the run and kept: the printers it makes live until the application ends.
const PrintSupport& printSupport()
{
    static const PrintSupport entries = [] {
        // The module is built beside this code's file, wherever the program's folder is: the shared
        // library (tests) or the program itself, which has this code linked in. The loader names no file
        // for the program, whose folder is the application's.
        Dl_info self{};
        link_map* file = nullptr;
        dladdr1(reinterpret_cast<const void*>(&MakePaperPrinter), &self, reinterpret_cast<void**>(&file),
                RTLD_DL_LINKMAP);
        const QString folder = file && *file->l_name ? QFileInfo(QString::fromLocal8Bit(file->l_name)).absolutePath()
                                                     : QCoreApplication::applicationDirPath();
        QLibrary module(folder + QStringLiteral("/liborvex_printsupport.so"));
        PrintSupport found;
        if (module.load()) {
            found.newPrinter = reinterpret_cast<PaperPrinter* (*)()>(module.resolve("orvex_new_paper_printer"));
            found.defaultPrinterName =
                reinterpret_cast<void (*)(QString*)>(module.resolve("orvex_default_printer_name"));
        }
        if (!found.newPrinter || !found.defaultPrinterName)
            qFatal("Orvex cannot print: %s", qPrintable(module.errorString()));
        return found;
    }();
    return entries;
}

} // namespace

std::unique_ptr<PaperPrinter> MakePaperPrinter() { return std::unique_ptr<PaperPrinter>(printSupport().newPrinter()); }

QString DefaultPrinterName()
{
    QString name;
    printSupport().defaultPrinterName(&name);
    return name;
}

} // namespace platform

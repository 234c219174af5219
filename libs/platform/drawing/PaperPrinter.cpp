#include "PaperPrinter.h"

#include <QFileInfo>
#include <QLibrary>

#include <dlfcn.h>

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
        // The module is built beside this library, wherever the program's folder is.
        Dl_info self{};
        dladdr(reinterpret_cast<const void*>(&MakePaperPrinter), &self);
        QLibrary module(QFileInfo(QString::fromLocal8Bit(self.dli_fname)).absolutePath()
                        + QStringLiteral("/liborvex_printsupport.so"));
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

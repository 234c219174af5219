// Qt's printer, as the printer canvas (Printer.h) uses it. Qt's print support is a library of its own,
// which the program would otherwise load and bind (some 900 symbols) at every start although most runs
// print nothing; it is reached through the module orvex_printsupport, beside orvex_platform, loaded when
// the first printer is made or the printers are first asked about.
#pragma once

#include <QString>

#include <memory>

class QPagedPaintDevice;

namespace platform {

class PaperPrinter {
public:
    virtual ~PaperPrinter() = default;

    // The device the pages are painted on, with its page layout, orientation and NewPage.
    virtual QPagedPaintDevice& device() = 0;
    // Dots per inch.
    virtual int resolution() const = 0;
    // A PDF file (QPrinter::PdfFormat), else the printer named by setPrinterName (NativeFormat).
    virtual void setPdfFormat(bool pdf) = 0;
    virtual bool pdfFormat() const = 0;
    virtual void setOutputFileName(const QString& file) = 0;
    virtual QString outputFileName() const = 0;
    virtual void setPrinterName(const QString& name) = 0;
    virtual QString printerName() const = 0;
    virtual void setFullPage(bool full) = 0;
    // Abandons the document being printed.
    virtual bool abort() = 0;

protected:
    PaperPrinter() = default;
    PaperPrinter(const PaperPrinter&) = default;
    PaperPrinter& operator=(const PaperPrinter&) = default;
};

// A printer at the high resolution.
std::unique_ptr<PaperPrinter> MakePaperPrinter();

// The name of the system's default printer; empty where there is none.
QString DefaultPrinterName();

} // namespace platform

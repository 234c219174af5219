// The module orvex_printsupport: Qt's printer behind PaperPrinter, so that Qt's print support is loaded
// with the first printer rather than with the program.
#include "PaperPrinter.h"

#include <QPrinter>
#include <QPrinterInfo>

namespace {

// Forwards each call to the one QPrinter it owns and keeps no copy of the settings.
class QtPaperPrinter final : public platform::PaperPrinter {
public:
    // The reference is valid only as long as this object lives.
    QPagedPaintDevice& device() override { return printer_; }
    int resolution() const override { return printer_.resolution(); }
    void setPdfFormat(bool pdf) override { printer_.setOutputFormat(pdf ? QPrinter::PdfFormat : QPrinter::NativeFormat); }
    bool pdfFormat() const override { return printer_.outputFormat() == QPrinter::PdfFormat; }
    // A name ending in .pdf makes QPrinter switch to PDF output by itself, so pdfFormat() asks the
    // printer.
    void setOutputFileName(const QString& file) override { printer_.setOutputFileName(file); }
    QString outputFileName() const override { return printer_.outputFileName(); }
    void setPrinterName(const QString& name) override { printer_.setPrinterName(name); }
    QString printerName() const override { return printer_.printerName(); }
    void setFullPage(bool full) override { printer_.setFullPage(full); }
    bool abort() override { return printer_.abort(); }

private:
    QPrinter printer_{QPrinter::HighResolution};
};

} // namespace

// C linkage keeps the exported name plain, so it can be looked up as text. The caller owns the new
// object.
extern "C" Q_DECL_EXPORT platform::PaperPrinter* orvex_new_paper_printer() { return new QtPaperPrinter; }

// The result goes through a pointer, which must not be null; without a default printer the
// caller's string is emptied.
extern "C" Q_DECL_EXPORT void orvex_default_printer_name(QString* name)
{
    const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
    *name = printer.isNull() ? QString() : printer.printerName();
}

/*
 * Paints canvas drawing onto pages through one QPainter that stays open for a whole document. The
 * first draw or page change settles the output and begins the painter; later draws reuse it until
 * endDoc or killDoc closes it and sets up the target for the next document. A refused start is
 * remembered, so the remaining draws are dropped and endDoc reports the failure. RunPrintJob wraps
 * a document for the user, and PrintTarget chooses between the program's printer and a temporary
 * replacement.
 */
#include "Printer.h"

#include <platform/ui/Dialogs.h>
#include <platform/ui/FileNotSaved.h>
#include <platform/ui/MsgBox.h>
#include <platform/core/Units.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPagedPaintDevice>
#include <QWidget>

#include <cmath>
#include <utility>

namespace platform {

namespace {

QPageLayout::Orientation toQt(PrinterOrientation o)
{
    return o == PrinterOrientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
}

bool printersHidden = false;
PrinterDevice* printerOverride = nullptr;

} // namespace

QString AskForPdfFile(const QString& proposed)
{
    FileDialogRequest request;
    request.title = QCoreApplication::translate("Printer", "Print to PDF File");
    request.filter = QStringLiteral("PDF Files (*.pdf)|*.pdf");
    // A proposal of /a/b.pdf opens the dialog in /a with b.pdf filled in.
    request.initialDir = proposed.isEmpty() ? QDir::homePath() : QFileInfo(proposed).absolutePath();
    request.fileName = proposed.isEmpty() ? QStringLiteral("Orvex.pdf") : QFileInfo(proposed).fileName();
    request.flags = cdlOFNOverwritePrompt | cdlOFNHideReadOnly | cdlOFNPathMustExist;
    const FileDialogResult result = ShowSave(request);
    return result.cancelled ? QString() : result.fileName;
}

PrintJobOutcome RunPrintJob(PrinterDevice& printer, const std::function<void()>& draw, const QString& proposedPdf)
{
    bool namedHere = false;
    QString file;
    if (printer.needsOutputFile()) {
        file = AskForPdfFile(proposedPdf);
        if (file.isEmpty())
            return PrintJobOutcome::Cancelled;
        printer.setOutputFile(file);
        namedHere = true;
    }
    draw();
    const bool printed = printer.endDoc();
    const QString reason = printer.lastError();
    // endDoc has left PrinterCanvas idle by now, so clearing the name retargets it at once, after
    // success and failure alike.
    if (namedHere)
        printer.setOutputFile(QString());
    if (printed)
        return PrintJobOutcome::Printed;
    // A file the user named and the system will not write is reported as the program's other files are.
    if (namedHere && !WhyNotWritable(file).isEmpty())
        ShowFileNotSaved(file, reason);
    else
        MsgBox(QStringLiteral("Printing failed: ") + reason, vbExclamation, QStringLiteral("Orvex"));
    return PrintJobOutcome::Failed;
}

PrinterCanvas::PrinterCanvas(PdfChooser chooser)
    : printer_(MakePaperPrinter())
    , chooser_(chooser ? std::move(chooser) : PdfChooser([] { return AskForPdfFile(); }))
{
    initColors(0x000000, 0xFFFFFF);
    configureTarget();
    resetScale();
}

PrinterCanvas::PrinterCanvas(const QString& pdfFile)
    : PrinterCanvas(PdfChooser{})
{
    setOutputFile(pdfFile);
}

PrinterCanvas::~PrinterCanvas()
{
    // A document still open is finished here, not abandoned as in killDoc, while the printer it
    // paints on still exists.
    if (painter_.isActive())
        painter_.end();
}

void PrinterCanvas::setPrintersHidden(bool hidden) { printersHidden = hidden; }

bool PrinterCanvas::hasDefaultPrinter()
{
    if (printersHidden)
        return false;
    // Asking for printers with no print server can wait for a connection; look for one first.
    const bool serverConfigured = qEnvironmentVariableIsSet("CUPS_SERVER")
                                  || QFileInfo::exists(QStringLiteral("/run/cups/cups.sock"))
                                  || QFileInfo::exists(QStringLiteral("/var/run/cups/cups.sock"));
    // The && keeps the printer query from running at all when no server was found.
    return serverConfigured && !DefaultPrinterName().isEmpty();
}

// Runs only while no document is open. A named file wins over the default printer, which wins over
// the chooser.
void PrinterCanvas::configureTarget()
{
    if (!fixedFile_.isEmpty()) {
        printer_->setPdfFormat(true);
        printer_->setOutputFileName(fixedFile_);
    } else if (hasDefaultPrinter()) {
        printer_->setPdfFormat(false);
        printer_->setPrinterName(DefaultPrinterName());
    } else {
        printer_->setPdfFormat(true);
        // The empty name is what ensureDocument looks for when it decides to call the chooser.
        printer_->setOutputFileName(QString());
    }
    printer_->setFullPage(false);
    printer_->device().setPageOrientation(toQt(orientation_));
}

void PrinterCanvas::setOutputFile(const QString& pdfFile)
{
    fixedFile_ = pdfFile;
    // During a document only the name is kept; resetDocument applies it afterwards.
    if (!active_)
        configureTarget();
}

QString PrinterCanvas::outputFile() const
{
    return printer_->pdfFormat() ? printer_->outputFileName() : QString();
}

// At 720 dots per inch, for example, one dot is 1440 / 720 = 2 twips.
double PrinterCanvas::twipsPerPixel() const { return TwipsPerInch / printer_->resolution(); }

QSizeF PrinterCanvas::deviceSize() const
{
    return QSizeF(printer_->device().pageLayout().paintRectPixels(printer_->resolution()).size());
}

double PrinterCanvas::width() const
{
    // The whole sheet, margins included, unlike deviceSize. An A4 page 595 points wide gives 595 *
    // 20 = 11900 twips.
    return std::round(printer_->device().pageLayout().fullRectPoints().width() * TwipsPerPoint);
}

double PrinterCanvas::height() const
{
    return std::round(printer_->device().pageLayout().fullRectPoints().height() * TwipsPerPoint);
}

const QPaintDevice& PrinterCanvas::metricsDevice() const { return printer_->device(); }

void PrinterCanvas::setOrientation(PrinterOrientation orientation)
{
    orientation_ = orientation;
    // During a document the new layout takes effect when the next page begins.
    printer_->device().setPageOrientation(toQt(orientation));
}

bool PrinterCanvas::ensureDocument()
{
    if (active_)
        return true;
    // Tested before the chooser is called, so a cancelled document asks once and not again at
    // every draw.
    if (cancelled_)
        return false;
    if (printer_->pdfFormat() && printer_->outputFileName().isEmpty()) {
        const QString chosen = chooser_();
        if (chosen.isEmpty()) {
            cancelled_ = true;
            error_ = QCoreApplication::translate("Printer", "No printer is installed and no PDF file was chosen.");
            return false;
        }
        printer_->setOutputFileName(chosen);
    }
    if (!painter_.begin(&printer_->device())) {
        // A device that refuses is treated like a cancel: nothing tries again until resetDocument
        // clears the flag.
        cancelled_ = true;
        error_ = QCoreApplication::translate("Printer", "The document could not be started on \"%1\".")
                     .arg(printer_->pdfFormat() ? printer_->outputFileName() : printer_->printerName());
        return false;
    }
    active_ = true;
    // The previous document's reason stays readable until a new document has really begun.
    error_.clear();
    return true;
}

void PrinterCanvas::paintWith(const std::function<void(QPainter&)>& paint)
{
    if (!ensureDocument())
        return;
    // The painter is shared by the whole document, so pen, font or transform changes of one draw
    // must not reach the next.
    painter_.save();
    paint(painter_);
    painter_.restore();
}

void PrinterCanvas::newPage()
{
    // This can itself start the document, which then has a blank first page.
    if (ensureDocument() && !printer_->device().newPage()) {
        error_ = QCoreApplication::translate("Printer", "A new page could not be started.");
    }
    // Counted even when the document was cancelled, so a caller laying out pages runs on as usual.
    ++page_;
    moveToPixels(QPointF(0, 0));
}

void PrinterCanvas::resetDocument()
{
    active_ = false;
    cancelled_ = false;
    page_ = 1;
    moveToPixels(QPointF(0, 0));
    configureTarget(); // a chosen file is asked for again by the next document
}

bool PrinterCanvas::endDoc()
{
    bool ok = !cancelled_;
    if (active_)
        ok = painter_.end() && ok;
    // A more exact reason from ensureDocument is kept.
    if (!ok && error_.isEmpty())
        error_ = QCoreApplication::translate("Printer", "The document could not be printed.");
    // Leaves error_ alone, so lastError still answers after the document has ended.
    resetDocument();
    return ok;
}

void PrinterCanvas::killDoc()
{
    if (active_) {
        // Taken first, because resetDocument retargets the printer and the chosen name is lost
        // with it.
        const QString file = outputFile();
        printer_->abort();
        if (painter_.isActive())
            painter_.end();
        if (!file.isEmpty())
            QFile::remove(file);
    }
    resetDocument();
}

void PrinterCanvas::drawForm(QWidget& window)
{
    const QImage image = window.grab().toImage();
    paintWith([&](QPainter& painter) {
        // One screen pixel is 15 twips on paper too; a window larger than the page is shrunk to fit.
        const double perPixel = TwipsPerPixel / twipsPerPixel();
        // At 720 dots per inch perPixel is 15 / 2 = 7.5, so a window 100 pixels wide covers 750
        // dots.
        QSizeF size = QSizeF(image.size()) * perPixel;
        if (size.width() > deviceSize().width() || size.height() > deviceSize().height())
            size.scale(deviceSize(), Qt::KeepAspectRatio);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.drawImage(QRectF(QPointF(0, 0), size), image);
    });
}

bool PrinterCanvas::printForm(QWidget& window)
{
    drawForm(window);
    return endDoc();
}

PrintJobOutcome PrintFormJob(QWidget& window)
{
    PrinterCanvas& printer = Printer();
    // Uses drawForm, not printForm: RunPrintJob ends the document itself, and after an earlier
    // endDoc its own would find an empty document and report success.
    return RunPrintJob(printer, [&] { printer.drawForm(window); });
}

PrinterCanvas& Printer()
{
    // Made once and released with the application, before the devices it prints on go away.
    static std::unique_ptr<PrinterCanvas> printer;
    if (!printer) {
        printer = std::make_unique<PrinterCanvas>();
        qAddPostRoutine([] { printer.reset(); });
    }
    return *printer;
}

} // namespace platform

namespace platform {

// Printer() is not called while an override is set, so no real printer gets made for it.
PrinterDevice& PrintTarget() { return printerOverride ? *printerOverride : static_cast<PrinterDevice&>(Printer()); }

// Overrides nest by remembering the one before, so they must end in reverse order, and the printer
// given must outlive its override.
PrinterOverride::PrinterOverride(PrinterDevice& printer)
    : previous_(std::exchange(printerOverride, &printer))
{
}

PrinterOverride::~PrinterOverride() { printerOverride = previous_; }

} // namespace platform

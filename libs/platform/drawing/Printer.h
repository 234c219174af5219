// The printer: the same Canvas on paper, with the page in twips from the top-left corner of the printable
// area, the page number, NewPage, EndDoc and KillDoc.
//
// Output goes to the system's default printer where there is one; where there is none, to a PDF file the
// user chooses when the first output of a document arrives (a chooser that returns no name cancels the
// document: its output is dropped and EndDoc reports it). A printer made with a file name prints into
// that PDF file, which is how tests read printouts back.
#pragma once

#include "PainterCanvas.h"
#include "PaperPrinter.h"
#include "PrinterDevice.h"

#include <QPainter>

#include <functional>
#include <memory>

class QWidget;

namespace platform {

enum class PrinterOrientation { Portrait = 1, Landscape = 2 };

class PrinterCanvas : public PainterCanvas, public PrinterDevice {
public:
    using PdfChooser = std::function<QString()>;

    // The default printer, else a PDF file named by `chooser` when the document starts; without a
    // chooser, the user names the file in the save dialog.
    explicit PrinterCanvas(PdfChooser chooser = {});
    // Prints into the named PDF file.
    explicit PrinterCanvas(const QString& pdfFile);
    ~PrinterCanvas() override;

    // Whether the system has a default printer. Without a print server to ask, the answer is no at once
    // rather than a wait for one; while printers are hidden (tests of the no-printer path), always no.
    static bool hasDefaultPrinter();
    static void setPrintersHidden(bool hidden);

    Canvas& canvas() override { return *this; }

    // Sends the following documents into the named PDF file (empty: back to the default printer or the
    // chooser). Takes effect for the next document.
    void setOutputFile(const QString& pdfFile) override;
    // The file named by setOutputFile; empty when none is.
    QString namedOutputFile() const { return fixedFile_; }
    bool needsOutputFile() const override { return fixedFile_.isEmpty() && !hasDefaultPrinter(); }
    // The PDF file of the current or last document; empty when printing on a printer.
    QString outputFile() const;

    // The sheet of paper in whole twips, as oriented.
    double width() const override;
    double height() const override;
    PrinterOrientation orientation() const { return orientation_; }
    // Applies from the next page on.
    void setOrientation(PrinterOrientation orientation);

    // The number of the current page of the document, 1 on the first.
    int page() const override { return page_; }
    void newPage() override;
    // Ends the document and sends it. False when it could not be printed (no output file chosen, the
    // device refused it); a document without output succeeds and prints nothing.
    bool endDoc() override;
    // Abandons the document: nothing of it is printed, a PDF file begun for it is removed.
    void killDoc();
    // Draws the window as it shows on the screen, its top-left corner at the page's, at the screen's
    // size (shrunk to fit the page when larger).
    void drawForm(QWidget& window);
    // drawForm, then ends the document.
    bool printForm(QWidget& window);

    // Why the last document failed, for a message to the user.
    QString lastError() const override { return error_; }

    double twipsPerPixel() const override;

protected:
    QSizeF deviceSize() const override;
    void paintWith(const std::function<void(QPainter&)>& paint) override;
    const QPaintDevice& metricsDevice() const override;
    bool snapsToPixels() const override { return false; }
    bool supportsRasterOps() const override { return false; }
    void drawClear() override {} // paper cannot be erased

private:
    bool ensureDocument();
    void configureTarget();
    void resetDocument();

    std::unique_ptr<PaperPrinter> printer_;
    QPainter painter_;
    PdfChooser chooser_;
    QString fixedFile_; // the file named by the caller, kept from document to document
    PrinterOrientation orientation_ = PrinterOrientation::Portrait;
    int page_ = 1;
    bool active_ = false;
    bool cancelled_ = false;
    QString error_;
};

// The user names the PDF file a printout goes into, in the save dialog ("Print to PDF File"), offered
// `proposed` (a full path) or else Orvex.pdf in the home folder; empty when the user cancels. The printer
// asks this itself at a job's first output when no file is named; a routine that must not ask under its
// hourglass asks first (RunPrintJob).
QString AskForPdfFile(const QString& proposed = {});

enum class PrintJobOutcome { Printed, Cancelled, Failed };

// One job on `printer` with its output chosen before anything is drawn: where the job would have nowhere
// to go (no printer, no file named), the user names a PDF file first (offered `proposedPdf`), and a cancel
// ends here with Cancelled, nothing drawn. Otherwise `draw` draws the job and it is ended; a job that
// could not be printed is reported ("Printing failed: " and the printer's reason) and is Failed. A file
// named here is for this job only.
PrintJobOutcome RunPrintJob(PrinterDevice& printer, const std::function<void()>& draw,
                            const QString& proposedPdf = {});

// The program's printer, made on first use (the classic global Printer object).
PrinterCanvas& Printer();

// Where printouts go: the program's printer, or while a PrinterOverride lives (tests), its printer.
PrinterDevice& PrintTarget();

class PrinterOverride {
public:
    explicit PrinterOverride(PrinterDevice& printer);
    ~PrinterOverride();
    PrinterOverride(const PrinterOverride&) = delete;
    PrinterOverride& operator=(const PrinterOverride&) = delete;

private:
    PrinterDevice* previous_;
};

// The classic PrintForm: the window's image on the program's printer, as a document of its own.
inline bool PrintForm(QWidget& window) { return Printer().printForm(window); }

// PrintForm as a job the user sees through (RunPrintJob): without a printer the file is asked for first
// and a cancel prints and says nothing; a failure is reported.
PrintJobOutcome PrintFormJob(QWidget& window);

} // namespace platform

// What a printout needs of a printer, apart from where the pages go: the Canvas it draws on, the sheet,
// the page count and the end of the job. The program's printer (Printer.h) is one; the tests' recording
// printer is another, so a printout routine is written once and checked without paper.
#pragma once

#include <QString>

namespace platform {

class Canvas;

class PrinterDevice {
public:
    virtual ~PrinterDevice() = default;

    // The surface the printout draws on, in twips from the top-left corner of the printable area.
    virtual Canvas& canvas() = 0;
    // The sheet of paper in whole twips, as oriented.
    virtual double width() const = 0;
    virtual double height() const = 0;
    // The number of the current page of the job, 1 on the first.
    virtual int page() const = 0;
    virtual void newPage() = 0;
    // Ends the job and sends it; false when it could not be printed, with lastError() saying why.
    virtual bool endDoc() = 0;
    virtual QString lastError() const = 0;

    // True when the job would have nowhere to go until the user names a file: no printer and no file
    // named by the caller. A routine then asks before it starts (AskForPdfFile) and names the file for the
    // job with setOutputFile.
    virtual bool needsOutputFile() const = 0;
    // Sends the following jobs into the named PDF file (empty: back to the printer or the question).
    virtual void setOutputFile(const QString& pdfFile) = 0;

protected:
    PrinterDevice() = default;
    PrinterDevice(const PrinterDevice&) = default;
    PrinterDevice& operator=(const PrinterDevice&) = default;
};

} // namespace platform

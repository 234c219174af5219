// A printer for tests: a RecordingCanvas (with its fixed text metric) on a sheet of a given size in
// twips, which records the page breaks and the end of the job among its calls and can be told to fail.
#pragma once

#include "RecordingCanvas.h"

#include <platform/drawing/PrinterDevice.h>

#include <QSizeF>

namespace platform {

class RecordingPrinter : public RecordingCanvas, public PrinterDevice {
public:
    // An A4 sheet unless told otherwise.
    explicit RecordingPrinter(QSizeF sheetTwips = QSizeF(11906, 16838));

    Canvas& canvas() override { return *this; }
    double width() const override { return sheet_.width(); }
    double height() const override { return sheet_.height(); }
    int page() const override { return page_; }
    void newPage() override;
    bool endDoc() override;
    QString lastError() const override { return error_; }
    bool needsOutputFile() const override { return false; }
    void setOutputFile(const QString&) override {}

    // The next endDoc fails with this reason.
    void failWith(const QString& reason) { failure_ = reason; }

    // Where each page begins: the index in calls() of the first call drawn on it (page 1 at 0).
    const std::vector<std::size_t>& pageStarts() const { return pageStarts_; }
    int jobsEnded() const { return jobsEnded_; }

private:
    QSizeF sheet_;
    int page_ = 1;
    int jobsEnded_ = 0;
    std::vector<std::size_t> pageStarts_{0};
    QString failure_;
    QString error_;
};

} // namespace platform

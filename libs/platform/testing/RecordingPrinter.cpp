/*
 * Counts pages and ended jobs, and notes where in the recorded calls each page starts.
 */
#include "RecordingPrinter.h"

#include <platform/core/Units.h>

#include <cmath>

namespace platform {

RecordingPrinter::RecordingPrinter(QSizeF sheetTwips)
    : RecordingCanvas(QSize(static_cast<int>(std::ceil(sheetTwips.width() / TwipsPerPixel)),
                            static_cast<int>(std::ceil(sheetTwips.height() / TwipsPerPixel)))),
      sheet_(sheetTwips)
{
}

void RecordingPrinter::newPage()
{
    ++page_;
    // After 7 calls on page 1, page 2 starts at index 7.
    pageStarts_.push_back(calls().size());
    setCurrentX(0);
    setCurrentY(0);
}

bool RecordingPrinter::endDoc()
{
    ++jobsEnded_;
    page_ = 1;
    // A reason set by failWith serves one endDoc; the next succeeds.
    error_ = failure_;
    failure_.clear();
    return error_.isEmpty();
}

} // namespace platform

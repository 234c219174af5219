/*
 * Connects each window number to a factory that makes a new page on the wizard's shared data.
 * defaultPageTable fills in the technique pages and the specification window, then calls
 * addSettingsPage, which reads the table to see which techniques exist. No page is built at that
 * point; that happens when CurvanaDllObject calls a factory.
 */
#include "PageTable.h"

#include <frmCvnBisection.h>
#include <frmCvnCatIdn.h>
#include <frmCvnCurveDrawing.h>
#include <frmCvnDiffStdSeq.h>
#include <frmCvnDirectRating.h>
#include <frmCvnMidPoint.h>
#include <frmCvnVarC.h>
#include <frmCvnVarP.h>
#include <frmCvnSettings.h>
#include <frmVFS.h>

namespace curvana {

void addSettingsPage(PageTable& table)
{
    // The settings page offers the techniques that have a page in this table; it is given them now, as the
    // technique pages stand once the table is complete.
    std::array<bool, SettingsPage> available{};
    // An empty std::function converts to false, so a number without a factory is marked
    // unavailable.
    for (int k = 0; k < SettingsPage; ++k)
        available[k] = static_cast<bool>(table.pages[k]);
    // The array is captured by value: the factory may run long after this function has returned,
    // and a technique page added to the table later is not offered.
    table.pages[SettingsPage] = [available](std::shared_ptr<CvnMainData> data) -> std::unique_ptr<CvnPage> {
        return std::make_unique<frmCvnSettings>(std::move(data), available);
    };
}

PageTable defaultPageTable()
{
    PageTable table;
    table.pages[MidPoint] = [](std::shared_ptr<CvnMainData> data) -> std::unique_ptr<CvnPage> {
        return std::make_unique<frmCvnMidPoint>(std::move(data));
    };
    table.pages[DirectRating] = [](std::shared_ptr<CvnMainData> data) -> std::unique_ptr<CvnPage> {
        return std::make_unique<frmCvnDirectRating>(std::move(data));
    };
    table.pages[CategoryIdentification] = [](std::shared_ptr<CvnMainData> data) -> std::unique_ptr<CvnPage> {
        return std::make_unique<frmCvnCatIdn>(std::move(data));
    };
    table.pages[DifferenceStandardSequence] = [](std::shared_ptr<CvnMainData> data) -> std::unique_ptr<CvnPage> {
        return std::make_unique<frmCvnDiffStdSeq>(std::move(data));
    };
    table.pages[Bisection] = [](std::shared_ptr<CvnMainData> data) -> std::unique_ptr<CvnPage> {
        return std::make_unique<frmCvnBisection>(std::move(data));
    };
    table.pages[VariableProbability] = [](std::shared_ptr<CvnMainData> data) -> std::unique_ptr<CvnPage> {
        return std::make_unique<frmCvnVarP>(std::move(data));
    };
    table.pages[VariableCertainty] = [](std::shared_ptr<CvnMainData> data) -> std::unique_ptr<CvnPage> {
        return std::make_unique<frmCvnVarC>(std::move(data));
    };
    table.pages[CurveDrawing] = [](std::shared_ptr<CvnMainData> data) -> std::unique_ptr<CvnPage> {
        return std::make_unique<frmCvnCurveDrawing>(std::move(data));
    };
    table.specification = [](std::shared_ptr<CvnMainData> data) -> std::unique_ptr<CvnPage> {
        return std::make_unique<frmVFS>(std::move(data));
    };
    // Has to follow the technique pages: called before the assignments above, it would find no
    // factories and offer no techniques.
    addSettingsPage(table);
    return table;
}

} // namespace curvana

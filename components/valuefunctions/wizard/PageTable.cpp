#include "PageTable.h"

#include "CvnSettingsStandIn.h"

namespace curvana {

PageTable defaultPageTable()
{
    PageTable table;
    table.pages[SettingsPage] = [](std::shared_ptr<CvnMainData> data) -> std::unique_ptr<CvnPage> {
        return std::make_unique<CvnSettingsStandIn>(std::move(data));
    };
    return table;
}

} // namespace curvana

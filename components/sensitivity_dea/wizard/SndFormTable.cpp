#include "SndFormTable.h"

#include "SndFormStandIn.h"
#include "frmCones.h"

namespace snddea {

SndFormTable defaultFormTable()
{
    SndFormTable table;
    for (std::int16_t n = 0; n < 4; ++n)
        table.forms[static_cast<std::size_t>(n)] = [n](std::shared_ptr<mdMain> data,
                                                      std::shared_ptr<mdGraphs> charts) -> std::unique_ptr<SndForm> {
            return std::make_unique<SndFormStandIn>(std::move(data), std::move(charts), n);
        };
    table.forms[1] = [](std::shared_ptr<mdMain> data, std::shared_ptr<mdGraphs> charts) -> std::unique_ptr<SndForm> {
        return std::make_unique<frmCones>(std::move(data), std::move(charts));
    };
    return table;
}

} // namespace snddea

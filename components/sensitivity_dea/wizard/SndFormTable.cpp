#include "SndFormTable.h"

#include "SndFormStandIn.h"
#include "frmCones.h"

#include <widgets/dlgSimploSettings.h>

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
    // The settings the dialog changes are this object's: every later program of its forms uses them.
    table.dlgSimploSettings = [](std::shared_ptr<mdMain> data,
                                 std::shared_ptr<mdGraphs>) -> std::unique_ptr<common::SimploSettingsDialog> {
        std::shared_ptr<common::SolverSettings> settings(data, &data->DocStatus.SimplexSettings);
        return std::make_unique<common::dlgSimploSettings>(std::move(settings));
    };
    return table;
}

} // namespace snddea

#include "PlvPageTable.h"

#include "frmPlvAHP.h"
#include "frmPlvDEA.h"
#include "frmPlvMAVT.h"

#include <widgets/dlgLegend.h>
#include <widgets/dlgSimploSettings.h>

namespace prilvane {

namespace {

template <class Page>
WindowFactory<PlvPage> page()
{
    return [](std::shared_ptr<PCMainData> data, std::shared_ptr<common::mdPlvGraphs> charts) -> std::unique_ptr<PlvPage> {
        return std::make_unique<Page>(std::move(data), std::move(charts));
    };
}

} // namespace

PlvPageTable defaultPageTable()
{
    PlvPageTable table;
    table.frmPlvMAVT = page<frmPlvMAVT>();
    table.frmPlvAHP = page<frmPlvAHP>();
    table.frmPlvDEA = page<frmPlvDEA>();
    // The legend lists the series of the stacked chart a page drew last.
    table.dlgLegend = [](std::shared_ptr<PCMainData> data,
                         std::shared_ptr<common::mdPlvGraphs> charts) -> std::unique_ptr<common::LegendDialog> {
        return std::make_unique<common::dlgLegend>(data->LegendNames, std::move(charts));
    };
    // The dialog edits the document's solver settings; the pointer keeps the data alive while it does.
    table.dlgSimploSettings = [](std::shared_ptr<PCMainData> data, std::shared_ptr<common::mdPlvGraphs>)
        -> std::unique_ptr<common::SimploSettingsDialog> {
        std::shared_ptr<common::SolverSettings> settings(data, &data->DocStatus.SimplexSettings);
        return std::make_unique<common::dlgSimploSettings>(std::move(settings));
    };
    return table;
}

} // namespace prilvane

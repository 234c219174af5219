#include "PlvPageTable.h"

#include "PlvPageStandIn.h"

namespace prilvane {

PlvPageTable defaultPageTable()
{
    const auto standIn = [](const char* model) {
        return [model](std::shared_ptr<PCMainData> data,
                       std::shared_ptr<common::mdPlvGraphs> charts) -> std::unique_ptr<PlvPage> {
            return std::make_unique<PlvPageStandIn>(std::move(data), std::move(charts), QString::fromLatin1(model));
        };
    };
    PlvPageTable table;
    table.frmPlvMAVT = standIn("MAVT");
    table.frmPlvAHP = standIn("AHP");
    table.frmPlvDEA = standIn("DEA");
    return table;
}

} // namespace prilvane

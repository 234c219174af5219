/*
 * Binds form numbers and dialogs to the concrete window classes of the wizard. This is the one
 * place that names them; the object that uses the table sees just the base types the factories
 * return. Each factory runs when its window is requested, so it reads the data as it stands then,
 * and the window shares the data and chart module it is handed.
 */
#include "SndFormTable.h"

#include "dlgEnvelopChart.h"
#include "frmBars.h"
#include "frmCones.h"
#include "frmDEASEA.h"
#include "frmSliders.h"

#include <widgets/dlgLegend.h>
#include <widgets/dlgSimploSettings.h>


namespace snddea {

// The index is the form number that the host passes in, so an entry may not move without the
// number changing too.
SndFormTable defaultFormTable()
{
    SndFormTable table;
    table.forms[0] = [](std::shared_ptr<mdMain> data, std::shared_ptr<mdGraphs> charts) -> std::unique_ptr<SndForm> {
        return std::make_unique<frmBars>(std::move(data), std::move(charts));
    };
    table.forms[1] = [](std::shared_ptr<mdMain> data, std::shared_ptr<mdGraphs> charts) -> std::unique_ptr<SndForm> {
        return std::make_unique<frmCones>(std::move(data), std::move(charts));
    };
    table.forms[2] = [](std::shared_ptr<mdMain> data, std::shared_ptr<mdGraphs> charts) -> std::unique_ptr<SndForm> {
        return std::make_unique<frmSliders>(std::move(data), std::move(charts));
    };
    table.forms[3] = [](std::shared_ptr<mdMain> data, std::shared_ptr<mdGraphs> charts) -> std::unique_ptr<SndForm> {
        return std::make_unique<frmDEASEA>(std::move(data), std::move(charts));
    };
    // The settings the dialog changes are this object's: every later program of its forms uses them.
    table.dlgSimploSettings = [](std::shared_ptr<mdMain> data,
                                 std::shared_ptr<mdGraphs>) -> std::unique_ptr<common::SimploSettingsDialog> {
        // The aliasing shared_ptr points at the settings inside the data but shares ownership of
        // the whole data object, so the pointer stays valid for as long as the dialog holds it and
        // no copy has to be written back.
        std::shared_ptr<common::SolverSettings> settings(data, &data->DocStatus.SimplexSettings);
        return std::make_unique<common::dlgSimploSettings>(std::move(settings));
    };
    table.dlgEnvelopChart = [](std::shared_ptr<mdMain> data,
                               std::shared_ptr<mdGraphs> charts) -> std::unique_ptr<EnvelopChartDialog> {
        return std::make_unique<dlgEnvelopChart>(std::move(data), std::move(charts));
    };
    // The alternatives, each in the style of its bars in the slider form's chart.
    table.dlgLegend = [](std::shared_ptr<mdMain> data,
                         std::shared_ptr<mdGraphs> charts) -> std::unique_ptr<common::LegendDialog> {
        // The names are copied when the dialog is made; one already open does not follow later
        // changes to the alternatives.
        QStringList names;
        for (int i = 0; i < data->AltNum(); ++i)
            names << data->DocAlternatives.AltName[static_cast<std::size_t>(i)];
        return std::make_unique<common::dlgLegend>(names, std::move(charts), nullptr,
                                                   QStringLiteral("Legends for Alternatives"));
    };
    return table;
}

} // namespace snddea

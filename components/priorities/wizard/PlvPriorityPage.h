// The page base of the MAVT and AHP priority pages: a weights step (the weights source list and the two
// weight grids of the benefit and the cost attributes) and a results step (the priority grid, the plain
// and the stacked bar chart, the legend button), with Back, Next, Finish, Cancel, Close and Help. This
// base is the MAVT page's behaviour; the AHP page overrides the computation, the charts, Next, the load
// and the export.
#pragma once

#include "PlvPage.h"

#include <PriorityResults.h>

#include <platform/controls/Toolbar.h>

#include <array>

namespace platform {
class ComboBox;
class CommandButton;
class FlexGrid;
class Frame;
class Label;
class PictureBox;
} // namespace platform

namespace prilvane {

class PlvPriorityPage : public PlvPage {
public:
    // Status texts of the steps.
    static const QString WeightsStepMessage;

    // Page state.
    Integer CurStep = 0; // 0 the weights step, 1 the results step
    Integer IsBusy = 0;  // 1 keeps the list handlers quiet

    // Controls.
    std::array<platform::PictureBox*, 2> picTabs{};
    platform::Label* lblDEA;
    platform::ComboBox* cmbAttWeightGrp;
    platform::Frame* frameValPrefRegions;
    platform::Label* lblBValPrefRegion;
    platform::FlexGrid* gridBValPrefRegion;
    platform::Label* lblCValPrefRegion;
    platform::FlexGrid* gridCValPrefRegion;
    platform::FlexGrid* gridPriorities;
    platform::Label* Label1;
    platform::PictureBox* picAltPriorities;
    platform::Toolbar* tbPriorityCharts;
    platform::CommandButton* cmdViewLgd;
    platform::CommandButton* cmdHelp;
    platform::CommandButton* cmdCancel;
    platform::CommandButton* cmdBack;
    platform::CommandButton* cmdNext;
    platform::CommandButton* cmdFinish;
    platform::CommandButton* cmdClose;

    // Procedures.
    virtual void CalAltPriorities() = 0;
    void CalPriorityOrder();
    void FormatPriorityGrid();
    void DisplayPriorityGrid();
    void FormatVPRGrids();
    void DisplayVPRGrids(int Source);
    virtual void ShowPriorityChart() = 0;
    virtual void ShowPriorityStackChart() = 0;

    // Handlers.
    virtual void cmdNext_Click() = 0;
    void cmdBack_Click();
    void cmdFinish_Click();
    void cmdCancel_Click();
    void cmdClose_Click();
    void cmdHelp_Click();
    void cmdViewLgd_Click();
    void cmbAttWeightGrp_Click();
    void tbPriorityCharts_ButtonClick(const QString& key);

protected:
    // caption: the window's title; resultsMessage: the status text of the results step.
    PlvPriorityPage(std::shared_ptr<PCMainData> data, std::shared_ptr<common::mdPlvGraphs> charts,
                    const QString& caption, QString resultsMessage);

    // The export of Finish, raised to the component.
    virtual void exportResults() = 0;

    // The results step entered: CurStep 1, its status text, Back and Finish enabled, Next disabled.
    void enterResultsStep();
    // The computed priorities shown: ranks, grid, the plain chart with "HBarA" pressed, the legend button
    // disabled.
    void showPriorities();
    // showPriorities with the results step brought to the front.
    void showResults();
    // Stage 60 and above: the weights step with its list and grids, Close hidden.
    void openWeightsStep();
    // The stage the document has reached.
    Integer stage() const { return data().DocStatus.WorkflowStage; }
    // Draws a chart on picAltPriorities; a stacked chart's series names become the legend's entries.
    void drawPriorityChart(const QString& title, const BarChart& chart);
    void drawStackChart(const QString& title, const BarChart& chart);
private:
    // "HBarA" pressed from code, which raises nothing.
    void pressPlainChartButton();

    QString resultsMessage_;
    platform::ImageList imglstPlv;
};

} // namespace prilvane

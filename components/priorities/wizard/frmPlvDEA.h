// The DEA priority page, "Priority Computation Wizard: DEA": a step-by-step page over the DEA page's
// computation (DeaPageCore). Step 0 chooses the source of the weight-ratio intervals, step 1 the returns
// to scale, step 2 shows the evaluation (efficiencies, envelopment chart, implied weights), step 3
// chooses between narrowing the intervals (step 4) and testing the robustness of the efficiencies (steps
// 5 and 6). The frame and its flow live in frmPlvDEA.cpp, each step's controls and handlers in a file of
// its own (PlvDEAIntervals, PlvDEAReturnsToScale, PlvDEAResults, PlvDEAApproach, PlvDEARegionEditor,
// PlvDEARobustness).
#pragma once

#include "PlvPage.h"

#include <DeaPageCore.h>
#include <DeaPageView.h>
#include <DeaResultViews.h>
#include <RegionEditor.h>

#include <platform/controls/ControlArray.h>
#include <platform/controls/Toolbar.h>

#include <QElapsedTimer>

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace platform {
class ComboBox;
class CommandButton;
class FlexGrid;
class Frame;
class Hourglass;
class ImageBox;
class Label;
class ListBox;
class OptionButton;
class PictureBox;
class TabStrip;
class Timer;
} // namespace platform

namespace prilvane {

class frmPlvDEA : public PlvPage, private DeaPageView {
public:
    frmPlvDEA(std::shared_ptr<PCMainData> data, std::shared_ptr<common::mdPlvGraphs> charts);
    ~frmPlvDEA() override;

    // The page's computation and its variables.
    DeaPageCore& core() { return core_; }
    const DeaPageState& state() const { return core_.state(); }

    // ---- the frame ----
    std::array<platform::PictureBox*, 6> picTabs{};
    std::array<platform::PictureBox*, 8> picTabCont{};
    platform::CommandButton* cmdHelp;
    platform::CommandButton* cmdCancel;
    platform::CommandButton* cmdBack;
    platform::CommandButton* cmdNext;
    platform::CommandButton* cmdFinish;

    // ---- step 0: the interval source ----
    platform::Label* lblVPRs;
    platform::ComboBox* cmbVPRs;
    platform::Frame* frameValPrefRegions;
    platform::Label* lblBValPrefRegion;
    platform::FlexGrid* gridBValPrefRegion;
    platform::Label* lblCValPrefRegion;
    platform::FlexGrid* gridCValPrefRegion;

    // ---- step 1: the returns to scale ----
    platform::Frame* frameRTS;
    platform::OptionButton* optVRTS;
    platform::OptionButton* optCRTS;
    platform::PictureBox* picRTS;
    platform::Label* lblStep2;
    platform::Timer* Timer1;

    // ---- step 2: the results ----
    platform::TabStrip* tsDEAResults;
    platform::PictureBox* picAltPriorities;
    platform::FlexGrid* gridPriInfo;
    platform::Label* lblPriInfoNote;
    platform::Label* lblTargetedAlts;
    platform::ListBox* lstAlternatives;
    platform::Label* lblAggBandC;
    platform::Label* lblCurAlt;
    platform::PictureBox* picEnvelopmentChart;
    platform::FlexGrid* gridAggBandC;
    platform::Label* lblBAttWTitle;
    platform::FlexGrid* gridWeightsB;
    platform::Label* lblCAttWTitle;
    platform::FlexGrid* gridWeightsC;
    platform::CommandButton* cmdRelWeights;
    platform::CommandButton* cmdNormWeights;
    platform::CommandButton* cmdSimploSettings;
    platform::CommandButton* cmdReEval;

    // ---- step 3: the approach ----
    platform::Frame* frameApproach;
    platform::OptionButton* optAppRobustness;
    platform::OptionButton* optAppCones;
    std::array<platform::Label*, 3> lblStep4{};

    // ---- step 4: the region editor ----
    platform::TabStrip* tsVPRs;
    platform::Frame* frameVPRB;
    platform::Frame* frameVPRC;
    platform::PictureBox* picVPRB_Chart;
    platform::PictureBox* picVPRC_Chart;
    // The arrow marks under the bars' lower and upper ends; element k belongs to group position k.
    std::unique_ptr<platform::ControlArray<platform::PictureBox>> picMarkBL;
    std::unique_ptr<platform::ControlArray<platform::PictureBox>> picMarkBU;
    std::unique_ptr<platform::ControlArray<platform::PictureBox>> picMarkCL;
    std::unique_ptr<platform::ControlArray<platform::PictureBox>> picMarkCU;
    platform::PictureBox* picBScaleMarkL;
    platform::PictureBox* picBScaleMarkU;
    platform::PictureBox* picCScaleMarkL;
    platform::PictureBox* picCScaleMarkU;
    platform::PictureBox* picAttIndicatorB;
    platform::PictureBox* picAttIndicatorC;
    platform::Label* lblChartTarAttB;
    platform::Label* lblChartRefAttB;
    platform::Label* lblChartTarAttC;
    platform::Label* lblChartRefAttC;
    platform::ImageBox* imgTargetAttB;
    platform::ImageBox* imgRefAttB;
    platform::ImageBox* imgTargetAttC;
    platform::ImageBox* imgRefAttC;
    platform::Frame* frameWR;
    platform::Label* lblWRLower;
    platform::Label* lblWRUpper;
    platform::Label* lblUnctnty;
    platform::PictureBox* picEnvlpChart;
    platform::FlexGrid* gridNewAltVPRsPri;
    // Image 1 the normal arrow, image 2 the highlighted one.
    platform::ImageList imgListMarks;

    // ---- steps 5 and 6: the robustness page ----
    platform::TabStrip* tsEffRobust;
    platform::Label* lblAltList;
    platform::ComboBox* cmbAltList;
    platform::PictureBox* picRobstDist;
    platform::CommandButton* cmdDistType;
    platform::Frame* frameVES;
    std::array<platform::Label*, 5> lblVESCaption{};
    platform::Label* lblLVES;
    platform::Label* lblAVES;
    platform::Label* lblHVES;
    platform::Label* lblEVP;
    platform::Label* lblValEffTimes;
    platform::FlexGrid* gridNewAltRobstPri;
    platform::Label* lblRobstNote;

    // Chart state of the results.
    std::vector<double> OrigEfficiencies;
    QStringList AxisLabels{QString(), QStringLiteral("Agg.C."), QStringLiteral("Agg.B.")};

    // ---- procedures of the steps ----
    void FormatVPRGrids();
    void DisplayVPRGrids(int source);
    void LayoutPriGrid(platform::FlexGrid& Grid, PriGridKind Kind);
    void ClearPriInfoGrid();
    void DrawOverallEfficiencies(platform::PictureBox& Pic);
    void DrawEffComparison(platform::PictureBox& Pic, int Count);
    void SaveOrigEfficiencies();
    void ShowEnvelopmentChart(int TargetAlt, platform::PictureBox& Pic);
    void FillAggBandCGrid(const DeaPageCore::Aggregates& agg);
    void LayoutWeightGridB();
    void LayoutWeightGridC();
    void ShowNormalizedWeights();
    void ShowRelativeWeights();
    // The editor's set-up; false when the intervals cannot be edited (Next stays at step 3).
    bool InitVPREditor();
    void Draw_BRatioScale(platform::PictureBox& pic, int n, const std::vector<int>& list, float lo, float hi);
    void Draw_CRatioScale(platform::PictureBox& pic, int n, const std::vector<int>& list, float lo, float hi);
    float GetMaxBWidth() const { return editor_.GetMaxWidth(BenefitGroup); }
    float GetMaxCWidth() const { return editor_.GetMaxWidth(CostGroup); }
    void SelectBTargetAtt();
    void SelectCTargetAtt();
    void PositionScaleMarks(int pos, int group);
    void DisplayTargetAttInfo(int pos, int group);
    bool CheckMarkPosition(int pos, int group, float markX) const { return editor_.CheckMarkPosition(pos, group, markX); }
    void UpdateVPRFromMarks(int pos, int group);
    // The editor's scales, bars and targets.
    const RegionEditor& regionEditor() const { return editor_; }
    void InitRobustnessTest();
    void DrawEffOverview(const EffChart& chart);
    void DrawEffFrequency(const EffChart& chart);

    // ---- handlers ----
    void cmbVPRs_Click();
    void optCRTS_Click();
    void optVRTS_Click();
    void Timer1_Timer();
    void tsDEAResults_Click();
    void lstAlternatives_Click();
    void cmdNormWeights_Click();
    void cmdRelWeights_Click();
    void cmdSimploSettings_Click();
    void cmdReEval_Click();
    void cmbAltList_Click();
    void cmdDistType_Click();
    void tsEffRobust_Click();
    void tsVPRs_Click();
    // The four arrow-mark families share their handlers.
    enum class MarkFamily { BL, BU, CL, CU };
    void picMark_LostFocus(MarkFamily family, int Index);
    void picMark_MouseDown(MarkFamily family, int Index, int Button, int Shift, double X, double Y);
    void picMark_MouseMove(MarkFamily family, int Index, int Button, int Shift, double X, double Y);
    void picMark_MouseUp(MarkFamily family, int Index, int Button, int Shift, double X, double Y);
    platform::ControlArray<platform::PictureBox>& marks(MarkFamily family) const;
    void cmdNext_Click();
    void cmdBack_Click();
    void cmdFinish_Click();
    void cmdCancel_Click();
    void cmdHelp_Click();

    // The picture of imgListRTS that picRTS shows (1 .. 4; 0 none).
    int rtsPicture() const { return rtsPicture_; }

protected:
    void onLoad() override; // Form_Load
    void onQueryUnload(bool& cancel, platform::UnloadMode mode) override;

private:
    // DeaPageView.
    void SendMasseges(const QString& Msg) override;
    void BeginBusy() override;
    void EndBusy() override;
    std::array<platform::FlexGrid*, 6> resultGrids() const;
    void SetCellText(DeaGrid grid, int row, int col, const QString& text) override;
    void SetLabelCaption(DeaLabel label, const QString& caption) override;
    void RunProgress(DeaRunMode Mode, int evaluated) override;
    void DrawEffOverview(const EffChart& overview, int pairsDone) override;

    void buildIntervalsStep();
    void buildReturnsToScaleStep();
    void buildResultsStep();
    void buildApproachStep();
    void buildEditorStep();
    void buildRatioScalePanel(int group);
    void drawRatioScale(int group, platform::PictureBox& pic, float lo, float hi);
    void selectTargetAtt(int group);
    platform::PictureBox& chartOf(int group) const { return group == CostGroup ? *picVPRC_Chart : *picVPRB_Chart; }
    // Loads element k of a family (once connecting its LostFocus) and returns it.
    platform::PictureBox* loadMark(MarkFamily family, int k);
    // Back from the editor: the elements the drawing loaded go again.
    void UnloadVPRMarks();
    void buildRobustnessStep();
    // Brings the step's panel to the front.
    void showPanel(int tab);
    void showTabContent(int panel);
    void setButtons(bool back, bool next, bool finish);
    void showRTSPicture(int index);
    void showWeights(WeightView view);
    // The evaluation of Next from step 1 and of Evaluate again; false when the model was refused.
    bool evaluate();
    // Runs with the list handlers quiet.
    template <class F>
    void quietly(F&& f)
    {
        core_.setIsBusy(1);
        f();
        core_.setIsBusy(0);
    }

    DeaPageCore core_;
    RegionEditor editor_;
    float DragStartX = 0;
    std::unique_ptr<platform::Hourglass> busy_;
    int busyDepth_ = 0;
    platform::ImageList imgListRTS;
    int rtsPicture_ = 0;
    bool frequencyShown_ = false;
    QElapsedTimer lastOverviewPaint_; // the end of the robustness overview's last paint
    // The pairs whose bars the overview of the running test shows with their scores, and its number of
    // bars; 0 before its first paint.
    int overviewBarsDrawn_ = 0;
    int overviewBars_ = 0;
};

} // namespace prilvane

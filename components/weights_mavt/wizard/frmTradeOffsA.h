// The page of the trade-off method: the user compares two hypothetical alternatives A and B that differ
// on two criteria, making them equally attractive (numerical) or saying how much A is preferred
// (verbal), for k(k - 1) trade-offs; Next fits the weights by regression and shows them with their
// ranges and the regression's statistics; Finish exports them.
//
// frmTradeOffsA.cpp is the frame (steps, Next, Back, Finish, Cancel, Help, Print, Clear All);
// TradeOffsEntry.cpp the pairs, modes, score boxes and Enter; TradeOffsGraph.cpp the two-criteria graph;
// TradeOffsResults.cpp the results step.
#pragma once

#include "TlvPage.h"

#include <TradeOffRegression.h>
#include <TradeOffScores.h>

#include <analysis/weightratios/GraphSquare.h>

#include <widgets/mdGraphs.h>

#include <platform/controls/Toolbar.h>

#include <array>
#include <functional>
#include <random>
#include <vector>

namespace platform {
class ComboBox;
class CommandButton;
class FlexGrid;
class Frame;
class ImageBox;
class Label;
class Line;
class MultiLineTextBox;
class OptionButton;
class PictureBox;
class Shape;
class TabStrip;
class TextBox;
} // namespace platform

namespace tolvane {

using weightratios::GraphSquare;

class frmTradeOffsA : public TlvPage {
    Q_OBJECT
public:
    explicit frmTradeOffsA(std::shared_ptr<TlvMainData> data);
    ~frmTradeOffsA() override;

    // The random source of the proposed scores, uniform in [0, 1); seeded once per page.
    void setRandomSource(std::function<double()> uniform) { uniform_ = std::move(uniform); }

    void cmdNext_Click();
    void cmdBack_Click();
    void cmdFinish_Click();
    void cmdTradeOffClearAll_Click();
    void cmdTolvanePrint_Click();

    // Page state.
    std::int16_t CurStep = 1;
    std::int16_t FormLoading = 0;
    std::int16_t TradeOffCount = 0;
    std::int16_t TradeOffsNeeded = 0;
    std::int16_t FirstCriterion = 0;
    std::int16_t SecondCriterion = 1;
    std::int16_t AutomaticMode = 1;
    float XScoreLow = 0, XScoreHigh = 0, YScoreLow = 0, YScoreHigh = 0, XScoreUnit = 0, YScoreUnit = 0;
    bool ScoreCheckFailed = false;
    bool ScoreTyped = false;
    // The stored trade-offs, 1-based (element 0 unused): scores, answers and the regressors.
    std::int16_t TradeOffNo = 0;
    std::vector<double> TradeOffAFirstScore, TradeOffASecondScore, TradeOffBFirstScore, TradeOffBSecondScore;
    std::vector<double> TradeOffY;
    std::vector<std::vector<double>> TradeOffX; // [attribute][trade-off]
    RegressionOutcome Regression;

    // Step 1.
    std::array<platform::PictureBox*, 2> picTabs{};
    platform::PictureBox* framePCGraph = nullptr;
    platform::Shape* shpTradeOffScoreRange = nullptr;
    std::array<platform::Line*, 10> Line{};
    std::array<platform::Label*, 7> labPCX{};
    std::array<platform::Label*, 7> labPCY{};
    platform::Label* lblTradeOffFirstAtt = nullptr;
    platform::Label* lblTradeOffSecondAtt = nullptr;
    platform::Shape* shpPCBest = nullptr;
    platform::Shape* shpPCWorst = nullptr;
    platform::Label* labPCBestT = nullptr;
    platform::Label* labPCWorstT = nullptr;
    platform::ImageBox* shpPCA = nullptr;
    platform::ImageBox* shpPCB = nullptr;
    platform::ImageBox* imgAtt1 = nullptr;
    platform::ImageBox* imgAtt2 = nullptr;
    platform::OptionButton* optPCAutomatic = nullptr;
    platform::OptionButton* optPCManual = nullptr;
    platform::ComboBox* lstTradeOffFirstC = nullptr;
    platform::ComboBox* lstTradeOffSecondC = nullptr;
    platform::Label* labPCCriterion1 = nullptr;
    platform::Label* labPCCriterion2 = nullptr;
    platform::TextBox* txtTradeOffAFirstScore = nullptr;
    platform::TextBox* txtTradeOffASecondScore = nullptr;
    platform::TextBox* txtTradeOffBFirstScore = nullptr;
    platform::TextBox* txtTradeOffBSecondScore = nullptr;
    std::array<platform::Toolbar*, 4> tbScoreChanger{};
    platform::ImageList scoreChangerImages;
    platform::Label* labTradeOffDiff1 = nullptr;
    platform::Label* labTradeOffDiff2 = nullptr;
    platform::TabStrip* tsComparisonApproaches = nullptr;
    platform::Frame* framePCNumericalC = nullptr;
    platform::Frame* framePCVerbalC = nullptr;
    std::array<platform::OptionButton*, 7> optPCVerbal{};
    platform::Label* labPCThisNum = nullptr;
    platform::Label* labPCNeccesaryNum = nullptr;
    platform::CommandButton* cmdTradeOffEnter = nullptr;
    platform::CommandButton* cmdTradeOffClearAll = nullptr;
    // Step 2.
    platform::TabStrip* tsTabsW = nullptr;
    platform::PictureBox* picWeightEst = nullptr;
    platform::PictureBox* picRegStatus = nullptr;
    platform::FlexGrid* gridWeights = nullptr;
    platform::Toolbar* tbWeightCharts = nullptr;
    platform::ImageList weightChartImages;
    platform::PictureBox* picWGraphPanel = nullptr;
    common::mdGraphs Graphs; // the chart settings of this page's charts
    std::array<platform::Label*, 2> lbls{};
    platform::MultiLineTextBox* txtComments = nullptr;
    platform::FlexGrid* gridOverallRegression = nullptr;
    // Frame.
    platform::Frame* frameDivideLine = nullptr;
    platform::CommandButton* cmdTolvaneHelp = nullptr;
    platform::CommandButton* cmdTolvanePrint = nullptr;
    platform::CommandButton* cmdCancel = nullptr;
    platform::CommandButton* cmdBack = nullptr;
    platform::CommandButton* cmdNext = nullptr;
    platform::CommandButton* cmdFinish = nullptr;

    // Entry.
    void cmdTradeOffEnter_Click();
    void lstTradeOffFirstC_Click();
    void lstTradeOffSecondC_Click();
    void optPCAutomatic_Click();
    void optPCManual_Click();
    void tsComparisonApproaches_Click();
    void tbScoreChanger_ButtonClick(int Index, const QString& key);
    void scoreBox_Change(int box);
    void CheckData();
    double RandomScore(int att);
    void DisplayScoresInTxtBox(int first, int second);
    // Graph.
    void DisplayChart(int first, int second);
    void PositioningAandB();
    void framePCGraph_DragDrop(QWidget* Source, double X, double Y);
    void point_DragDrop(platform::ImageBox& target, QWidget* Source, double X, double Y);
    // Results.
    void SetgirdWeights();
    void SetgridOverallRegression();
    void FillWeightData();
    void FillRegressionData();
    void tsTabsW_Click();
    void tbWeightCharts_ButtonClick(const QString& key);
    void Display_VerticalWeightBars();
    void Display_WeightsHLCGraphA();
    void Display_WeightsHLCGraphB();

protected:
    void onLoad() override; // Form_Load
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildEntryStep();
    void buildGraph();
    void buildResultsStep();
    void showPair(int first, int second);
    void showCounts();
    void showDifferences();
    void newSeries();
    bool checkBox(platform::TextBox& box, bool first);
    platform::TextBox& box(int index) const; // (1) .. (4) as 0 .. 3
    GraphSquare square() const;
    void writePointScores(const platform::ImageBox& point, double cx, double cy);
    void loadDragIcon(platform::ImageBox& point);

    std::function<double()> uniform_;
    std::mt19937 generator_;
};

} // namespace tolvane

// The trade-off page of the DEA weights wizard: for one target attribute at a time the user places two
// hypothetical alternatives A and B on a chart of the target (horizontal) and its group's reference
// (vertical) so that they are equally attractive; their value differences give the weight ratio, and an
// uncertainty region around A, grown with the nudge toolbars, a lower and an upper ratio. Enter records,
// Next shows the result grids, Finish exports the ratios and every attribute's points.
//
// TradeOffsBFrame.cpp is the frame (loading, targets, Enter, tabs, lamps, steps, export, print);
// TradeOffsBChart.cpp the chart, the points and their drops, the nudges and the score boxes;
// TradeOffsBSetUp.cpp the set-ups of the first pair.
#pragma once

#include "TlvPage.h"
#include "UncertaintyRegion.h"

#include <TradeOffArithmetic.h>
#include <TradeOffSetup.h>
#include <WeightRatioJudgement.h>

#include <analysis/weightratios/GraphSquare.h>

#include <widgets/JudgmentLamps.h>

#include <platform/controls/Toolbar.h>

#include <array>

namespace platform {
class ComboBox;
class CommandButton;
class FlexGrid;
class Frame;
class ImageBox;
class ImageCombo;
class Label;
class Line;
class PictureBox;
class Shape;
class TabStrip;
class TextBox;
class Timer;
} // namespace platform

namespace tlvdea {

class frmTradeOffsB : public TlvPage {
    Q_OBJECT
public:
    explicit frmTradeOffsB(std::shared_ptr<TlvMainData> data);
    ~frmTradeOffsB() override;

    // Page state.
    std::int16_t CurrentPage = 1; // 1 judgement step, 2 results step
    bool Loading = false;
    bool ScoresEdited = false;
    bool ScoreError = false;
    weightratios::JudgmentState AlarmState = weightratios::NotChecked;
    std::int16_t TargetAttID = 0;
    std::int16_t PairRefAttID = 0;
    ABPointRec CurrentABPoints;
    // The chart's scale (Singles) and the nudge steps.
    float XLow = 0, XHigh = 0, YLow = 0, YHigh = 0, XUnit = 1, YUnit = 1;
    double HorizontalStep = 0;
    double VerticalStep = 0;

    // Frame.
    void imgcmbTargetAtt_Click();
    void cmdEnter_Click();
    void tbCertain_ButtonClick(const QString& key);
    void tbsTradeOffs_Click();
    void tsWeightRatios_Click();
    void Timer1_Timer();
    void cmdNext_Click();
    void cmdBack_Click();
    void cmdReStart_Click();
    void cmdFinish_Click();
    void cmdTolvanePrint_Click();

    // Set-ups.
    void ReStartJudgments();
    void IniTradeOffsNew();
    void IniTradeOffsStored();
    void IniTradeOffsFromDirect();
    void GetABPoints(int t);
    void EnableMovButtons(int orientation);
    void FillChangeSteps(int x, int y);

    // Chart.
    void DisplayChart(int t, int r);
    void PositioningAandB();
    void DisplayLabText(platform::Label& label, int att);
    void DisplayScoresInTxtBox(int t);
    void picTradeOffsRange_DragDrop(QWidget* Source, double X, double Y);
    void picPCGraph_DragDrop(QWidget* Source, double X, double Y);
    void picPCGraph_DragOver(QWidget* Source, int State);
    void point_DragDrop(platform::ImageBox& target, QWidget* Source, double X, double Y);
    void tbMov_ButtonClick(const QString& key);
    void cmbChangeH_Click();
    void cmbChangeV_Click();
    void tbScoreChanger_ButtonClick(int Index, const QString& key);
    void CheckData();
    bool CheckEnteredDataF(platform::TextBox& box);
    bool CheckEnteredDataS(platform::TextBox& box);
    // The boxes applied: A and B from their texts, the region collapsed onto A.
    void ApplyScoreBoxes();
    // The chart's conversions on the plotting area (its own origin).
    weightratios::GraphSquare area() const;
    ChartScale regionScale() const;

    // Controls of the judgement step.
    std::array<platform::PictureBox*, 2> picTabs{};
    platform::Label* lblTargetAtt = nullptr;
    platform::ImageCombo* imgcmbTargetAtt = nullptr;
    platform::ImageList ImageList1;
    platform::TabStrip* tbsTradeOffs = nullptr;
    platform::Frame* framePCNumericalC = nullptr;
    platform::Frame* frameJdgUnctn = nullptr;
    platform::Label* lblWeightRatio = nullptr;
    common::JudgmentLamps Lamps; // picJudgmentState, shpAlarm(0..2), lblAlarm(0..2)
    platform::Timer* Timer1 = nullptr;
    platform::CommandButton* cmdEnter = nullptr;
    platform::CommandButton* cmdReStart = nullptr;
    // The chart.
    platform::PictureBox* picPCGraph = nullptr;
    platform::PictureBox* picTradeOffsRange = nullptr;
    std::array<platform::Line*, 10> gridLines{};
    std::array<platform::Label*, 7> labPCX{};
    std::array<platform::Label*, 7> labPCY{};
    platform::Label* labPCHighest = nullptr;
    platform::Label* labPCLowest = nullptr;
    platform::Shape* shpPCHighest = nullptr;
    platform::Shape* shpPCLowest = nullptr;
    platform::Label* lblTradeOffFirstAtt = nullptr;
    platform::Label* lblTradeOffSecondAtt = nullptr;
    platform::ImageBox* imgTargetAtt = nullptr;
    platform::ImageBox* imgRefAtt = nullptr;
    std::array<QPixmap, 4> imgMarks;
    platform::ImageBox* shpPCA = nullptr;
    platform::ImageBox* shpPCB = nullptr;
    // Score boxes.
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
    // The region.
    platform::Toolbar* tbMovLeft = nullptr;
    platform::Toolbar* tbMovRight = nullptr;
    platform::Toolbar* tbMovUp = nullptr;
    platform::Toolbar* tbMovDown = nullptr;
    platform::Toolbar* tbCertain = nullptr;
    platform::ImageList movImages;
    platform::ComboBox* cmbChangeH = nullptr;
    platform::ComboBox* cmbChangeV = nullptr;
    // The results step.
    platform::TabStrip* tsWeightRatios = nullptr;
    platform::FlexGrid* gridBVJ = nullptr;
    platform::FlexGrid* gridCVJ = nullptr;
    // Buttons.
    platform::CommandButton* cmdTolvaneHelp = nullptr;
    platform::CommandButton* cmdTolvanePrint = nullptr;
    platform::CommandButton* cmdCancel = nullptr;
    platform::CommandButton* cmdBack = nullptr;
    platform::CommandButton* cmdNext = nullptr;
    platform::CommandButton* cmdFinish = nullptr;

protected:
    void onLoad() override; // Form_Load
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildJudgementStep();
    void buildChart();
    void buildScoreBoxes(QWidget* panel);
    void buildRegionTools(QWidget* panel);
    void buildResultsStep();
    // The common part of the three set-ups: the list, the first pair, the lamps reset and the points.
    void setUpCommon();
    // Shows the pair of TargetAttID and PairRefAttID: names, chart, boxes, differences.
    void showPair();
    void showDifferences();
    // The ratio check of the current points (reference pair or region corners).
    void checkCurrentJudgement();
    void drawRegion();
    bool isReferencePair() const;
    ValueFunction targetFunction() const;
    ValueFunction referenceFunction() const;
    platform::TextBox& box(int index) const; // (1) .. (4) as 0 .. 3
    // A point image at exact twips of the plotting area, shown at the nearest pixel.
    void placePoint(platform::ImageBox& point, double left, double top);
    double pointLeft(const platform::ImageBox& point) const;
    double pointTop(const platform::ImageBox& point) const;
    // The dropped point's scores from its centre, shown with the format and stored into CurrentABPoints.
    void takePointScores(const platform::ImageBox& point, double cx, double cy, const QString& format);
    void collapseAfterDrop();
    // Applies a verdict to AlarmState, the caption, the lamps, Enter and the blink timer.
    void showStatus(const JudgmentOutcome& outcome);
    // One score box against [low, high]: ScoreError, and the refusal shown.
    bool checkRange(platform::TextBox& box, float low, float high);

    bool refusing_ = false; // a range check is taking the focus back into its box
    std::array<double, 2> pointLeft_{}; // A, B
    std::array<double, 2> pointTop_{};
};

} // namespace tlvdea

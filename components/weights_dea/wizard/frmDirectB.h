// The direct judgement page of the DEA weights wizard: for one target at a time the user marks the
// interval of its weight ratio against its group's reference (or the ratio between the two references)
// as a region of a square chart, by dragging two handles or typing the two bounds; Enter records it,
// Next shows the result grids of both groups, Finish sends the ratios as "DEA_DIRECT".
//
// frmDirectB.cpp is the page's frame (load, target list, pair, buttons, tabs, blink); DirectBChart.cpp
// places the handles and checks and records a judgement; DirectBOrderPanels.cpp builds the two groups'
// importance-order panels and returns to the starting ratios.
#pragma once

#include "TlvPage.h"

#include <WeightRatioJudgement.h>

#include <analysis/weightratios/RatioJudgment.h>

#include <widgets/JudgmentLamps.h>
#include <widgets/PerformanceRanges.h>

#include <platform/controls/ControlArray.h>
#include <platform/controls/Toolbar.h>
#include <platform/drawing/OleColor.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace common {
class RatioBoxes;
class RatioChart;
} // namespace common

namespace platform {
class CommandButton;
class FlexGrid;
class Frame;
class ImageBox;
class ImageCombo;
class Label;
class Line;
class PictureBox;
class ScrollBar;
class Shape;
class TabStrip;
class TextBox;
class Timer;
} // namespace platform

namespace tlvdea {

using weightratios::ChartPoint;

// The controls of one group's importance-order panel: picOrderFrame, picOP, picO, lblOID,
// cmdAttButtons, vsrO for the benefit group and the same with the suffix 1 for the cost group.
struct OrderPanel {
    OrderPanel(QWidget& parent, double left, double top, double buttonLeft, platform::OleColor buttonColour);

    platform::PictureBox* picOrderFrame;
    platform::PictureBox* picOP;
    platform::ScrollBar* vsrO;
    platform::ControlArray<platform::PictureBox> picO;
    platform::ControlArray<platform::Label> lblOID;
    platform::ControlArray<platform::CommandButton> cmdAttButtons;
};

class frmDirectB : public TlvPage {
    Q_OBJECT
public:
    explicit frmDirectB(std::shared_ptr<TlvMainData> data);
    ~frmDirectB() override;

    // Form state.
    std::int16_t IsLoading = 0;
    std::int16_t CurrentPage = 0; // 0 the judgement panel, 1 the results
    weightratios::JudgmentState AlarmState = weightratios::NotChecked;
    std::int16_t TargetAttID = 0;
    std::int16_t PairRefAttID = 0;
    float ChartSize = 252;
    std::int16_t RatioTextOK = 0;
    std::vector<HandleCentres> HandlePos;
    // The combo item (1-based) of each attribute, 0 when emptied.
    std::vector<int> TargetItems;
    // The centres of picHandle(0) and picHandle(1) in chart pixels, kept exactly.
    std::array<ChartPoint, 2> HandleCentre{};

    // Frame controls.
    std::array<platform::PictureBox*, 2> picPanel{};
    platform::Frame* Frame1;
    platform::CommandButton* cmdHelp;
    platform::CommandButton* cmdCancel;
    platform::CommandButton* cmdBack;
    platform::CommandButton* cmdNext;
    platform::CommandButton* cmdFinish;
    platform::Timer* Timer1;

    // Judgement panel.
    platform::ImageCombo* imgcmbTargetAtt;
    platform::ImageList ImageList1;
    std::array<QPixmap, 4> imgMarks;
    platform::PictureBox* picPCGraph;
    std::unique_ptr<common::RatioChart> chart;
    platform::PictureBox* picTradeOffsRange;
    std::array<platform::PictureBox*, 2> picHandle{};
    std::array<platform::Line*, 2> BorderL{};
    platform::Label* lblChartRefAtt;
    platform::Label* lblChartTarAtt;
    platform::ImageBox* imgRefAtt;
    platform::ImageBox* imgTargetAtt;
    std::array<platform::Label*, 7> labPCX{}; // "1" to "6" (element 0 unused)
    std::array<platform::Label*, 7> labPCY{}; // "0" to "6"
    platform::Label* labPCBestT;
    platform::Label* labPCWorstT;
    std::unique_ptr<common::RatioBoxes> boxes;
    platform::Frame* Frame3;
    platform::TextBox* txtWRLower;
    platform::TextBox* txtWRUpper;
    common::JudgmentLamps Lamps;
    platform::PictureBox*& picJudgmentState = Lamps.picJudgmentState;
    std::array<platform::Shape*, 3>& shpAlarm = Lamps.shpAlarm;
    std::array<platform::Label*, 3>& lblAlarm = Lamps.lblAlarm;
    platform::CommandButton* cmdEnter;
    platform::CommandButton* cmdReStart;
    platform::TabStrip* tsTab;
    OrderPanel B;
    OrderPanel C;
    common::PerformanceRanges Ranges;
    platform::Frame*& framePerfRange = Ranges.framePerfRange;
    platform::Label*& lblTargetAtt = Ranges.lblTargetAtt;
    platform::Label*& lblTarRangeLow = Ranges.lblTarRangeLow;
    platform::Label*& lblTarRangeHigh = Ranges.lblTarRangeHigh;
    platform::Label*& lblRefAtt = Ranges.lblRefAtt;
    platform::Label*& lblRefRangeLow = Ranges.lblRefRangeLow;
    platform::Label*& lblRefRangeHigh = Ranges.lblRefRangeHigh;

    // Results panel.
    platform::TabStrip* tsWeightRatios;
    platform::FlexGrid* gridBVJ;
    platform::FlexGrid* gridCVJ;

    // The page.
    void ListAtt();
    void DisplayPairInfo(std::int16_t target, std::int16_t ref);
    void imgcmbTargetAtt_Click();
    void cmdEnter_Click();
    void cmdNext_Click();
    void cmdBack_Click();
    void cmdReStart_Click();
    void cmdFinish_Click();
    void tsTab_Click();
    void tsWeightRatios_Click();
    void Timer1_Timer();
    void picPanel_DragOver(int Index, QWidget* Source, double X, double Y, int State);
    void Form_DragOver(QWidget* Source, double X, double Y, int State);

    // Chart placements, checks and recording.
    void IniJudgmentStatusA(std::int16_t k);
    void IniJudgmentStatusB(std::int16_t k);
    void ShowPreJudgmentStatus(std::int16_t k);
    void IniRefJudgmentStatus();
    void Check_Judgment_Status(std::int16_t target, ChartPoint c0, ChartPoint c1);
    void Check_RefJudgment_Status(ChartPoint c0, ChartPoint c1);
    void RecordWeightRatios(std::int16_t target);
    bool isReferencePair() const;

    // Order panels and the restart.
    void CreateAttButtons();
    void DisplayFinalOrder();
    void DisplayFinalOrder1();
    void ReStartJudgments();

protected:
    void onLoad() override; // Form_Load

private:
    void buildJudgementPanel();
    void buildResultsPanel();
    void showOrderPanelOf(std::int16_t att);
    void displayOrder(OrderPanel& panel, bool benefit);
    void placeAndCheck(ChartPoint c0, ChartPoint c1, bool reference);
    void applyCheck(const JudgmentOutcome& outcome);
    bool allJudged() const;
};

} // namespace tlvdea

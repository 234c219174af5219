// The page of the direct method: the user orders the attributes by importance, chooses a reference
// attribute, states for every other attribute an interval of its weight ratio to the reference, and looks
// at the results; Finish turns the intervals into normalised weights with bounds. A judgement of this
// wizard stored in the decision is restored: its order, and its ratios when they are sound.
//
// frmDirectA.cpp is the page's frame (the steps, Next, Back, Finish, Cancel, Help, the load and the
// restore); each step's controls and procedures have their own file: DirectAOrdering.cpp (the attribute
// panel and the order column), DirectAOrderList.cpp (the order-group list of the ratio step),
// DirectAReference.cpp (final order, reference and target), DirectARatioChart.cpp (handles, cone and
// ratio boxes) and DirectAJudgment.cpp (status lamps, recording, restart and results).
#pragma once

#include "TlvPage.h"

#include <DirectWeights.h>

#include <analysis/weightratios/OrderPositions.h>
#include <analysis/weightratios/RatioJudgment.h>

#include <widgets/JudgmentLamps.h>
#include <widgets/PerformanceRanges.h>

#include <platform/controls/ControlArray.h>
#include <platform/controls/Toolbar.h>

#include <array>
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
class MultiLineTextBox;
class OptionButton;
class PictureBox;
class ScrollBar;
class Shape;
class TabStrip;
class TextBox;
class Timer;
} // namespace platform

namespace tolvane {

using weightratios::FinalOrder;
using weightratios::LayOutLevels;
using weightratios::LevelLayout;
using weightratios::OrderButton;
using weightratios::OrderPositions;
using weightratios::OrderRow;
using weightratios::ChartFrame;
using weightratios::ChartPoint;
using weightratios::InitialRatio;
using weightratios::JudgmentCheck;
using weightratios::RatioIntervals;
using weightratios::RatioPair;
using enum weightratios::JudgmentState;
using weightratios::JudgmentDisplay;
using weightratios::CheckJudgment;
using weightratios::ConeVertices;
using weightratios::InitialRatios;
using weightratios::OrderedRatios;
using weightratios::PositionToRatio;
using weightratios::RatioToPosition;
using weightratios::RecordInterval;

class frmDirectA : public TlvPage {
    Q_OBJECT
public:
    explicit frmDirectA(std::shared_ptr<TlvMainData> data);
    ~frmDirectA() override;

    void cmdNext_Click();
    void cmdBack_Click();
    void cmdFinish_Click();

    // Rebuilds the ratio intervals, the reference and Judged from the stored judgement.
    void GetPreviousWeightRatios();
    // Rebuilds the order positions from the stored judgement, largest first.
    void GetPreviousOrder();

    // How much of the stored judgement this page restores (chosen when it loads).
    RestoreKind restoring() const { return restore_; }

    // Page state.
    struct HandleCentres {
        float LowerX = 0;
        float LowerY = 0;
        float UpperX = 0;
        float UpperY = 0;
    };
    std::int16_t CurStep = 0;
    // The order column: positions, placed attributes and the geometry the widgets follow.
    std::unique_ptr<OrderPositions> Order;
    std::int16_t LoadedRowMax = 0;
    bool AttBtnLoaded = false;
    std::int16_t TargetListBusy = 0;
    std::int16_t JudgmentStatus = 0;
    std::int16_t TargetAttID = 0;
    std::int16_t ChartRefAttID = 0;
    float ChartSize = 0;
    std::int16_t RatioTextValid = 0;
    std::vector<HandleCentres> HandlePos;
    // The centres of picHandle(0) and picHandle(1) in chart pixels, kept exactly: the widgets only show
    // them at the nearest pixel.
    std::array<ChartPoint, 2> HandleCentre{};

    // Frame controls.
    std::array<platform::PictureBox*, 4> picPanel{};
    platform::Frame* Frame1;
    platform::CommandButton* cmdHelp;
    platform::CommandButton* cmdCancel;
    platform::CommandButton* cmdBack;
    platform::CommandButton* cmdNext;
    platform::CommandButton* cmdFinish;
    platform::Timer* Timer1;

    // Ordering step.
    platform::Label* Label2 = nullptr;
    std::array<platform::Label*, 2> Label1{};
    platform::PictureBox* picAttList = nullptr;
    platform::ScrollBar* vsrAtt = nullptr;
    platform::PictureBox* picAttPanel = nullptr;
    std::unique_ptr<platform::ControlArray<platform::OptionButton>> optAttInfo;
    std::unique_ptr<platform::ControlArray<platform::CommandButton>> cmdAttA;
    std::unique_ptr<platform::ControlArray<platform::Label>> lblAttName;
    platform::CommandButton* cmdAdd = nullptr;
    platform::CommandButton* cmdInsert = nullptr;
    platform::PictureBox* picOrderPanel = nullptr;
    platform::ScrollBar* vsrOrder = nullptr;
    platform::PictureBox* picOrderCon = nullptr;
    std::unique_ptr<platform::ControlArray<platform::PictureBox>> picOrder;
    std::unique_ptr<platform::ControlArray<platform::Label>> lblOrderID;
    std::unique_ptr<platform::ControlArray<platform::CommandButton>> cmdAttB;
    platform::PictureBox* Picture2 = nullptr;
    platform::Frame* frameAttInfo = nullptr;
    platform::Label* Label4 = nullptr;
    platform::Label* labAttName = nullptr;
    platform::Label* Label7 = nullptr;
    platform::Label* labAttProperty = nullptr;
    platform::MultiLineTextBox* txtAttDefinition = nullptr;

    // Reference step.
    platform::Label* Label3 = nullptr;
    platform::PictureBox* picOrderFrame = nullptr;
    platform::PictureBox* picOP = nullptr;
    platform::ScrollBar* vsrO = nullptr;
    std::unique_ptr<platform::ControlArray<platform::PictureBox>> picO;
    std::unique_ptr<platform::ControlArray<platform::Label>> lblOID;
    std::unique_ptr<platform::ControlArray<platform::CommandButton>> cmdAttButtons;
    platform::PictureBox* picIndicator = nullptr;
    platform::Label* lblNotice2 = nullptr;
    platform::Label* Label5 = nullptr;
    platform::Label* lblRefAtt = nullptr;
    platform::Label* lblNotice3 = nullptr;

    // Ratio step.
    platform::Label* lblTargetCaption = nullptr;
    platform::ImageCombo* imgcmbTargetAtt = nullptr;
    platform::ImageList imgListAttLog;
    std::array<QPixmap, 4> imgMarks;
    platform::PictureBox* picPCGraph = nullptr;
    // The chart with its handles and the boxes of the typed bounds, shared with the DEA direct page.
    std::unique_ptr<common::RatioChart> chart;
    std::unique_ptr<common::RatioBoxes> boxes;
    platform::PictureBox* picTradeOffsRange = nullptr;
    std::array<platform::PictureBox*, 2> picHandle{};
    std::array<platform::Line*, 2> BorderL{};
    std::array<platform::Line*, 5> GridH{};
    std::array<platform::Line*, 5> GridV{};
    platform::Label* lblChartRefAtt = nullptr;
    platform::Label* lblChartTarAtt = nullptr;
    platform::ImageBox* imgRefAtt = nullptr;
    platform::ImageBox* imgTargetAtt = nullptr;
    platform::Frame* Frame3 = nullptr;
    platform::TextBox* txtWRLower = nullptr;
    platform::TextBox* txtWRUpper = nullptr;
    common::JudgmentLamps Lamps;
    platform::PictureBox*& picJudgmentState = Lamps.picJudgmentState;
    std::array<platform::Shape*, 3>& shpAlarm = Lamps.shpAlarm;
    std::array<platform::Label*, 3>& lblAlarm = Lamps.lblAlarm;
    platform::CommandButton* cmdEnter = nullptr;
    platform::CommandButton* cmdReStart = nullptr;
    platform::TabStrip* tsTab = nullptr;
    platform::PictureBox* picOrderTab = nullptr;
    platform::ScrollBar* vscrbOrderList = nullptr;
    platform::PictureBox* picOrderList = nullptr;
    std::unique_ptr<platform::ControlArray<platform::CommandButton>> cmdAttBtn;
    std::unique_ptr<platform::ControlArray<platform::PictureBox>> picOrderGrp;
    std::unique_ptr<platform::ControlArray<platform::Label>> lblOrderGrp;
    common::PerformanceRanges Ranges;
    platform::Frame*& framePerfRange = Ranges.framePerfRange;
    platform::Label*& lblTargetAtt = Ranges.lblTargetAtt;
    platform::Label*& lblTarRangeLow = Ranges.lblTarRangeLow;
    platform::Label*& lblTarRangeHigh = Ranges.lblTarRangeHigh;
    platform::Label*& Label6 = Ranges.lblRefAtt;
    platform::Label*& lblRefRangeLow = Ranges.lblRefRangeLow;
    platform::Label*& lblRefRangeHigh = Ranges.lblRefRangeHigh;

    // Results step.
    platform::Label* lblWeightsCaption = nullptr;
    platform::FlexGrid* gridVJ = nullptr;
    platform::Label* lblNote = nullptr;

    // Ordering step.
    void IniAttList();
    void IniOrderList();
    void Drow_Rectangle(std::int16_t Index);
    void cmdAdd_Click();
    void cmdInsert_Click();
    void cmdAttB_Click(int Index);
    void picOrder_Click(int Index);
    void lblOrderID_Click(int Index);
    void picOrder_DragDrop(int Index, QWidget* Source, double X, double Y);
    void picOrder_DragOver(int Index, QWidget* Source, double X, double Y, int State);
    void cmdAttB_DragDrop(int Index, QWidget* Source, double X, double Y);
    void cmdAttB_DragOver(int Index, QWidget* Source, double X, double Y, int State);
    void lblAttName_DragOver(int Index, QWidget* Source, double X, double Y, int State);
    void picAttPanel_DragOver(QWidget* Source, double X, double Y, int State);
    void optAttInfo_Click(int Index);
    void lblAttName_Click(int Index);
    void Timer1_Timer();
    void GetFinalOrder();
    void DisplayPreviousOrder();
    // Order-group list.
    void DisplayOrderList();
    // Reference and target.
    void DisplayFinalOrder();
    void cmdAttButtons_Click(std::int16_t Index);
    void CalcIniWeightRatios();
    // Fills the target list and proposes the first target; false when there is none to judge (every
    // attribute shares the reference's importance level).
    bool ListAtt();
    void DisplayLabText(int TargetAtt, int RefAtt);
    void imgcmbTargetAtt_Click();
    // Ratio chart and boxes.
    void IniJudgmentStatusA(std::int16_t att);
    void IniJudgmentStatusB(std::int16_t att);
    void picPanel_DragOver(int Index, QWidget* Source, double X, double Y, int State);
    // Status, recording, restart and results.
    void Check_Judgment_Status(ChartPoint c0, ChartPoint c1);
    void ShowPreJudgmentStatus(std::int16_t att);
    void cmdEnter_Click();
    void RecordWeightRatios(std::int16_t att);
    void cmdReStart_Click();
    void ReStartJudgments();
    void SetJVTable();
    void Fill_gridVJ();
    void tsTab_Click();

protected:
    void onLoad() override; // Form_Load

private:
    void showStep(int step);
    void setStepCaption(int step);
    void buildOrderingStep();
    void buildReferenceStep();
    void buildRatioStep();
    void buildResultsStep();
    void buildOrderList();

    // Ordering step: the widgets follow the model.
    // The attribute panel holds every attribute's row, however many there are.
    double attPanelHeight() const;
    void showRow(int element);
    void showOrderButton(int element);
    void showAllOrderGeometry();
    void loadRow(int element);
    void showNewPosition(int n);
    void updateOrderScrollRange();
    void clearRowDrawings();
    void drawInsertionMarker(int rowElement, int position);
    bool suppressedMarker(QWidget* source, int position) const;

    // Ratio step.
    void placeHandles(ChartPoint lower, ChartPoint upper);
    void setHandle(int k, ChartPoint centre);
    RatioIntervals intervals() const;
    void storeIntervals(const RatioIntervals& v);

    RestoreKind restore_ = RestoreKind::None;
};

} // namespace tolvane

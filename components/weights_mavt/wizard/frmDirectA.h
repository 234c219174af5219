// The page of the direct method: the user orders the attributes by importance, chooses a reference
// attribute, states for every other attribute an interval of its weight ratio to the reference, and looks
// at the results; Finish turns the intervals into normalised weights with bounds. A judgement of this
// wizard stored in the decision is restored: its order, and its ratios when they are sound.
//
// This file is the page's frame: the steps, Next, Back, Finish, Cancel, Help, the load and the restore.
// The contents of the steps are in the procedures declared under "Step contents".
#pragma once

#include "TlvPage.h"

#include <DirectWeights.h>

#include <array>
#include <vector>

namespace platform {
class CommandButton;
class Frame;
class ImageCombo;
class Label;
class PictureBox;
class ScrollBar;
class TabStrip;
class Timer;
} // namespace platform

namespace tolvane {

class frmDirectA : public TlvPage {
    Q_OBJECT
public:
    explicit frmDirectA(std::shared_ptr<TlvMainData> data);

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
    std::int16_t OrderPosNum = 0;
    std::int16_t CurOrderPos = 0;
    std::vector<std::int16_t> OrderPosSize; // 0 .. AttNum
    std::int16_t PlacedAttNum = 0;
    std::vector<std::int16_t> AttOrderPos; // 0 .. AttNum - 1
    std::int16_t LoadedRowMax = 0;
    bool AttBtnLoaded = false;
    std::int16_t TargetListBusy = 0;
    std::int16_t JudgmentStatus = 0;
    std::int16_t TargetAttID = 0;
    std::int16_t ChartRefAttID = 0;
    float ChartSize = 0;
    std::int16_t RatioTextValid = 0;
    std::vector<HandleCentres> HandlePos;

    // Frame controls.
    std::array<platform::PictureBox*, 4> picPanel{};
    platform::Frame* Frame1;
    platform::CommandButton* cmdHelp;
    platform::CommandButton* cmdCancel;
    platform::CommandButton* cmdBack;
    platform::CommandButton* cmdNext;
    platform::CommandButton* cmdFinish;
    platform::Timer* Timer1;

    // Controls of the steps that the frame touches.
    platform::Label* lblOrderNote;      // ordering step
    platform::Label* Label3;            // reference step
    platform::PictureBox* picOrderFrame;
    platform::PictureBox* picOP;
    platform::ScrollBar* vsrO;
    std::vector<platform::PictureBox*> picO;
    std::vector<platform::Label*> lblOID;
    std::vector<platform::CommandButton*> cmdAttButtons;
    platform::PictureBox* picIndicator;
    platform::Label* Label5;
    platform::Label* lblRefAtt;
    platform::ImageCombo* imgcmbTargetAtt; // ratio step
    platform::PictureBox* picPCGraph;
    platform::PictureBox* picTradeOffsRange;
    platform::TabStrip* tsTab;
    platform::PictureBox* picOrderTab;
    std::vector<platform::PictureBox*> picOrderGrp;
    std::vector<platform::Label*> lblOrderGrp;
    platform::CommandButton* cmdEnter;

    // Step contents.
    void IniAttList();
    void IniOrderList();
    void Drow_Rectangle(std::int16_t pos);
    void GetFinalOrder();
    void DisplayPreviousOrder();
    void DisplayOrderList();
    void DisplayFinalOrder();
    void cmdAttButtons_Click(std::int16_t Index);
    void CalcIniWeightRatios();
    // Fills the target list and proposes the first target; false when there is none to judge (every
    // attribute shares the reference's importance level).
    bool ListAtt();
    void IniJudgmentStatusA(std::int16_t att);
    void IniJudgmentStatusB(std::int16_t att);
    void SetJVTable();
    void Fill_gridVJ();

protected:
    void onLoad() override; // Form_Load

private:
    void showStep(int step);
    void setStepCaption(int step);

    RestoreKind restore_ = RestoreKind::None;
};

} // namespace tolvane

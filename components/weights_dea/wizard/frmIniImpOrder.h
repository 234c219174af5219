// The second and third page of the DEA weights wizard, one form of two panels: on the rank page
// (picPanel(0)) the user sorts each group's attributes into rank rows by importance, on the reference
// page (picPanel(1)) designates one reference attribute per group; Next there starts the weight ratios
// and opens a judgement page.
//
// The benefit group's controls and members carry the design's names; the cost group's twins (the suffix
// 1 and the C members of the design: picOrder1, cmdAttButtons1, COrderNum ...) are the same members of
// the cost group. Each group's rank rows are an OrderPositions model in twips that the controls follow.
//
// frmIniImpOrder.cpp is the frame (Load, Next, Back, the designation of references, the blink);
// IniImpOrderLists.cpp builds the attribute lists, the rank rows and the reference page's levels.
#pragma once

#include "TlvPage.h"

#include <ImportanceOrders.h>

#include <platform/controls/ControlArray.h>

#include <QString>
#include <QWidget>

#include <array>
#include <memory>
#include <vector>

namespace platform {
class CommandButton;
class Frame;
class Label;
class OptionButton;
class PictureBox;
class ScrollBar;
class Timer;
} // namespace platform

namespace tlvdea {

// The controls and rank rows of one attribute group on both pages.
struct RankGroup {
    RankGroup(Group group, platform::PictureBox& rankPanel, platform::PictureBox& referencePanel);

    Group group;
    // A control's name in the design: the benefit group's as given, the cost group's with the suffix 1.
    QString designName(const char* name) const
    {
        return QString::fromLatin1(name) + (group == Group::Cost ? QStringLiteral("1") : QString());
    }
    std::vector<int> atts; // the group's attributes in document order: list position -> attribute

    // Rank page.
    platform::Frame* fmOA;        // fmBOA, fmCOA
    platform::Label* lblTitle;    // "Benefit-oriented attributes:" / "Cost-oriented attributes:"
    platform::PictureBox* picAttPanel;
    platform::PictureBox* picAttPLst;
    platform::ScrollBar* vsrAtt;
    platform::ControlArray<platform::OptionButton> optAttInfo;
    platform::ControlArray<platform::CommandButton> cmdAttA;
    platform::ControlArray<platform::Label> lblAttName;
    platform::Label* lblRankOrder; // "Rank order:"
    platform::PictureBox* picOrderPanel;
    platform::PictureBox* picOrderCon;
    platform::ScrollBar* vsrOrder;
    platform::ControlArray<platform::PictureBox> picOrder;
    platform::ControlArray<platform::Label> lblOrderID;
    platform::ControlArray<platform::CommandButton> cmdAttB;
    platform::CommandButton* cmdAdd;
    platform::CommandButton* cmdInsert;
    platform::CommandButton* cmdReset; // cmdResetB, cmdResetC

    // Reference page.
    platform::Label* lblHeading;   // Label3(0), Label3(1)
    platform::PictureBox* picOrderFrame;
    platform::PictureBox* picOP;
    platform::ScrollBar* vsrO;
    platform::ControlArray<platform::PictureBox> picO;
    platform::ControlArray<platform::Label> lblOID;
    platform::ControlArray<platform::CommandButton> cmdAttButtons;
    platform::PictureBox* picIndicator;
    platform::Label* lblRefHeading; // Label3(2), Label3(3)
    platform::Label* lblRefAtt;     // lblBRefAtt, lblCRefAtt
    std::int16_t LevelRowNum = 1;   // BLevelRowNum, CLevelRowNum
    std::vector<double> referenceTops; // Top of each reference button as laid out, in twips

    // The rank rows: BOrderNum, BCurOrder, BOrderAttNum, BAttBNum are its OrderPosNum, CurOrderPos,
    // OrderPosSize and PlacedAttNum; AttOrder of the group's attributes its AttOrderPos.
    std::unique_ptr<OrderPositions> ranks;
};

class frmIniImpOrder : public TlvPage {
public:
    explicit frmIniImpOrder(std::shared_ptr<TlvMainData> data);
    ~frmIniImpOrder() override;

    void cmdNext_Click();
    void cmdBack_Click();
    // The reference of the benefit group (cmdAttButtons_Click) or of the cost group
    // (cmdAttButtons1_Click): the attribute of that reference button.
    void cmdAttButtons_Click(Group group, int Index);
    void Timer1_Timer();
    // The rank rows' commands and drags (RankRows.cpp); the cost twins are the same with the cost group.
    void cmdAdd_Click(Group group);
    void cmdInsert_Click(Group group);
    void picOrder_Click(Group group, int Index);
    void lblOrderID_Click(Group group, int Index);
    void cmdAttB_Click(Group group, int Index);
    void lblAttName_Click(Group group, int Index);
    void cmdReset_Click(Group group); // cmdResetB_Click, cmdResetC_Click
    void picOrder_DragDrop(Group group, int Index, QWidget* Source);
    void cmdAttB_DragDrop(Group group, int Index, QWidget* Source);
    void picOrder_DragOver(Group group, int Index, QWidget* Source, int State);
    void cmdAttB_DragOver(Group group, int Index, QWidget* Source);
    // lblAttName_DragOver and picAttPanel_DragOver: the dragged button's option in the group's list.
    void lblAttName_DragOver(Group group, QWidget* Source);
    void Form_DragOver(QWidget* Source, int State);


    RankGroup& group(Group g) { return *(g == Group::Benefit ? B : C); }
    std::int16_t CurPage = 0;

    std::array<platform::PictureBox*, 2> picPanel{};
    std::unique_ptr<RankGroup> B;
    std::unique_ptr<RankGroup> C;
    platform::Timer* Timer1;
    platform::Frame* Frame1;
    platform::CommandButton* cmdHelp;
    platform::CommandButton* cmdCancel;
    platform::CommandButton* cmdBack;
    platform::CommandButton* cmdNext;
    platform::CommandButton* cmdFinish;

protected:
    void onLoad() override; // Form_Load

private:
    // IniImpOrderLists.cpp
    void IniAttList();
    void IniOrderList();
    void DisplayPreviousOrder();
    void Drow_Rectangle(Group group, int Index);
    void DisplayFinalOrder();
    void ResetOrderList(Group group);
    // The group's rows, rank labels and placed buttons where its model has them.
    void showRankRows(RankGroup& g);
    // Loads row element k with its rank label and hooks the row's drag events once.
    void loadRow(RankGroup& g, int k);
    void hookEvents(RankGroup& g);
    void drawMarker(RankGroup& g, int rowElement);
    // The group position of the attribute a dragged control stands for; -1 for a control of no attribute
    // of this group.
    int groupPosition(const RankGroup& g, const QWidget* Source) const;

    // The stored judgement's ranking in the group models.
    void GetPreviousOrder();
    bool allPlaced() const;
};

} // namespace tlvdea

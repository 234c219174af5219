// The AHP wizard's window: three pages (scale type, comparisons, weights) stacked on one modeless form,
// with Back, Next, Finish, Cancel and Help below them.
//
// The window works on its wizard object's data and answers only through its events, the same as the
// component's (Tlv_AHPEvents), which the object relays to the host. Cancel, Esc and the window's close
// box all end the run as Cancel does.
#pragma once

#include <AhpScales.h>
#include <mdTlvMain.h>

#include <weights_ahp/Tlv_AHP.h>

#include <platform/controls/ControlArray.h>
#include <platform/controls/Toolbar.h>
#include <platform/core/Events.h>
#include <platform/forms/Form.h>

#include <array>
#include <memory>
#include <vector>

class QWidget;

namespace platform {
class CommandButton;
class ComboBox;
class FlexGrid;
class Frame;
class Label;
class OptionButton;
class PictureBox;
class TabStrip;
} // namespace platform

namespace tolvane_ahp {

class ScalePointer;

class frmPairComp : public platform::Form {
    Q_OBJECT
public:
    static constexpr int ElemButtonCount = 81; // element buttons 1 .. 81, a matrix of up to 9 x 9

    explicit frmPairComp(std::shared_ptr<mdTlvMain> data, QWidget* parent = nullptr);
    ~frmPairComp() override;

    platform::EventConnection Advise(Tlv_AHPEvents& sink) { return events_.advise(sink); }

    // Controls, named as designed.
    std::array<QWidget*, 3> picPanel{};
    platform::CommandButton* cmdBack = nullptr;
    platform::CommandButton* cmdNext = nullptr;
    platform::CommandButton* cmdFinish = nullptr;
    platform::CommandButton* cmdCancel = nullptr;
    platform::CommandButton* cmdHelp = nullptr;
    // Scale-type page.
    platform::ComboBox* cmbScaleTypes = nullptr;
    platform::Frame* frameJdgSubject = nullptr;
    platform::OptionButton* optImportance = nullptr;
    platform::OptionButton* optPreference = nullptr;
    platform::PictureBox* picScaleTypes = nullptr;
    // The captions lbl(1) "Target criterion:" and lbl(3) "Consistency ratio:" of the comparison page and
    // lbl(4) "Target criterion:" of the weights page; the others are not part of the design.
    std::array<platform::Label*, 5> lbl{};
    // Comparison page.
    platform::ComboBox* cmbTargetCrit1 = nullptr;
    platform::Frame* frameJdgStatement = nullptr;
    platform::Label* lblTargetCrit = nullptr;
    platform::Label* lblFirstCrit = nullptr;
    platform::Label* lblJdgStatement = nullptr;
    platform::Label* lblSecondCrit = nullptr;
    platform::Label* lblConsisRatio = nullptr;
    platform::CommandButton* cmdRestore = nullptr;
    platform::TabStrip* tsPairComp = nullptr;
    std::array<QWidget*, 2> picTab{};
    platform::PictureBox* picVerbalPanel = nullptr;
    ScalePointer* picScalePointer = nullptr;
    QWidget* picMatrixPanel = nullptr;
    platform::PictureBox* picMatrix = nullptr;
    std::unique_ptr<platform::ControlArray<platform::PictureBox>> picElemButton;
    platform::FlexGrid* gridMatrix = nullptr;
    std::array<platform::CommandButton*, 9> cmdScale{};
    platform::ImageList imgListElem;
    platform::ImageList imgListArrows;
    // Weights page.
    platform::PictureBox* picCritWeights = nullptr;
    platform::ComboBox* cmbTargetCrit2 = nullptr;
    platform::FlexGrid* gridCritWeights = nullptr;

    // Window data.
    Integer IgnoreComboClicks = 0;
    Integer CurPage = 0;
    Integer JudgmentSubject = 0;
    Integer CurRow = 0;
    Integer CurCol = 0;
    Integer CurScaleType = 0;
    ScaleTables tables; // ScaleValue and ScaleLabel
    VerbalLevels VerbalLevel;
    Integer TargetCritCount = 0;
    std::vector<Integer> TargetCritIDs{0, 0};
    Integer CurTargetCrit = 0;
    std::vector<QString> PairCodes;
    std::vector<bool> CritEdited;
    Integer CurPairButton = 0;

    const mdTlvMain& data() const { return *data_; }

    // Handlers and procedures, as the design names them.
    void cmdNext_Click();
    void cmdBack_Click();
    void cmdFinish_Click();
    void cmdCancel_Click();
    void cmdHelp_Click();
    void cmbScaleTypes_Click();
    void picScaleTypes_MouseDown(int Button, int Shift, double X, double Y);
    void cmdRestore_Click();
    void cmdScale_Click(int Index);
    void picVerbalPanel_MouseDown(int Button, int Shift, double X, double Y);
    void picVerbalPanel_MouseMove(int Button, int Shift, double X, double Y);
    void picVerbalPanel_MouseUp(int Button, int Shift, double X, double Y);
    void optImportance_Click();
    void optPreference_Click();
    void cmbTargetCrit1_Click();
    void cmbTargetCrit2_Click();
    void picElemButton_Click(int Index);
    void gridMatrix_Click();
    void tsPairComp_Click();

    void StoreJudgment(int L);
    void ConvertJudgments(int newType, int oldType);
    void RestoreMatrix(int k);
    void CalPriorities(int k);
    void ShowJudgmentLabels(int k);
    void MoveScalePointer(double y);
    double verbalLineReach() const;
    void DrawVerbalPanel();
    void DrawScalePointer(int s);
    void DrawScaleTypePanel();
    void RefreshScaleTypes();
    void FillCriteriaCombos();
    void ArrangeElemButtons(platform::PictureBox& container, int k);
    void SetScaleButtonCaptions();
    void FillMatrixGrid(int k);
    void ShowCurrentPair(int b);
    void FillCritWeightsGrid(int k);
    void DrawCritWeightsGraph(int k);

protected:
    void onLoad() override;
    void onQueryUnload(bool& cancel, platform::UnloadMode mode) override;

private:
    template <class Handler>
    void raise(Handler&& handler)
    {
        events_.raise(std::forward<Handler>(handler));
    }
    void buildControls();
    // Object names as designed ("cmdNext", "picPanel1", "cmdScale5" ...), for tools and tests.
    void nameControls();
    void showPage(int page);
    // The comparison page rebuilt for the criterion at list position 0 after every matrix was restored.
    void rebuildCriterion();
    bool hasPair() const;
    PairCompRecord* shownRecord();
    int shownElementCount() const;
    // The node at a position of the criterion lists; 0 (no node) for a position that lists none.
    int listedNode(int p) const;
    // The comparison page after a change of scale: captions, grid texts and the current pair anew.
    void showScale();
    // The old pair's button and cell back to their plain pictures, before another pair is shown.
    void clearPairMarks();
    void setElemPicture(int b, int picture);

    std::shared_ptr<mdTlvMain> data_;
    platform::EventSource<Tlv_AHPEvents> events_;
};

} // namespace tolvane_ahp

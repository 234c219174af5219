// The mid-point page (technique 0): for the attribute chosen in its list the user slides the score of
// value one half; the page turns it into the attribute's value function (linear in the middle of the
// range, exponential elsewhere), draws the function and marks the risk attitude it expresses.
//
// The function follows the slider only through the mouse: a release at a new position rebuilds it, while
// arrow keys only mark the attribute judged. Choosing an attribute rebuilds its function from the slider
// position nearest its middle score.
#pragma once

#include <CvnPage.h>

#include <array>

namespace platform {
class ComboBox;
class CommandButton;
class Frame;
class Label;
class PictureBox;
class Slider;
} // namespace platform

namespace curvana {

class frmCvnMidPoint : public CvnPage {
    Q_OBJECT
public:
    explicit frmCvnMidPoint(std::shared_ptr<CvnMainData> data);

    // The controls, for tests and screenshots.
    platform::ComboBox& cmbAttributes() { return *cmbAttributes_; }
    platform::PictureBox& picVFChart() { return *picVFChart_; }
    platform::Slider& sldMidVal() { return *sldMidVal_; }
    platform::Label& lblRiskAttitude(int index) { return *lblRiskAttitude_.at(index); }
    platform::CommandButton& cmdS() { return *cmdS_; }
    platform::CommandButton& cmdCUFPrint() { return *cmdCUFPrint_; }
    platform::CommandButton& cmdBack() { return *cmdBack_; }
    platform::CommandButton& cmdNext() { return *cmdNext_; }
    platform::CommandButton& cmdFinish() { return *cmdFinish_; }
    platform::CommandButton& cmdCancel() { return *cmdCancel_; }
    platform::CommandButton& cmdHelp() { return *cmdHelp_; }
    double MidScore() const { return MidScore_; }

protected:
    void onLoad() override;
    void onQueryUnload(bool& cancel, platform::UnloadMode mode) override;
    void onUnload(bool& cancel) override;

private:
    void cmbAttributes_Click();
    void sldMidVal_MouseDown(int button);
    void sldMidVal_Moved();
    void sldMidVal_MouseUp(int button);
    void SetupSlider(int k);
    void placeSlider();
    // The list names an attribute of the document (a document without attributes names none).
    bool hasCurrentAttribute() const;
    void CalMidPointVF();
    void ShowRiskAttitude(int k);
    void showFunction();

    platform::ComboBox* cmbAttributes_;
    platform::PictureBox* picVFChart_;
    platform::Frame* frameSlider_;
    platform::Slider* sldMidVal_;
    platform::PictureBox* picRiskAttitude_;
    std::array<platform::Label*, 3> lblRiskAttitude_;
    platform::CommandButton* cmdS_;
    platform::CommandButton* cmdCUFPrint_;
    platform::CommandButton* cmdBack_;
    platform::CommandButton* cmdNext_;
    platform::CommandButton* cmdFinish_;
    platform::CommandButton* cmdCancel_;
    platform::CommandButton* cmdHelp_;
    QWidget* picPanel_;

    // 1 while the page loads, 2 while the list is refilled: the list's Click then does nothing.
    int SuppressAttClick_ = 0;
    double MidScore_ = 0;
    double ScoreStep_ = 0;
    int PosAtMouseDown_ = 0;
    // The page itself is placing the thumb: the slider's Change is not the user's move.
    bool placingSlider_ = false;
};

} // namespace curvana

// The settings window (page 8), the first window of the value-function wizard. Three steps on one window:
// the score range of every attribute (CvnRangesStep), the value scale of all functions, and the technique
// whose page Next then opens. Finish from the value-scale or technique step exports the functions as they
// stand.
#pragma once

#include <CvnPage.h>

#include <platform/controls/Toolbar.h>

#include <array>

namespace platform {
class ComboBox;
class CommandButton;
class Frame;
class ImageBox;
class Label;
class OptionButton;
class PictureBox;
class TabStrip;
} // namespace platform

namespace curvana {

class CvnRangesStep;

class frmCvnSettings : public CvnPage {
    Q_OBJECT
public:
    // available[k]: the wizard has a page for technique k; the others cannot be chosen.
    frmCvnSettings(std::shared_ptr<CvnMainData> data, std::array<bool, SettingsPage> available);

    int Step() const { return Step_; }
    CvnRangesStep& rangesStep() { return *ranges_; }
    QWidget& picPanel(int index) { return *picPanel_.at(index); }
    platform::ComboBox& cmbMaxVal() { return *cmbMaxVal_; }
    platform::Label& ChartLbl(int index) { return *ChartLbl_.at(index); }
    platform::TabStrip& tsTechniques() { return *tsTechniques_; }
    platform::Frame& frameNumEst() { return *frameNumEst_; }
    platform::Frame& frameIndEst() { return *frameIndEst_; }
    platform::OptionButton& optTechnique(int code) { return *options_.at(code); }
    platform::ImageBox& picTechniques() { return *picTechniques_; }
    // The image of imgListTechniques shown in picTechniques (1 to 8; 0 before any choice).
    int techniquePicture() const { return techniquePicture_; }
    platform::Label& lblSelTechnique() { return *lblSelTechnique_; }
    platform::CommandButton& cmdBack() { return *cmdBack_; }
    platform::CommandButton& cmdNext() { return *cmdNext_; }
    platform::CommandButton& cmdFinish() { return *cmdFinish_; }
    platform::CommandButton& cmdCancel() { return *cmdCancel_; }
    platform::CommandButton& cmdHelp() { return *cmdHelp_; }

protected:
    void onLoad() override;
    void onUnload(bool& cancel) override;

private:
    void buildValueScalePanel(QWidget& panel);
    void buildTechniquePanel(QWidget& panel);
    void showStep(int step);
    void setChartLabels(int listIndex);
    void cmdNext_Click();
    void cmdBack_Click();
    void cmbMaxVal_Click();
    void tsTechniques_Click();
    void opt_Click(int code);
    void preselectTechnique();

    std::array<bool, SettingsPage> available_;
    int Step_ = 0;
    bool Loading_ = false;

    std::array<QWidget*, 3> picPanel_{};
    CvnRangesStep* ranges_ = nullptr;
    platform::ComboBox* cmbMaxVal_ = nullptr;
    platform::PictureBox* picVFChart_ = nullptr;
    std::array<platform::Label*, 5> ChartLbl_{};
    platform::TabStrip* tsTechniques_ = nullptr;
    platform::Frame* frameNumEst_ = nullptr;
    platform::Frame* frameIndEst_ = nullptr;
    std::array<platform::OptionButton*, SettingsPage> options_{};
    platform::ImageBox* picTechniques_ = nullptr;
    platform::Label* lblSelTechnique_ = nullptr;
    platform::ImageList imgListTechniques_;
    int techniquePicture_ = 0;
    platform::CommandButton* cmdHelp_ = nullptr;
    platform::CommandButton* cmdBack_ = nullptr;
    platform::CommandButton* cmdNext_ = nullptr;
    platform::CommandButton* cmdFinish_ = nullptr;
    platform::CommandButton* cmdCancel_ = nullptr;
};

} // namespace curvana

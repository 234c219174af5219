// The wizard's frmVFS window ("Specification"): a read-only account of the current attribute and
// its working value function, as they stand when the window loads. OK and the close box end it.
#pragma once

#include <CvnPage.h>

#include <platform/controls/Toolbar.h>

#include <array>

namespace platform {
class CommandButton;
class ImageBox;
class Label;
class MultiLineTextBox;
class TabStrip;
} // namespace platform

namespace curvana {

class frmVFS : public CvnPage {
    Q_OBJECT
public:
    explicit frmVFS(std::shared_ptr<CvnMainData> data);

    platform::TabStrip& tsPanel() { return *tsPanel_; }
    QWidget& picPanel(int index) { return *picPanel_.at(index); }
    platform::MultiLineTextBox& txtCUFDefinition() { return *txtCUFDefinition_; }
    platform::Label& labCUFProperty() { return *labCUFProperty_; }
    platform::Label& lblFType() { return *lblFType_; }
    platform::ImageBox& picFormula() { return *picFormula_; }
    // The key of the formula shown.
    QString formulaKey() const { return formulaKey_; }
    platform::Label& lblParameter(int index) { return *lblParameter_.at(index); } // a to d
    platform::Label& lblMax() { return *lblMax_; }
    platform::Label& lblMiddle() { return *lblMiddle_; }
    platform::Label& lblMin() { return *lblMin_; }
    platform::CommandButton& cmdOK() { return *cmdOK_; }

protected:
    void onLoad() override;
    void onUnload(bool& cancel) override;

private:
    void ShowAttributeInfo();
    void ShowFunctionFormula(int att);
    void tsPanel_Click();
    void close();

    platform::TabStrip* tsPanel_;
    std::array<QWidget*, 2> picPanel_;
    platform::MultiLineTextBox* txtCUFDefinition_;
    platform::Label* labCUFProperty_;
    platform::Label* lblFType_;
    platform::ImageBox* picFormula_;
    std::array<platform::Label*, 4> lblParameter_;
    platform::Label* lblMax_;
    platform::Label* lblMiddle_;
    platform::Label* lblMin_;
    platform::CommandButton* cmdOK_;
    platform::ImageList imgListFormula_;
    QString formulaKey_;
    bool closing_ = false;
};

} // namespace curvana

// "Envelopment Chart": every alternative as a point of aggregated cost against aggregated benefit under
// the weights the last evaluation implied for the targeted alternative, with the frontier of the model's
// returns to scale. Choosing an alternative in the list retargets the chart. Close raises
// UnloadEnvelopChart; the object that made the dialog hides and releases it.
#pragma once

#include "SndForm.h"

#include <memory>

namespace platform {
class CommandButton;
class Label;
class ListBox;
class PictureBox;
} // namespace platform

namespace snddea {

class dlgEnvelopChart : public EnvelopChartDialog {
public:
    dlgEnvelopChart(std::shared_ptr<mdMain> data, std::shared_ptr<mdGraphs> charts, QWidget* parent = nullptr);

    platform::ListBox* lstAlternatives;
    platform::PictureBox* picEnvelopmentChart;
    platform::Label* lblCurAlt;
    platform::CommandButton* cmdClose;

    void lstAlternatives_Click();
    void cmdClose_Click();
    void DrawEnvelopChart(int t, platform::PictureBox& picture);
    // How often a chart was drawn, for a look from outside.
    int drawings() const { return drawings_; }

protected:
    void onLoad() override; // Form_Load
    void onQueryUnload(bool& cancel, platform::UnloadMode mode) override;

private:
    std::shared_ptr<mdMain> data_;
    std::shared_ptr<mdGraphs> charts_;
    int drawings_ = 0;
};

} // namespace snddea

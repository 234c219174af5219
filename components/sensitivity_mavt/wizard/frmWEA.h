// The weights-effect analysis (form 1): one bar per alternative for its overall value and one bar per
// attribute for its weight. Dragging a weight moves the others by the redistribution rule; on the
// release every overall value is recomputed as the weighted sum of the alternative's values.
#pragma once

#include "SndForm.h"

#include <SensitivityRules.h>

#include <widgets/PanelControls.h>

#include <platform/controls/ControlArray.h>

#include <vector>

namespace platform {
class CommandButton;
class Label;
class PictureBox;
class ScrollBar;
}

namespace sendora {

class frmWEA final : public SndForm {
public:
    explicit frmWEA(std::shared_ptr<SndMainData> data);
    ~frmWEA() override;

    platform::PictureBox* picWEAPerformanceChart = nullptr;
    platform::Label* labWEAPChartTitle1 = nullptr;
    platform::Label* labWEAPChartTitle2 = nullptr;
    platform::Label* labWEAPChartTitle3 = nullptr;
    platform::PictureBox* picPAera = nullptr;
    platform::ScrollBar* vscrWEAP = nullptr;
    platform::PictureBox* picWEAWeightChart = nullptr;
    platform::Label* labWEAWChartTitle1 = nullptr;
    platform::Label* labWEAWChartTitle2 = nullptr;
    platform::Label* labWEAWChartTitle3 = nullptr;
    platform::PictureBox* picWAera = nullptr;
    platform::ScrollBar* vscrWEAW = nullptr;
    platform::Label* labWEAAltNum = nullptr;
    platform::Label* labWEACritNum = nullptr;
    platform::CommandButton* cmdWEAClose = nullptr;
    platform::CommandButton* cmdWEAPrint = nullptr;
    platform::CommandButton* cmdWEACancel = nullptr;
    platform::CommandButton* cmdWEAResume = nullptr;
    platform::CommandButton* cmdWEAEqualize = nullptr;
    platform::CommandButton* cmdWEAHelp = nullptr;
    platform::ControlArray<platform::CommandButton> labAltName;
    platform::ControlArray<common::BarLabel> labPerformanceBar;
    platform::ControlArray<platform::Label> labAltPerf;
    platform::ControlArray<platform::CommandButton> labAttName;
    platform::ControlArray<common::BarLabel> labWeightBar;
    platform::ControlArray<platform::Label> labCritWeight;

    const std::vector<double>& overallValues() const { return OverallValues; }
    const WeightState& weights() const { return weights_; }

protected:
    void onLoad() override;

private:
    void LoadAnalysisData();
    void BuildPerformancePanel();
    void BuildWeightPanel();
    void AdjustWeights(int Row, double NewWeight);
    void UpdatePerformanceBars();
    void PrintCharts();

    void showPerformanceRow(int k);
    void showWeightRow(int k, double weight, double barWidth);
    void paintWeightRow(int k, bool highlighted);
    // A press or move on another attribute than the selected one: the old row loses its colours, the
    // document's weights come back and the attribute becomes the selected one.
    void switchWeightRow(int r);
    int visibleWeightRow(int attribute) const;

    void labWeightBar_MouseDown(int Index, int Button, double X);
    void labWeightBar_MouseMove(int Index, int Button, double X);
    void picWAera_MouseDown(int Button, double X, double Y);
    void picWAera_MouseMove(int Button, double X, double Y);
    void weightDrag_MouseUp(int Button);
    void labAltName_Click(int Index);
    void labAttName_Click(int Index);
    void vscrWEAP_Change();
    void vscrWEAW_Change();
    void cmdWEAResume_Click();
    void cmdWEAEqualize_Click();

    int AltNum = 0;
    int AttNum = 0;
    std::vector<double> OrigOverallValues;
    std::vector<double> OverallValues;
    std::vector<std::vector<double>> AttVData; // [alternative][attribute]
    std::vector<double> OrigWeights;
    WeightState weights_;
    int SelWeightRow = 0;
    int LastPerfRow = -1;
    int LastWeightRow = -1;
    int TopAlt = 0;
    int TopAtt = 0;
};

} // namespace sendora

// The two panels of a score-effect analysis, as the MAVT and the DEA sensitivity wizards lay them out:
// the performance panel (a name button, a bar and a percentage per alternative) and the score panel (a
// name button, a score bar between the attribute's minimum and maximum, and the three scores per
// attribute), ten rows each with scroll bars, the score drags with their colours, and the panels' part
// of the printout. The form that holds them says how an overall value is recomputed and shown, and what
// a name button does.
//
// The selection is an item, not a row: SelAltIndex and SelAttIndex name the alternative and the
// attribute; a row is painted as selected only while its item is in view, and a press or click on a row
// compares the row's item with the selection.
#pragma once

#include "AnalysisPrintout.h"
#include "PanelControls.h"

#include <analysis/valuefunctions/ScoreEffect.h>
#include <decision/DecisionRecords.h>
#include <decision/RelatedRecords.h>

#include <platform/controls/ControlArray.h>
#include <platform/drawing/OleColor.h>

#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace platform {
class CommandButton;
class Label;
class PictureBox;
class ScrollBar;
}

namespace common {

// The colours of a score row: its bar, its current score's text, its minimum's and maximum's text.
struct ScoreRowColours {
    platform::OleColor bar;
    platform::OleColor current;
    platform::OleColor limits;
};

// How a build and the score drags colour the rows. The analyses differ in the rows a build makes and in
// the row each handler leaves and marks; a build's first row and a scrolled row of the selected
// attribute are red with a yellow score, another scrolled row pink with a white one, in both.
struct ScoreRowPaints {
    std::optional<ScoreRowColours> built; // the rows a build makes; none: the design's colours
    ScoreRowColours barPressLeft{platform::RGB(255, 128, 255), platform::RGB(255, 255, 255), platform::RGB(0, 0, 255)};
    ScoreRowColours barPressed{platform::RGB(255, 0, 0), platform::RGB(0, 255, 0), platform::RGB(255, 0, 0)};
    ScoreRowColours areaPressLeft{platform::RGB(255, 128, 255), platform::RGB(255, 255, 0), platform::RGB(0, 0, 255)};
    ScoreRowColours areaPressed{platform::RGB(255, 0, 0), platform::RGB(255, 255, 0), platform::RGB(255, 0, 0)};
    ScoreRowColours areaMoveLeft{platform::RGB(255, 128, 255), platform::RGB(255, 255, 0), platform::RGB(0, 0, 255)};
    ScoreRowColours areaMoved{platform::RGB(255, 0, 0), platform::RGB(255, 255, 0), platform::RGB(255, 0, 0)};
};

struct ScoreEffectHooks {
    // The share of the full bar that an overall value fills, or nothing to leave the row as it is.
    std::function<std::optional<double>(double value)> share;
    // Recomputes the selected alternative's overall value after its scores changed (a drag ended, Restore).
    std::function<void()> updatePerformanceBars;
    // The name buttons.
    std::function<void(int Index)> altNameClick;
    std::function<void(int Index)> attNameClick;
    // Which row a boundary of the score area belongs to.
    RowTest rowTest = RowTest::TopOutside;
    ScoreRowPaints paints;
    // When set, a click on another alternative's bar hands that alternative here, to reload the document's
    // data for it and rebuild the panels (every change discarded, nothing recomputed); unset, the
    // alternative's scores are restored and its overall value recomputed.
    std::function<void(int AltIndex)> reloadForAlternative;
};

class ScoreEffectPanels : public QObject {
    Q_OBJECT
public:
    ScoreEffectPanels(QWidget& form, ScoreEffectHooks hooks);
    ~ScoreEffectPanels() override;

    // The controls, under the names of the design.
    platform::PictureBox* picSEAPerformanceChart;
    platform::Label* labSEAPChartTitle1;
    platform::Label* labSEAPChartTitle2;
    platform::Label* labSEAPChartTitle3;
    platform::PictureBox* picPAera;
    platform::ScrollBar* vscrSEAP;
    platform::PictureBox* picWEAWeightChart;
    platform::Label* labSEASChartTitle1;
    platform::Label* labSEASChartTitle2;
    platform::Label* labSEASChartTitle3;
    platform::Label* labSEASChartTitle4;
    platform::Label* labSEASChartTitle5;
    platform::PictureBox* picSAera;
    platform::ScrollBar* vscrSEAS;
    platform::ControlArray<platform::CommandButton> labAltName;
    platform::ControlArray<BarLabel> labPerformanceBar;
    platform::ControlArray<platform::Label> labAltPerf;
    platform::ControlArray<platform::CommandButton> labAttName;
    platform::ControlArray<BarLabel> labScoreBar;
    platform::ControlArray<platform::Label> labMINScore;
    platform::ControlArray<platform::Label> labCURScore;
    platform::ControlArray<platform::Label> labMAXScore;

    // The analysis state the form fills before it builds the panels.
    int AltNum = 0;
    int AttNum = 0;
    std::vector<QString> AltName;
    std::vector<QString> AttName;
    std::vector<double> OrigOverallValues;
    std::vector<double> OverallValues;
    std::vector<std::vector<double>> WorkScores; // the document's scores, [alternative][attribute]
    std::vector<double> OrigScores;
    ScoreEffectState state; // CurScores, MinScores, MaxScores, AttVData, TopAtt
    int TopAlt = 0;
    int LastPerfRow = -1;
    int LastScoreRow = -1;
    int SelPerfRow = 0;
    int SelScoreRow = 0;
    int SelAltIndex = 0;
    int SelAttIndex = 0;

    // The analysis state from the decision the wizard read: counts, names, the document's scores (a score
    // that is not a number reads as 0), values and score ranges, the results' overall values as the
    // original and current ones, the first attribute selected, and the shown alternative (the first
    // unless told) with its scores.
    void LoadDecision(const RelatedRecords& records, int altNum, int attNum, int shownAlt = 0);
    void BuildPerformancePanel();
    void BuildScorePanel();
    // Marks the shown alternative's performance row (red bar and percentage), when it is in view.
    void MarkShownAlternative();
    // The alternative's document scores, to four decimals, become its original and current scores.
    void LoadAltScores(int AltIndex);
    // Shows the overall value of an alternative in its row, when the row is in view.
    void ShowOverallValue(int AltIndex);
    // The selected alternative's document scores back in the score panel, then its value recomputed.
    void Restore();
    // A click on a performance bar: another alternative is selected with its document scores.
    void labPerformanceBar_Click(int Index);
    // The first steps of an attribute's name click: the row's attribute becomes the selected one.
    void SelectAttributeRow(int Index);
    // The score title over the bars.
    void SetScoreTitle(const QString& title);
    QString ScoreTitleOf(int AltIndex) const;

    // The two charts of the printout: the performance chart with each alternative's share on the
    // percentage scale (as `printedShare` gives it), and the score chart.
    PrintedChart PerformanceChart(const std::function<double(double value)>& printedShare) const;
    PrintedChart ScoreChart() const;

private:
    void paintPerformanceRow(int r, bool selected);
    void paintScoreRow(int r, const ScoreRowColours& colours);
    void showScoreRow(int r);
    int visibleAltRow(int alternative) const;
    int visibleAttRow(int attribute) const;
    void setScoreBar(int r, double width);

    void labScoreBar_MouseDown(int Index, int Button, double X);
    void labScoreBar_MouseMove(int Index, int Button, double X);
    void picSAera_Mouse(bool press, int Button, double X, double Y);
    void scoreDrag_MouseUp(int Button);
    void vscrSEAP_Change();
    void vscrSEAS_Change();

    ScoreEffectHooks hooks_;
};

} // namespace common

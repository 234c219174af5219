// The value-preference-region editor of the DEA page without widgets: for each attribute group the ratio
// scale's bars, the working bars that the arrow marks move, the interval widths, the rule each bar is read
// by, the target attribute and its captions; and what a moved mark does to the intervals (the conversion
// back into a ratio triple, given to every attribute of equal importance rank). The page draws what this
// lays out and moves its marks by it.
#pragma once

#include "DeaPageCore.h"

#include <analysis/weightratios/RatioScale.h>

#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace prilvane {

using VPRBar = weightratios::RatioBar;
using weightratios::RatioSide;

// The group numbers of the editor's procedures; any other number does nothing.
inline constexpr int BenefitGroup = 0;
inline constexpr int CostGroup = 1;

enum class MarkEnd { Lower, Upper };

// One group's scale: the B or the C variables of the page.
struct VPRScale {
    double UnitWidth = 0; // the chart picture's width / 108: one chart unit in the marks' own x unit
    float UnitStep = 0;
    float OneX = 0;
    std::vector<VPRBar> BarsDrawn;   // as the scale was drawn
    std::vector<VPRBar> Bars;        // as the marks moved them
    std::vector<float> IntervalWidth; // in ratio units, by the bar's rule
    // The rule each bar was drawn by (its colour), and the rule its ends are read by: the drawn one, or
    // the dragged bar's for a row that took a linked drag's ends. Both stay until the scale is drawn
    // again, whatever the point value becomes.
    std::vector<RatioSide> DrawnSide;
    std::vector<RatioSide> Side;
    int TargetPos = 0;
    std::optional<weightratios::RatioScale> scale;
};

// What DisplayTargetAttInfo writes.
struct TargetCaptions {
    QString ChartTarAtt;   // lblChartTarAtt
    QString ChartRefAtt;   // lblChartRefAtt
    QString TarDefinition; // imgTargetAtt's tool tip
    QString RefDefinition; // imgRefAtt's tool tip
    QString FrameWR;       // frameWR
    QString WRLower;       // lblWRLower
    QString WRUpper;       // lblWRUpper
    QString Unctnty;       // lblUnctnty
};

// The group's target after a change, and the arrow mark of it to highlight, if any.
struct TargetChoice {
    int pos = 0;
    std::optional<MarkEnd> highlight;
};

// The refusal of a bound of 0 or below (caption "Priority Computation Wizard: DEA", exclamation).
extern const QString ZeroBoundText;

class RegionEditor {
public:
    RegionEditor(DeaPageCore& core, const common::DocAttributes& attributes, const common::DocWeights& weights);

    // The one range of both scales: the smallest lower and the largest upper bound over the benefit
    // attributes, then the cost attributes. Nothing when a bound of either group is 0 or below (or so
    // small that its reciprocal overflows): the scales cannot place it.
    std::optional<std::pair<float, float>> Range() const;

    // Lays out the scale of a group over lo .. hi: the bars of its rows by their point values' rules,
    // their widths, the working bars as copies and the default target. textHeight(k) is the height of
    // the name of row k + 1's attribute in chart units; unitWidth the chart's width / 108.
    const weightratios::RatioScale& LayOutScale(int group, float lo, float hi, double unitWidth,
                                                const std::vector<double>& textHeight);
    const VPRScale& scale(int group) const;

    // The group's size, the attribute at a position and the reference's position.
    int count(int group) const;
    int attribute(int group, int pos) const;
    int referencePos(int group) const;

    // CheckMarkPosition: a candidate centre of a mark inside its working bar, both ends included.
    bool CheckMarkPosition(int pos, int group, float markX) const;
    // A moved mark's bar end: X1 of the working bar for a lower mark, X2 for an upper one.
    void SetBarEnd(int pos, int group, MarkEnd end, float x);
    // UpdateVPRFromMarks: the working bar's ends read back as the attribute's triple (midpoint as point
    // value), given with the bar's ends, rule and width to every attribute of equal importance rank. The
    // reference takes no part: another attribute's drag leaves it, its own drag changes no other.
    // Returns the positions changed, in order, the dragged one among them.
    std::vector<int> UpdateVPRFromMarks(int pos, int group);

    // GetMaxBWidth / GetMaxCWidth: the largest width from 0 up.
    float GetMaxWidth(int group) const;
    // SelectBTargetAtt / SelectCTargetAtt: the first widest interval becomes the target; the mark of the
    // bound nearer to the target's ratio in the corner most used by the efficient solutions is
    // highlighted (none without stored solutions, without a used corner, with equal bounds or a
    // reference weight 0 there, or when the ratio is as near to both).
    TargetChoice SelectTargetAtt(int group);

    TargetCaptions DisplayTargetAttInfo(int pos, int group) const;

private:
    VPRScale* scaleOf(int group);
    const std::vector<int>* listOf(int group) const;

    DeaPageCore& core_;
    const common::DocAttributes& attributes_;
    const common::DocWeights& weights_;
    VPRScale b_;
    VPRScale c_;
};

} // namespace prilvane

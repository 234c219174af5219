// The arithmetic both score-effect analyses share (the MAVT and the DEA sensitivity wizards): a dragged
// score bar turned into a score, and one alternative's single-attribute values recomputed from its
// current scores through the value functions.
#pragma once

#include <decision/DecisionRecords.h>

#include <QString>

#include <optional>
#include <vector>

namespace common {

// A score bar this wide (the width of the score area, in twips) stands for the attribute's maximum
// score; a bar of width 0 for its minimum.
inline constexpr double ScoreBarFullWidth = 3015;

// What a score-effect form holds that the shared procedures work on.
struct ScoreEffectState {
    std::vector<double> CurScores; // the shown alternative's current score per attribute
    std::vector<double> MinScores;
    std::vector<double> MaxScores;
    std::vector<std::vector<double>> AttVData; // working values, [alternative][attribute], 0 .. MaxVal
    int TopAtt = 0; // the attribute in row 0 of the score panel
};

// Where a score lies between the attribute's minimum and maximum, 0 to 1 inside the range. An empty
// range has no position: its bar has length 0.
double ScoreShare(double score, double minimum, double maximum);

// Sets the current score of attribute TopAtt + Row from a bar BarWidth twips wide and returns the
// caption of the row's current score: the score to four decimals, shown with one or two ("0.0#").
QString SetScoreFromBar(ScoreEffectState& state, int Row, float BarWidth);

// Recomputes AttVData[AltIndex] from CurScores through each attribute's value function: the value
// clamped to 0 .. 1, rounded to four decimals, then scaled exactly to MaxVal (1, 10 or 100; any other
// scale leaves the values as they are). An attribute without sample points keeps its value.
void CalAttValues(ScoreEffectState& state, const DocValueFunctions& functions, int AltIndex);

// The number texts of the sensitivity analyses, each after rounding to four decimals (halves to even):
// a share as a percentage ("0.00%"), a number in its shortest form (0.25, 0.5, 35) and a score on paper
// ("0.0").
QString PercentText(double share);
QString ShortText(double value);
QString PrintedScoreText(double score);

// The rows of the sensitivity panels' bar areas lie `pitch` twips apart (240 unless a panel's rows are
// its name buttons'); the analyses differ in which row a boundary belongs to: both ends inside
// (r x pitch <= Y <= (r + 1) x pitch, first match), the top outside (r x pitch < Y <= (r + 1) x pitch) or
// the bottom outside (r x pitch <= Y < (r + 1) x pitch).
enum class RowTest { BothInside, TopOutside, BottomOutside };
inline constexpr double PanelRowPitch = 240;

// The row of rows 0 .. lastRow that Y falls on, or nothing when Y lies below the last row (or there is
// no row). A Y above every row counts as row 0.
std::optional<int> RowAt(double Y, int lastRow, RowTest test, double pitch = PanelRowPitch);

} // namespace common

// The linear single-attribute value functions that the program computes itself when the value table is
// built: every attribute gets the line from its worst score (value 0) to its best score (value 1), in a
// DEA document from its smallest to its largest score whatever its orientation, with five sample points
// on that line and the values of every alternative. Pure computation on a document's records.
//
// Attributes and alternatives are numbered from 1 in the arguments, from 0 in the records. A score held
// as text is read with CDbl ("," groups digits; a text that is no number reads 0).
#pragma once

#include <decision/DecisionRecords.h>

namespace tables {

// The largest and the smallest score of attribute Att over the document's alternatives.
double GetMaxScore(const common::DecisionRecords& records, int Att);
double GetMinScore(const common::DecisionRecords& records, int Att);

// Slope and intercept of the line through (Worst, 0) and (Best, 1).
double CalLinearSlope(double Best, double Worst);
double CalLinearIntercept(double Best, double Worst);

// The value of alternative Alt on attribute Att from the attribute's worst and best scores, and from the
// range Lower to Upper; a value below 0 is stored as 0.
void CalSingleAttValue(common::DecisionRecords& records, int Alt, int Att);
void CalSingleAttValueInRange(common::DecisionRecords& records, int Alt, int Att, double Upper, double Lower);

// Ranges, worst and best scores, middles, the linear functions, their sample points and every value of
// the document, by its model; MaxVal 1. The technique, parameters C and D and sample points 5 to 10 keep
// what they held.
void CalAllSingleAttValues(common::DecisionRecords& records);

// Five sample points per attribute on its line from ScoreMinimum to ScoreMaximum: coordinates as Single,
// the end values as Integer 0 and 1. SetLinearSmpPoints follows each attribute's orientation; the DEA
// form gives every attribute the increasing line that its DEA values follow.
void SetLinearSmpPoints(common::DecisionRecords& records);
void SetLinearSmpPointsDEA(common::DecisionRecords& records);

} // namespace tables

// What a value-focused DEA model must satisfy before its corners are enumerated and its programs
// solved, and the one text that names the alternatives whose program found no optimum. The priority page
// and the DEA sensitivity wizard refuse and report alike.
#pragma once

#include "ValuePrefRegion.h"

#include <decision/DecisionRecords.h>

#include <QString>
#include <QStringList>

#include <span>

namespace dea {

extern const QString NeedsBothGroupsText;
extern const QString GroupTooLargeText;
extern const QString UnusableRegionsText;
extern const QString NeedsAlternativesText;
extern const QString UnusableValuesText;

// The rules on the group sizes alone: both groups present, neither larger than MaxGroupAttributes.
QString CheckGroupSizes(int benefitCount, int costCount);
// The first rule the two groups break, as the text shown to the user; empty when the model can be
// evaluated. benefit and cost: the regions of each group's attributes in group order.
QString CheckDeaModel(std::span<const ValuePrefRegion> benefit, std::span<const ValuePrefRegion> cost);

// The rules on the alternatives' values: at least one alternative, a value scale of 1 or more and every
// value of an alternative in use on an attribute in use a number from 0 to the scale. A document that
// passed the reader may still break them (a value off its scale, a scale of 0 before any value function).
QString CheckDeaValues(const common::DocValues& values, int altNum, int attNum, int MaxVal);

// "The DEA model has no optimal solution for: A, B. Their scores are shown as 0."; empty for no names.
QString NoOptimumText(const QStringList& trimmedNames);

} // namespace dea

// What a value-focused DEA model must satisfy before its corners are enumerated and its programs
// solved, and the one text that names the alternatives whose program found no optimum. The priority page
// and the DEA sensitivity wizard refuse and report alike.
#pragma once

#include "ValuePrefRegion.h"

#include <QString>
#include <QStringList>

#include <span>

namespace dea {

extern const QString NeedsBothGroupsText;
extern const QString GroupTooLargeText;
extern const QString UnusableRegionsText;

// The rules on the group sizes alone: both groups present, neither larger than MaxGroupAttributes.
QString CheckGroupSizes(int benefitCount, int costCount);
// The first rule the two groups break, as the text shown to the user; empty when the model can be
// evaluated. benefit and cost: the regions of each group's attributes in group order.
QString CheckDeaModel(std::span<const ValuePrefRegion> benefit, std::span<const ValuePrefRegion> cost);

// "The DEA model has no optimal solution for: A, B. Their scores are shown as 0."; empty for no names.
QString NoOptimumText(const QStringList& trimmedNames);

} // namespace dea

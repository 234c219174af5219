// The wizards' reader of the decision file they were launched for: records 1 to 9, as the host saved
// them just before. One reader for every wizard that reads the file this way, so each reads the same
// records and tells the same message when it cannot.
#pragma once

#include <decision/DecisionFile.h>
#include <decision/DecisionRecords.h>
#include <decision/RelatedRecords.h>

#include <QString>

#include <optional>

namespace common {

// Reads groups 1 to 9 (or up to `groups`: the weights wizards read 1 to 8) of the decision file at
// PathAndFileName with the hourglass pointer showing. A file that ends early is read as far as it goes.
// When the file cannot be opened or breaks the format: a beep, then "There are problems in accessing the
// relevant data." (information icon, OK, title "Orvex"), the reason in the log only, and no records.
std::optional<DecisionRecords> OpenRelatedFile(const QString& PathAndFileName,
                                               DecisionFileGroups groups = DecisionFileGroups::ThroughResults);

// Reads the decision at PathAndFileName into a wizard's copies as OpenRelatedFile does; after a failed
// read the copies are fresh records and ReadSucceeded is false, so nothing of an earlier decision is
// analysed. Returns ReadSucceeded.
bool ReadRelatedRecords(RelatedRecords& copies, const QString& PathAndFileName);

// The beep and the message above, for a decision a wizard read but cannot work on.
void ReportUnreadableDecision();

} // namespace common

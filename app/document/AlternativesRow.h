// The row of alternative boxes in the alternatives panel of an opened document.
#pragma once

#include "HierarchyControls.h"

#include <decision/DecisionRecords.h>

namespace document {

// Where the row starts and whether the paging buttons are needed. The row is centred right of the
// `tbAddAlt` toolbar when 500 twips per alternative fit into the panel's free width (the panel less
// the toolbar and the four paging buttons, each as wide as `cmdBack`); otherwise it starts at the panel's
// home position right of `cmdBack` and the paging buttons are enabled.
struct AlternativesRow {
    double firstLeft = 0;
    bool pagingEnabled = false;

    friend bool operator==(const AlternativesRow&, const AlternativesRow&) = default;
};
AlternativesRow PlaceAlternativesRow(double panelWidth, double tbAddAltWidth, double cmdBackLeft,
                                     double cmdBackWidth, int altNum);

// Loads alternative boxes 1 to `altNum` captioned "A1", "A2" ..., green and shown, each with its
// alternative's name as tool tip unless the name is its caption (in any letter case); places them at
// Top 30 from `firstLeft`, 60 twips apart.
void LoadAlternativeBoxes(platform::ControlArray<kontura::Ovalis>& ovslAlt,
                          const common::DocAlternatives& alternatives, int altNum, double firstLeft);

} // namespace document

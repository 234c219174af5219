// Keeping every per-alternative record of a document in line with its alternative boxes when one
// alternative is inserted or removed: alternative p (from 1) is element p - 1 of the names, descriptions,
// scores and values.
#pragma once

#include <decision/DecisionRecords.h>

#include <QString>

namespace document {

// Opens (Action "Add") or closes (Action "Delete") position `Position` (1-based) in the records; any
// other action does nothing. AltNum has already been raised or lowered by the caller.
//
// "Add" (Position 1 to AltNum): the names, descriptions, scores and values of the alternatives from
// Position on move up by one; the new alternative is named "Alt." & Position, described "[none]", scored
// "" (a text) and valued 0 on every attribute.
// "Delete" (Position 1 to AltNum + 1): the alternatives behind Position move down by one; the element
// that falls free is named "Alt." & (AltNum + 1), described "[none]", scored "" and valued 0.
// Priorities and DEA weights stay where they are. A position or count outside the records changes nothing.
void ShiftAltArrays(common::DecisionRecords& records, int Position, const QString& Action);

} // namespace document

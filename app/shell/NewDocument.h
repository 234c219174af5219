// Creating a new, untitled decision document: a slot, its window, the defaults of a new decision and the
// default criteria hierarchy.
#pragma once

namespace shell {

// The default names and descriptions of alternatives 0 to AltCount - 1 ("Alt.1", "(None)") and the default
// names, definitions and orientations of attributes 0 to AttCount - 1 ("Crit.1", "(None)", "0") of the
// slot. The counts lie within the records' 51 alternatives and 31 attributes.
void InitNewDocumentData(int slot, int AltCount, int AttCount);

} // namespace shell

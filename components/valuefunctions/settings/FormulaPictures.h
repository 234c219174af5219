// The pictures of the value-function formulas the frmVFS window shows, drawn as rich text.
#pragma once

#include <platform/controls/Toolbar.h>

namespace curvana {

// The seven formulas, keyed and in the order of FormulaKeys (FunctionFormula.h).
platform::ImageList formulaPictures();

} // namespace curvana

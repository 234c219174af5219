// Font faces the design names that Linux does not have. They stay stored and shown under their own
// names; only drawing uses a metric-compatible substitute, so captions fit the boxes they were sized for.
#pragma once

namespace platform {

// Installs the substitutions once for the whole program; call after the QApplication exists.
void installFontSubstitutions();

} // namespace platform

// Font faces the design names that Linux does not have, and the design's screen font for every control.
// The faces stay stored and shown under their own names; only drawing uses a metric-compatible substitute,
// so captions fit the boxes they were sized for.
#pragma once

class QFont;
class QString;

namespace platform {

// The font every control draws in unless the design gives it another: 8.25-point "MS Sans Serif", the
// classic desktop's screen font, which TextWidth also measures by default.
QFont designScreenFont();

// The face that draws the design's face `family` (its substitute, or the face itself where it has none),
// named directly, for text drawn into a picture, where no name is shown. Asked for by a design name that
// no installed face carries, the font database first sorts every face as fallbacks of that name and then
// again of the face it settles on, several times what the face itself costs to load; the pixels are the
// same.
QFont substituteFont(const QString& family);

// Installs the substitutions and makes the design's screen font the default of every widget, once for the
// whole program; call after the QApplication exists.
void installDesignFonts();

} // namespace platform

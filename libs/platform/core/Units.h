// Twips are the unit of every position and size in the design: 1440 per inch, 15 per pixel at 96 dpi.
// Geometry stays in twips in the API; only the widget converts.
#pragma once

#include <cmath>

namespace platform {

inline constexpr double TwipsPerPixel = 15.0;
inline constexpr double TwipsPerInch = 1440.0;
inline constexpr double TwipsPerPoint = 20.0;

constexpr double pixelsToTwips(double pixels) { return pixels * TwipsPerPixel; }
constexpr double twipsToPixels(double twips) { return twips / TwipsPerPixel; }
// Whole pixels for a widget geometry: rounded to nearest, so 727.5 twips gives 49 pixels.
inline int twipsToPixelsRounded(double twips) { return static_cast<int>(std::lround(twips / TwipsPerPixel)); }

} // namespace platform

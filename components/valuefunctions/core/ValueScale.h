// The value scale of a run: the largest value a function gives (the working MaxVal), chosen from the
// value-scale list (1 or 100) or typed into it.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace curvana {

// The two scales of the list, in list order.
inline constexpr std::int16_t ListedValueScales[2] = {1, 100};

// A typed scale: the leading number of the text rounded to a whole number (halves to even); none when
// that is not a whole number from 1 to 32767, since no value could then be told from another.
std::optional<std::int16_t> typedValueScale(const QString& text);

// The five value labels of the value-scale picture, top to bottom, for list item 0 (scale 1) or 1
// (scale 100).
QStringList valueScaleLabels(int listIndex);

// The scale a run starts with: the document's, or 1 when the document's is below 1.
std::int16_t startingValueScale(std::int16_t received);

} // namespace curvana

// The values a decision file may hold in the fields the analyses compute with. The program writes those
// fields only within known sets (the model codes, the workflow stages it stores, value scales from 0 to
// 32767, numbers the four-decimal fixed-point type holds); a file holding anything else was not written
// by it, and the codec refuses such a file as damaged instead of handing the analyses values they would
// turn into nonsense. Texts and Empty values are not judged here: they read as numbers the analyses can
// take.
#pragma once

#include "DecisionRecords.h"

#include <QString>

namespace common {

// The workflow stages the program stores (80 has a command state but is never stored).
inline constexpr Integer WrittenStages[] = {0, 10, 30, 40, 50, 60, 70};
// MaxVal: 0 before any value function, else the scale the user chose, a whole number from 1 to 32767.
inline constexpr Integer MaxValueScale = 32767;

// Each names the first field of its record that holds what the program never writes, as the end of the
// sentence "The decision file is damaged: ..."; empty when every field is one the program may write.
// Only the entries in use (the header's AttNum and AltNum) are judged.
QString fieldError(const DecisionFileHeader& header);
QString fieldError(const DocStatus& status);
QString fieldError(const DocValues& values, const DecisionFileHeader& header);
QString fieldError(const DocValueFunctions& functions, const DecisionFileHeader& header);
QString fieldError(const DocWeights& weights, const DecisionFileHeader& header);
QString fieldError(const DocResults& results, const DecisionFileHeader& header);
// The DEA weights of group 14, AltNum by AttNum.
QString deaWeightsError(const platform::VariantArray& weights, const DecisionFileHeader& header);

} // namespace common

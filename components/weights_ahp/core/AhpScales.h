// The four numerical scales of pairwise judgements: 17 steps each (step 8 the equal judgement, steps s and
// 16 - s mirror images), with the exact single-precision value and the text of every step, and the words
// of the nine verbal levels.
//
// Judgements are stored as these single values and decision files carry them, so the values are built to
// the bit: the balanced scale in plain single arithmetic (1 - w rounded before the division) and every
// reciprocal as a single-precision division.
#pragma once

#include <platform/core/Variant.h>

#include <QString>

#include <array>
#include <optional>

namespace tolvane_ahp {

inline constexpr int ScaleTypeCount = 4; // 0 multiplicative, 1 additive, 2 balanced, 3 fundamental
inline constexpr int StepCount = 17;     // steps 0 .. 16
inline constexpr int EqualStep = 8;
inline constexpr int AdditiveScale = 1;
inline constexpr int MultiplicativeScale = 0;

struct ScaleTables {
    std::array<std::array<float, StepCount>, ScaleTypeCount> ScaleValue{};
    std::array<std::array<QString, StepCount>, ScaleTypeCount> ScaleLabel;
};

using VerbalLevels = std::array<QString, 9>;

ScaleTables BuildScaleTables();
VerbalLevels FillVerbalLevels();

// A judgement cell's number as a single ("Integer 1 equals Single 1"); 0 for what is no number.
float cellSingle(const platform::Variant& cell);

// The step of scale `type` whose value is x: the first exact match, else the first step within
// 1e-6 x max(1, |x|) (files written with another rounding of the balanced scale); none when no step is
// that close or the type is no scale.
std::optional<int> findStep(const ScaleTables& tables, int type, float x);

// The text of a judgement value on scale `type`: its step's label, or the value with "0.00" when it
// matches no step.
QString judgmentLabel(const ScaleTables& tables, int type, float x);

// The verbal level (0 .. 8) of a step.
inline int levelOfStep(int step) { return step > EqualStep ? step - EqualStep : EqualStep - step; }

} // namespace tolvane_ahp

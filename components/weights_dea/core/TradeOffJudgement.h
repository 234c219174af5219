// The trade-off page's judgements held against the importance order and recorded: the wizard's state
// handed to the shared weight-ratio rules (levels and groups per attribute, the intervals judged so far),
// the verdict on a pair's corner ratios, and Enter's record of a pair with its level partners' points
// rebuilt from their new intervals.
#pragma once

#include "mdTlvMain.h"

#include <analysis/weightratios/RatioJudgment.h>

#include <QString>

#include <vector>

namespace tlvdea {

// The verdict on the corner ratio texts of target t's pair. Either text invalid ("Infinity!", 0 or below)
// makes the judgement Invalid; otherwise the two values are held, as four decimals, against the limits of
// t's group (with the inconsistency control on).
weightratios::JudgmentCheck CheckTradeOff(const TlvMainData& d, int t, const QString& lower, const QString& upper);

// The caption of a pair's corner ratios: the smaller and the larger "0.00/1", four blanks apart; an
// unbounded corner "Infinity" after the other; both unbounded "Infinity!".
QString TradeOffCaption(const QString& lower, const QString& upper);

// Records target t's judgement from the point ratio and the two corner ratios (valid texts): the point
// ratio, and the corners' ratios as bounds (both the point ratio when they are equal), spread to t's level
// partners and carried over to the unjudged levels of its group. Each partner's record is rebuilt: its
// corners from its new bounds, A and B from its new point ratio, its orientation by its corners; t's own
// record stays as entered. Returns the attributes judged (t first, then its partners).
std::vector<int> RecordTradeOff(TlvMainData& d, int t, const QString& point, const QString& lower, const QString& upper);

} // namespace tlvdea

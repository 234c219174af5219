// What the two judgement pages do with a weight-ratio judgement, free of windows: the checks that run
// after every change (valid at all; with the inconsistency control on, inside the limits of the nearest
// judged levels of the target's group) and the recording of an accepted judgement with its spread to the
// target's level and its propagation to the unjudged levels above and below. The trade-off page judges
// the ratio texts of its uncertainty region's corners, the direct page two handle centres on its chart.
//
// A check returns what its page shows: the alarm state, the lamps' display and the judged interval's text
// (the trade-off page's caption, the direct page's two boxes); a recording returns the attributes whose
// list items take the judged mark and whether every attribute is judged now.
#pragma once

#include "TradeOffArithmetic.h"
#include "mdTlvMain.h"

#include <analysis/weightratios/RatioJudgment.h>

#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace tlvdea {

using weightratios::ChartFrame;
using weightratios::ChartPoint;
using weightratios::JudgmentDisplay;

// The judgement state in the shared rules' terms: each attribute's group (the number its orientation
// reads; equal numbers share a group), the deepest level of an attribute's group, the intervals.
std::vector<double> AttGroups(const TlvMainData& d);
std::int16_t GroupLevelCount(const TlvMainData& d, int att);
weightratios::RatioIntervals IntervalsOf(const TlvMainData& d);
// The reference of an attribute's group: BRefAttID for a benefit attribute, else CRefAttID.
int GroupReference(const TlvMainData& d, int att);

struct JudgmentOutcome {
    weightratios::JudgmentState AlarmState = weightratios::NotChecked;
    JudgmentDisplay display = JudgmentDisplay::Accepted;
    // The trade-off page's caption of lblWeightRatio; the direct page's texts of txtWRLower and txtWRUpper.
    // Empty: the page keeps what it shows.
    std::optional<QString> caption{};
    std::optional<std::array<QString, 2>> boxes{};
};

// ---- Trade-off page ------------------------------------------------------------------------------------

// The region's two corner ratios for target t, compared as four-decimal values: an invalid corner (0 or
// less, or "Infinity!") gives the Invalid display with the interval's caption, "Infinity" standing for an
// unbounded corner; a valid interval is shown sorted, "0.80/1,    1.30/1".
JudgmentOutcome Check_Judgment_Status(const TlvMainData& d, int t, const QString& LowRatio, const QString& HighRatio);
// The reference pair's single ratio: accepted whenever valid, never held against the order, AlarmState NotChecked.
JudgmentOutcome DisplayRatioStatus(const QString& RatioText);

// Whether `current` shows the judgement recorded for target t: t is judged, its working record (as
// resumed, or as last entered) is `current` unchanged, and the region's two corners are valid and read as
// the recorded bounds ("0.00"). Such a region was placed from the recorded bounds, each corner's score
// found to a ten-thousandth of a value, so its corners' ratios miss those bounds by a little; while it
// shows them, the recorded bounds are the judgement, and bounds that touch a neighbour's stay touching.
bool ShowsRecordedJudgement(const TlvMainData& d, int t, const ABPointRec& current, const ValueFunction& target,
                            const ValueFunction& reference);
// The interval a trade-off judgement of t stands for, as the two ratio texts the check takes: the
// recorded bounds while the region shows them, else the ratios of its two corners against B.
std::array<QString, 2> JudgedRatios(const TlvMainData& d, int t, const ABPointRec& current, const ValueFunction& target,
                                    const ValueFunction& reference);

// ---- Direct page ---------------------------------------------------------------------------------------

// The handle centres (X0, Y0) and (X1, Y1) for target t, in chart pixels: Invalid with the boxes kept when
// either is out of place (whatever the control), else the two ratios shown sorted as the boxes show them,
// "0.00", and decided as shown.
JudgmentOutcome Check_Judgment_Status(const TlvMainData& d, int t, ChartPoint handle0, ChartPoint handle1,
                                      const ChartFrame& frame);
// The reference pair's handles: handle 1's ratio in the lower box and handle 0's in the upper one,
// AlarmState Consistent, never held against the order.
JudgmentOutcome Check_RefJudgment_Status(ChartPoint handle0, ChartPoint handle1, const ChartFrame& frame);

// ---- Recording -----------------------------------------------------------------------------------------

// The direct page's handle centres stored per attribute.
struct HandleCentres {
    float X0 = 0;
    float Y0 = 0;
    float X1 = 0;
    float Y1 = 0;
    friend bool operator==(const HandleCentres&, const HandleCentres&) = default;
};

// The direct page's judgement: the texts of the lower and the upper box, recorded as their numbers with
// their middle as the point; the level partners take the target's handle centres.
struct DirectJudgement {
    QString lowerText;
    QString upperText;
    std::span<HandleCentres> HandlePos; // per attribute
};

// The trade-off page's judgement: its current record (A, B and the region's corners against the target's
// group reference); the point ratio is that of A and B. The level partners' records are rebuilt by
// IniABScores(attribute, reference, ratio), which leaves its proposal in AX, AY, BX, BY of the attribute's
// working record.
struct TradeOffJudgement {
    ABPointRec CurrentABPoints;
    std::function<void(int att, int ref, double ratio)> IniABScores;
    // The region showed the recorded judgement when Enter was pressed (ShowsRecordedJudgement): the
    // recorded triple stays.
    bool asRecorded = false;
};

struct RecordOutcome {
    // False: refused, nothing changed; the page shows the Invalid display (AlarmState Invalid).
    bool recorded = false;
    // The attributes whose target-list items (attribute + 1) now read " ¤ " and the name, in index order.
    std::vector<int> marked;
    bool allJudged = false;
};

RecordOutcome RecordWeightRatios(TlvMainData& d, int t, const DirectJudgement& judgement);
// Refused when A and B have no positive ratio ("Infinity!", 0 or below): there is no point to record.
RecordOutcome RecordWeightRatios(TlvMainData& d, int t, const TradeOffJudgement& judgement);

} // namespace tlvdea

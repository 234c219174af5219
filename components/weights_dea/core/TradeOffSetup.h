// The trade-off page's pairs and proposals, free of windows: which set-up a page opens with, the first
// positions of A and B proposed from a weight ratio, the regions built from stored intervals, the target
// list's entries, the pair a target gives, the first pair, the nudge steps and the nudges of the region.
//
// A pair's target t is on the horizontal axis, its reference r (the reference of t's group) on the
// vertical one; the reference pair has CRefAttID on the horizontal and BRefAttID on the vertical axis.
// Record t of the working ABPoints holds the pair whose target is t.
#pragma once

#include "mdTlvMain.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace tlvdea {

// ---- Set-ups -------------------------------------------------------------------------------------------

enum class SetUpKind {
    Stored,     // the stored trade-off points shown as they are
    New,        // fresh proposals from the current ratios, collapsed regions
    FromDirect, // proposals from Weights, horizontal regions from WeightsL and WeightsH
};

// By the stored weighting-method key and OrdersChanged. An unchanged "DEA_TRADEOFFS" whose points are all
// zero records (nothing handed over and nothing in the file) is set up from its ratios, as "DEA_DIRECT"
// is, so that its points are never sent back empty.
SetUpKind ChooseSetUp(const QString& storedKey, bool ordersChanged, const std::vector<ABPointRec>& points);

// Every ratio settled: Next and Finish may export them as the user's judgement.
bool AllJudged(const TlvMainData& d);

// ---- Proposals -----------------------------------------------------------------------------------------

// How the proposal for a ratio above 1 ended: the number of changes of k and its last value (1.3 when it
// never changed).
struct ProposalTrace {
    int rounds = 0;
    double k = 1.3;
};

// A and B of record t for a pair inside one group, proposed from the ratio w so that the pair's ratio is
// w within the inverse search's tolerance; only AX, AY, BX, BY are written. Also the rebuild of a
// partner's record when a judgement is recorded.
ProposalTrace IniABScores(TlvMainData& d, int t, int r, double w);
// The reference pair's proposal into record t: A above B on both axes.
void IniABScores2(TlvMainData& d, int t, int r);

// A region collapsed onto A: orientation 0, both corners at A.
void CollapseRegion(ABPointRec& p);

// A fresh set-up's proposals for every attribute from Weights, every region collapsed.
void ProposeNew(TlvMainData& d);
// The proposals from Weights and, where WeightsL and WeightsH differ, a horizontal region reproducing them.
void ProposeFromDirect(TlvMainData& d);
// Re-start All's ratios: nothing judged, then the starting ratios by level; RefAttWR is kept.
void ResetRatios(TlvMainData& d);

// ---- Targets and pairs ---------------------------------------------------------------------------------

// A benefit attribute in the target list: its orientation reads 0; any other value is cost.
bool IsListBenefit(const TlvMainData& d, int att);

// One entry of the target list, for attribute k - 1 at position k.
struct TargetEntry {
    QString text;
    QString key;
    QString image;
    QString selectedImage;
};
// The entries of every attribute in index order; writes BAttNum and CAttNum. A judged attribute other
// than the two references shows " ¤ " before its untrimmed name.
std::vector<TargetEntry> TargetEntries(TlvMainData& d);

// The text of a judged attribute's entry.
QString JudgedText(const QString& name);

struct Pair {
    int target = 0;
    int reference = 0;
    friend bool operator==(const Pair&, const Pair&) = default;
};
Pair ReferencePair(const TlvMainData& d);
bool IsReferencePair(const TlvMainData& d, const Pair& p);

// The pair a chosen target gives, or the refusal of a target on its reference's level.
enum class Refusal { None, Benefit, Cost };
struct PairChoice {
    Pair pair;
    Refusal refusal = Refusal::None;
};
PairChoice ChoosePair(const TlvMainData& d, int k);
// The refusal's message.
QString RefusalText(Refusal refusal);

// The first attribute that differs in level from its reference (from 1 when the benefit group has one
// attribute), with its reference; the reference pair when there is none.
Pair FirstPair(const TlvMainData& d);

// ---- The region's nudges -------------------------------------------------------------------------------

// The three steps offered for an attribute's range: a 30th, a 40th and a 50th, as "0.00" texts.
QStringList ChangeSteps(const TlvMainData& d, int att);

// The score ranges the corners stay inside.
struct NudgeLimits {
    float xMin = 0;
    float xMax = 0;
    float yMin = 0;
    float yMax = 0;
};
// One nudge of a corner by its key ("MovLeft", "MovLeftBack", "MovRight", "MovRightBack", "MovUp",
// "MovUpBack", "MovDown", "MovDownBack"): the new value is taken when it lies strictly inside its limit,
// otherwise the corner becomes the limit and the result names the toolbar button (1 or 2) to disable; 0
// when none is, or for another key.
int Nudge(ABPointRec& p, const QString& key, double horizontalStep, double verticalStep, const NudgeLimits& limits);

} // namespace tlvdea

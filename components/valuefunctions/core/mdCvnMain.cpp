/*
 * Carries value-function data from the received copies into the working ones and reads the working
 * ones back as plain C++ types. TakeReceivedFunctions brings in techniques and sample points,
 * LoadWorkingRanges the ranges and cleared per-attribute flags, and InitVFunWorkData derives the
 * rest from these. There RangeChanged decides for each attribute: unset, the received function is
 * taken over again; set, a linear function over the working range replaces it.
 */
#include "mdCvnMain.h"

#include "SamplePoints.h"

#include <algorithm>

namespace curvana {

bool isBenefit(const CvnMainData& data, int att)
{
    const VariantArray& orientation = data.working.AttProperty;
    // An attribute without an orientation slot counts as benefit-oriented.
    return !orientation.contains(att) || CDbl(orientation(att)) == 0;
}

int workingSmpSize(const CvnMainData& data, int att)
{
    const VariantArray& sizes = data.working.SmpSize;
    const int n = sizes.contains(att) ? platform::CInt(sizes(att)) : 1;
    // A stored 0 gives 1 and a stored 15 gives 11, so point indexes below the result stay within
    // 0..MaxSmpIndex.
    return std::clamp(n, 1, MaxSmpIndex + 1);
}

namespace {

std::vector<double> nodes(const VariantArray& points, int att, int n)
{
    std::vector<double> out;
    out.reserve(static_cast<std::size_t>(n));
    // Reading stops at the first missing element, so the list can be shorter than n, or empty when
    // the array is not two-dimensional.
    for (int k = 0; k < n && points.dims() == 2 && points.contains(att, k); ++k)
        out.push_back(CDbl(points(att, k)));
    return out;
}

} // namespace

std::vector<double> workingNodesX(const CvnMainData& data, int att, int n)
{
    return nodes(data.working.SmpX, att, n);
}

std::vector<double> workingNodesY(const CvnMainData& data, int att, int n)
{
    return nodes(data.working.SmpY, att, n);
}

void TakeReceivedFunctions(CvnMainData& data)
{
    data.working.techniques() = data.received.VFTechniqueID;
    data.working.SmpSize = data.received.SmpSize;
    data.working.SmpX = data.received.SmpX;
    data.working.SmpY = data.received.SmpY;
}

void LoadWorkingRanges(CvnMainData& data)
{
    data.working.ScoreMinimum = data.received.ScoreMinimum;
    data.working.ScoreMaximum = data.received.ScoreMaximum;
    data.working.ScoreMiddle = data.received.ScoreMiddle;
    const auto attributes = static_cast<std::size_t>(std::max<int>(data.decision.AttNum, 0));
    // Flags and ranges are reset together: a flag left true would make InitVFunWorkData treat a
    // freshly loaded range as one the user had edited.
    data.run.RangeChanged.assign(attributes, false);
    data.run.AttDone.assign(attributes, false);
    data.run.JudgedFunction.assign(attributes, std::nullopt);
}

namespace {

Variant receivedAt(const VariantArray& a, int j) { return a.contains(j) ? a(j) : Variant(); }

// True when the working points of att start at the working minimum and end at the working maximum.
bool pointsSpanWorkingRange(const CvnMainData& data, int att)
{
    const int n = workingSmpSize(data, att);
    const std::vector<double> x = workingNodesX(data, att, n);
    // The empty test comes first because front and back need an element. The comparison is exact,
    // so even a rounding difference at an end counts as another range.
    return !x.empty() && x.front() == CDbl(data.working.ScoreMinimum(att))
        && x.back() == CDbl(data.working.ScoreMaximum(att));
}

} // namespace

void InitVFunWorkData(CvnMainData& data)
{
    const int attNum = std::max<int>(data.decision.AttNum, 0);
    const ReceivedVFunData& in = data.received;
    WorkingVFunData& w = data.working;
    for (VariantArray* a : {&w.AttProperty, &w.ScoreMiddle, &w.ScoreBest, &w.ScoreWorst, &w.VFunParA,
                            &w.VFunParB, &w.VFunParC, &w.VFunParD, &w.VFunType})
        a->redim(0, attNum - 1);
    // The range ends are read per attribute below; make sure every attribute has a slot.
    for (VariantArray* a : {&w.ScoreMinimum, &w.ScoreMaximum}) {
        // A one-dimensional array is resized with its contents preserved, because the ends of a
        // changed attribute are read from it below and the received data does not hold them.
        if (a->dims() > 1)
            a->redim(0, attNum - 1);
        else if (a->dims() == 0 || a->lbound() != 0 || a->ubound() < attNum - 1)
            a->redimPreserve(0, attNum - 1);
    }

    // The orientation has to be filled before the main loop, which reads it through isBenefit to
    // tell best from worst.
    const bool dea = data.decision.SelMCDAMethod == DEAMethod;
    for (int j = 0; j < attNum; ++j)
        w.AttProperty(j) = dea ? Variant(std::int16_t{0}) : receivedAt(data.decision.AttProperty, j);

    for (int j = 0; j < attNum; ++j) {
        const bool changed = j < static_cast<int>(data.run.RangeChanged.size()) && data.run.RangeChanged[j];
        // For a changed attribute the received ends are left out, since copying them would undo
        // the user's edit.
        if (!changed) {
            w.ScoreMaximum(j) = receivedAt(in.ScoreMaximum, j);
            w.ScoreMinimum(j) = receivedAt(in.ScoreMinimum, j);
        }
        const bool benefit = isBenefit(data, j);
        w.ScoreBest(j) = benefit ? w.ScoreMaximum(j) : w.ScoreMinimum(j);
        w.ScoreWorst(j) = benefit ? w.ScoreMinimum(j) : w.ScoreMaximum(j);
        if (changed) {
            // The received function is discarded. Points that a technique page built over the new range
            // are kept; points over the old range would give values that no longer match the linear
            // function the attribute now has, so they are rebuilt.
            if (!pointsSpanWorkingRange(data, j))
                InitLinearSmpPoints(data, j, workingSmpSize(data, j));
            // The linear function reaches 0.5 halfway: best 80 and worst 0 give 40, whichever way
            // the attribute is oriented.
            w.ScoreMiddle(j) = Variant((CDbl(w.ScoreBest(j)) + CDbl(w.ScoreWorst(j))) / 2);
            w.VFunType(j) = Variant(std::int16_t{0});
            if (j < static_cast<int>(data.run.JudgedFunction.size()))
                data.run.JudgedFunction[j].reset();
        } else {
            w.ScoreMiddle(j) = receivedAt(in.ScoreMiddle, j);
            w.VFunParA(j) = receivedAt(in.VFunParA, j);
            w.VFunParB(j) = receivedAt(in.VFunParB, j);
            w.VFunParC(j) = receivedAt(in.VFunParC, j);
            w.VFunParD(j) = receivedAt(in.VFunParD, j);
            w.VFunType(j) = receivedAt(in.VFunType, j);
        }
    }
}

} // namespace curvana

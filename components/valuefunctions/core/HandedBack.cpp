/*
 * Moves whole attribute functions between the working data, the received data and the kept judged
 * copies. Both readers go through functionOf, so a snapshot has the same form whichever side it
 * came from, and setWorkingFunction writes it back. HandBackFunctions decides per attribute which
 * version the working data ends up with. The range's minimum and maximum are not part of a
 * snapshot and stay as they are.
 */
#include "HandedBack.h"

#include <platform/core/Conversions.h>

namespace curvana {

namespace {

Variant at(const VariantArray& a, int att) { return a.contains(att) ? a(att) : Variant(); }

void put(VariantArray& a, int att, const Variant& v)
{
    if (a.contains(att))
        a(att) = v;
}

AttFunction functionOf(const VariantArray& size, const VariantArray& x, const VariantArray& y,
                       const VariantArray& type, const VariantArray& technique, const VariantArray& middle,
                       const std::array<const VariantArray*, 4>& parameters, int att)
{
    // Elements that the source arrays lack stay at their defaults, so a short or unset array gives
    // a partly empty function instead of a failed access.
    AttFunction f;
    f.SmpSize = at(size, att);
    // Runs through MaxSmpIndex whatever SmpSize says, because the last SmpY slot carries the
    // anchor of a category scale.
    for (int k = 0; k <= MaxSmpIndex; ++k) {
        if (x.dims() == 2 && x.contains(att, k))
            f.SmpX[k] = x(att, k);
        if (y.dims() == 2 && y.contains(att, k))
            f.SmpY[k] = y(att, k);
    }
    f.VFunType = at(type, att);
    f.VFTechniqueID = at(technique, att);
    f.ScoreMiddle = at(middle, att);
    f.VFunParA = at(*parameters[0], att);
    f.VFunParB = at(*parameters[1], att);
    f.VFunParC = at(*parameters[2], att);
    f.VFunParD = at(*parameters[3], att);
    return f;
}

// An attribute beyond the end of the list counts as not flagged.
bool flag(const std::vector<bool>& flags, int att) { return att >= 0 && att < static_cast<int>(flags.size()) && flags[att]; }

} // namespace

AttFunction workingFunction(const CvnMainData& data, int att)
{
    const WorkingVFunData& w = data.working;
    return functionOf(w.SmpSize, w.SmpX, w.SmpY, w.VFunType, w.techniques(), w.ScoreMiddle,
                      {&w.VFunParA, &w.VFunParB, &w.VFunParC, &w.VFunParD}, att);
}

AttFunction receivedFunction(const CvnMainData& data, int att)
{
    const ReceivedVFunData& r = data.received;
    return functionOf(r.SmpSize, r.SmpX, r.SmpY, r.VFunType, r.VFTechniqueID, r.ScoreMiddle,
                      {&r.VFunParA, &r.VFunParB, &r.VFunParC, &r.VFunParD}, att);
}

// Writes only to slots that exist and never grows an array. Empty elements of f are written too,
// so nothing of the previous function survives in those slots.
void setWorkingFunction(CvnMainData& data, int att, const AttFunction& f)
{
    WorkingVFunData& w = data.working;
    put(w.SmpSize, att, f.SmpSize);
    for (int k = 0; k <= MaxSmpIndex; ++k) {
        if (w.SmpX.dims() == 2 && w.SmpX.contains(att, k))
            w.SmpX(att, k) = f.SmpX[k];
        if (w.SmpY.dims() == 2 && w.SmpY.contains(att, k))
            w.SmpY(att, k) = f.SmpY[k];
    }
    put(w.VFunType, att, f.VFunType);
    put(w.techniques(), att, f.VFTechniqueID);
    put(w.ScoreMiddle, att, f.ScoreMiddle);
    put(w.VFunParA, att, f.VFunParA);
    put(w.VFunParB, att, f.VFunParB);
    put(w.VFunParC, att, f.VFunParC);
    put(w.VFunParD, att, f.VFunParD);
}

void KeepJudgedFunction(CvnMainData& data, int att)
{
    // The snapshot is a copy, so later edits of the working data do not reach it; keeping again
    // replaces the earlier one.
    if (att >= 0 && att < static_cast<int>(data.run.JudgedFunction.size()))
        data.run.JudgedFunction[att] = workingFunction(data, att);
}

void ForgetJudgedFunction(CvnMainData& data, int att)
{
    if (att >= 0 && att < static_cast<int>(data.run.JudgedFunction.size()))
        data.run.JudgedFunction[att].reset();
}

void HandBackFunctions(CvnMainData& data)
{
    for (int att = 0; att < data.decision.AttNum; ++att) {
        // A finished attribute takes back its kept judged function, which drops edits made since.
        // Without a kept one the working data stays, and in neither case is the received function
        // used.
        if (flag(data.run.AttDone, att)) {
            if (att < static_cast<int>(data.run.JudgedFunction.size()) && data.run.JudgedFunction[att])
                setWorkingFunction(data, att, *data.run.JudgedFunction[att]);
            continue;
        }
        // The received points belong to the former range, so the working function stays.
        if (flag(data.run.RangeChanged, att))
            continue;
        const AttFunction received = receivedFunction(data, att);
        // A received size of 0 means there is no function to hand back, and copying it would wipe
        // the working one.
        if (platform::CInt(received.SmpSize) > 0)
            setWorkingFunction(data, att, received);
    }
}

} // namespace curvana

// Stand-ins for the priority and willingness-to-pay wizards: log every call with its arguments (array
// bounds), log their own destruction, and run the test's script inside their modal Show call.
#pragma once

#include "FakeWizard.h"

#include <priorities/PrilvaneDll.h>
#include <wtp/clsWTP.h>

namespace fakes {

// Both fakes turn each overridden call into one line of text in the log reached through log(), so
// a test can compare the order of calls, the destruction included, as plain strings. Arrays appear
// only by their bounds and none is kept, so wrong elements inside an array of the right size go
// unnoticed here.
class FakePrilvaneDll : public FakeWizard<PrilvaneDll, PrilvaneDllEvents, FakePrilvaneDll> {
public:
    using FakeWizard::FakeWizard;
    ~FakePrilvaneDll() override { log().calls << QStringLiteral("~PrilvaneDll"); }
    void GetCurFileData(const platform::Variant& OrvexDir, std::int16_t FileIndex, const QString& path) override
    {
        log().calls << fileDataCall(OrvexDir, FileIndex, path);
    }
    void ShowPrilvane() override { runShow(QStringLiteral("ShowPrilvane"), QStringLiteral("ShowPrilvane")); }
    void UnloadPrilvane() override { log().calls << QStringLiteral("UnloadPrilvane"); }
    // The flag, the second number and the last two arrays are left out of the entry, so a test
    // cannot see them. Target 2 with 4 criteria and an Element of 0..4 logs
    // "TranferPairCompData(2, 4, Element(0..4))".
    void TranferPairCompData(std::int16_t TargetCritID, bool, std::int16_t CritNum, std::int16_t,
                             const platform::VariantArray& Element, const platform::VariantArray&,
                             const platform::VariantArray&) override
    {
        log().calls << QStringLiteral("TranferPairCompData(%1, %2, Element%3)")
                           .arg(TargetCritID)
                           .arg(CritNum)
                           .arg(bounds(Element));
    }
    // Of the five arrays only CritName is described; one not yet dimensioned shows as
    // "CritName()".
    void TransferCritInfo(std::int16_t TotalCritNum, const platform::VariantArray& CritName,
                          const platform::VariantArray&, const platform::VariantArray&, const platform::VariantArray&,
                          const platform::VariantArray&) override
    {
        log().calls << QStringLiteral("TransferCritInfo(%1, CritName%2)").arg(TotalCritNum).arg(bounds(CritName));
    }
};

class FakeClsWTP : public FakeWizard<clsWTP, clsWTPEvents, FakeClsWTP> {
public:
    using FakeWizard::FakeWizard;
    // Runs before the base part is destroyed, so log() still works here; the log itself must
    // outlive the fake.
    ~FakeClsWTP() override { log().calls << QStringLiteral("~clsWTP"); }
    void GetCurFileData(platform::Variant& OrvexDir, std::int16_t FileIndex, const QString& path) override
    {
        log().calls << fileDataCall(OrvexDir, FileIndex, path);
    }
    // The form number goes only into the second text: frmID 3 gives "ShowPaywick(3)", while the
    // first stays the bare name. The caller's variable is read, not changed.
    void ShowPaywick(std::int16_t& frmID) override
    {
        runShow(QStringLiteral("ShowPaywick"), QStringLiteral("ShowPaywick(%1)").arg(frmID));
    }
    void UnloadPaywick() override { log().calls << QStringLiteral("UnloadPaywick"); }
    void TransferWeights(std::int16_t AltNum, std::int16_t AttNum, platform::VariantArray& AttW) override
    {
        log().calls << QStringLiteral("TransferWeights(%1, %2, AttW%3)").arg(AltNum).arg(AttNum).arg(bounds(AttW));
    }
};

} // namespace fakes

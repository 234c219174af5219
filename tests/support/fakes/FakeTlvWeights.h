// Stand-ins for the three weights wizards: each logs every call with its arguments (array bounds), logs
// its own destruction, and raises events only when the test asks (they are modeless: ShowTolvane
// returns at once).
#pragma once

#include "FakeWizard.h"

#include <weights_ahp/Tlv_AHP.h>
#include <weights_dea/Tlv_DEA.h>
#include <weights_mavt/Tlv_MAVT.h>

namespace fakes {

// Entries for ShowTolvane, UnloadTolvane and GetCurFileData read the same for all three fakes
// here, so in a shared log only the destructor's entry tells which wizard was meant.
class FakeTlvMAVT : public FakeWizard<Tlv_MAVT, Tlv_MAVTEvents, FakeTlvMAVT> {
public:
    // Takes no script, unlike the base constructor, so whileShown_ stays empty and events come
    // only from the test, through the public `events` member.
    explicit FakeTlvMAVT(std::shared_ptr<WizardLog> log) : FakeWizard(std::move(log)) {}
    // The body runs before the base destroys log_, so the log is still there to write to, and the
    // test's own shared pointer keeps the entry readable afterwards.
    ~FakeTlvMAVT() override { log().calls << QStringLiteral("~Tlv_MAVT"); }
    // Goes through shown() and not runShow(), so the probe is still noted in atShow but no
    // "ShowTolvane returns" entry follows.
    void ShowTolvane() override { log().shown(QStringLiteral("ShowTolvane")); }
    // OrvexDir is const here but not in the other two fakes; each signature has to match its own
    // interface for `override` to compile.
    void GetCurFileData(const platform::Variant& OrvexDir, std::int16_t FileIndex, const QString& path) override
    {
        log().calls << fileDataCall(OrvexDir, FileIndex, path);
    }
    void UnloadTolvane() override { log().calls << QStringLiteral("UnloadTolvane"); }
};

class FakeTlvDEA : public FakeWizard<Tlv_DEA, Tlv_DEAEvents, FakeTlvDEA> {
public:
    explicit FakeTlvDEA(std::shared_ptr<WizardLog> log) : FakeWizard(std::move(log)) {}
    ~FakeTlvDEA() override { log().calls << QStringLiteral("~Tlv_DEA"); }
    void ShowTolvane() override { log().shown(QStringLiteral("ShowTolvane")); }
    void GetCurFileData(platform::Variant& OrvexDir, std::int16_t FileIndex, const QString& path) override
    {
        log().calls << fileDataCall(OrvexDir, FileIndex, path);
    }
    void UnloadTolvane() override { log().calls << QStringLiteral("UnloadTolvane"); }
    // Of the nine arrays only the first and the fifth leave a trace, and only by their bounds; a
    // test cannot see the other seven, or any element, in the log.
    void TranferABCoordinates(platform::VariantArray& AX, platform::VariantArray&, platform::VariantArray&,
                              platform::VariantArray&, platform::VariantArray& AOrientation, platform::VariantArray&,
                              platform::VariantArray&, platform::VariantArray&, platform::VariantArray&) override
    {
        log().calls << QStringLiteral("TranferABCoordinates(AX%1, AOrientation%2)")
                           .arg(bounds(AX), bounds(AOrientation));
    }
};

class FakeTlvAHP : public FakeWizard<Tlv_AHP, Tlv_AHPEvents, FakeTlvAHP> {
public:
    explicit FakeTlvAHP(std::shared_ptr<WizardLog> log) : FakeWizard(std::move(log)) {}
    ~FakeTlvAHP() override { log().calls << QStringLiteral("~Tlv_AHP"); }
    void GetCurFileData(platform::Variant& OrvexDir, std::int16_t FileIndex, const QString& path) override
    {
        log().calls << fileDataCall(OrvexDir, FileIndex, path);
    }
    void ShowTolvane() override { log().shown(QStringLiteral("ShowTolvane")); }
    void UnloadTolvane() override { log().calls << QStringLiteral("UnloadTolvane"); }
    void TranferPairCompData(std::int16_t TargetCritID, bool Created, std::int16_t CritNum, std::int16_t SelScaleType,
                             platform::VariantArray& Element, platform::VariantArray&,
                             platform::VariantArray&) override
    {
        // Created is written as a number, 1 or 0, so an expected entry must not spell it "true" or
        // "false".
        log().calls << QStringLiteral("TranferPairCompData(%1, %2, %3, %4, Element%5)")
                           .arg(TargetCritID)
                           .arg(Created)
                           .arg(CritNum)
                           .arg(SelScaleType)
                           .arg(bounds(Element));
    }
    void TransferCritInfo(std::int16_t TotalCritNum, platform::VariantArray& CritName, platform::VariantArray&,
                          platform::VariantArray&, platform::VariantArray& CritTag, platform::VariantArray&) override
    {
        // The contains(1) test keeps an array without index 1 from being read there; the entry
        // then ends in "CritTag(1)=)". The tag is filled in last, so a "%1" inside it stays as it
        // is.
        log().calls << QStringLiteral("TransferCritInfo(%1, CritName%2, CritTag(1)=%3)")
                           .arg(TotalCritNum)
                           .arg(bounds(CritName))
                           .arg(CritTag.contains(1) ? text(CritTag(1)) : QString());
    }
};

} // namespace fakes

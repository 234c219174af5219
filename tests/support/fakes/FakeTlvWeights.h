// Stand-ins for the three weights wizards: each logs every call with its arguments (array bounds), logs
// its own destruction, and raises events only when the test asks (they are modeless: ShowTolvane
// returns at once).
#pragma once

#include "FakeLog.h"
#include "FakeSendoraDll.h"

#include <weights_ahp/Tlv_AHP.h>
#include <weights_dea/Tlv_DEA.h>
#include <weights_mavt/Tlv_MAVT.h>

namespace fakes {

inline QString fileDataCall(const platform::Variant& OrvexDir, std::int16_t FileIndex, const QString& path)
{
    return QStringLiteral("GetCurFileData(%1, %2, %3)").arg(text(OrvexDir)).arg(FileIndex).arg(path);
}

class FakeTlvMAVT : public Tlv_MAVT {
public:
    explicit FakeTlvMAVT(std::shared_ptr<WizardLog> log) : log_(std::move(log)) { ++log_->created; }
    ~FakeTlvMAVT() override { log_->calls << QStringLiteral("~Tlv_MAVT"); }
    void ShowTolvane() override { log_->shown(QStringLiteral("ShowTolvane")); }
    void GetCurFileData(const platform::Variant& OrvexDir, std::int16_t FileIndex, const QString& path) override
    {
        log_->calls << fileDataCall(OrvexDir, FileIndex, path);
    }
    void UnloadTolvane() override { log_->calls << QStringLiteral("UnloadTolvane"); }
    platform::EventConnection Advise(Tlv_MAVTEvents& sink) override { return events.advise(sink); }
    platform::EventSource<Tlv_MAVTEvents> events;

private:
    std::shared_ptr<WizardLog> log_;
};

class FakeTlvDEA : public Tlv_DEA {
public:
    explicit FakeTlvDEA(std::shared_ptr<WizardLog> log) : log_(std::move(log)) { ++log_->created; }
    ~FakeTlvDEA() override { log_->calls << QStringLiteral("~Tlv_DEA"); }
    void ShowTolvane() override { log_->shown(QStringLiteral("ShowTolvane")); }
    void GetCurFileData(platform::Variant& OrvexDir, std::int16_t FileIndex, const QString& path) override
    {
        log_->calls << fileDataCall(OrvexDir, FileIndex, path);
    }
    void UnloadTolvane() override { log_->calls << QStringLiteral("UnloadTolvane"); }
    void TranferABCoordinates(platform::VariantArray& AX, platform::VariantArray&, platform::VariantArray&,
                              platform::VariantArray&, platform::VariantArray& AOrientation, platform::VariantArray&,
                              platform::VariantArray&, platform::VariantArray&, platform::VariantArray&) override
    {
        log_->calls << QStringLiteral("TranferABCoordinates(AX%1, AOrientation%2)")
                           .arg(bounds(AX), bounds(AOrientation));
    }
    platform::EventConnection Advise(Tlv_DEAEvents& sink) override { return events.advise(sink); }
    platform::EventSource<Tlv_DEAEvents> events;

private:
    std::shared_ptr<WizardLog> log_;
};

class FakeTlvAHP : public Tlv_AHP {
public:
    explicit FakeTlvAHP(std::shared_ptr<WizardLog> log) : log_(std::move(log)) { ++log_->created; }
    ~FakeTlvAHP() override { log_->calls << QStringLiteral("~Tlv_AHP"); }
    void GetCurFileData(platform::Variant& OrvexDir, std::int16_t FileIndex, const QString& path) override
    {
        log_->calls << fileDataCall(OrvexDir, FileIndex, path);
    }
    void ShowTolvane() override { log_->shown(QStringLiteral("ShowTolvane")); }
    void UnloadTolvane() override { log_->calls << QStringLiteral("UnloadTolvane"); }
    void TranferPairCompData(std::int16_t TargetCritID, bool Created, std::int16_t CritNum, std::int16_t SelScaleType,
                             platform::VariantArray& Element, platform::VariantArray&,
                             platform::VariantArray&) override
    {
        log_->calls << QStringLiteral("TranferPairCompData(%1, %2, %3, %4, Element%5)")
                           .arg(TargetCritID)
                           .arg(Created)
                           .arg(CritNum)
                           .arg(SelScaleType)
                           .arg(bounds(Element));
    }
    void TransferCritInfo(std::int16_t TotalCritNum, platform::VariantArray& CritName, platform::VariantArray&,
                          platform::VariantArray&, platform::VariantArray& CritTag, platform::VariantArray&) override
    {
        log_->calls << QStringLiteral("TransferCritInfo(%1, CritName%2, CritTag(1)=%3)")
                           .arg(TotalCritNum)
                           .arg(bounds(CritName))
                           .arg(CritTag.contains(1) ? text(CritTag(1)) : QString());
    }
    platform::EventConnection Advise(Tlv_AHPEvents& sink) override { return events.advise(sink); }
    platform::EventSource<Tlv_AHPEvents> events;

private:
    std::shared_ptr<WizardLog> log_;
};

} // namespace fakes

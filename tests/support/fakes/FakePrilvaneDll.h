// Stand-ins for the priority and willingness-to-pay wizards: log every call with its arguments (array
// bounds), log their own destruction, and run the test's script inside their modal Show call.
#pragma once

#include "FakeLog.h"
#include "FakeSendoraDll.h"
#include "FakeTlvWeights.h"

#include <priorities/PrilvaneDll.h>
#include <wtp/clsWTP.h>

namespace fakes {

class FakePrilvaneDll : public PrilvaneDll {
public:
    using Script = std::function<void(FakePrilvaneDll&)>;
    FakePrilvaneDll(std::shared_ptr<WizardLog> log, Script whileShown = {})
        : log_(std::move(log)), whileShown_(std::move(whileShown))
    {
        ++log_->created;
    }
    ~FakePrilvaneDll() override { log_->calls << QStringLiteral("~PrilvaneDll"); }
    void GetCurFileData(const platform::Variant& OrvexDir, std::int16_t FileIndex, const QString& path) override
    {
        log_->calls << fileDataCall(OrvexDir, FileIndex, path);
    }
    void ShowPrilvane() override
    {
        const auto self = keepAlive();
        log_->shown(QStringLiteral("ShowPrilvane"));
        if (whileShown_)
            whileShown_(*this);
        log_->calls << QStringLiteral("ShowPrilvane returns");
    }
    void UnloadPrilvane() override { log_->calls << QStringLiteral("UnloadPrilvane"); }
    void TranferPairCompData(std::int16_t TargetCritID, bool, std::int16_t CritNum, std::int16_t,
                             const platform::VariantArray& Element, const platform::VariantArray&,
                             const platform::VariantArray&) override
    {
        log_->calls << QStringLiteral("TranferPairCompData(%1, %2, Element%3)")
                           .arg(TargetCritID)
                           .arg(CritNum)
                           .arg(bounds(Element));
    }
    void TransferCritInfo(std::int16_t TotalCritNum, const platform::VariantArray& CritName,
                          const platform::VariantArray&, const platform::VariantArray&, const platform::VariantArray&,
                          const platform::VariantArray&) override
    {
        log_->calls << QStringLiteral("TransferCritInfo(%1, CritName%2)").arg(TotalCritNum).arg(bounds(CritName));
    }
    platform::EventConnection Advise(PrilvaneDllEvents& sink) override { return events.advise(sink); }
    platform::EventSource<PrilvaneDllEvents> events;

private:
    std::shared_ptr<WizardLog> log_;
    Script whileShown_;
};

class FakeClsWTP : public clsWTP {
public:
    using Script = std::function<void(FakeClsWTP&)>;
    FakeClsWTP(std::shared_ptr<WizardLog> log, Script whileShown = {})
        : log_(std::move(log)), whileShown_(std::move(whileShown))
    {
        ++log_->created;
    }
    ~FakeClsWTP() override { log_->calls << QStringLiteral("~clsWTP"); }
    void GetCurFileData(platform::Variant& OrvexDir, std::int16_t FileIndex, const QString& path) override
    {
        log_->calls << fileDataCall(OrvexDir, FileIndex, path);
    }
    void ShowPaywick(std::int16_t& frmID) override
    {
        const auto self = keepAlive();
        log_->shown(QStringLiteral("ShowPaywick(%1)").arg(frmID));
        if (whileShown_)
            whileShown_(*this);
        log_->calls << QStringLiteral("ShowPaywick returns");
    }
    void UnloadPaywick() override { log_->calls << QStringLiteral("UnloadPaywick"); }
    void TransferWeights(std::int16_t AltNum, std::int16_t AttNum, platform::VariantArray& AttW) override
    {
        log_->calls << QStringLiteral("TransferWeights(%1, %2, AttW%3)").arg(AltNum).arg(AttNum).arg(bounds(AttW));
    }
    platform::EventConnection Advise(clsWTPEvents& sink) override { return events.advise(sink); }
    platform::EventSource<clsWTPEvents> events;

private:
    std::shared_ptr<WizardLog> log_;
    Script whileShown_;
};

} // namespace fakes
